"""The BMI2/ADX Montgomery kernel's fixed sizes, and amd64/mont64_sizes.h,
their table as C++ data (limb count and entry points), which the
dispatcher, the tests, the fuzz target and the benchmarks read.

Adding a size is one number in SIZES: it brings its code
(mont64_adx_fixed.py), its entry in the table, and through the table its
case in the dispatcher, its benchmark row and its tests (the size and both
its neighbours).
"""

import emit
from x86_64 import SELF

# RSA and DSA moduli of 512 to 4096 bits and their CRT halves.
SIZES = (8, 16, 24, 32, 48, 64)

# The code works in strips of eight rows over chunks of eight limbs (the
# window r8-r15), so a size is a multiple of 8. Its double-length value
# lives in the kernel's own stack frame (16 L + 160 bytes; at the sizes of
# KARATSUBA_PRODUCT and KARATSUBA_SQUARE 8 L + 96 more, the middle product
# and its pointers), which stays within 1.8 KB up to 64 limbs; larger
# moduli run the looped code, whose scratch the caller gives.
LIMB_STEP = 8
MAX_LIMBS = 64

# The rule for straight code: a size up to 16 limbs is written out straight,
# one strip after the other; a larger one loops over strips and chunks of
# unrolled code. Straight code grows as L^2 (a product of 24 limbs is 25 KB,
# of 32 limbs 45 KB) and from there on costs more in instruction-cache
# misses than the loops' counters do: on Zen 5, in six squarings and a
# product one after the other, 32 limbs straight took 1.52 cycles a mulx
# against 1.31 looped, 24 limbs 1.40 against 1.34; 16 limbs run alike.
STRAIGHT_MAX = 16
STRAIGHT = tuple(L for L in SIZES if L <= STRAIGHT_MAX)

# Sizes whose product (square) forms a b (a a) from three products (squares)
# of half the size, one level of Karatsuba: the halves are strips too, so
# such a size is a multiple of 16. On Zen 5 the product gains 8 to 9 % at 48
# and 64 limbs; at 32 its 5 to 7 % did not show among the squares of an
# exponentiation. The square gains 3 to 4 % at 48 and 64 limbs, 2 to 4 % at
# 32 (on the 16-limb square's strips), about 2 % of a 2048-bit modexp.
KARATSUBA_PRODUCT = (48, 64)
KARATSUBA_SQUARE = (32, 48, 64)


def check():
    """The preconditions of the code mont64_adx_fixed.py writes; a size that
    breaks one would assemble into wrong products."""
    problems = emit.fixed_size_problems(SIZES, LIMB_STEP, MAX_LIMBS)
    for name, sizes in (("KARATSUBA_PRODUCT", KARATSUBA_PRODUCT),
                        ("KARATSUBA_SQUARE", KARATSUBA_SQUARE)):
        for L in sizes:
            if L not in SIZES or L % (2 * LIMB_STEP):
                problems.append("%s: %d is not one of SIZES with halves of whole chunks"
                                % (name, L))
    return problems


def sizes_file():
    return emit.fixed_sizes_header(SELF, "amd64", "adx", "the looped code", SIZES)
