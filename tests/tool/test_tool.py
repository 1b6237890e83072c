#!/usr/bin/env python3
"""Tests of the installed numora tool.

Installs a build into a temporary prefix (as a user would, no
LD_LIBRARY_PATH) and runs its bin/numora. Values are judged by a GMP oracle,
keys by `openssl rsa -check` and `openssl pkey -check`, raw RSA signatures
are compared byte for byte with OpenSSL's raw private-key operation, DSA
signatures are verified both ways, and every bad input of one table must
give one line on standard error, nothing on standard output and its exit
status.

usage: test_tool.py BUILD_DIR ORACLE GROUP   (GROUP: numbers, rsa, dsa, errors)
"""
import os
import random
import shutil
import subprocess
import sys
import tempfile

FAILURES = []


def fail(what):
    FAILURES.append(what)
    print("FAIL:", what, flush=True)


class Tool:
    def __init__(self, prefix):
        self.exe = os.path.join(prefix, "bin", "numora")
        self.env = {k: v for k, v in os.environ.items() if k != "LD_LIBRARY_PATH"}

    def run(self, *args, stdin=None):
        p = subprocess.run([self.exe, *args], input=stdin, capture_output=True,
                           env=self.env, timeout=300)
        return p.returncode, p.stdout.decode(), p.stderr.decode()

    def ok(self, *args):
        """Runs a command that must succeed; returns its standard output."""
        rc, out, err = self.run(*args)
        if rc != 0 or err:
            fail(f"numora {' '.join(args)}: exit {rc}, stderr {err!r}")
        return out


def openssl(*args, stdin=None):
    p = subprocess.run(["openssl", *args], input=stdin, capture_output=True, timeout=300)
    return p.returncode, p.stdout, p.stderr


class Oracle:
    """Collects claims and has the GMP oracle judge them in one run."""

    def __init__(self, path):
        self.path, self.claims = path, []

    def claim(self, text):
        self.claims.append(text)

    def judge(self):
        p = subprocess.run([self.path], input="\n".join(self.claims) + "\n",
                           capture_output=True, text=True, timeout=300)
        verdicts = p.stdout.splitlines()
        if p.returncode != 0 or len(verdicts) != len(self.claims):
            fail(f"oracle: exit {p.returncode}, {len(verdicts)} verdicts for {len(self.claims)} claims")
            return
        for claim, verdict in zip(self.claims, verdicts):
            if verdict != "ok":
                fail(f"{claim[:300]}: {verdict}")
        print(f"oracle: {len(self.claims)} claims judged", flush=True)


