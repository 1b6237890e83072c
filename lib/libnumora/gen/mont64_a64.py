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


def imm(v):
    return "#%d" % v


def mem(base, offset):
    return "[%s, #%d]" % (base, offset) if offset else "[%s]" % base


def entry(out, name):
    out("")
    out("\t.globl %s" % name)
    out("\t.hidden %s" % name)
    out("\t.type %s, %%function" % name)
    out("\t.p2align 6")
    out("%s:" % name)
    out("\tBTI_C")


def end(out, name):
    out("\t.size %s, .-%s" % (name, name))


class Window:
    """The window's registers: w[0] .. w[7] hold limbs, w[8] is free until
    a step's high chain writes it; a step retires w[0] and the freed
    register becomes the next step's w[8]."""

    def __init__(self):
        self.w = list(WINDOW)

    def shift(self):
        self.w = self.w[1:] + self.w[:1]


def step(out, win, y_from, store_to):
    """w += y tile (nine limbs), then w_0 leaves: to memory at store_to
    (a base and an offset), or nowhere (a reduction's first tile, where it
    is zero). y_from is ("load", base, offset) or ("quotient", offset):
    m = w_0 n0 mod 2^64, kept at [sp, offset] for the block's other tiles."""
    w = win.w
    if y_from[0] == "load":
        out.op("ldr", Y, mem(y_from[1], y_from[2]))
    else:
        out.op("mul", Y, w[0], "x4")
        out.op("str", Y, mem("sp", y_from[1]))
    # High halves into w_1 .. w_8; w_8 starts empty, and hi <= 2^64 - 2
    # leaves room for the carry.
    for i in range(8):
        out.op("umulh", HI, TILE[i], Y)
        if i == 0:
            out.op("adds", w[1], w[1], HI)
        elif i < 7:
            out.op("adcs", w[i + 1], w[i + 1], HI)
        else:
            out.op("adc", w[8], HI, "xzr")
    # Low halves into w_0 .. w_7, the carry into w_8 (the bound above).
    for i in range(8):
        out.op("mul", LO, TILE[i], Y)
        out.op("adds" if i == 0 else "adcs", w[i], w[i], LO)
    out.op("adc", w[8], w[8], "xzr")
    if store_to is not None:
        out.op("str", w[0], mem(*store_to))
    win.shift()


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
            # t's tile into the window; the carry waits for the next tile.
            if tile >= 2:
                out.op("cmp", CT, "#1")
            for p in range(4):
                out.op("ldp", LO, HI, mem(TP, 8 * (j + 2 * p)))
                out.op("adds" if (p == 0 and tile == 1) else "adcs",
                       win.w[2 * p], win.w[2 * p], LO)
                out.op("adcs", win.w[2 * p + 1], win.w[2 * p + 1], HI)
            out.op("cset", CT, "cs")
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
    out.op("add", Y, TP, imm(8 * L))
    if not reduction:
        # Those limbs of t are still zero, and a b fits: no carry out.
        if tiles > 1:
            out.op("adds", w[0], w[0], CT)
            for i in range(1, 8):
                out.op("adcs", w[i], w[i], "xzr")
    else:
        # t's limbs are the product's high half; the carry out of them
        # (c, at most 2) goes to the next block's last limbs.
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


