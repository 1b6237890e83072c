"""aarch64/limbs64_rows_a64.S: the rows of the limb products on AArch64.

The rows of big_mul and big_div_pos (contracts in limbs64.h; the table of
rows that holds them is aarch64/limbs64_rows.cpp): mul_1, addmul_1 and
submul_1 (r, u, n, v) in x0 x1 w2 x3, the limb out in x0, and the basecase
product (r, u, un, v, vn) in x0 x1 w2 x3 w4, a mul_1 row and then one
addmul_1 row a limb further up for each further limb of v, each row's
carry stored just above it.

A row takes the first n mod 4 limbs one at a time and the rest four at a
time: two ldp of u, the four high halves (umulh) and the four low halves
(mul, over u's registers), then the low halves plus the high halves of
the limbs below them on one adds/adcs chain, whose carry and the last
high half make the limb carried to the next four (a high half is at most
2^64 - 2, so it takes the carry). addmul_1 adds that sum into r's four
limbs on a second chain that ends in the same carry limb (r + u v + c
< 2^(64 (n + 1)) keeps it within a limb); submul_1 subtracts it with
subs/sbcs and takes the borrow into the carry limb (cinc on carry clear).
Every block loads its limbs of u and r before it stores, so r may be u.
"""

from aarch64 import end, entry, preamble, trailer
from emit import Out

SELF = "lib/libnumora/gen/gen_aarch64.py"

# Registers of a row (all caller-saved): r and u walk, S and B count the
# single limbs and the blocks of four, C is the carry limb.
RP, UP, S, V, C, B = "x0", "x1", "x2", "x3", "x4", "x5"
A = ["x6", "x7", "x8", "x9"]      # u's limbs, then the low halves
H = ["x10", "x11", "x12", "x13"]  # the high halves
R = ["x14", "x15", "x16", "x17"]  # r's limbs (addmul_1, submul_1)
# The basecase's own, callee-saved: r's row, u, the next limb of v, the rows
# left, and the row's counts of singles and blocks.
ROW, U0, VP, LEFT, S0, B0 = "x19", "x20", "x21", "x22", "x23", "x24"


def row(out, kind):
    """One row over RP, UP (both left just past the row), S single limbs
    and then B blocks of four; C ends as the limb out."""
    one, blocks = out.label("one"), out.label("blocks")
    four, done = out.label("four"), out.label("row_done")
    a, h, r = A[0], H[0], R[0]
    out.op("mov", C, "xzr")
    out.op("cbz", S, blocks)
    out.at(one)
    out.op("ldr", a, "[%s], #8" % UP)
    if kind != "mul":
        out.op("ldr", r, "[%s]" % RP)
    out.op("umulh", h, a, V)
    out.op("mul", a, a, V)
    out.op("adds", a, a, C)
    if kind == "mul":
        out.op("adc", C, h, "xzr")
        out.op("str", a, "[%s], #8" % RP)
    else:
        out.op("adc", h, h, "xzr")
        if kind == "addmul":
            out.op("adds", r, r, a)
            out.op("adc", C, h, "xzr")
        else:
            out.op("subs", r, r, a)
            out.op("cinc", C, h, "cc")
        out.op("str", r, "[%s], #8" % RP)
    out.op("sub", S, S, "#1")
    out.op("cbnz", S, one)
    out.at(blocks)
    out.op("cbz", B, done)
    out.at(four)
    out.op("ldp", A[0], A[1], "[%s], #32" % UP)
    out.op("ldp", A[2], A[3], "[%s, #-16]" % UP)
    if kind != "mul":
        out.op("ldp", R[0], R[1], "[%s]" % RP)
        out.op("ldp", R[2], R[3], "[%s, #16]" % RP)
    for i in range(4):
        out.op("umulh", H[i], A[i], V)
    for i in range(4):
        out.op("mul", A[i], A[i], V)
    out.op("adds", A[0], A[0], C)
    for i in range(1, 4):
        out.op("adcs", A[i], A[i], H[i - 1])
    out.op("adc", C, H[3], "xzr")
    if kind == "mul":
        out.op("stp", A[0], A[1], "[%s], #32" % RP)
        out.op("stp", A[2], A[3], "[%s, #-16]" % RP)
    else:
        first, rest = ("adds", "adcs") if kind == "addmul" else ("subs", "sbcs")
        for i in range(4):
            out.op(first if i == 0 else rest, R[i], R[i], A[i])
        if kind == "addmul":
            out.op("adc", C, C, "xzr")
        else:
            out.op("cinc", C, C, "cc")
        out.op("stp", R[0], R[1], "[%s], #32" % RP)
        out.op("stp", R[2], R[3], "[%s, #-16]" % RP)
    out.op("sub", B, B, "#1")
    out.op("cbnz", B, four)
    out.at(done)


def row_function(out, kind):
    name = "numora_limbs64_%s_1_a64" % kind
    entry(out, name)
    out.op("lsr", "w5", "w2", "#2", note="blocks of four")
    out.op("and", "w2", "w2", "#3", note="single limbs")
    row(out, kind)
    out.op("mov", "x0", C)
    out("\tret")
    end(out, name)


def basecase(out):
    name = "numora_limbs64_basecase_a64"
    later, done = out.label("later_row"), out.label("rows_done")
    entry(out, name)
    out.op("stp", ROW, U0, "[sp, #-48]!")
    out.op("stp", VP, LEFT, "[sp, #16]")
    out.op("stp", S0, B0, "[sp, #32]")
    out.op("mov", ROW, "x0")
    out.op("mov", U0, "x1")
    out.op("mov", VP, "x3")
    out.op("sub", "w22", "w4", "#1", note="the later rows")
    out.op("and", "w23", "w2", "#3")
    out.op("lsr", "w24", "w2", "#2")
    out.op("mov", S, S0)
    out.op("mov", B, B0)
    out.op("ldr", V, "[%s], #8" % VP)
    row(out, "mul")
    out.op("str", C, "[%s]" % RP)
    out.op("cbz", LEFT, done)
    out.at(later)
    out.op("add", ROW, ROW, "#8")
    out.op("mov", RP, ROW)
    out.op("mov", UP, U0)
    out.op("mov", S, S0)
    out.op("mov", B, B0)
    out.op("ldr", V, "[%s], #8" % VP)
    row(out, "addmul")
    out.op("str", C, "[%s]" % RP)
    out.op("sub", LEFT, LEFT, "#1")
    out.op("cbnz", LEFT, later)
    out.at(done)
    out.op("ldp", S0, B0, "[sp, #32]")
    out.op("ldp", VP, LEFT, "[sp, #16]")
    out.op("ldp", ROW, U0, "[sp], #48")
    out("\tret")
    end(out, name)


def rows_file():
    out = Out()
    out("// Written by %s; edit that instead." % SELF)
    out.comment(__doc__.split("\n", 2)[2])
    out("")
    preamble(out)
    for kind in ("mul", "addmul", "submul"):
        row_function(out, kind)
    basecase(out)
    trailer(out)
    return out.text()
