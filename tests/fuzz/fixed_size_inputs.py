#!/usr/bin/env python3
"""Writes the inputs of corpus/kernel that run the 64-bit Montgomery kernels
at each fixed size of the ADX kernel and at both its neighbours (and at each
fixed size with a zero top limb), so that the corpus replay reaches every
case of the dispatcher. The sizes come from the generator's table
(lib/libnumora/gen/mont64_sizes.py); run this again when they change:

    python3 tests/fuzz/fixed_size_inputs.py           # rewrites them
    python3 tests/fuzz/fixed_size_inputs.py --check   # fails unless current

Each input names its limb count by value, so a new size leaves the others
where they were. The bytes follow the order in which fuzz_kernel.cpp reads
its input.
"""

import argparse
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(HERE, "..", "..", "lib", "libnumora", "gen"))
CORPUS = os.path.join(HERE, "corpus", "kernel")

from mont64_sizes import SIZES  # noqa: E402


def inputs():
    """The name and bytes of each input, each made from its own count alone,
    so that adding a size adds inputs and changes none of the others."""
    sizes = list(SIZES)
    counts = sorted({size + step for size in sizes for step in (-1, 0, 1)})
    made = {}
    for limbs in counts:
        for top_zero in (0, 1):
            if top_zero and limbs not in sizes:
                continue
            rng = random.Random(2 * limbs + top_zero)

            def seed():
                return bytes(rng.randrange(256) for _ in range(8))

            alias = (limbs + top_zero) % 3
            data = bytes([0x11 | alias << 5])  # mode: a = n - 1, b = a, the alias
            data += bytes([0, 3, 0])  # n: one word, all ones
            data += bytes(6)  # the records' kinds
            data += bytes([2 | top_zero, limbs])  # the fixed path, at this many limbs
            words = 2 * (limbs - top_zero)
            data += bytes([1, 1 | (0x80 if limbs % 2 else 0), 0]) + seed()  # n: words words
            data += bytes([0])  # a and b from the input
            for _ in range(2):
                data += bytes([words, 1, 0]) + seed()  # all words, pseudo-random
            made["fixed-size-%d%s" % (limbs, "-top-limb-zero" if top_zero else "")] = data
    return made


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true",
                        help="fail unless the corpus holds exactly these inputs")
    args = parser.parse_args()
    made = inputs()
    present = {name for name in os.listdir(CORPUS) if name.startswith("fixed-size-")}
    if args.check:
        wrong = sorted(present - set(made)) + sorted(
            name for name, data in made.items()
            if name not in present or open(os.path.join(CORPUS, name), "rb").read() != data)
        for name in wrong:
            sys.stderr.write("tests/fuzz/corpus/kernel/%s is not what %s writes\n"
                             % (name, "tests/fuzz/fixed_size_inputs.py"))
        if wrong:
            sys.stderr.write("run: python3 tests/fuzz/fixed_size_inputs.py   and commit the corpus\n")
        return 1 if wrong else 0
    for old in present:
        os.remove(os.path.join(CORPUS, old))
    for name, data in made.items():
        with open(os.path.join(CORPUS, name), "wb") as f:
            f.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main())