def fixed_product(out, L):
    name = "numora_mont64_mul_a64_%d" % L
    frame = 16 * L + 64
    entry(out, name)
    out.comment("""
r = a b R'^-1 mod n for %d limbs: x0 r, x1 a, x2 b, x3 n, x4 n0 (the
limb count and the scratch are not read). t (%d limbs) at sp, the block's
quotients at sp + %d.""" % (L, 2 * L, 16 * L))
    out.op("stp", "x29", "x30", "[sp, #-96]!")
    for i in range(0, len(SAVED), 2):
        out.op("stp", SAVED[i], SAVED[i + 1], mem("sp", 16 + 8 * i))
    out.op("sub", "sp", "sp", imm(frame))
    # t's low half starts at zero (the first block adds its tiles in).
    for i in range(0, L, 2):
        out.op("stp", "xzr", "xzr", mem("sp", 8 * i))
    for phase, reduction in (("a b", False), ("the reduction", True)):
        loop = ".Lmul%d_%s" % (L, "reduce" if reduction else "product")
        out("\t// %s: %d blocks of eight rows" % (phase, L // 8))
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
    # u = t[L .. 2L) + c 2^(64 L) < 2n: r = u - n where that does not
    # borrow, else u.
    sub_loop = ".Lmul%d_subtract" % L
    pick_loop = ".Lmul%d_pick" % L
    out("\t// r = u - n, or u where that borrows")
    out.op("add", TP, "sp", imm(8 * L))
    out.op("mov", Y, "x0")
    out.op("mov", COUNT, imm(L // 2))
    out.op("cmp", "xzr", "xzr")
    out("%s:" % sub_loop)
    out.op("ldp", TILE[0], TILE[1], "[%s], #16" % TP)
    out.op("ldp", TILE[2], TILE[3], "[x3], #16")
    out.op("sbcs", TILE[0], TILE[0], TILE[2])
    out.op("sbcs", TILE[1], TILE[1], TILE[3])
    out.op("stp", TILE[0], TILE[1], "[%s], #16" % Y)
    out.op("sub", COUNT, COUNT, "#1")
    out.op("cbnz", COUNT, sub_loop)
    out.op("sbcs", "xzr", CPREV, "xzr")
    out.op("add", TP, "sp", imm(8 * L))
    out.op("mov", COUNT, imm(L // 2))
    out("%s:" % pick_loop)
    out.op("ldp", TILE[0], TILE[1], "[%s], #16" % TP)
    out.op("ldp", TILE[2], TILE[3], mem("x0", 0))
    out.op("csel", TILE[2], TILE[2], TILE[0], "cs")
    out.op("csel", TILE[3], TILE[3], TILE[1], "cs")
    out.op("stp", TILE[2], TILE[3], "[x0], #16")
    out.op("sub", COUNT, COUNT, "#1")
    out.op("cbnz", COUNT, pick_loop)
    out.op("add", "sp", "sp", imm(frame))
    for i in range(0, len(SAVED), 2):
        out.op("ldp", SAVED[i], SAVED[i + 1], mem("sp", 16 + 8 * i))
    out.op("ldp", "x29", "x30", "[sp], #96")
    out("\tret")
    end(out, name)


def fixed_square(out, L):
    name = "numora_mont64_sqr_a64_%d" % L
    entry(out, name)
    out.comment("""
r = a a R'^-1 mod n for %d limbs: x0 r, x1 a, x2 n, x3 n0; the product
with b = a.""" % L)
    out.op("mov", "x4", "x3")
    out.op("mov", "x3", "x2")
    out.op("mov", "x2", "x1")
    out.op("b", "numora_mont64_mul_a64_%d" % L)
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
    out("// Branch Target Identification: a landing pad where the build asks")
    out("// for one (-mbranch-protection), and the property note below.")
    out("#if defined(__ARM_FEATURE_BTI_DEFAULT) && __ARM_FEATURE_BTI_DEFAULT")
    out("#define BTI_C hint 34")
    out("#define NUMORA_BTI 1")
    out("#else")
    out("#define BTI_C")
    out("#define NUMORA_BTI 0")
    out("#endif")
    out("")
    out("\t.text")
    for L in SIZES:
        fixed_product(out, L)
        fixed_square(out, L)
    out("")
    out('\t.section .note.GNU-stack,"",%progbits')
    out("#if NUMORA_BTI")
    out('\t.section .note.gnu.property,"a"')
    out("\t.p2align 3")
    out("\t.long 4")
    out("\t.long 16")
    out("\t.long 5")
    out('\t.asciz "GNU"')
    out("\t.long 0xc0000000")
    out("\t.long 4")
    out("\t.long 1")
    out("\t.long 0")
    out("#endif")
    return out.text()


def declaration(kind, L):
    if kind == "mul":
        return ("void numora_mont64_mul_a64_%d(uint64_t *r, const uint64_t *a, const uint64_t *b,"
                " const uint64_t *n, uint64_t n0, int32_t limbs, uint64_t *scratch);" % L)
    return ("void numora_mont64_sqr_a64_%d(uint64_t *r, const uint64_t *a, const uint64_t *n,"
            " uint64_t n0, int32_t limbs, uint64_t *scratch);" % L)


def check():
    """The preconditions of the code above: tiles of eight limbs, and the
    offsets of ldp and stp within 504 bytes of their base."""
    problems = []
    for L in SIZES:
        if L % 8 or not 8 <= L <= 64:
            problems.append("SIZES: %d limbs is not a multiple of 8 from 8 to 64" % L)
    if list(SIZES) != sorted(set(SIZES)):
        problems.append("SIZES: %s is not increasing" % (SIZES,))
    return problems


def sizes_file():
    return "\n".join([
        "// Written by %s; edit that instead." % SELF,
        "// The limb counts that have Montgomery code of their own in",
        "// mont64_a64_fixed.S, and that code; every other count runs the portable",
        "// kernel. The dispatcher, the tests and the benchmarks read this table.",
        "#ifndef NUMORA_MONT64_SIZES_H",
        "#define NUMORA_MONT64_SIZES_H",
        "",
        "#include <cstdint>",
        "",
        "#include \"limb64/mont64.h\"",
        "",
        "// clang-format off",
        "extern \"C\" {",
    ] + [declaration(kind, L) for L in SIZES for kind in ("mul", "sqr")] + [
        "}",
        "// clang-format on",
        "",
        "namespace numora::aarch64 {",
        "",
        "// Increasing limb counts.",
        "inline constexpr limb64::FixedMont kFixedMont[] = {",
    ] + ["    {%d, numora_mont64_mul_a64_%d, numora_mont64_sqr_a64_%d}," % (L, L, L) for L in SIZES] + [
        "};",
        "",
        "}  // namespace numora::aarch64",
        "",
        "#endif  // NUMORA_MONT64_SIZES_H",
        "",
    ])
