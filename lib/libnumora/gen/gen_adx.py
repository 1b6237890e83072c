#!/usr/bin/env python3
"""Writes every x86-64 assembly file of libnumora, and the table of the
Montgomery kernel's fixed sizes, one module per output:

    amd64/limb64_carry.S      limb64_carry.py: the adc and sbb chains of
                               the Karatsuba sums and the two-limb division
                               (divq)
    amd64/limb64_rows_adx.S   limb64_rows_adx.py: the mulx rows of the
                               limb products (mul_1, addmul_1, submul_1,
                               the basecase, the windows of 8 and 4 limbs)
    amd64/mont64_adx.S         mont64_adx.py: the looped Montgomery product
                               and square
    amd64/mont64_adx_fixed.S   mont64_adx_fixed.py: the product and square
                               for each fixed size
    amd64/mont64_sizes.h       mont64_sizes.py: those sizes and their entry
                               points, for the dispatcher, the tests and the
                               benchmarks (the sizes are listed there)

    python3 lib/libnumora/gen/gen_adx.py            # rewrites them in place
    python3 lib/libnumora/gen/gen_adx.py --check DIR
                                # writes them into DIR and fails unless
                                # they equal the files in the tree

The output is committed, so building needs no Python; a CTest test runs
--check, so an edit here that was not regenerated fails the suite.
emit.py holds what any processor's generator needs (the lines, the run),
x86_64.py what every x86-64 file shares (entry, ELF notes).

All of it but the adc and sbb chains and divq uses mulx (BMI2), which leaves the
flags alone, and two carry chains: adcx carries through CF only, adox
through OF only.
"""

import sys

sys.dont_write_bytecode = True  # the source tree stays as it is

import emit  # noqa: E402
import limb64_carry  # noqa: E402
import limb64_rows_adx  # noqa: E402
import mont64_adx  # noqa: E402
import mont64_adx_fixed  # noqa: E402
import mont64_sizes  # noqa: E402
from x86_64 import SELF  # noqa: E402

OUTPUTS = (
    ("amd64/limb64_carry.S", limb64_carry.carry_file),
    ("amd64/limb64_rows_adx.S", limb64_rows_adx.rows_file),
    ("amd64/mont64_adx.S", mont64_adx.looped_file),
    ("amd64/mont64_adx_fixed.S", mont64_adx_fixed.fixed_file),
    ("amd64/mont64_sizes.h", mont64_sizes.sizes_file),
)


def main():
    problems = mont64_sizes.check()
    if problems:
        for problem in problems:
            sys.stderr.write("%s: %s (lib/libnumora/gen/mont64_sizes.py)\n" % (SELF, problem))
        return 1
    return emit.run(OUTPUTS, SELF,
                    "Writes the x86-64 assembly of libnumora and the table of fixed sizes.")


if __name__ == "__main__":
    sys.exit(main())
