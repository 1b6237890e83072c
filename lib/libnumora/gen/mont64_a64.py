"""The AArch64 Montgomery kernel of each fixed size and its table:

    aarch64/mont64_a64_fixed.S   the product and square for each fixed size
    aarch64/mont64_sizes.h       those sizes, for the dispatcher, the tests
                                 and the benchmarks

The product of L limbs (L a multiple of 8) is separated operand scanning
over an accumulator t of 2L limbs in the frame: t = a b, then L Montgomery
rows m_i n added to t, then one conditional subtraction. Both phases are
made of the same block: eight multipliers y_0 .. y_7 (eight limbs of b, or
eight quotient limbs m) times a vector x of L limbs (a, or n), added to t
at limb 8r. The block sweeps x in tiles of eight limbs held in registers;
a window of eight accumulator limbs w_0 .. w_7 held in registers slides
one limb a step: step k adds y_k times the tile, the low halves of the
eight products into w_0 .. w_7 on one adds/adcs chain and the high halves
into w_1 .. w_8 on the other (mul and umulh leave the flags alone), and
w_0, now final, goes to memory. Eight steps a tile, so a tile's steps
shift the window by exactly the tile's width and the next tile goes on
where this one stopped.

Why the window never overflows: at a step's start the window's value V is
below 2^512; y x_tile <= (2^64 - 1)(2^512 - 1), so V + y x_tile < 2^576
fits w_0 .. w_8, and after w_0 leaves, the value is again below 2^512.
The tile of t the window passes over is added at each tile's start with
its carry kept apart (c_t) and brought in by the next tile's addition,
so that addition, too, leaves the window below 2^512.

The multipliers are loaded a step at a time (one ldr for sixteen multiplies)
so that the registers hold the tile (8), the window (9), the two product
halves, the multiplier, two carries, a counter and the block's pointer
into t; x18 (the platform register) is never touched.
"""

import emit
from aarch64 import end, entry, imm, mem, preamble, trailer

SELF = "lib/libnumora/gen/gen_aarch64.py"

# The fixed sizes: moduli of 512 to 4096 bits and their CRT halves, as on
# x86-64. Adding one here adds its code, its case in the dispatcher and its
# tests (the size and both neighbours); it must be a multiple of 8.
SIZES = (8, 16, 24, 32, 48, 64)

# Register roles (AAPCS64): x0 r, x1 a, x2 b (then the pointer to the
# block's limbs of b), x3 n, x4 n0.
TILE = ["x%d" % i for i in range(5, 13)]
WINDOW = ["x13", "x14", "x15", "x16", "x17", "x19", "x20", "x21", "x22"]
LO, HI, Y = "x23", "x24", "x25"
CT, CPREV, COUNT, TP = "x26", "x27", "x28", "x29"
SAVED = ["x19", "x20", "x21", "x22", "x23", "x24", "x25", "x26", "x27", "x28"]


class Window:
    """The window's registers: w[0] .. w[7] hold limbs, w[8] is free until
    a step's high chain writes it; a step retires w[0] and the freed
    register becomes the next step's w[8]."""

    def __init__(self):
        self.w = list(WINDOW)

    def shift(self):
        self.w = self.w[1:] + self.w[:1]


def step(out, win, y_from, store_to, first=0):
    """w += y tile[first ..] (nine limbs), then w_0 leaves: to memory at
    store_to (a base and an offset), or nowhere (a reduction's first tile,
    where it is zero). y_from is ("load", base, offset), ("reg", register)
    or ("quotient", offset): m = w_0 n0 mod 2^64, kept at [sp, offset] for
    the block's other tiles. A square's diagonal tile takes lanes j > k
    only (first = k + 1)."""
    w = win.w
    lanes = list(range(first, 8))
    if y_from[0] == "load":
        y = Y
        out.op("ldr", Y, mem(y_from[1], y_from[2]))
    elif y_from[0] == "reg":
        y = y_from[1]
    else:
        y = Y
        out.op("mul", Y, w[0], "x4")
        out.op("str", Y, mem("sp", y_from[1]))
    if not lanes:
        out.op("mov", w[8], "xzr")
    elif len(lanes) == 1:
        out.op("umulh", w[8], TILE[7], y)
    else:
        # High halves into w_(first+1) .. w_8; w_8 starts empty, and
        # hi <= 2^64 - 2 leaves room for the carry.
        for j in lanes:
            out.op("umulh", HI, TILE[j], y)
            if j == first:
                out.op("adds", w[j + 1], w[j + 1], HI)
            elif j < 7:
                out.op("adcs", w[j + 1], w[j + 1], HI)
            else:
                out.op("adc", w[8], HI, "xzr")
    # Low halves into w_first .. w_7, the carry into w_8 (the bound above).
    for j in lanes:
        out.op("mul", LO, TILE[j], y)
        out.op("adds" if j == first else "adcs", w[j], w[j], LO)
    if lanes:
        out.op("adc", w[8], w[8], "xzr")
    if store_to is not None:
        out.op("str", w[0], mem(*store_to))
    win.shift()


