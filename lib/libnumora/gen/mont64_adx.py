"""amd64/mont64_adx.S: the looped BMI2/ADX Montgomery product and square,
for any limb count."""

from x86_64 import SAVED, end, entry, mem, preamble, trailer
from emit import Out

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
