"""aarch64/limb64_carry_a64.S: the carry chains of the Karatsuba sums and
the division's add-back on AArch64."""

from aarch64 import end, entry, preamble, trailer
from emit import Out

SELF = "lib/libnumora/gen/gen_aarch64.py"

CARRY_ABOUT = """
The limb layer's carry chains (limb64.h) in AArch64 instructions, called
from carry64.cpp: r = a + b or a - b over n >= 1 limbs (r may be a or b),
returning the carry or the borrow.

add_n, sub_n (r, a, b, n): x0 x1 x2 w3, the carry or borrow in x0. One
adcs (sbcs) chain through the whole row: the loads, the stores and the loop
control (sub, cbz, cbnz) leave the flags alone. The first n mod 4 limbs go
singly, the rest four at a time, each block loaded before it is stored.
sub_n starts with the carry set (no borrow) and returns its complement.
"""


def carry_chain(out, kind):
    name = "numora_limb64_%s_n_a64" % kind
    op = "adcs" if kind == "add" else "sbcs"
    one, blocks = out.label("one"), out.label("blocks")
    four, done = out.label("four"), out.label("chain_done")
    entry(out, name)
    out.op("lsr", "w5", "w3", "#2", note="blocks of four")
    out.op("and", "w3", "w3", "#3", note="single limbs")
    if kind == "add":
        out.op("cmn", "xzr", "xzr", note="C = 0")
    else:
        out.op("cmp", "xzr", "xzr", note="C = 1: no borrow")
    out.op("cbz", "x3", blocks)
    out.at(one)
    out.op("ldr", "x6", "[x1], #8")
    out.op("ldr", "x7", "[x2], #8")
    out.op(op, "x6", "x6", "x7")
    out.op("str", "x6", "[x0], #8")
    out.op("sub", "x3", "x3", "#1")
    out.op("cbnz", "x3", one)
    out.at(blocks)
    out.op("cbz", "x5", done)
    out.at(four)
    out.op("ldp", "x6", "x7", "[x1], #32")
    out.op("ldp", "x8", "x9", "[x1, #-16]")
    out.op("ldp", "x10", "x11", "[x2], #32")
    out.op("ldp", "x12", "x13", "[x2, #-16]")
    for i in range(4):
        out.op(op, "x%d" % (6 + i), "x%d" % (6 + i), "x%d" % (10 + i))
    out.op("stp", "x6", "x7", "[x0], #32")
    out.op("stp", "x8", "x9", "[x0, #-16]")
    out.op("sub", "x5", "x5", "#1")
    out.op("cbnz", "x5", four)
    out.at(done)
    out.op("cset", "x0", "cs" if kind == "add" else "cc")
    out("\tret")
    end(out, name)


def carry_file():
    out = Out()
    out("// Written by %s; edit that instead." % SELF)
    out.comment(CARRY_ABOUT)
    out("")
    preamble(out)
    carry_chain(out, "add")
    carry_chain(out, "sub")
    trailer(out)
    return out.text()
