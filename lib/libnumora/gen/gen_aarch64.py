#!/usr/bin/env python3
"""Writes the AArch64 assembly of libnumora and the table of the Montgomery
kernel's fixed sizes, one module each:

    aarch64/mont64_a64_fixed.S   the product and square for each fixed size
                                 (mont64_a64.py)
    aarch64/mont64_sizes.h       those sizes and their entry points, for the
                                 dispatcher, the tests and the benchmarks
                                 (mont64_a64.py)
    aarch64/limb64_rows_a64.S   the rows of the limb products
                                 (limb64_rows_a64.py)
    aarch64/limb64_carry_a64.S  the carry chains of the Karatsuba sums
                                 (limb64_carry_a64.py)

    python3 lib/libnumora/gen/gen_aarch64.py            # rewrites them in place
    python3 lib/libnumora/gen/gen_aarch64.py --check DIR
                                # writes them into DIR and fails unless
                                # they equal the files in the tree

The output is committed, so building needs no Python; a CTest test runs
--check, so an edit here that was not regenerated fails the suite. The
lines and the run are emit.py's, as for x86-64; what the AArch64 files
share (the entry, the branch-protection macros, the ELF notes) is
aarch64.py's.
"""

import sys

sys.dont_write_bytecode = True  # the source tree stays as it is

import emit  # noqa: E402
import limb64_carry_a64  # noqa: E402
import limb64_rows_a64  # noqa: E402
import mont64_a64  # noqa: E402

OUTPUTS = (
    ("aarch64/mont64_a64_fixed.S", mont64_a64.fixed_file),
    ("aarch64/mont64_sizes.h", mont64_a64.sizes_file),
    ("aarch64/limb64_rows_a64.S", limb64_rows_a64.rows_file),
    ("aarch64/limb64_carry_a64.S", limb64_carry_a64.carry_file),
)


def main():
    problems = mont64_a64.check()
    if problems:
        for problem in problems:
            sys.stderr.write("%s: %s (lib/libnumora/gen/mont64_a64.py)\n"
                             % (mont64_a64.SELF, problem))
        return 1
    return emit.run(OUTPUTS, mont64_a64.SELF,
                    "Writes the AArch64 assembly of libnumora and the table of fixed sizes.")


if __name__ == "__main__":
    sys.exit(main())
