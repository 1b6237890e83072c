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


def prologue(out, name):
    out("")
    out("\t.globl %s" % name)
    out("\t.hidden %s" % name)
    out("\t.type %s,@function" % name)
    out("\t.p2align 5")
    out("%s:" % name)
    out("\tENTRY_BRANCH")
    for reg in ("%rbx", "%rbp", "%r12", "%r13", "%r14", "%r15"):
        out.op("push", reg)
    out.op("push", "%rdi")  # r, at 0(%rsp)


def epilogue(out, name):
    out.op("pop", "%rdi")
    for reg in ("%r15", "%r14", "%r13", "%r12", "%rbp", "%rbx"):
        out.op("pop", reg)
    out.op("ret")
    out("\t.size %s, .-%s" % (name, name))


def reduce_rows(out, L, unrolled, label):
    """t[0 .. 2L) += sum of m_i n 2^(64 i); W_i left in t[i]."""
    out.op("mov", mem(T, 0), TSAVE)
    out.op("mov", TSAVE, MNEXT)
    out.op("imul", N0, MNEXT)
    if unrolled:
        for i in range(L):
            out.op("mov", MNEXT, "%rdx")
            row(out, N, 0, L, T, i, fresh=False, store_w=i, redc=True)
    else:
        out.op("mov", "$%d" % L, COUNTER)
        out("\t.p2align 4")
        out("%s:" % label)
        out.op("mov", MNEXT, "%rdx")
        row(out, N, 0, L, T, 0, fresh=False, store_w=0, redc=True)
        out.op("lea", "8(%s)" % T, T)
        out.op("dec", COUNTER)
        out.op("jnz", label)
        out.op("lea", "%d(%s)" % (-8 * L, T), T)


def finish(out, L):
    """r = u - n if u >= n else u, u = t[L .. 2L) + t[0 .. L) < 2n."""
    out.op("mov", "$0", "%ebx")
    for j in range(L):
        out.op("mov", mem(T, L + j), "%rax")
        out.op("add" if j == 0 else "adc", mem(T, j), "%rax")
        out.op("mov", "%rax", mem(T, L + j))
    out.op("adc", "$0", "%rbx")
    out.op("mov", "(%rsp)", "%rdx")  # r
    for j in range(L):
        out.op("mov", mem(T, L + j), "%rax")
        out.op("sub" if j == 0 else "sbb", mem(N, j), "%rax")
        out.op("mov", "%rax", mem("%rdx", j))
    out.op("sbb", "$0", "%rbx")  # CF: u < n, keep u
    for j in range(L):
        out.op("mov", mem("%rdx", j), "%rax")
        out.op("cmovc", mem(T, L + j), "%rax")
        out.op("mov", "%rax", mem("%rdx", j))


def gen_mul(out, L):
    name = "numora_mont64_mul_adx_%d" % L
    unrolled = L in UNROLL_ALL_ROWS
    out("")
    out("// %s(r, a, b, n, n0, limbs, scratch): rdi rsi rdx rcx r8 r9 [rsp+8];" % name)
    out("// t = scratch, 2L limbs.")
    prologue(out, name)
    out.op("mov", "%rdx", B)
    out.op("mov", "64(%rsp)", T)  # 7 pushes + return address
    out.op("mov", mem(B, 0), "%rdx")
    row(out, A, 0, L, T, 0, fresh=True, store_w=L, redc=False)
    if unrolled:
        for i in range(1, L):
            out.op("mov", mem(B, i), "%rdx")
            row(out, A, 0, L, T, i, fresh=False, store_w=i + L, redc=False)
    else:
        label = ".Lmul%d_rows" % L
        out.op("push", T)
        out.op("mov", "$%d" % (L - 1), COUNTER)
        out("\t.p2align 4")
        out("%s:" % label)
        out.op("lea", "8(%s)" % T, T)
        out.op("lea", "8(%s)" % B, B)
        out.op("mov", mem(B, 0), "%rdx")
        row(out, A, 0, L, T, 0, fresh=False, store_w=L, redc=False)
        out.op("dec", COUNTER)
        out.op("jnz", label)
        out.op("pop", T)
    reduce_rows(out, L, unrolled, ".Lmul%d_redc" % L)
    finish(out, L)
    epilogue(out, name)


def gen_sqr(out, L):
    name = "numora_mont64_sqr_adx_%d" % L
    unrolled = L in UNROLL_ALL_ROWS
    out("")
    out("// %s(r, a, n, n0, limbs, scratch): rdi rsi rdx rcx r8 r9; t = scratch." % name)
    prologue(out, name)
    out.op("mov", "%rcx", N0)
    out.op("mov", "%rdx", N)
    out.op("mov", "%r9", T)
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
    reduce_rows(out, L, unrolled, ".Lsqr%d_redc" % L)
    finish(out, L)
    epilogue(out, name)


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