def add_tile_of_t(out, win, tile, offset):
    """t's tile at [TP, offset] into the window; the carry waits in c_t
    for the next tile's addition (tile 1 has none to take in)."""
    if tile >= 2:
        out.op("cmp", CT, "#1")
    for p in range(4):
        out.op("ldp", LO, HI, mem(TP, offset + 16 * p))
        out.op("adds" if (p == 0 and tile == 1) else "adcs", win.w[2 * p], win.w[2 * p], LO)
        out.op("adcs", win.w[2 * p + 1], win.w[2 * p + 1], HI)
    out.op("cset", CT, "cs")


def add_last_limbs(out, w, tiles, offset):
    """The window's eight limbs into t at [TP, offset], with c_t (after two
    tiles or more) and the carry of the block before (c, at most 2) at its
    first limb; the carry out goes to the next block's last limbs."""
    out.op("add", Y, TP, imm(offset))
    if tiles > 1:
        out.op("add", CT, CT, CPREV)
    else:
        out.op("mov", CT, CPREV)
    for p in range(4):
        out.op("ldp", LO, HI, mem(Y, 16 * p))
        out.op("adds" if p == 0 else "adcs", w[2 * p], w[2 * p], LO)
        out.op("adcs", w[2 * p + 1], w[2 * p + 1], HI)
    out.op("cset", CPREV, "cs")
    out.op("adds", w[0], w[0], CT)
    for i in range(1, 8):
        out.op("adcs", w[i], w[i], "xzr")
    out.op("adc", CPREV, CPREV, "xzr")
    for p in range(4):
        out.op("stp", w[2 * p], w[2 * p + 1], mem(Y, 16 * p))


def store_last_limbs(out, w, tiles, offset):
    """The window's eight limbs to t at [TP, offset], where no block has
    written yet (a square's cross products: block r's last limbs are at
    limb L + 8r, above every limb of the blocks before), with c_t (after
    two tiles or more) and the carry of the block before at the first
    limb; the carry out goes to the next block's last limbs."""
    out.op("add", Y, TP, imm(offset))
    if tiles > 1:
        out.op("add", CT, CT, CPREV)
    else:
        out.op("mov", CT, CPREV)
    out.op("adds", w[0], w[0], CT)
    for i in range(1, 8):
        out.op("adcs", w[i], w[i], "xzr")
    out.op("cset", CPREV, "cs")
    for p in range(4):
        out.op("stp", w[2 * p], w[2 * p + 1], mem(Y, 16 * p))


def block(out, L, reduction):
    """One block of eight rows, at t + 8r (TP): x is a (x1) or n (x3);
    the multipliers are b at x2 or the quotients, kept at sp + 16L."""
    x = "x3" if reduction else "x1"
    mstore = 16 * L
    win = Window()
    tiles = L // 8
    for tile in range(tiles):
        j = 8 * tile
        out("\t// tile %d: x[%d .. %d]" % (tile, j, j + 7))
        for p in range(4):
            out.op("ldp", TILE[2 * p], TILE[2 * p + 1], mem(x, 8 * (j + 2 * p)))
        if tile == 0:
            # The window starts as t's limbs under it.
            for p in range(4):
                out.op("ldp", win.w[2 * p], win.w[2 * p + 1], mem(TP, 16 * p))
        else:
            add_tile_of_t(out, win, tile, 8 * j)
        for k in range(8):
            if reduction and tile == 0:
                y_from = ("quotient", mstore + 8 * k)
            elif reduction:
                y_from = ("load", "sp", mstore + 8 * k)
            else:
                y_from = ("load", "x2", 8 * k)
            store_to = None if (reduction and tile == 0) else (TP, 8 * (j + k))
            step(out, win, y_from, store_to)
    # The window now holds t's limbs 8r + L .. 8r + L + 7; c_t (tiles > 1)
    # belongs at limb 8r + L.
    w = win.w
    out("\t// the window's last eight limbs, at t + 8r + %d" % L)
    if not reduction:
        # Those limbs of t are still zero, and a b fits: no carry out.
        out.op("add", Y, TP, imm(8 * L))
        if tiles > 1:
            out.op("adds", w[0], w[0], CT)
            for i in range(1, 8):
                out.op("adcs", w[i], w[i], "xzr")
    else:
        # t's limbs are the product's high half.
        add_last_limbs(out, w, tiles, 8 * L)
        return
    for p in range(4):
        out.op("stp", w[2 * p], w[2 * p + 1], mem(Y, 16 * p))


