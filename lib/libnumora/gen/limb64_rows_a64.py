"""aarch64/limb64_rows_a64.S: the rows of the limb products on AArch64.

The rows of big_mul and big_div_pos (contracts in limb64.h; the table of
rows that holds them is aarch64/limb64_rows.cpp): mul_1, addmul_1 and
submul_1 (r, u, n, v) in x0 x1 w2 x3, the limb out in x0, and the basecase
product (r, u, un, v, vn) in x0 x1 w2 x3 w4: a mul_1 row, then the
rows two limbs of v at a time (r loaded and stored once for the two) and
an addmul_1 row for a last odd limb, each row's carry stored just above
it.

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
# The basecase's own, callee-saved: r's row, u, the next limb of v and the
# rows left.
ROW, U0, VP, LEFT = "x19", "x20", "x21", "x22"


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
    name = "numora_limb64_%s_1_a64" % kind
    entry(out, name)
    out.op("lsr", "w5", "w2", "#2", note="blocks of four")
    out.op("and", "w2", "w2", "#3", note="single limbs")
    row(out, kind)
    out.op("mov", "x0", C)
    out("\tret")
    end(out, name)


# A pair of rows (the basecase's): the multipliers, the two carry limbs of
# the rows (at the next limb and, for the upper row, the one above it), the
# upper row's limb pending at the next limb, and its high halves.
Y0, Y1 = "x3", "x4"
C0, C1, TPREV = "x23", "x24", "x29"
H1 = ["x25", "x26", "x27", "x28"]


def pair_block(out, m):
    """m limbs (1 or 4) of a pair of rows: r += u y0 + u y1 2^64 over the
    block, with the carries and the pending limb of the blocks before.
    Chain 1 sums the lower row's halves (over its low halves), chain 3 adds
    them into r with the carry into C0 (r + u y0 + C0 < 2^(64 (m + 1)), as
    in addmul_1); chain 2 sums the upper row's halves (over u), chain 4
    adds them into r a limb up, its carry into the upper row's last limb
    and on into C1: the upper row's m + 1 limbs hold at most
    (2^(64 m) - 1)(2^64 - 1) + 2^64 - 1 = 2^(64 (m + 1)) - 2^(64 m), so a
    carry at limb m - 1 leaves them below 2^(64 (m + 1))."""
    # The single row's registers in other roles: the lower row's low halves
    # in H, its high halves in R until r's limbs take their place, the
    # upper row's low halves over u in A.
    u, l0, h0, h1 = A[:m], H[:m], R[:m], H1[:m]
    if m == 1:
        out.op("ldr", u[0], "[%s], #8" % UP)
    else:
        out.op("ldp", u[0], u[1], "[%s], #32" % UP)
        out.op("ldp", u[2], u[3], "[%s, #-16]" % UP)
    for i in range(m):
        out.op("umulh", h0[i], u[i], Y0)
    for i in range(m):
        out.op("mul", l0[i], u[i], Y0)
    for i in range(m):
        out.op("umulh", h1[i], u[i], Y1)
    for i in range(m):
        out.op("mul", u[i], u[i], Y1)
    # chain 1: the lower row's low halves and the high halves below them
    out.op("adds", l0[0], l0[0], C0)
    for i in range(1, m):
        out.op("adcs", l0[i], l0[i], h0[i - 1])
    out.op("adc", C0, h0[m - 1], "xzr")
    # r's limbs, where the lower row's high halves were
    r = h0
    if m == 1:
        out.op("ldr", r[0], "[%s]" % RP)
    else:
        out.op("ldp", r[0], r[1], "[%s]" % RP)
        out.op("ldp", r[2], r[3], "[%s, #16]" % RP)
    # chain 3: the lower row into r
    for i in range(m):
        out.op("adds" if i == 0 else "adcs", r[i], r[i], l0[i])
    out.op("adc", C0, C0, "xzr")
    # chain 2: the upper row's halves
    out.op("adds", u[0], u[0], C1)
    for i in range(1, m):
        out.op("adcs", u[i], u[i], h1[i - 1])
    out.op("adc", C1, h1[m - 1], "xzr")
    # chain 4: the upper row into r, a limb up
    out.op("adds", r[0], r[0], TPREV)
    for i in range(1, m):
        out.op("adcs", r[i], r[i], u[i - 1])
    out.op("adcs", u[m - 1], u[m - 1], "xzr")
    out.op("adc", C1, C1, "xzr")
    out.op("mov", TPREV, u[m - 1])
    if m == 1:
        out.op("str", r[0], "[%s], #8" % RP)
    else:
        out.op("stp", r[0], r[1], "[%s], #32" % RP)
        out.op("stp", r[2], r[3], "[%s, #-16]" % RP)


def pair_rows(out):
    """r[0 .. n + 2) = r[0 .. n) + u (y0 + y1 2^64) over RP, UP, S single
    limbs and B blocks of four: the two limbs above r's n go to memory
    fresh."""
    one, blocks = out.label("pair_one"), out.label("pair_blocks")
    four, done = out.label("pair_four"), out.label("pair_done")
    out.op("mov", C0, "xzr")
    out.op("mov", C1, "xzr")
    out.op("mov", TPREV, "xzr")
    out.op("cbz", S, blocks)
    out.at(one)
    pair_block(out, 1)
    out.op("sub", S, S, "#1")
    out.op("cbnz", S, one)
    out.at(blocks)
    out.op("cbz", B, done)
    out.at(four)
    pair_block(out, 4)
    out.op("sub", B, B, "#1")
    out.op("cbnz", B, four)
    out.at(done)
    out.op("adds", C0, C0, TPREV)
    out.op("adc", C1, C1, "xzr")
    out.op("stp", C0, C1, "[%s]" % RP)


def basecase(out):
    """r[0 .. un + vn) = u v: a mul_1 row, then the rows two at a time
    (pair_rows: r's limbs loaded and stored once for two limbs of v), and
    a last addmul_1 row where vn - 1 is odd. un mod 4 and un / 4 wait at
    [sp, #96] for each row."""
    name = "numora_limb64_basecase_a64"
    pairs, last, done = out.label("pairs"), out.label("last_row"), out.label("rows_done")
    entry(out, name)
    out.op("stp", "x19", "x20", "[sp, #-112]!")
    for i, (a, b) in enumerate((("x21", "x22"), ("x23", "x24"), ("x25", "x26"), ("x27", "x28"))):
        out.op("stp", a, b, "[sp, #%d]" % (16 * (i + 1)))
    out.op("str", "x29", "[sp, #80]")
    out.op("mov", ROW, "x0")
    out.op("mov", U0, "x1")
    out.op("mov", VP, "x3")
    out.op("sub", "w22", "w4", "#1", note="the rows after the first")
    out.op("lsr", "w5", "w2", "#2", note="blocks of four")
    out.op("and", "w2", "w2", "#3", note="single limbs")
    out.op("stp", "x2", "x5", "[sp, #96]")
    out.op("ldr", V, "[%s], #8" % VP)
    row(out, "mul")
    out.op("str", C, "[%s]" % RP)
    out.at(pairs)
    out.op("cmp", LEFT, "#2")
    out.op("b.lo", last)
    out.op("add", ROW, ROW, "#8")
    out.op("mov", RP, ROW)
    out.op("mov", UP, U0)
    out.op("ldp", S, B, "[sp, #96]")
    out.op("ldp", Y0, Y1, "[%s], #16" % VP)
    pair_rows(out)
    out.op("add", ROW, ROW, "#8")
    out.op("sub", LEFT, LEFT, "#2")
    out.op("b", pairs)
    out.at(last)
    out.op("cbz", LEFT, done)
    out.op("add", ROW, ROW, "#8")
    out.op("mov", RP, ROW)
    out.op("mov", UP, U0)
    out.op("ldp", S, B, "[sp, #96]")
    out.op("ldr", V, "[%s], #8" % VP)
    row(out, "addmul")
    out.op("str", C, "[%s]" % RP)
    out.at(done)
    out.op("ldr", "x29", "[sp, #80]")
    for i, (a, b) in reversed(list(enumerate((("x21", "x22"), ("x23", "x24"), ("x25", "x26"), ("x27", "x28"))))):
        out.op("ldp", a, b, "[sp, #%d]" % (16 * (i + 1)))
    out.op("ldp", "x19", "x20", "[sp], #112")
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
