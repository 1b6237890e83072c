#!/usr/bin/env python3
"""Writes mont64_adx_fixed.S: the BMI2/ADX Montgomery product and square for
fixed limb counts, every row unrolled with constant offsets.

    python3 gen_mont_adx.py > mont64_adx_fixed.S

The output is committed, so building needs no Python.

Shape (contracts in mont64.h). The product forms a b in t[0 .. 2L) with one
row of mulx per limb of b; the square forms the cross products a_i a_j
(i < j) once, then doubles them and adds the squares in one pass (CF chain
doubles, OF chain adds). Both then reduce with L rows of m n (separated
operand scanning, as GMP's redc_1 does): row i makes limb i vanish and
leaves its carried-out word W_i in that limb, so no carry runs up the top
half row after row; at the end t[L .. 2L) + W (below 2n) is formed, n is
subtracted, and the borrow selects with cmov.

A row t[k + j] += v_j q, j = 0 .. count - 1, is
    mulx v_j -> lo_j, hi_j;  lo_j += hi_(j-1) (adox);  lo_j += t (adcx)
and ends with hi_last + OF + CF, which cannot overflow: t + v q is at most
(2^64count - 1) + (2^64count - 1)(2^64 - 1) < 2^64(count + 1). Each row
starts with xor of the zero register, which clears both flags and cuts the
flags' dependency on the row before, so rows overlap in the processor.
The multiplier of reduction row i + 1 is taken from limb i + 1 as row i
forms it, in a register, without waiting for the store.
"""

import sys

SIZES = (16, 32, 64)
# Sizes whose product and reduction rows are written out one after another;
# the others loop over rows of unrolled code (the code of 2 L^2 positions
# outgrows the instruction caches).
UNROLL_ALL_ROWS = (16,)

LO = ("%rax", "%rbx", "%r9")
HI = ("%r10", "%r11")
ZERO = "%r15"
TSAVE = "%r13"  # limb i of t for reduction row i
MNEXT = "%r14"  # multiplier of the next reduction row
COUNTER = "%r12"
A, B, N, T, N0 = "%rsi", "%rbp", "%rcx", "%rdi", "%r8"


class Out:
    def __init__(self):
        self.lines = []

    def __call__(self, text=""):
        self.lines.append(text)

    def op(self, mnemonic, *args):
        self.lines.append("\t%s\t%s" % (mnemonic, ", ".join(args)))


def mem(base, limb):
    return "%d(%s)" % (8 * limb, base) if limb else "(%s)" % base


def row(out, vbase, voff, count, tbase, toff, fresh, store_w, redc):
    """One row: t[toff + j] += rdx v[voff + j] for j < count.
    fresh: t[toff ..] holds nothing yet (the first row of a product).
    store_w: limb that receives the carried-out word.
    redc: a reduction row: limb 0 vanishes (its t is in TSAVE, the result is
    not stored) and limb 1, kept in TSAVE, gives the next multiplier."""
    out.op("xor", "%r15d", "%r15d")
    hi_prev = None
    for j in range(count):
        lo, hi = LO[j % len(LO)], HI[j % len(HI)]
        out.op("mulx", mem(vbase, voff + j), lo, hi)
        if fresh:
            if hi_prev:
                out.op("adcx", hi_prev, lo)
        else:
            if hi_prev:
                out.op("adox", hi_prev, lo)
            if redc and j == 0:
                out.op("adcx", TSAVE, lo)
            else:
                out.op("adcx", mem(tbase, toff + j), lo)
        if redc and j == 1:
            out.op("mov", lo, TSAVE)
        if not (redc and j == 0):
            out.op("mov", lo, mem(tbase, toff + j))
        hi_prev = hi
    if not fresh:
        out.op("adox", ZERO, hi_prev)
    out.op("adcx", ZERO, hi_prev)
    out.op("mov", hi_prev, mem(tbase, store_w))
    if redc:
        # imul writes the flags: only after the row, though its operand
        # was ready near the row's start.
        out.op("mov", TSAVE, MNEXT)
        out.op("imul", N0, MNEXT)