def prologue(out, L):
    """x19 .. x30 saved; t (2L limbs) at sp, the block's quotients at
    sp + 16L."""
    out("\tSIGN_LR")
    out.op("stp", "x29", "x30", "[sp, #-96]!")
    for i in range(0, len(SAVED), 2):
        out.op("stp", SAVED[i], SAVED[i + 1], mem("sp", 16 + 8 * i))
    out.op("sub", "sp", "sp", imm(16 * L + 64))


def blocks_loop(out, L, reduction, stem):
    loop = ".L%s%d_%s" % (stem, L, "reduce" if reduction else "product")
    out("\t// %s: %d blocks of eight rows" % ("the reduction" if reduction else "a b", L // 8))
    out.op("mov", TP, "sp")
    out.op("mov", COUNT, imm(L // 8))
    if reduction:
        out.op("mov", CPREV, "xzr")
    out("%s:" % loop)
    block(out, L, reduction)
    out.op("add", TP, TP, "#64")
    if not reduction:
        out.op("add", "x2", "x2", "#64")
    out.op("sub", COUNT, COUNT, "#1")
    out.op("cbnz", COUNT, loop)


def finish(out, L, stem):
    """u = t[L .. 2L) + c 2^(64 L) < 2n: r = u - n where that does not
    borrow, else u; then the registers back and return."""
    out("\t// r = u - n, or u where that borrows")
    out.op("add", TP, "sp", imm(8 * L))
    for i in range(0, L, 2):
        out.op("ldp", TILE[0], TILE[1], mem(TP, 8 * i))
        out.op("ldp", TILE[2], TILE[3], mem("x3", 8 * i))
        out.op("subs" if i == 0 else "sbcs", TILE[0], TILE[0], TILE[2])
        out.op("sbcs", TILE[1], TILE[1], TILE[3])
        out.op("stp", TILE[0], TILE[1], mem("x0", 8 * i))
    out.op("sbcs", "xzr", CPREV, "xzr")
    for i in range(0, L, 2):
        out.op("ldp", TILE[0], TILE[1], mem(TP, 8 * i))
        out.op("ldp", TILE[2], TILE[3], mem("x0", 8 * i))
        out.op("csel", TILE[2], TILE[2], TILE[0], "cs")
        out.op("csel", TILE[3], TILE[3], TILE[1], "cs")
        out.op("stp", TILE[2], TILE[3], mem("x0", 8 * i))
    out.op("add", "sp", "sp", imm(16 * L + 64))
    for i in range(0, len(SAVED), 2):
        out.op("ldp", SAVED[i], SAVED[i + 1], mem("sp", 16 + 8 * i))
    out.op("ldp", "x29", "x30", "[sp], #96")
    out("\tAUTH_LR")
    out("\tret")


def fixed_product(out, L):
    name = "numora_mont64_mul_a64_%d" % L
    entry(out, name)
    out.comment("""
r = a b R'^-1 mod n for %d limbs: x0 r, x1 a, x2 b, x3 n, x4 n0 (the
limb count and the scratch are not read). t (%d limbs) at sp, the block's
quotients at sp + %d.""" % (L, 2 * L, 16 * L))
    prologue(out, L)
    # t's low half starts at zero (the first block adds its tiles in).
    for i in range(0, L, 2):
        out.op("stp", "xzr", "xzr", mem("sp", 8 * i))
    blocks_loop(out, L, False, "mul")
    blocks_loop(out, L, True, "mul")
    finish(out, L, "mul")
    end(out, name)


def square_blocks(out, L):
    """t = the sum of a_i a_j 2^(64 (i + j)) over i < j. Block r takes
    y = a[8r .. 8r + 8) times x = a[8r .. L) into t at limb 16r: its first
    tile is the diagonal one, where step k takes the lanes j > k only, and
    it has L/8 - r tiles; the code runs the tiles of the longest block and
    leaves after the block's own count for the last limbs of that count.
    Only t's low half is read before it is written (block 0's tiles); each
    block's last limbs are the first write of theirs."""
    n = L // 8
    loop = ".Lsqr%d_cross" % L
    nxt = ".Lsqr%d_next" % L
    out("\t// the cross products: %d blocks of eight rows, the x pointer in x2" % n)
    out.op("mov", TP, "sp")
    out.op("mov", "x2", "x1")
    out.op("mov", COUNT, imm(n))
    out.op("mov", CPREV, "xzr")
    out("%s:" % loop)
    out.op("mov", "x30", COUNT)
    win = Window()
    mappings = {}
    for tile in range(n):
        j = 8 * tile
        if tile > 0:
            out.op("subs", "x30", "x30", "#1")
            out.op("b.eq", ".Lsqr%d_last%d" % (L, tile))
        out("\t// tile %d: x[8r + %d .. 8r + %d]" % (tile, j, j + 7))
        for p in range(4):
            out.op("ldp", TILE[2 * p], TILE[2 * p + 1], mem("x2", 8 * (j + 2 * p)))
        if tile == 0:
            for p in range(4):
                out.op("ldp", win.w[2 * p], win.w[2 * p + 1], mem(TP, 16 * p))
        else:
            add_tile_of_t(out, win, tile, 8 * j)
        for k in range(8):
            if tile == 0:
                step(out, win, ("reg", TILE[k]), (TP, 8 * k), first=k + 1)
            else:
                step(out, win, ("load", "x2", 8 * k), (TP, 8 * (j + k)))
        mappings[tile + 1] = list(win.w)
    for tiles in range(n, 0, -1):
        out(".Lsqr%d_last%d:" % (L, tiles))
        store_last_limbs(out, mappings[tiles], tiles, 64 * tiles)
        if tiles > 1:
            out.op("b", nxt)
    out("%s:" % nxt)
    out.op("add", TP, TP, "#128")
    out.op("add", "x2", "x2", "#64")
    out.op("sub", COUNT, COUNT, "#1")
    out.op("cbnz", COUNT, loop)


def double_and_add_squares(out, L):
    """t = 2 t + the sum of a_i^2 2^(128 i): one adds/adcs chain over t's
    2L limbs (a^2 < 2^(128 L), so nothing carries out). Addresses are
    offsets from bases that stay put (t in halves of 32 limbs from TP),
    so no load waits for another's base update."""
    out("\t// t = 2 t + the squares a_i^2 at limb 2i")
    pairs = ((TILE[0], TILE[1]), (TILE[2], TILE[3]))
    d0, d1 = TILE[4], TILE[5]
    prev = None
    for i in range(L):
        if i % 32 == 0:
            out.op("add", TP, "sp", imm(16 * i)) if i else out.op("mov", TP, "sp")
        t0, t1 = pairs[i % 2]
        if i % 2 == 0:
            out.op("ldp", Y, HI, mem("x1", 8 * i))
            ai = Y
        else:
            ai = HI
        # the odd limb's a_i waits in HI until its turn
        sq_lo, sq_hi = (LO, CT) if i % 2 == 0 else (LO, CPREV)
        out.op("ldp", t0, t1, mem(TP, 16 * (i % 32)))
        out.op("mul", sq_lo, ai, ai)
        out.op("umulh", sq_hi, ai, ai)
        if prev is None:
            out.op("lsl", d0, t0, "#1")
        else:
            out.op("extr", d0, t0, prev, "#63")
        out.op("extr", d1, t1, t0, "#63")
        out.op("adds" if i == 0 else "adcs", d0, d0, sq_lo)
        out.op("adcs", d1, d1, sq_hi)
        out.op("stp", d0, d1, mem(TP, 16 * (i % 32)))
        prev = t1


def fixed_square(out, L):
    name = "numora_mont64_sqr_a64_%d" % L
    entry(out, name)
    out.comment("""
r = a a R'^-1 mod n for %d limbs: x0 r, x1 a, x2 n, x3 n0 (the limb count
and the scratch are not read); each cross product a_i a_j once, doubled,
the squares added, then the reduction and the subtraction of the
product.""" % L)
    out.op("mov", "x4", "x3")
    out.op("mov", "x3", "x2")
    prologue(out, L)
    # t's low half starts at zero: block 0 adds its tiles in; the high half
    # is written by the blocks' last limbs before anything reads it.
    for i in range(L // 2):
        out.op("stp", "xzr", "xzr", mem("sp", 16 * i))
    square_blocks(out, L)
    double_and_add_squares(out, L)
    blocks_loop(out, L, True, "sqr")
    finish(out, L, "sqr")
    end(out, name)


FIXED_ABOUT = """
The Montgomery product and square of each fixed size (mont64_sizes.h),
over 64-bit limbs, for the kernel table of AArch64 (mont64_a64.cpp). The
contract is limb64::MontMul and limb64::MontSqr (mont64.h); t and the
quotients live in each function's own frame (at most %d bytes), so the
scratch stays untouched.""" % (16 * max(SIZES) + 64 + 96)


def fixed_file():
    out = emit.Out()
    out("// Written by %s; edit that instead." % SELF)
    out.comment(FIXED_ABOUT)
    out("")
    preamble(out)
    for L in SIZES:
        fixed_product(out, L)
        fixed_square(out, L)
    trailer(out)
    return out.text()


def check():
    """The preconditions of the code above: tiles of eight limbs, and the
    offsets of ldp and stp within 504 bytes of their base."""
    return emit.fixed_size_problems(SIZES, 8, 64)


def sizes_file():
    return emit.fixed_sizes_header(SELF, "aarch64", "a64", "the portable kernel", SIZES)