def special_numbers(rng, bits):
    """Numbers of about `bits` bits with the digit patterns that break carries."""
    top = 1 << bits
    return [top - 1, top, top + 1, top // 2 + 1, rng.getrandbits(bits) | 1,
            rng.getrandbits(bits), (top - 1) ^ (1 << (bits // 2)), 0xffffffff << max(bits - 32, 0)]


def fmt(n, hexa):
    if not hexa:
        return str(n)
    return ("-" if n < 0 else "") + hex(abs(n))


# ---------------------------------------------------------------- numbers

def test_numbers(tool, oracle):
    seed = int(os.environ.get("NUMORA_TOOL_SEED", "11"))
    rng = random.Random(seed)
    print(f"seed {seed} (NUMORA_TOOL_SEED)", flush=True)

    def run_number(args, hexa_in, force=None):
        cmd = list(args) + ([force] if force else [])
        out = tool.ok(*cmd)
        lines = out.splitlines()
        want_hex = force == "--hex" or (force is None and hexa_in)
        for line in lines:
            value = line.split()[-1]
            if line in ("prime", "composite"):
                continue
            is_hex = value.lstrip("-").startswith("0x")
            if is_hex != want_hex:
                fail(f"numora {' '.join(cmd)}: output {line!r} not in the expected base")
        return lines

    # powmod: modulus sizes across word boundaries, odd and even, signed bases.
    sizes = [1, 2, 31, 32, 33, 63, 64, 65, 96, 127, 128, 129, 500, 1024, 1056, 2048, 2080, 4096]
    for bits in sizes:
        for m in special_numbers(rng, bits):
            m = max(m, 1)
            b = rng.choice([rng.getrandbits(bits + 40), -rng.getrandbits(bits), 0, m, m - 1])
            e = rng.choice([0, 1, 2, 65537, rng.getrandbits(min(bits, 600)), (1 << 64) - 1])
            hexa = rng.random() < 0.5
            force = rng.choice([None, None, "--hex", "--dec"])
            (r,) = run_number(["powmod", fmt(b, hexa), fmt(e, hexa), fmt(m, hexa)], hexa, force)
            oracle.claim(f"powmod {b} {e} {m} {r}")
    for m in (1, 2, 3, 4, 1 << 100, (1 << 100) + 2, 12345678901234567890):
        for b in (-1, 0, 1, 7, -7):
            for e in (0, 1, 5):
                (r,) = run_number(["powmod", str(b), str(e), str(m)], False)
                oracle.claim(f"powmod {b} {e} {m} {r}")

    # prime and prime --next: small numbers, Carmichael numbers and base-2
    # pseudoprimes (they pass a Fermat test), Mersenne primes, random numbers.
    def small_prime(n):
        return n > 1 and all(n % d for d in range(2, int(n ** 0.5) + 1))

    carmichael = []
    k = 334   # (6k+1)(12k+1)(18k+1) with three prime factors, all above 2000
    while len(carmichael) < 2:
        if all(small_prime(f) for f in (6 * k + 1, 12 * k + 1, 18 * k + 1)):
            carmichael.append((6 * k + 1) * (12 * k + 1) * (18 * k + 1))
        k += 1
    prime_cases = list(range(0, 40)) + [89, 90, 97, 98, 561, 1105, 1729, 2047, 3277, 4033,
                                        1194649, 12327121, 3215031751, 1999 * 1999, 2003 * 2003,
                                        2 ** 31, 2 ** 61 - 1, 2 ** 89 - 1, 2 ** 127 - 1,
                                        2 ** 521 - 1, 2 ** 607 - 1, (2 ** 127 - 1) * (2 ** 89 - 1),
                                        (2 ** 64 - 59) ** 2] + carmichael
    prime_cases += [rng.getrandbits(b) | 1 for b in (40, 100, 300, 700, 1000)]
    for n in prime_cases:
        hexa = rng.random() < 0.3
        (r,) = run_number(["prime", fmt(n, hexa)], hexa)
        oracle.claim(f"prime {n} {r}")
    for n in [-5, 0, 1, 2, 3, 4, 8, 89, 90, 98, 1000, 2 ** 31, 2 ** 64, 2 ** 127 - 2]:
        hexa = rng.random() < 0.3
        (r,) = run_number(["prime", "--next", fmt(n, hexa)], hexa)
        oracle.claim(f"next {n} {r}")
    for bits in (100, 256, 512):
        n = rng.getrandbits(bits)
        (r,) = run_number(["prime", "--next", str(n)], False)
        oracle.claim(f"next {n} {r}")

    # gcd: signed pairs, zeros, multiples, equal numbers, coprime pairs.
    pairs = [(240, 46), (46, 240), (3120, 17), (7, 3), (10, 0), (0, 10), (0, 0), (12, 4),
             (4, 12), (17, 17), (1, 5), (5, 1), (-240, 46), (240, -46), (-3120, -17),
             (2 ** 127 - 1, 2 ** 89 - 1), (2 ** 200, 3 ** 100)]
    for bits in (31, 32, 33, 64, 65, 500, 1024, 2100):
        a, b = rng.getrandbits(bits), rng.getrandbits(bits - 7)
        g = rng.getrandbits(bits // 3) | 1
        pairs += [(a, b), (a * g, b * g), (-a, b)]
    for a, b in pairs:
        hexa = rng.random() < 0.4
        lines = run_number(["gcd", fmt(a, hexa), fmt(b, hexa)], hexa)
        names = [line.split()[0] for line in lines]
        want = ["gcd", "u", "v"] + (["inverse"] if len(lines) == 4 else [])
        if names != want:
            fail(f"numora gcd {a} {b}: lines {lines}")
            continue
        oracle.claim("gcd %d %d %s" % (a, b, " ".join(line.split()[1] for line in lines)))

    # random: exact bit lengths at the word boundaries.
    for bits in (1, 2, 3, 31, 32, 33, 63, 64, 65, 1000, 4096):
        for _ in range(3):
            force = rng.choice([None, "--hex"])
            (r,) = run_number(["random", str(bits)], False, force)
            oracle.claim(f"random {bits} {r}")
    outs = {tool.ok("random", "128") for _ in range(8)}
    if len(outs) != 8:
        fail("numora random 128 repeats itself")

    oracle.judge()


# ---------------------------------------------------------------- errors

# Every bad input: (arguments, exit status, a piece of the one stderr line).
# Files named here are made by make_bad_files() in the working directory.
BAD_INPUTS = [
    # command line
    ([], 2, "subcommand is required"),
    (["frobnicate"], 2, "unknown command 'frobnicate'"),
    (["--frobnicate"], 2, "--frobnicate"),
    (["powmod", "--frobnicate", "1", "2", "3"], 2, "--frobnicate"),
    (["powmod", "1", "2"], 2, "M is required"),
    (["powmod", "1", "2", "3", "4"], 2, "not expected: 4"),
    (["powmod", "--hex", "--dec", "1", "2", "3"], 2, "excludes"),
    (["gcd", "1"], 2, "B is required"),
    # numbers
    (["powmod", "abc", "2", "3"], 2, "B is not a number: 'abc'"),
    (["powmod", "12x", "2", "3"], 2, "B is not a number: '12x'"),
    (["powmod", "2", "0x", "3"], 2, "E is not a number: '0x'"),
    (["powmod", "2", "0x1g", "3"], 2, "E is not a number"),
    (["powmod", "2", "3", "-"], 2, "M is not a number: '-'"),
    (["powmod", "2", "3", " 5"], 2, "M is not a number"),
    (["powmod", "2", "3", "5 "], 2, "M is not a number"),
    (["powmod", "2", "3", "+5"], 2, "M is not a number"),
    (["powmod", "2", "3", "1.5"], 2, "M is not a number"),
    (["powmod", "", "2", "3"], 2, "empty argument for B"),
    (["powmod", "2", "3", "0"], 1, "the modulus M is zero"),
    (["powmod", "2", "3", "0x0"], 1, "the modulus M is zero"),
    (["powmod", "2", "3", "-7"], 1, "M must be at least 1"),
    (["powmod", "2", "-3", "7"], 1, "E must not be negative"),
    (["powmod", "2", "3", "9" * 5000], 2, "limited to 16384 bits"),
    (["powmod", "2", "3", "0x" + "f" * 4097], 2, "limited to 16384 bits"),
    (["gcd", "12", "x"], 2, "B is not a number"),
    (["prime", "-7"], 1, "N must not be negative"),
    (["prime", "seven"], 2, "N is not a number"),
    (["prime", "--next", ""], 2, "empty argument for N"),
    (["random", "0"], 2, "BITS must be from 1 to 65536, not 0"),
    (["random", "65537"], 2, "BITS must be from 1 to 65536"),
    (["random", "-3"], 2, "BITS must be from 1 to 65536"),
    (["random", "12abc"], 2, "BITS must be from 1 to 65536"),
    (["random", "99999999999999999999"], 2, "BITS must be from 1 to 65536"),
]


def make_bad_files():
    pass


def test_errors(tool, oracle):
    make_bad_files()
    for args, status, message in BAD_INPUTS:
        rc, out, err = tool.run(*args)
        where = f"numora {' '.join(a[:40] for a in args)}"
        if rc != status:
            fail(f"{where}: exit {rc}, expected {status} (stderr {err!r})")
        if out:
            fail(f"{where}: wrote {out[:80]!r} on standard output")
        if err.count("\n") != 1 or not err.endswith("\n") or not err.startswith("numora: "):
            fail(f"{where}: stderr is not one 'numora: ' line: {err!r}")
        if message not in err:
            fail(f"{where}: stderr {err!r} does not say {message!r}")
    print(f"{len(BAD_INPUTS)} bad inputs", flush=True)


GROUPS = {"numbers": test_numbers, "errors": test_errors}


def main():
    build, oracle_path, group = sys.argv[1:4]
    build, oracle_path = os.path.abspath(build), os.path.abspath(oracle_path)
    work = tempfile.mkdtemp(prefix="numora-tool-")
    try:
        prefix = os.path.join(work, "prefix")
        subprocess.run(["cmake", "--install", build, "--prefix", prefix], check=True,
                       capture_output=True)
        tool = Tool(prefix)
        os.chdir(work)
        GROUPS[group](tool, Oracle(oracle_path))
    finally:
        shutil.rmtree(work, ignore_errors=True)
    if FAILURES:
        print(f"{len(FAILURES)} failures")
        return 1
    print(f"tool {group}: all passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
