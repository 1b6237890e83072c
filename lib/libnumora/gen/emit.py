"""The processor-neutral half of the kernel generators: a buffer of
assembly lines (Out) and the runner that writes a generator's outputs, or
checks that the files in the tree are what it writes (run()).

A generator is a list of outputs, each a path below lib/libnumora and the
function that returns its text; what a processor's assembly looks like (its
syntax, its function entry, its ELF notes) lives in that processor's module
(x86_64.py), so another processor's generator reuses this file as it
stands.
"""

import argparse
import os
import sys

# lib/libnumora, which the outputs' paths are relative to.
LIBRARY = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


class Out:
    """Lines of assembly, and the numbering of local labels."""

    def __init__(self):
        self.lines = []
        self.labels = 0

    def __call__(self, text=""):
        self.lines.append(text)

    def op(self, mnemonic, *args, note=None):
        line = "\t%s\t%s" % (mnemonic, ", ".join(args))
        self.lines.append(line + "\t\t// " + note if note else line)

    def label(self, stem):
        self.labels += 1
        return ".L%s_%d" % (stem, self.labels)

    def at(self, label):
        self.lines.append("%s:" % label)

    def comment(self, text):
        for line in text.strip("\n").splitlines():
            self.lines.append(("// " + line).rstrip())

    def text(self):
        return "\n".join(self.lines) + "\n"


def run(outputs, program, description):
    """Writes every (path, make) of outputs to lib/libnumora/path, or with
    --check DIR to DIR/path, and then fails, naming each file, unless every
    one equals the file in the tree. program is the generator's path in
    the repository, for the messages."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--check", metavar="DIR",
                        help="write into DIR and compare with the files in the tree")
    args = parser.parse_args()
    out_dir = args.check or LIBRARY
    stale = []
    for path, make in outputs:
        text = make()
        target = os.path.join(out_dir, path)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "w") as f:
            f.write(text)
        if args.check:
            try:
                with open(os.path.join(LIBRARY, path)) as f:
                    current = f.read() == text
            except FileNotFoundError:
                current = False
            if not current:
                stale.append(path)
    if stale:
        for path in stale:
            sys.stderr.write("lib/libnumora/%s is not what %s writes (now in %s)\n"
                             % (path, program, os.path.join(out_dir, path)))
        sys.stderr.write("run: python3 %s   and commit its output\n" % program)
        return 1
    return 0


def fixed_size_problems(sizes, step, most):
    """What is wrong with a table of fixed Montgomery sizes: each a multiple
    of step from step to most, the list increasing."""
    problems = ["SIZES: %d limbs is not a multiple of %d from %d to %d" % (L, step, step, most)
                for L in sizes if L % step or not step <= L <= most]
    if list(sizes) != sorted(set(sizes)):
        problems.append("SIZES: %s is not increasing" % (sizes,))
    return problems


def fixed_sizes_header(program, processor, suffix, others, sizes):
    """<processor>/mont64_sizes.h: the limb counts that have Montgomery code
    of their own in mont64_<suffix>_fixed.S, its entry points' declarations,
    and kFixedMont, the table the dispatcher, the tests and the benchmarks
    read. `others` names what runs every other count."""
    def declaration(kind, L):
        if kind == "mul":
            return ("void numora_mont64_mul_%s_%d(uint64_t *r, const uint64_t *a, const uint64_t *b,"
                    " const uint64_t *n, uint64_t n0, int32_t limbs, uint64_t *scratch);" % (suffix, L))
        return ("void numora_mont64_sqr_%s_%d(uint64_t *r, const uint64_t *a, const uint64_t *n,"
                " uint64_t n0, int32_t limbs, uint64_t *scratch);" % (suffix, L))
    return "\n".join([
        "// Written by %s; edit that instead." % program,
        "// The limb counts that have Montgomery code of their own in",
        "// mont64_%s_fixed.S, and that code; every other count runs %s." % (suffix, others),
        "// The dispatcher, the tests and the benchmarks read this table.",
        "#ifndef NUMORA_MONT64_SIZES_H",
        "#define NUMORA_MONT64_SIZES_H",
        "",
        "#include <cstdint>",
        "",
        "#include \"limb64/mont64.h\"",
        "",
        "// clang-format off",
        "extern \"C\" {",
    ] + [declaration(kind, L) for L in sizes for kind in ("mul", "sqr")] + [
        "}",
        "// clang-format on",
        "",
        "namespace numora::%s {" % processor,
        "",
        "// Increasing limb counts.",
        "inline constexpr limb64::FixedMont kFixedMont[] = {",
    ] + ["    {%d, numora_mont64_mul_%s_%d, numora_mont64_sqr_%s_%d}," % (L, suffix, L, suffix, L)
         for L in sizes] + [
        "};",
        "",
        "}  // namespace numora::%s" % processor,
        "",
        "#endif  // NUMORA_MONT64_SIZES_H",
        "",
    ])