# The windowed strips: registers.
WIN = ("%r8", "%r9", "%r10", "%r11", "%r12", "%r13", "%r14", "%r15")
CARRY = "%rcx"  # carry into the limb above the window
ZERO_W = "%rbp"
# Stack frame below the saved registers.
R_SLOT, N_SLOT, N0_SLOT, COUNT_SLOT, LEFT_SLOT = (8 * k for k in range(5))
FRAME = 40
SAVED = ("%rbx", "%rbp", "%r12", "%r13", "%r14", "%r15")


def prologue(out, name, L):
    out("")
    out("\t.globl %s" % name)
    out("\t.hidden %s" % name)
    out("\t.type %s,@function" % name)
    out("\t.p2align 5")
    out("%s:" % name)
    out("\tENTRY_BRANCH")
    for reg in SAVED:
        out.op("push", reg)
    out.op("sub", "$%d" % (FRAME + 24 * L), "%rsp")


def epilogue(out, name, L):
    out.op("add", "$%d" % (FRAME + 24 * L), "%rsp")
    for reg in reversed(SAVED):
        out.op("pop", reg)
    out.op("ret")
    out("\t.size %s, .-%s" % (name, name))


def stack(slot):
    return "%d(%%rsp)" % slot if slot else "(%rsp)"


def add_told(out, win, base_limb):
    """window += t[base_limb .. base_limb + 8) (relative to rdi) + rcx (a
    carry, 0 or 1, at the window's bottom limb); the carry out goes to rcx."""
    out.op("bt", "$0", CARRY)  # CF = that carry
    for j, reg in enumerate(win):
        out.op("adc", mem(T, base_limb + j), reg)
    out.op("mov", "$0", "%ecx")
    out.op("adc", "$0", CARRY)


