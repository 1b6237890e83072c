#!/usr/bin/env python3
"""Writes every x86-64 assembly file of libnumora, and the table of the
Montgomery kernel's fixed sizes:

    amd64/limbs64_carry.S      the adc and sbb chains of the Karatsuba sums
                               and the two-limb division (divq)
    amd64/limbs64_rows_adx.S   the mulx rows of the limb products
                               (mul_1, addmul_1, submul_1, the basecase,
                               the windows of 8 and 4 limbs)
    amd64/mont64_adx.S         the looped Montgomery product and square
    amd64/mont64_adx_fixed.S   the product and square for each fixed size
    amd64/mont64_sizes.h       those sizes, for the dispatcher, the tests
                               and the benchmarks

    python3 lib/libnumora/gen/gen_adx.py            # rewrites them in place
    python3 lib/libnumora/gen/gen_adx.py --check DIR
                                # writes them into DIR and fails unless
                                # they equal the files in the tree

The output is committed, so building needs no Python; a CTest test runs
--check, so an edit here that was not regenerated fails the suite.

All of it but the adc and sbb chains and divq uses mulx (BMI2), which leaves the
flags alone, and two carry chains: adcx carries through CF only, adox
through OF only. Every file has the same entry and the same ELF notes (no
executable stack; IBT and shadow stack marked when the compiler builds for
CET), from entry() and trailer() below.
"""

import argparse
import os
import sys

# The Montgomery kernel's fixed sizes: RSA and DSA moduli of 512 to 4096
# bits and their CRT halves. Adding one here adds its code, its case in
# the dispatcher, its benchmark row and its tests (the size and both
# neighbours).
SIZES = (8, 16, 24, 32, 48, 64)
# Sizes written out straight; the others loop over strips and chunks of
# unrolled code, which stays small enough for the instruction caches.
STRAIGHT = (8, 16, 24, 32)
# Sizes whose square forms its cross products a row at a time over t in
# memory (the rows are short; the strips' triangles cost more there).
CROSS_BY_ROWS = (16,)

HERE = os.path.dirname(os.path.abspath(__file__))
AMD64 = os.path.join(os.path.dirname(HERE), "amd64")
SELF = "lib/libnumora/gen/gen_adx.py"


class Out:
    def __init__(self):
        self.lines = []
        self.labels = 0

    def __call__(self, text=""):
        self.lines.append(text)

    def op(self, mnemonic, *args, note=None):
        line = "\t%s\t%s" % (mnemonic, ", ".join(args))
        self.lines.append(line + "\t\t// " + note if note else line)

    def label(self, stem):
        self.labels += 1
        return ".L%s_%d" % (stem, self.labels)

    def at(self, label):
        self.lines.append("%s:" % label)

    def comment(self, text):
        for line in text.strip("\n").splitlines():
            self.lines.append(("// " + line).rstrip())

    def text(self):
        return "\n".join(self.lines) + "\n"


def preamble(out, about):
    out("// Written by %s; edit that instead." % SELF)
    out.comment(about)
    out("")
    out("#if defined(__CET__)")
    out("#define ENTRY_BRANCH endbr64")
    out("#else")
    out("#define ENTRY_BRANCH")
    out("#endif")
    out("")
    out("\t.text")


def entry(out, name, align=5):
    """A global function of the library only (hidden), where indirect
    branches may land."""
    out("")
    out("\t.globl %s" % name)
    out("\t.hidden %s" % name)
    out("\t.type %s,@function" % name)
    out("\t.p2align %d" % align)
    out("%s:" % name)
    out("\tENTRY_BRANCH")


def end(out, name):
    out("\t.size %s, .-%s" % (name, name))


def trailer(out):
    """No executable stack; under -fcf-protection the GNU property note
    that marks the object as IBT and shadow-stack safe (__CET__ holds the
    feature bits), without which the linker drops the marking for the
    whole library."""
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


def mem(base, limb):
    return "%d(%s)" % (8 * limb, base) if limb else "(%s)" % base


# ---------------------------------------------------------------------------
# mont64_adx_fixed.S

FIXED_ABOUT = """
The BMI2/ADX Montgomery product and square for the fixed sizes of
mont64_sizes.h (contracts in mont64.h).

The double-length value t lives in the kernel's stack frame. The product
forms a b in t; the square forms the cross products a_i a_j (i < j) once,
then doubles them and adds the squares in one pass (the CF chain doubles,
the OF chain adds). Both then reduce: t += m n with m chosen limb by limb
so that the low half vanishes (separated operand scanning), and
r = t / R' - n if that does not borrow, else t / R', selected by cmov on
the borrow.

The product, the reduction and the square's cross products (but at 16
limbs, where rows over t in memory do better) are strips of eight rows:
t[s ..] += sum_k q_k v 2^(64 k) for eight multipliers q_k (eight limbs of
b, of m, or of a; the square's strip I starts with the triangle of
a[8I + k] a[8I + j], j > k). A window of eight
limbs of t stays in registers (r8-r15) while the strip runs over v a chunk
of eight limbs at a time; step k of a chunk adds q_k v[chunk] at the
window's bottom with mulx and two carry chains (adcx for the low halves,
adox for the high halves), which completes the bottom limb (stored, and
its register takes the high half of the last product, the limb above the
window). The window stays below 2^512, so q_k v[chunk] + window < 2^576
and the new limb cannot overflow. Every step starts with a xor that clears
both flags, so no flag dependency runs from one step to the next.
The value t held already joins the window a chunk at a time, eight adds
with one carry, which belongs to the window's bottom limb when the next
chunk starts (or when the strip ends) and joins it then.
"""

WIN = ("%r8", "%r9", "%r10", "%r11", "%r12", "%r13", "%r14", "%r15")
CARRY = "%rcx"  # the told sum's carry, waiting for the next chunk
ZERO_W = "%rbp"
V, T = "%rsi", "%rdi"

# Stack frame below the saved registers.
SLOTS = ("R", "N", "N0", "LEFT", "BPTR", "VSTART", "TSTART", "STRIPS", "CHUNKS", "REM")
SLOT = {name: 8 * i for i, name in enumerate(SLOTS)}
MUL0 = 8 * len(SLOTS)  # the strip's eight multipliers
T_AREA = MUL0 + 64
SAVED = ("%rbx", "%rbp", "%r12", "%r13", "%r14", "%r15")


