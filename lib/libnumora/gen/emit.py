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