def strip(out, L, redc, fresh):
    """Eight rows at once: t[8I ..] += sum_k q_k v 2^(64k), rdi = t + 8I,
    rsi = v. The multipliers q_k sit at t + 2L + k (reduction: formed here,
    q_k = (limb k) n0, and kept there for the later chunks). A window of
    eight limbs stays in registers: step k of chunk J adds q_k v[8J .. 8J+8)
    at limb 8J + k, which completes the window's bottom limb; the high half
    of the last product opens the limb above (the window stays below
    2^512, so that limb cannot overflow). The values t held at limbs
    8J .. 8J+8 join the window when chunk J starts; the carry of that sum
    belongs to limb 8J + 8, the window's bottom when the next chunk starts
    (or when the strip ends), and joins it then."""
    win = list(WIN)
    if fresh:
        for reg in win:
            out.op("xor", reg + "d", reg + "d")
    else:
        for j, reg in enumerate(win):
            out.op("mov", mem(T, j), reg)
    out.op("xor", "%ecx", "%ecx")
    for J in range(L // 8):
        if J > 0 and not fresh:
            add_told(out, win, 8 * J)
        for k in range(8):
            if redc and J == 0:
                out.op("mov", win[0], "%rdx")
                out.op("imul", stack(N0_SLOT), "%rdx")
                out.op("mov", "%rdx", mem(T, 2 * L + k))
            else:
                out.op("mov", mem(T, 2 * L + k), "%rdx")
            out.op("xor", "%ebp", "%ebp")
            for j in range(8):
                out.op("mulx", mem(A, 8 * J + j), "%rax", win[0] if j == 7 else "%rbx")
                out.op("adcx", "%rax", win[j])
                if j == 0 and not (redc and J == 0):
                    out.op("mov", win[0], mem(T, 8 * J + k))
                if j < 7:
                    out.op("adox", "%rbx", win[j + 1])
            top = win[0]
            out.op("adox", ZERO_W, top)
            out.op("adcx", ZERO_W, top)
            win = win[1:] + win[:1]
    if redc:
        # Limbs L .. L+8 held t too; limb L also takes the carry of the last
        # chunk's sum and the one the last strip left above its window
        # (together at most 2; the sum's carry is at most 1).
        out.op("add", stack(LEFT_SLOT), CARRY)
        out.op("xor", "%ebp", "%ebp")
        for j, reg in enumerate(win):
            out.op("adcx", mem(T, L + j), reg)
            out.op("adox", CARRY if j == 0 else ZERO_W, reg)
        out.op("mov", "$0", "%ecx")
        out.op("adcx", ZERO_W, CARRY)
        out.op("adox", ZERO_W, CARRY)
        out.op("mov", CARRY, stack(LEFT_SLOT))
    elif not fresh:
        # The last chunk's carry; the product so far fits, so none is left.
        out.op("add", CARRY, win[0])
        for reg in win[1:]:
            out.op("adc", "$0", reg)
    for j, reg in enumerate(win):
        out.op("mov", reg, mem(T, L + j))


def strips(out, L, first, count, redc, unrolled, label):
    """Strips first .. first + count - 1; rdi = t + 8 first on entry and
    t + 8 (first + count - 1) on exit."""
    if count == 0:
        return
    if unrolled or count == 1:
        for s in range(count):
            if s:
                out.op("lea", "64(%s)" % T, T)
            strip(out, L, redc, fresh=False)
        return
    out.op("movq", "$%d" % count, stack(COUNT_SLOT))
    out.op("jmp", label + "_first")
    out("\t.p2align 4")
    out("%s:" % label)
    out.op("lea", "64(%s)" % T, T)
    out("%s_first:" % label)
    strip(out, L, redc, fresh=False)
    out.op("decq", stack(COUNT_SLOT))
    out.op("jnz", label)


def reduce_strips(out, L, unrolled, label):
    """t[0 .. 2L) (rdi = t) += m n, m chosen limb by limb so that the low L
    limbs vanish; afterwards t[L .. 2L) and the carry in LEFT_SLOT hold
    t R'^-1 < 2n, and rdi = t again."""
    out.op("mov", stack(N_SLOT), A)
    out.op("movq", "$0", stack(LEFT_SLOT))
    strips(out, L, 0, L // 8, True, unrolled, label)
    if L > 8:
        out.op("lea", "%d(%s)" % (-8 * (L - 8), T), T)


def finish(out, L):
    """r = u - n if u >= n else u, for u = t[L .. 2L) + 2^(64L) LEFT < 2n."""
    out.op("mov", stack(R_SLOT), "%rdx")
    out.op("mov", stack(N_SLOT), "%rsi")
    out.op("mov", stack(LEFT_SLOT), "%rcx")
    for j in range(L):
        out.op("mov", mem(T, L + j), "%rax")
        out.op("sub" if j == 0 else "sbb", mem("%rsi", j), "%rax")
        out.op("mov", "%rax", mem("%rdx", j))
    out.op("sbb", "$0", "%rcx")  # CF: u < n, keep u
    for j in range(L):
        out.op("mov", mem("%rdx", j), "%rax")
        out.op("cmovc", mem(T, L + j), "%rax")
        out.op("mov", "%rax", mem("%rdx", j))


def gen_mul(out, L):
    name = "numora_mont64_mul_adx_%d" % L
    unrolled = L in UNROLL_ALL_ROWS
    out("")
    out("// %s(r, a, b, n, n0, limbs, scratch): rdi rsi rdx rcx r8 r9 [rsp+8]." % name)
    out("// The stack frame holds t (2L limbs), b's limbs and the reduction's")
    out("// multipliers; scratch is not used.")
    prologue(out, name, L)
    out.op("mov", "%rdi", stack(R_SLOT))
    out.op("mov", "%rcx", stack(N_SLOT))
    out.op("mov", "%r8", stack(N0_SLOT))
    out.op("lea", stack(FRAME), T)
    for j in range(L):
        out.op("mov", mem("%rdx", j), "%rax")
        out.op("mov", "%rax", mem(T, 2 * L + j))
    # a b, eight limbs of b per strip; the first strip finds t empty.
    strip(out, L, False, fresh=True)
    if L > 8:
        out.op("lea", "64(%s)" % T, T)
        strips(out, L, 1, L // 8 - 1, False, unrolled, ".Lmul%d_strips" % L)
        out.op("lea", "%d(%s)" % (-8 * (L - 8), T), T)
    reduce_strips(out, L, unrolled, ".Lmul%d_reduce" % L)
    finish(out, L)
    epilogue(out, name, L)


def gen_sqr(out, L):
    name = "numora_mont64_sqr_adx_%d" % L
    unrolled = L in UNROLL_ALL_ROWS
    out("")
    out("// %s(r, a, n, n0, limbs, scratch): rdi rsi rdx rcx r8 r9." % name)
    out("// The stack frame holds t (2L limbs) and the reduction's multipliers.")
    prologue(out, name, L)
    out.op("mov", "%rdi", stack(R_SLOT))
    out.op("mov", "%rdx", stack(N_SLOT))
    out.op("mov", "%rcx", stack(N0_SLOT))
    out.op("lea", stack(FRAME), T)
    # Cross products: row i adds a_i a[i+1 ..] at limb 2i + 1; its word
    # carried out is limb i + L, not yet written.
    for i in range(L - 1):
        out.op("mov", mem(A, i), "%rdx")
        row(out, A, i + 1, L - 1 - i, T, 2 * i + 1, fresh=(i == 0), store_w=i + L, redc=False)
    # Limbs 0 and 2L - 1 are still unwritten (zero): twice the cross
    # products plus the squares. a^2 < 2^(128 L) leaves no carry.
    out.op("xor", "%r15d", "%r15d")
    for i in range(L):
        out.op("mov", mem(A, i), "%rdx")
        out.op("mulx", "%rdx", "%rax", "%rbx")
        if i == 0:
            out.op("mov", "%rax", mem(T, 0))
        else:
            out.op("mov", mem(T, 2 * i), "%r9")
            out.op("adcx", "%r9", "%r9")
            out.op("adox", "%rax", "%r9")
            out.op("mov", "%r9", mem(T, 2 * i))
        if i == L - 1:
            out.op("adcx", ZERO, "%rbx")
            out.op("adox", ZERO, "%rbx")
            out.op("mov", "%rbx", mem(T, 2 * i + 1))
        else:
            out.op("mov", mem(T, 2 * i + 1), "%r10")
            out.op("adcx", "%r10", "%r10")
            out.op("adox", "%rbx", "%r10")
            out.op("mov", "%r10", mem(T, 2 * i + 1))
    reduce_strips(out, L, unrolled, ".Lsqr%d_reduce" % L)
    finish(out, L)
    epilogue(out, name, L)


def main():
    out = Out()
    out("// The BMI2/ADX Montgomery product and square for %s limbs." %
        ", ".join(str(L) for L in SIZES))
    out("// Written by gen_mont_adx.py; edit that instead.")
    for line in __doc__.strip().splitlines()[2:]:
        out(("// " + line).rstrip())
    out("")
    out("#if defined(__CET__)")
    out("#define ENTRY_BRANCH endbr64")
    out("#else")
    out("#define ENTRY_BRANCH")
    out("#endif")
    out("")
    out("\t.text")
    for L in SIZES:
        gen_mul(out, L)
        gen_sqr(out, L)
    out("")
    out('\t.section .note.GNU-stack,"",@progbits')
    out("#if defined(__CET__)")
    out('\t.section .note.gnu.property,"a"')
    out("\t.p2align 3")
    out("\t.long 1f - 0f")
    out("\t.long 4f - 1f")
    out("\t.long 5")
    out('0:\t.asciz "GNU"')
    out("1:\t.p2align 3")
    out("\t.long 0xc0000002")
    out("\t.long 3f - 2f")
    out("2:\t.long __CET__")
    out("3:\t.p2align 3")
    out("4:")
    out("#endif")
    sys.stdout.write("\n".join(out.lines) + "\n")


if __name__ == "__main__":
    main()