def slot(name):
    return "%d(%%rsp)" % SLOT[name] if SLOT[name] else "(%rsp)"


def mul_slot(k):
    return "%d(%%rsp)" % (MUL0 + 8 * k)


def frame_size(L):
    return T_AREA + 16 * L


# Registers of the rows of the square's cross products at small sizes.
LO = ("%rax", "%rbx", "%r9")
HI = ("%r10", "%r11")
ZERO = "%r15"


def row(out, voff, count, toff, fresh, store_w):
    """One row of cross products: t[toff + j] += rdx a[voff + j], j < count,
    t held in memory (fresh: nothing there yet); the word carried out goes
    to limb store_w, not yet written. lo_j += hi_(j-1) on the OF chain,
    lo_j += t on the CF chain; t + a q < 2^64(count + 1), so the last high
    half takes both carries."""
    out.op("xor", "%r15d", "%r15d")
    hi_prev = None
    for j in range(count):
        lo, hi = LO[j % len(LO)], HI[j % len(HI)]
        out.op("mulx", mem(V, voff + j), lo, hi)
        if fresh:
            if hi_prev:
                out.op("adcx", hi_prev, lo)
        else:
            if hi_prev:
                out.op("adox", hi_prev, lo)
            out.op("adcx", mem(T, toff + j), lo)
        out.op("mov", lo, mem(T, toff + j))
        hi_prev = hi
    if not fresh:
        out.op("adox", ZERO, hi_prev)
    out.op("adcx", ZERO, hi_prev)
    out.op("mov", hi_prev, mem(T, store_w))


def step_full(out, win, k, store_bottom, form_m):
    """Step k of a full chunk: window += q_k v[0 .. 8) at its bottom."""
    if form_m:
        out.op("mov", win[0], "%rdx")
        out.op("imul", slot("N0"), "%rdx")
        out.op("mov", "%rdx", mul_slot(k))
    else:
        out.op("mov", mul_slot(k), "%rdx")
    out.op("xor", "%ebp", "%ebp")
    for j in range(8):
        out.op("mulx", mem(V, j), "%rax", win[0] if j == 7 else "%rbx")
        out.op("adcx", "%rax", win[j])
        if j == 0 and store_bottom:
            out.op("mov", win[0], mem(T, k))
        if j < 7:
            out.op("adox", "%rbx", win[j + 1])
    out.op("adox", ZERO_W, win[0])
    out.op("adcx", ZERO_W, win[0])
    return win[1:] + win[:1]


def step_diagonal(out, win, k):
    """Step k of the square's first chunk: q_k = v_k times v_j, j > k only."""
    out.op("mov", win[0], mem(T, k))  # nothing more reaches limb k
    if k == 7:
        out.op("xor", win[0] + "d", win[0] + "d")
        return win[1:] + win[:1]
    out.op("mov", mul_slot(k), "%rdx")
    out.op("xor", "%ebp", "%ebp")
    for j in range(k + 1, 8):
        out.op("mulx", mem(V, j), "%rax", win[0] if j == 7 else "%rbx")
        out.op("adcx", "%rax", win[j])
        if j < 7:
            out.op("adox", "%rbx", win[j + 1])
    out.op("adox", ZERO_W, win[0])
    out.op("adcx", ZERO_W, win[0])
    return win[1:] + win[:1]


def next_chunk(out, win):
    """Move to the next chunk: the value t holds there joins the window."""
    out.op("lea", "64(%s)" % V, V)
    out.op("lea", "64(%s)" % T, T)
    out.op("bt", "$0", CARRY)  # CF = the last sum's carry
    for j, reg in enumerate(win):
        out.op("adc", mem(T, j), reg)
    out.op("mov", "$0", "%ecx")
    out.op("adc", "$0", CARRY)


