#!/usr/bin/env python3
"""One operation's executed instructions, and its time on core models, from
two block profiles of the qemu plugin (insn_blocks.c) that differ by the
number of operations run:

    weigh_blocks.py FEW MANY OPERATIONS [--mca llvm-mca-19 --mcpu neoverse-v1 ...]

FEW and MANY are the profiles of count_ops run with counts c and
c + OPERATIONS; every figure is of their difference over OPERATIONS, so the
set-up and the check of count_ops drop out. Printed, one line of key=value
pairs:

  insns      instructions per operation (exact: the inline counters)
  products   umulh per operation: one for every 64x64-bit limb product
  per_product  insns / products
  hot_per_product  instructions per umulh in the blocks of at least eight
             umulh (the rows of the kernels)
  cycles_<cpu>  for each --mcpu, the sum over the blocks of executions
             times llvm-mca's cycles for one pass of the block, each block
             modelled alone as a loop of itself in steady state (an
             estimate: no caches, no branch mispredictions, no overlap
             between one block and the next).
"""

import argparse
import collections
import re
import subprocess
import sys


def read(path):
    blocks = collections.Counter()
    insns = {}
    for line in open(path):
        fields = line.split()
        if fields[0] == "total":
            continue
        vaddr, n, executions, code = fields
        key = (int(vaddr, 16), code)
        blocks[key] += int(executions)
        insns[key] = int(n)
    return blocks, insns


def disassemble(code, mc):
    """The block's instructions as text llvm-mca reads, one per line."""
    words = " ".join("0x" + code[i:i + 2] for i in range(0, len(code), 2))
    out = subprocess.run([mc, "--disassemble", "-triple=aarch64", "-mattr=+v8.2a,+crypto,+sha3,+sm4,+lse"],
                         input=words, capture_output=True, text=True, check=True).stdout
    lines = []
    for line in out.splitlines():
        line = line.split("//")[0].strip()
        if not line or line.startswith("."):
            continue
        lines.append(line)
    return lines


def block_cycles(texts, mca, cpu):
    """llvm-mca's cycles for one pass of each block, one region a block."""
    source = []
    for i, lines in enumerate(texts):
        source.append("# LLVM-MCA-BEGIN b%d" % i)
        source.extend(lines)
        source.append("# LLVM-MCA-END b%d" % i)
    iterations = 200
    out = subprocess.run([mca, "-mtriple=aarch64", "-mcpu=" + cpu, "-iterations=%d" % iterations,
                          "-skip-unsupported-instructions=lack-sched", "-resource-pressure=false",
                          "-instruction-info=false"],
                         input="\n".join(source) + "\n", capture_output=True, text=True)
    if out.returncode != 0:
        sys.stderr.write(out.stderr[-2000:])
        raise SystemExit("llvm-mca failed for %s" % cpu)
    cycles = {}
    region = None
    for line in out.stdout.splitlines():
        m = re.match(r"\[\d+\] Code Region - b(\d+)", line)
        if m:
            region = int(m.group(1))
        m = re.match(r"Total Cycles:\s+(\d+)", line)
        if m and region is not None:
            cycles[region] = int(m.group(1)) / iterations
    return cycles


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("few")
    parser.add_argument("many")
    parser.add_argument("operations", type=int)
    parser.add_argument("--mca", default="llvm-mca-19")
    parser.add_argument("--mc", default="llvm-mc-19")
    parser.add_argument("--mcpu", action="append", default=[])
    args = parser.parse_args()
    few, insns = read(args.few)
    many, insns_many = read(args.many)
    insns.update(insns_many)
    executed = {}
    for key, count in many.items():
        d = count - few.get(key, 0)
        if d > 0:
            executed[key] = d
    total = sum(insns[k] * d for k, d in executed.items())
    keys = sorted(executed)
    texts = [disassemble(k[1], args.mc) for k in keys]
    umulh = [sum(1 for line in t if line.startswith("umulh")) for t in texts]
    products = sum(u * executed[k] for k, u in zip(keys, umulh))
    hot_insns = sum(insns[k] * executed[k] for k, u in zip(keys, umulh) if u >= 8)
    hot_products = sum(u * executed[k] for k, u in zip(keys, umulh) if u >= 8)
    ops = args.operations
    fields = ["insns=%d" % round(total / ops), "products=%d" % round(products / ops),
              "per_product=%.2f" % (total / products if products else 0),
              "hot_per_product=%.2f" % (hot_insns / hot_products if hot_products else 0)]
    for cpu in args.mcpu:
        cycles = block_cycles(texts, args.mca, cpu)
        weighted = sum(cycles.get(i, 0) * executed[k] for i, k in enumerate(keys))
        fields.append("cycles_%s=%d" % (cpu, round(weighted / ops)))
    print(" ".join(fields))


if __name__ == "__main__":
    main()
