#!/usr/bin/env python3
"""Writes the inputs of corpus/kernel that run the 64-bit Montgomery kernels
at each fixed size of the ADX kernel and at both its neighbours (and at each
fixed size with a zero top limb), so that the corpus replay reaches every
case of the dispatcher. The sizes come from the generator's table
(lib/libnumora/gen/mont64_sizes.py); run this again when they change:

    python3 tests/fuzz/fixed_size_inputs.py

The bytes follow the order in which fuzz_kernel.cpp reads its input.
"""

import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(HERE, "..", "..", "lib", "libnumora", "gen"))
CORPUS = os.path.join(HERE, "corpus", "kernel")

from mont64_sizes import SIZES  # noqa: E402


def main():
    sizes = list(SIZES)
    counts = [size + step for size in sizes for step in (-1, 0, 1)]  # kFixedAndNeighbours
    rng = random.Random(17)

    def seed():
        return bytes(rng.randrange(256) for _ in range(8))

    for old in os.listdir(CORPUS):
        if old.startswith("fixed-size-"):
            os.remove(os.path.join(CORPUS, old))
    for index, limbs in enumerate(counts):
        for top_zero in (0, 1):
            if top_zero and limbs not in sizes:
                continue
            alias = (index + top_zero) % 3
            data = bytes([0x11 | alias << 5])  # mode: a = n - 1, b = a, the alias
            data += bytes([0, 3, 0])  # n: one word, all ones
            data += bytes(6)  # the records' kinds
            data += bytes([2 | index << 2 | top_zero])  # the fixed path, at counts[index]
            words = 2 * (limbs - top_zero)
            data += bytes([1, 1 | (0x80 if index % 2 else 0), 0]) + seed()  # n: words words
            data += bytes([0])  # a and b from the input
            for _ in range(2):
                data += bytes([words, 1, 0]) + seed()  # all words, pseudo-random
            name = "fixed-size-%d%s" % (limbs, "-top-limb-zero" if top_zero else "")
            with open(os.path.join(CORPUS, name), "wb") as f:
                f.write(data)


if __name__ == "__main__":
    main()