def strip(out, L, kind, straight, fresh=False, chunks=None):
    """One strip. kind: "product" (q = b[8I ..]), "reduce" (q = m, formed
    from the bottom limbs of the first chunk), "square" (q = a[8I ..],
    v = a[8I ..], first chunk a triangle). The strip's v and t start at
    VSTART and TSTART; full chunks: L/8 - 1, or REM for the square."""
    out.op("mov", slot("VSTART"), V)
    out.op("mov", slot("TSTART"), T)
    if kind == "product":
        out.op("mov", slot("BPTR"), "%rax")
        for k in range(8):
            out.op("mov", mem("%rax", k), "%rdx")
            out.op("mov", "%rdx", mul_slot(k))
    elif kind == "square":
        for k in range(8):
            out.op("mov", mem(V, k), "%rdx")
            out.op("mov", "%rdx", mul_slot(k))
    win = list(WIN)
    for j, reg in enumerate(win):
        if fresh:
            out.op("xor", reg + "d", reg + "d")
        else:
            out.op("mov", mem(T, j), reg)
    out.op("xor", "%ecx", "%ecx")
    for k in range(8):
        if kind == "square":
            win = step_diagonal(out, win, k)
        else:
            win = step_full(out, win, k, store_bottom=(kind == "product"), form_m=(kind == "reduce"))

    def chunk():
        nonlocal win
        if fresh:
            out.op("lea", "64(%s)" % V, V)
            out.op("lea", "64(%s)" % T, T)
        else:
            next_chunk(out, win)
        for k in range(8):
            win = step_full(out, win, k, store_bottom=True, form_m=False)

    if chunks is not None:
        for _ in range(chunks):
            chunk()
    elif kind == "square" or not straight:
        top, done = out.label("chunk"), out.label("chunks_done")
        if kind == "square":
            out.op("mov", slot("REM"), "%rax")
            out.op("mov", "%rax", slot("CHUNKS"))
        else:
            out.op("movq", "$%d" % (L // 8 - 1), slot("CHUNKS"))
        out("\t.p2align 4")
        out("%s:" % top)
        out.op("cmpq", "$0", slot("CHUNKS"))
        out.op("je", done)
        chunk()
        out.op("decq", slot("CHUNKS"))
        out.op("jmp", top)
        out("%s:" % done)
    else:
        for _ in range(L // 8 - 1):
            chunk()
    # The strip's top eight limbs.
    out.op("lea", "64(%s)" % V, V)
    out.op("lea", "64(%s)" % T, T)
    if kind == "reduce":
        # t held these limbs too; the lowest also takes the last sum's
        # carry and the carry the last strip left above its window.
        out.op("add", slot("LEFT"), CARRY)
        out.op("xor", "%ebp", "%ebp")
        for j, reg in enumerate(win):
            out.op("adcx", mem(T, j), reg)
            out.op("adox", CARRY if j == 0 else ZERO_W, reg)
        out.op("mov", "$0", "%ecx")
        out.op("adcx", ZERO_W, CARRY)
        out.op("adox", ZERO_W, CARRY)
        out.op("mov", CARRY, slot("LEFT"))
    else:
        # Nothing was there; the last sum's carry joins, and the value so
        # far fits, so nothing is left over.
        out.op("add", CARRY, win[0])
        for reg in win[1:]:
            out.op("adc", "$0", reg)
    for j, reg in enumerate(win):
        out.op("mov", reg, mem(T, j))
    assert win == list(WIN)


def strips(out, L, kind, straight):
    count = L // 8
    if kind == "square" and straight:
        # Strip I: its triangle and L/8 - 1 - I full chunks; the first finds
        # t empty, and no strip finds anything above its own top limbs.
        for I in range(count):
            strip(out, L, kind, straight, fresh=(I == 0), chunks=count - 1 - I)
            advance(out, kind)
        return
    if kind in ("product", "square"):
        # The first finds t empty (the square's later strips read only
        # limbs the one before wrote, so t is never cleared).
        strip(out, L, kind, straight, fresh=True)
        advance(out, kind)
        count -= 1
    if straight:
        for _ in range(count):
            strip(out, L, kind, straight)
            advance(out, kind)
        return
    assert count > 0
    top = out.label("strip")
    out.op("movq", "$%d" % count, slot("STRIPS"))
    out("\t.p2align 4")
    out("%s:" % top)
    strip(out, L, kind, straight)
    advance(out, kind)
    out.op("decq", slot("STRIPS"))
    out.op("jnz", top)


def advance(out, kind):
    if kind == "square":
        out.op("addq", "$64", slot("VSTART"))
        out.op("addq", "$128", slot("TSTART"))
        out.op("decq", slot("REM"))
    else:
        out.op("addq", "$64", slot("TSTART"))
        if kind == "product":
            out.op("addq", "$64", slot("BPTR"))


def prologue(out, name, L):
    entry(out, name)
    for reg in SAVED:
        out.op("push", reg)
    out.op("sub", "$%d" % frame_size(L), "%rsp")


def epilogue(out, name, L):
    out.op("add", "$%d" % frame_size(L), "%rsp")
    for reg in reversed(SAVED):
        out.op("pop", reg)
    out.op("ret")
    end(out, name)


def reduce(out, L, straight):
    """t += m n; t[L .. 2L) and LEFT (the top limb) hold t / R' < 2n."""
    out.op("mov", slot("N"), "%rax")
    out.op("mov", "%rax", slot("VSTART"))
    out.op("lea", "%d(%%rsp)" % T_AREA, "%rax")
    out.op("mov", "%rax", slot("TSTART"))
    out.op("movq", "$0", slot("LEFT"))
    strips(out, L, "reduce", straight)


def finish(out, L):
    """r = u - n if u >= n else u, for u = t[L .. 2L) + 2^(64L) LEFT < 2n.
    The reduction's last strip leaves u's top eight limbs in the window
    (and in t): their differences stay in the window registers."""
    low = L - 8
    out.op("lea", "%d(%%rsp)" % (T_AREA + 8 * L), T)
    out.op("mov", slot("R"), "%rdx")
    out.op("mov", slot("N"), "%rsi")
    out.op("mov", slot("LEFT"), "%rcx")
    for j in range(L):
        op = "sub" if j == 0 else "sbb"
        if j < low:
            out.op("mov", mem(T, j), "%rax")
            out.op(op, mem("%rsi", j), "%rax")
            out.op("mov", "%rax", mem("%rdx", j))
        else:
            out.op(op, mem("%rsi", j), WIN[j - low])
    out.op("sbb", "$0", "%rcx")  # CF: u < n, keep u
    for j in range(L):
        if j < low:
            out.op("mov", mem("%rdx", j), "%rax")
            out.op("cmovc", mem(T, j), "%rax")
            out.op("mov", "%rax", mem("%rdx", j))
        else:
            out.op("cmovc", mem(T, j), WIN[j - low])
            out.op("mov", WIN[j - low], mem("%rdx", j))


def gen_mul(out, L):
    name = "numora_mont64_mul_adx_%d" % L
    straight = L in STRAIGHT
    out("")
    out("// %s(r, a, b, n, n0, limbs, scratch): rdi rsi rdx rcx r8 r9 [rsp+8];" % name)
    out("// scratch is not used.")
    prologue(out, name, L)
    out.op("mov", "%rdi", slot("R"))
    out.op("mov", "%rcx", slot("N"))
    out.op("mov", "%r8", slot("N0"))
    out.op("mov", "%rdx", slot("BPTR"))
    out.op("mov", "%rsi", slot("VSTART"))
    out.op("lea", "%d(%%rsp)" % T_AREA, T)
    out.op("mov", T, slot("TSTART"))
    strips(out, L, "product", straight)
    reduce(out, L, straight)
    finish(out, L)
    epilogue(out, name, L)


def gen_sqr(out, L):
    name = "numora_mont64_sqr_adx_%d" % L
    straight = L in STRAIGHT
    out("")
    out("// %s(r, a, n, n0, limbs, scratch): rdi rsi rdx rcx r8 r9; scratch is" % name)
    out("// not used.")
    prologue(out, name, L)
    out.op("mov", "%rdi", slot("R"))
    out.op("mov", "%rdx", slot("N"))
    out.op("mov", "%rcx", slot("N0"))
    if L in CROSS_BY_ROWS:
        # Row i adds a_i a[i+1 ..] at limb 2i + 1; its word carried out is
        # limb i + L, not yet written.
        out.op("lea", "%d(%%rsp)" % T_AREA, T)
        for i in range(L - 1):
            out.op("mov", mem(V, i), "%rdx")
            row(out, i + 1, L - 1 - i, 2 * i + 1, fresh=(i == 0), store_w=i + L)
    else:
        out.op("mov", "%rsi", slot("VSTART"))
        out.op("lea", "%d(%%rsp)" % T_AREA, T)
        out.op("mov", T, slot("TSTART"))
        out.op("movq", "$%d" % (L // 8 - 1), slot("REM"))
        # Strip I: a[8I + k] times a[j], j > 8I + k, at limb 16I.
        strips(out, L, "square", straight)
        out.op("lea", "%d(%%rsp)" % T_AREA, T)
        out.op("mov", slot("VSTART"), "%rax")
        out.op("lea", "%d(%%rax)" % (-8 * L), "%rsi")  # a again
    # Twice the cross products plus the squares; limbs 0 and 2L - 1 of t
    # are zero (or unwritten), and a^2 < 2^(128 L) leaves no carry.
    out.op("xor", "%r15d", "%r15d")
    for i in range(L):
        out.op("mov", mem("%rsi", i), "%rdx")
        out.op("mulx", "%rdx", "%rax", "%rbx")
        if i == 0:
            out.op("mov", "%rax", mem(T, 0))
        else:
            out.op("mov", mem(T, 2 * i), "%r9")
            out.op("adcx", "%r9", "%r9")
            out.op("adox", "%rax", "%r9")
            out.op("mov", "%r9", mem(T, 2 * i))
        if i == L - 1:
            out.op("adcx", "%r15", "%rbx")
            out.op("adox", "%r15", "%rbx")
            out.op("mov", "%rbx", mem(T, 2 * i + 1))
        else:
            out.op("mov", mem(T, 2 * i + 1), "%r10")
            out.op("adcx", "%r10", "%r10")
            out.op("adox", "%rbx", "%r10")
            out.op("mov", "%r10", mem(T, 2 * i + 1))
    reduce(out, L, straight)
    finish(out, L)
    epilogue(out, name, L)




def fixed_file():
    out = Out()
    preamble(out, FIXED_ABOUT)
    for L in SIZES:
        gen_mul(out, L)
        gen_sqr(out, L)
    trailer(out)
    return out.text()


# ---------------------------------------------------------------------------
# mont64_adx.S

LOOPED_ABOUT = """
Montgomery product and square over 64-bit limbs, any limb count, with
mulx and two carry chains: adcx carries through CF only, adox through OF
only, so the low and high halves of a row of products are added at once.
Contracts in mont64.h; the C++ entries are in mont64_adx.cpp, the code for
the fixed sizes in mont64_adx_fixed.S.

Separated operand scanning, as in GMP's redc_1: t (2L limbs of scratch)
= a b, or a^2 from its cross products doubled plus the squares; then L
rows t[i ..] += m_i n with m_i = t[i] n0, each leaving the word it
carries out in limb i, which has just vanished; at the end
u = t[L .. 2L) + t[0 .. L) < 2n and r = u - n unless that borrows.

A row t[j] += v[j] q, j < len, is lo_j += hi_(j-1) on the OF chain and
lo_j += t_j on the CF chain; t + v q < 2^64(len + 1), so the last high
half takes both carries. The chains run through the whole row: the loop
counts in rcx with lea and jrcxz, which leave the flags alone.
"""

# Stack frame of both entries, below the six saved registers.
LOOPED_SLOTS = ("R", "N", "N0", "L", "T", "END", "S", "FOUR")
LOOPED_FRAME = 8 * len(LOOPED_SLOTS)


def lslot(name):
    off = 8 * LOOPED_SLOTS.index(name)
    return "%d(%%rsp)" % off if off else "(%rsp)"


def looped_push(out):
    for reg in SAVED:
        out.op("push", reg)
    out.op("sub", "$%d" % LOOPED_FRAME, "%rsp")


def looped_pop(out):
    out.op("add", "$%d" % LOOPED_FRAME, "%rsp")
    for reg in reversed(SAVED):
        out.op("pop", reg)
    out.op("ret")


def looped_row_limb(out, off, even):
    """t[off] += rdx v[off] + the high half before, on the two chains."""
    lo, hi, prev = ("%rax", "%r11", "%r10") if even else ("%rbx", "%r10", "%r11")
    out.op("mulx", mem("%r15", off), lo, hi)
    out.op("adox", prev, lo)
    out.op("adcx", mem("%r8", off), lo)
    out.op("mov", lo, mem("%r8", off))


def looped_row(out):
    """t[j] += rdx v[j] for the len limbs before tend; in: rdx, r12 = v +
    len limbs, r13 = len >= 1, rdi = tend; out: r10 = the word carried
    out. Blocks of eight limbs, then one of four, then single limbs. Uses
    rax, rbx, rcx, r8 (t), r9 (zero), r11, r15 (v) and the slots S and
    FOUR."""
    eights, eights_done, no_eights = out.label("row8"), out.label("row8_done"), out.label("row0")
    four, no_four, singles = out.label("row4"), out.label("row4_none"), out.label("row1s")
    single, done = out.label("row1"), out.label("row_done")
    out.op("mov", "%r13", "%r8")
    out.op("neg", "%r8")
    out.op("lea", "(%r12,%r8,8)", "%r15", note="v")
    out.op("lea", "(%rdi,%r8,8)", "%r8", note="t")
    out.op("mov", "%r13", "%rcx")
    out.op("and", "$3", "%ecx")
    out.op("mov", "%rcx", lslot("S"))
    out.op("mov", "%r13", "%rcx")
    out.op("shr", "$2", "%rcx")
    out.op("and", "$1", "%ecx")
    out.op("mov", "%rcx", lslot("FOUR"))
    out.op("mov", "%r13", "%rcx")
    out.op("shr", "$3", "%rcx")
    out.op("xor", "%r9d", "%r9d", note="zero; CF = OF = 0")
    out.op("xor", "%r10d", "%r10d", note="the high half before limb 0")
    out.op("jrcxz", no_eights)
    out.op("jmp", eights)
    out.at(no_eights)
    out.op("jmp", eights_done)
    out("\t.p2align 4")
    out.at(eights)
    for j in range(8):
        looped_row_limb(out, j, j % 2 == 0)
    out.op("lea", "64(%r8)", "%r8")
    out.op("lea", "64(%r15)", "%r15")
    out.op("lea", "-1(%rcx)", "%rcx")
    out.op("jrcxz", eights_done)
    out.op("jmp", eights)
    out.at(eights_done)
    out.op("mov", lslot("FOUR"), "%rcx")
    out.op("jrcxz", no_four)
    out.op("jmp", four)
    out.at(no_four)
    out.op("jmp", singles)
    out.at(four)
    for j in range(4):
        looped_row_limb(out, j, j % 2 == 0)
    out.op("lea", "32(%r8)", "%r8")
    out.op("lea", "32(%r15)", "%r15")
    out.at(singles)
    out.op("mov", lslot("S"), "%rcx")
    out.op("jrcxz", done)
    out.at(single)
    looped_row_limb(out, 0, True)
    out.op("mov", "%r11", "%r10")
    out.op("lea", "8(%r8)", "%r8")
    out.op("lea", "8(%r15)", "%r15")
    out.op("lea", "-1(%rcx)", "%rcx")
    out.op("jrcxz", done)
    out.op("jmp", single)
    out.at(done)
    out.op("adox", "%r9", "%r10")
    out.op("adcx", "%r9", "%r10")


FINISH = "numora_mont64_finish"


def looped_finish(out):
    """r = u - n if u >= n, else u, u = t[L .. 2L) + t[0 .. L) < 2n (into
    t[L .. 2L)); the borrow selects with cmov. In: rdi t, rsi n, rdx r,
    rcx L. Clobbers rax, r8-r11 and the flags. Local to the file (direct
    calls only)."""
    add, sub, pick = out.label("add"), out.label("sub"), out.label("pick")
    out("")
    out.comment(looped_finish.__doc__.replace("\n    ", "\n"))
    out("\t.p2align 4")
    out("\t.type %s,@function" % FINISH)
    out.at(FINISH)
    out.op("lea", "(%rdi,%rcx,8)", "%r11", note="t + L: the words carried out end here")
    out.op("lea", "(%r11,%rcx,8)", "%rdi", note="t + 2L")
    out.op("lea", "(%rsi,%rcx,8)", "%rsi")
    out.op("lea", "(%rdx,%rcx,8)", "%rdx")
    out.op("mov", "%rcx", "%r10")
    out.op("neg", "%r10")
    out.op("mov", "%r10", "%r8")
    out.op("xor", "%r9d", "%r9d", note="top limb of u; CF = 0")
    out.at(add)
    out.op("mov", "(%rdi,%r8,8)", "%rax")
    out.op("adc", "(%r11,%r8,8)", "%rax")
    out.op("mov", "%rax", "(%rdi,%r8,8)")
    out.op("inc", "%r8", note="keeps CF")
    out.op("jnz", add)
    out.op("adc", "$0", "%r9")
    out.op("mov", "%r10", "%r8")
    out.op("clc")
    out.at(sub)
    out.op("mov", "(%rdi,%r8,8)", "%rax")
    out.op("sbb", "(%rsi,%r8,8)", "%rax")
    out.op("mov", "%rax", "(%rdx,%r8,8)")
    out.op("inc", "%r8")
    out.op("jnz", sub)
    out.op("sbb", "$0", "%r9", note="CF: u < n, keep u")
    out.op("mov", "%r10", "%r8")
    out.at(pick)
    out.op("mov", "(%rdx,%r8,8)", "%rax")
    out.op("cmovc", "(%rdi,%r8,8)", "%rax")
    out.op("mov", "%rax", "(%rdx,%r8,8)")
    out.op("inc", "%r8")
    out.op("jnz", pick)
    out.op("ret")
    end(out, FINISH)


def looped_reduce(out):
    """t[0 .. 2L) += m n row by row, then r from the finish."""
    rows = out.label("reduce")
    out.op("mov", lslot("L"), "%r13")
    out.op("mov", lslot("N"), "%r12")
    out.op("lea", "(%r12,%r13,8)", "%r12", note="n + L")
    out.op("mov", lslot("T"), "%rdi")
    out.op("lea", "(%rdi,%r13,8)", "%rdi", note="t + i + L")
    out.op("mov", "%r13", "%r14")
    out.op("neg", "%r14")
    out.op("mov", "%r13", "%rsi", note="rows to go")
    out.at(rows)
    out.op("mov", "(%rdi,%r14,8)", "%rdx", note="t[i]")
    out.op("imul", lslot("N0"), "%rdx")
    looped_row(out)
    out.op("mov", "%r10", "(%rdi,%r14,8)", note="the carried word, in limb i")
    out.op("add", "$8", "%rdi")
    out.op("dec", "%rsi")
    out.op("jnz", rows)
    out.op("mov", lslot("T"), "%rdi")
    out.op("mov", lslot("N"), "%rsi")
    out.op("mov", lslot("R"), "%rdx")
    out.op("mov", lslot("L"), "%rcx")
    out.op("call", FINISH)


def looped_mul(out):
    name = "numora_mont64_mul_adx"
    clear, rows = out.label("clear"), out.label("rows")
    out("")
    out("// %s(r, a, b, n, n0, limbs, scratch)" % name)
    out("//            rdi rsi rdx rcx r8 r9d [rsp+8]")
    entry(out, name)
    looped_push(out)
    out.op("movslq", "%r9d", "%r13")
    out.op("mov", "%rdi", lslot("R"))
    out.op("mov", "%rcx", lslot("N"))
    out.op("mov", "%r8", lslot("N0"))
    out.op("mov", "%r13", lslot("L"))
    # scratch: t, above the frame, the saved registers and the return address
    out.op("mov", "%d(%%rsp)" % (LOOPED_FRAME + 8 * len(SAVED) + 8), "%rdi")
    out.op("mov", "%rdi", lslot("T"))
    out.op("mov", "%rdx", "%rbp", note="&b_i")
    out.op("lea", "(%rdx,%r13,8)", "%rax")
    out.op("mov", "%rax", lslot("END"))
    out.op("lea", "(%rsi,%r13,8)", "%r12", note="a + L")
    out("\t// t[0 .. L) = 0; row i adds a b_i at limb i, its carried word is limb")
    out("\t// i + L, not yet written.")
    out.op("xor", "%eax", "%eax")
    out.op("mov", "%r13", "%rcx")
    out.at(clear)
    out.op("mov", "%rax", "-8(%rdi,%rcx,8)")
    out.op("dec", "%rcx")
    out.op("jnz", clear)
    out.op("lea", "(%rdi,%r13,8)", "%rdi", note="t + i + L")
    out.at(rows)
    out.op("mov", "(%rbp)", "%rdx")
    looped_row(out)
    out.op("mov", "%r10", "(%rdi)")
    out.op("add", "$8", "%rdi")
    out.op("add", "$8", "%rbp")
    out.op("cmp", lslot("END"), "%rbp")
    out.op("jne", rows)
    looped_reduce(out)
    looped_pop(out)
    end(out, name)


def looped_sqr(out):
    name = "numora_mont64_sqr_adx"
    clear, rows, cross_done = out.label("clear"), out.label("rows"), out.label("cross_done")
    squares, squares_done = out.label("squares"), out.label("squares_done")
    out("")
    out("// %s(r, a, n, n0, limbs, scratch)" % name)
    out("//            rdi rsi rdx rcx r8d r9")
    entry(out, name)
    looped_push(out)
    out.op("movslq", "%r8d", "%r13")
    out.op("mov", "%rdi", lslot("R"))
    out.op("mov", "%rdx", lslot("N"))
    out.op("mov", "%rcx", lslot("N0"))
    out.op("mov", "%r13", lslot("L"))
    out.op("mov", "%r9", lslot("T"))
    out("\t// t[0 .. 2L) = 0")
    out.op("lea", "(%r13,%r13)", "%rcx")
    out.op("xor", "%eax", "%eax")
    out.at(clear)
    out.op("mov", "%rax", "-8(%r9,%rcx,8)")
    out.op("dec", "%rcx")
    out.op("jnz", clear)
    out("\t// Cross products: row i adds a_i a[i+1 ..] (L - 1 - i limbs) at limb")
    out("\t// 2i + 1; its carried word is limb i + L.")
    out.op("mov", "%rsi", "%rbp", note="&a_i")
    out.op("lea", "(%rsi,%r13,8)", "%r12", note="a + L")
    out.op("lea", "(%r9,%r13,8)", "%rdi", note="t + i + L")
    out.op("dec", "%r13", note="row length")
    out.op("jz", cross_done)
    out.at(rows)
    out.op("mov", "(%rbp)", "%rdx")
    looped_row(out)
    out.op("mov", "%r10", "(%rdi)")
    out.op("add", "$8", "%rdi")
    out.op("add", "$8", "%rbp")
    out.op("dec", "%r13")
    out.op("jnz", rows)
    out.at(cross_done)
    out("\t// Twice the cross products plus the squares (CF doubles, OF adds);")
    out("\t// a^2 < 2^(128 L) leaves no carry.")
    out.op("mov", lslot("T"), "%rdi")
    out.op("mov", lslot("L"), "%rcx")
    out.op("neg", "%rcx")
    out.op("xor", "%eax", "%eax", note="CF = OF = 0")
    out.at(squares)
    out.op("jrcxz", squares_done)
    out.op("mov", "(%r12,%rcx,8)", "%rdx")
    out.op("mulx", "%rdx", "%rax", "%rbx")
    out.op("mov", "(%rdi)", "%r11")
    out.op("mov", "8(%rdi)", "%r14")
    out.op("adcx", "%r11", "%r11")
    out.op("adcx", "%r14", "%r14")
    out.op("adox", "%rax", "%r11")
    out.op("adox", "%rbx", "%r14")
    out.op("mov", "%r11", "(%rdi)")
    out.op("mov", "%r14", "8(%rdi)")
    out.op("lea", "16(%rdi)", "%rdi")
    out.op("lea", "1(%rcx)", "%rcx")
    out.op("jmp", squares)
    out.at(squares_done)
    looped_reduce(out)
    looped_pop(out)
    end(out, name)


def looped_file():
    out = Out()
    preamble(out, LOOPED_ABOUT)
    looped_finish(out)
    looped_mul(out)
    looped_sqr(out)
    trailer(out)
    return out.text()



# ---------------------------------------------------------------------------
# limbs64_rows_adx.S

ROWS_ABOUT = """
The mulx rows of the limb products (contracts in limbs64.h; the table of
rows that holds them is in limbs64_rows.cpp).

mul_1, addmul_1, submul_1 (r, u, n, v): rdi rsi edx rcx, the limb out in
rax. mulx leaves the flags alone, adox carries through OF only and adcx
through CF only, so the sum of each product's low half with the previous
high half runs on one chain and the addition into r on the other. Loop
control uses lea and jrcxz, which keep both flags. The first n mod 4 limbs
go one at a time, the rest four at a time.

submul_1 subtracts by adding the complement: r + ~p + 1 = r - p + 2^(64 n)
over the low limbs p of u v, with the + 1 as the initial carry (stc), so
CF at the end is 1 exactly when nothing was borrowed.
"""

ROW_PREV, ROW_NEXT = "%r9", "%rax"


def rows_limb(out, kind, off, prev, nxt, r="%rdi", u="%rsi"):
    """One limb at byte offset off: lo = u v low + the previous high half
    (in prev), high half to nxt; mul_1 runs on CF alone."""
    at_u = "%s(%s,%%r8)" % (off or "", u)
    at_r = "%s(%s,%%r8)" % (off or "", r)
    out.op("mulx", at_u, "%r10", nxt)
    if kind == "mul":
        out.op("adcx", prev, "%r10")
    else:
        out.op("adox", prev, "%r10")
        if kind == "submul":
            out.op("not", "%r10")
        out.op("adcx", at_r, "%r10")
    out.op("mov", "%r10", at_r)


def rows_loops(out, kind, singles, blocks, r="%rdi", u="%rsi"):
    """The limbs of one row: rcx limbs one at a time, then the count in
    `blocks` four at a time; r8 is the byte offset, r9 the high half
    carried between limbs."""
    one, ones_done = out.label("one"), out.label("ones_done")
    four, fours_done = out.label("four"), out.label("fours_done")
    if singles != "%rcx":
        out.op("mov", singles, "%rcx")
    out.op("jrcxz", ones_done)
    out.at(one)
    rows_limb(out, kind, 0, "%r9", "%rax", r, u)
    out.op("mov", "%rax", "%r9")
    out.op("lea", "8(%r8)", "%r8")
    out.op("lea", "-1(%rcx)", "%rcx")
    out.op("jrcxz", ones_done)
    out.op("jmp", one)
    out.at(ones_done)
    out.op("mov", blocks, "%rcx")
    out.op("jrcxz", fours_done)
    out.at(four)
    for k, (prev, nxt) in enumerate((("%r9", "%rax"), ("%rax", "%r9")) * 2):
        rows_limb(out, kind, 8 * k, prev, nxt, r, u)
    out.op("lea", "32(%r8)", "%r8")
    out.op("lea", "-1(%rcx)", "%rcx")
    out.op("jrcxz", fours_done)
    out.op("jmp", four)
    out.at(fours_done)


def rows_row(out, kind):
    name = "numora_limbs64_%s_1_adx" % kind
    entry(out, name)
    out.op("movslq", "%edx", "%r11")
    out.op("mov", "%rcx", "%rdx", note="v, the multiplier of every mulx")
    out.op("mov", "%r11", "%rcx")
    out.op("shr", "$2", "%r11")
    out.op("and", "$3", "%ecx")
    out.op("xor", "%r8d", "%r8d")
    out.op("xor", "%r9d", "%r9d", note="CF = OF = 0")
    if kind == "submul":
        out.op("stc")
    rows_loops(out, kind, "%rcx", "%r11")
    out.op("mov", "$0", "%eax")
    if kind == "mul":
        out.op("adcx", "%rax", "%r9")
    elif kind == "addmul":
        out.op("adox", "%rax", "%r9")
        out.op("adcx", "%rax", "%r9")
    else:
        # The high limb of u v is the last high half plus OF; the borrow
        # out of the low limbs is 1 - CF.
        out.op("adox", "%rax", "%r9")
        out.op("adcx", "%rax", "%rax")
        out.op("xor", "$1", "%eax")
        out.op("add", "%rax", "%r9")
    out.op("mov", "%r9", "%rax")
    out.op("ret")
    end(out, name)


def rows_basecase(out):
    """r[0 .. un + vn) = u v by rows: the first row is mul_1, every later
    one addmul_1 one limb further up, and each row's carry limb is stored
    just above it. All rows share the split of un into un mod 4 single
    limbs (rbp) and un / 4 blocks of four (r12); rbx counts the later
    rows, r11 walks v."""
    name = "numora_limbs64_basecase_adx"
    later, done = out.label("later_row"), out.label("rows_done")
    out("")
    out("// %s(r, u, un, v, vn): rdi rsi edx rcx r8d." % name)
    out.comment(rows_basecase.__doc__.replace("\n    ", "\n"))
    entry(out, name)
    for reg in ("%r12", "%rbp", "%rbx"):
        out.op("push", reg)
    out.op("movslq", "%r8d", "%rbx")
    out.op("dec", "%rbx", note="the later rows")
    out.op("movslq", "%edx", "%r12")
    out.op("shr", "$2", "%r12", note="blocks")
    out.op("mov", "%edx", "%ebp")
    out.op("and", "$3", "%ebp", note="singles")
    out.op("mov", "%rcx", "%r11")
    out.op("mov", "(%r11)", "%rdx")
    # First row.
    out.op("xor", "%r8d", "%r8d")
    out.op("xor", "%r9d", "%r9d")
    rows_loops(out, "mul", "%rbp", "%r12")
    out.op("mov", "$0", "%eax")
    out.op("adcx", "%rax", "%r9")
    out.op("mov", "%r9", "(%rdi,%r8)")
    out.op("test", "%rbx", "%rbx")
    out.op("jz", done)
    # Every later row.
    out.at(later)
    out.op("lea", "8(%r11)", "%r11")
    out.op("lea", "8(%rdi)", "%rdi")
    out.op("mov", "(%r11)", "%rdx")
    out.op("xor", "%r8d", "%r8d")
    out.op("xor", "%r9d", "%r9d")
    rows_loops(out, "addmul", "%rbp", "%r12")
    out.op("mov", "$0", "%eax")
    out.op("adox", "%rax", "%r9")
    out.op("adcx", "%rax", "%r9")
    out.op("mov", "%r9", "(%rdi,%r8)")
    out.op("dec", "%rbx")
    out.op("jnz", later)
    out.at(done)
    for reg in ("%rbx", "%rbp", "%r12"):
        out.op("pop", reg)
    out.op("ret")
    end(out, name)


def rows_window(out, w):
    """r[0 .. un + w) = u v[0 .. w), un >= 1: row i adds u_i v[0 .. w) into
    the window of positions i .. i + w, the low halves on the CF chain and
    the high halves on the OF chain, then the window's lowest limb is final
    and stored, and the window moves up by one. No partial sum goes
    through memory. The window is r8 upwards; its top limb, which a row
    fills last, is rdx, free once the row's last mulx has read the
    multiplier. v is in rbx; the rows end where u does, a bound kept below
    the stack pointer, since every spare register holds the window."""
    name = "numora_limbs64_window%d_adx" % w
    win = ["%%r%d" % (8 + j) for j in range(w)]
    saved = ["%%r%d" % (8 + j) for j in range(w) if 8 + j >= 12][::-1] + ["%rbx"]
    rows = out.label("window_row")
    out("")
    out("// %s(r, u, un, v): rdi rsi edx rcx." % name)
    out.comment(rows_window.__doc__.replace("\n    ", "\n"))
    entry(out, name)
    for reg in saved:
        out.op("push", reg)
    out.op("mov", "%rcx", "%rbx")
    out.op("movslq", "%edx", "%rdx")
    out.op("lea", "(%rsi,%rdx,8)", "%rax")
    out.op("mov", "%rax", "-8(%rsp)", note="the red zone: no call below")
    for reg in win:
        out.op("xor", reg + "d", reg + "d")
    out.at(rows)
    out.op("mov", "(%rsi)", "%rdx")
    out.op("xor", "%eax", "%eax", note="CF = OF = 0")
    for j in range(w):
        out.op("mulx", mem("%rbx", j), "%rax", "%rcx")
        out.op("adcx", "%rax", win[j])
        if j < w - 1:
            out.op("adox", "%rcx", win[j + 1])
    out.op("mov", "$0", "%edx")
    out.op("adox", "%rcx", "%rdx")
    out.op("mov", "$0", "%eax")
    out.op("adcx", "%rax", "%rdx")
    out.op("mov", win[0], "(%rdi)")
    for j in range(w - 1):
        out.op("mov", win[j + 1], win[j])
    out.op("mov", "%rdx", win[-1])
    out.op("lea", "8(%rdi)", "%rdi")
    out.op("lea", "8(%rsi)", "%rsi")
    out.op("cmp", "-8(%rsp)", "%rsi")
    out.op("jne", rows)
    for j in range(w):
        out.op("mov", win[j], mem("%rdi", j))
    for reg in reversed(saved):
        out.op("pop", reg)
    out.op("ret")
    end(out, name)


def rows_file():
    out = Out()
    preamble(out, ROWS_ABOUT)
    for kind in ("mul", "addmul", "submul"):
        rows_row(out, kind)
    rows_basecase(out)
    rows_window(out, 8)
    rows_window(out, 4)
    trailer(out)
    return out.text()


# ---------------------------------------------------------------------------
# limbs64_carry.S

CARRY_ABOUT = """
The limb layer's replaceable primitives (limbs64.h) in plain x86-64 (every
x86-64 processor runs them), called from carry64.cpp.

The carry chains of the Karatsuba sums: r = a +- b over n >= 1 limbs (r
may be a or b), returning the carry or the borrow. One adc (sbb) chain:
inc, dec and lea leave CF alone, so the loop control does not break it;
n mod 4 limbs singly, then four at a time.

add_n, sub_n (r, a, b, n): rdi rsi rdx ecx, the carry in rax.

The two-limb division of each long division's reciprocal: divq, whose
registers the instruction fixes (rdx:rax by the operand), so it lives here
rather than inline. hi < d keeps the quotient below 2^64 (no #DE).

divide_2by1 (hi, lo, d, rem): rdi rsi rdx rcx, the quotient in rax and
the remainder in *rem.
"""


def carry_chain(out, kind, op):
    name = "numora_limbs64_%s_n" % kind
    one, ones_test = out.label("one"), out.label("ones_test")
    four, fours_test = out.label("four"), out.label("fours_test")
    entry(out, name)
    out.op("mov", "%rdx", "%r8", note="b; rdx carries limbs")
    out.op("movslq", "%ecx", "%r11")
    out.op("mov", "%r11", "%r10")
    out.op("and", "$3", "%r10", note="singles")
    out.op("shr", "$2", "%r11", note="blocks")
    out.op("xor", "%r9d", "%r9d", note="the limb index")
    out.op("clc")
    out.op("inc", "%r10")
    out.op("jmp", ones_test)
    out.at(one)
    out.op("mov", "(%rsi,%r9,8)", "%rax")
    out.op(op, "(%r8,%r9,8)", "%rax")
    out.op("mov", "%rax", "(%rdi,%r9,8)")
    out.op("inc", "%r9")
    out.at(ones_test)
    out.op("dec", "%r10")
    out.op("jnz", one)
    out.op("inc", "%r11")
    out.op("jmp", fours_test)
    out.at(four)
    for pair in (0, 2):
        lo, hi = mem_index("%rsi", pair), mem_index("%rsi", pair + 1)
        out.op("mov", lo, "%rax")
        out.op("mov", hi, "%rdx")
        out.op(op, mem_index("%r8", pair), "%rax")
        out.op(op, mem_index("%r8", pair + 1), "%rdx")
        out.op("mov", "%rax", mem_index("%rdi", pair))
        out.op("mov", "%rdx", mem_index("%rdi", pair + 1))
    out.op("lea", "4(%r9)", "%r9")
    out.at(fours_test)
    out.op("dec", "%r11")
    out.op("jnz", four)
    out.op("mov", "$0", "%eax")
    out.op("adc", "%rax", "%rax")
    out.op("ret")
    end(out, name)


def mem_index(base, limb):
    """Limb `limb` above the index r9 of an array at base."""
    return "%s(%s,%%r9,8)" % (8 * limb or "", base)


def divide_2by1(out):
    name = "numora_limbs64_divide_2by1"
    entry(out, name)
    out.op("mov", "%rdx", "%r8", note="d; rdx takes hi")
    out.op("mov", "%rsi", "%rax", note="lo")
    out.op("mov", "%rdi", "%rdx", note="hi")
    out.op("divq", "%r8", note="quotient to rax, remainder to rdx")
    out.op("mov", "%rdx", "(%rcx)")
    out.op("ret")
    end(out, name)


def carry_file():
    out = Out()
    preamble(out, CARRY_ABOUT)
    carry_chain(out, "add", "adc")
    carry_chain(out, "sub", "sbb")
    divide_2by1(out)
    trailer(out)
    return out.text()


# ---------------------------------------------------------------------------
# mont64_sizes.h

def sizes_file():
    listed = ", ".join(str(L) for L in SIZES)
    return "\n".join([
        "// Written by %s; edit that instead." % SELF,
        "// The limb counts that have Montgomery code of their own in",
        "// mont64_adx_fixed.S; every other count runs the looped code. The",
        "// dispatcher, the tests and the benchmarks read this table.",
        "#ifndef NUMORA_MONT64_SIZES_H",
        "#define NUMORA_MONT64_SIZES_H",
        "",
        "#include <cstdint>",
        "",
        "// X(L) for each fixed size L.",
        "#define NUMORA_MONT64_FIXED_SIZES(X) %s" % " ".join("X(%d)" % L for L in SIZES),
        "",
        "namespace numora::amd64 {",
        "",
        "inline constexpr int32_t kFixedLimbs[] = {%s};" % listed,
        "",
        "}  // namespace numora::amd64",
        "",
        "#endif  // NUMORA_MONT64_SIZES_H",
        "",
    ])


# ---------------------------------------------------------------------------

OUTPUTS = {
    "limbs64_carry.S": carry_file,
    "limbs64_rows_adx.S": rows_file,
    "mont64_adx.S": looped_file,
    "mont64_adx_fixed.S": fixed_file,
    "mont64_sizes.h": sizes_file,
}


def main():
    parser = argparse.ArgumentParser(
        description="Writes the x86-64 assembly of libnumora and the table of fixed sizes.")
    parser.add_argument("--check", metavar="DIR",
                        help="write into DIR and compare with the files in the tree")
    args = parser.parse_args()
    out_dir = args.check or AMD64
    os.makedirs(out_dir, exist_ok=True)
    stale = []
    for name, make in OUTPUTS.items():
        text = make()
        with open(os.path.join(out_dir, name), "w") as f:
            f.write(text)
        if args.check:
            try:
                with open(os.path.join(AMD64, name)) as f:
                    current = f.read() == text
            except FileNotFoundError:
                current = False
            if not current:
                stale.append(name)
    if stale:
        for name in stale:
            sys.stderr.write("lib/libnumora/amd64/%s is not what %s writes (now in %s)\n"
                             % (name, SELF, os.path.join(out_dir, name)))
        sys.stderr.write("run: python3 %s   and commit its output\n" % SELF)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
