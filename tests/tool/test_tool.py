#!/usr/bin/env python3
"""Tests of the installed numora tool.

Installs a build into a temporary prefix (as a user would, no
LD_LIBRARY_PATH) and runs its bin/numora. Values are judged by a GMP oracle,
keys by `openssl rsa -check` and `openssl pkey -check`, raw RSA signatures
are compared byte for byte with OpenSSL's raw private-key operation, DSA
signatures are verified both ways, and every bad input of one table must
give one line on standard error, nothing on standard output and its exit
status.

usage: test_tool.py BUILD_DIR ORACLE GROUP   (numbers, rsa, dsa, demo, errors)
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
    (["frob\nnicate"], 2, "unknown command 'frob nicate'"),
    (["x" * 5000], 2, "unknown command 'xxxx"),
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
    (["prime", "--next", "0x1" + "0" * 2048], 2, "N is too large for --next: at most 8192 bits"),
    (["random", "0"], 2, "BITS must be from 1 to 65536, not 0"),
    (["random", "65537"], 2, "BITS must be from 1 to 65536"),
    (["random", "-3"], 2, "BITS must be from 1 to 65536"),
    (["random", "12abc"], 2, "BITS must be from 1 to 65536"),
    (["random", "99999999999999999999"], 2, "BITS must be from 1 to 65536"),
    # demo, speed
    (["demo", "--bits", "256"], 2, "--bits must be from 512 to 8192, not 256"),
    (["demo", "extra"], 2, "not expected: extra"),
    (["speed", "--bits", "1024,,2048"], 2, "empty argument for --bits: each size"),
    (["speed", "--bits", "1024,"], 2, "comma-separated list"),
    (["speed", "--bits", "100"], 2, "--bits: each size must be from 512 to 8192, not 100"),
    # rsa: arguments ("@N" stands for the modulus of k.pem in hex)
    (["rsa"], 2, "subcommand is required"),
    (["rsa", "frob"], 2, "frob"),
    (["rsa", "keygen"], 2, "--bits is required"),
    (["rsa", "keygen", "--bits", "511"], 2, "--bits must be from 512 to 8192, not 511"),
    (["rsa", "keygen", "--bits", "8193"], 2, "--bits must be from 512 to 8192"),
    (["rsa", "keygen", "--bits", "1k"], 2, "--bits must be from 512 to 8192"),
    (["rsa", "keygen", "--bits", "512", "--out", "nodir/k.pem"], 1, "nodir/k.pem: No such file or directory"),
    (["rsa", "sign", "k.pem", "12"], 2, "give --raw"),
    (["rsa", "verify", "k.pem", "12", "34"], 2, "give --raw"),
    (["rsa", "sign", "--raw", "k.pem", "@N"], 1, "HEX is not below the modulus n"),
    (["rsa", "sign", "--raw", "k.pem", "xyz"], 2, "HEX is not hexadecimal: 'xyz'"),
    (["rsa", "sign", "--raw", "k.pem", ""], 2, "empty argument for HEX"),
    (["rsa", "verify", "--raw", "k.pem", "12"], 2, "SIGHEX is required"),
    (["rsa", "verify", "--raw", "k.pem", "12", "@N"], 1, "SIGHEX is not below the modulus n"),
    (["rsa", "verify", "--raw", "k.pem", "@N", "12"], 1, "HEX is not below the modulus n"),
    (["rsa", "verify", "--raw", "k.pem", "12", "12 "], 2, "SIGHEX is not hexadecimal"),
    # rsa: key files
    (["rsa", "sign", "--raw", "missing.pem", "12"], 1, "missing.pem: No such file or directory"),
    (["rsa", "sign", "--raw", "miss\ning\x1b.pem", "12"], 1, "miss ing?.pem: No such file or directory"),
    (["rsa", "sign", "--raw", "adir", "12"], 1, "adir: Is a directory"),
    (["rsa", "sign", "--raw", "", "12"], 2, "empty argument for FILE"),
    (["rsa", "pub", "notpem.txt"], 1, "notpem.txt: not a PEM file"),
    (["rsa", "pub", "pkcs8.pem"], 1, "pkcs8.pem: not a DER SEQUENCE"),
    (["rsa", "sign", "--raw", "dsa-pkcs8.pem", "12"], 1, "not an RSA private key (algorithm 1.2.840.10040.4.1)"),
    (["dsa", "sign", "rsa-pkcs8.pem", "00"], 1, "not a DSA private key (algorithm 1.2.840.113549.1.1.1)"),
    (["rsa", "check", "encrypted-pkcs8.pem"], 1, "encrypted keys are not supported"),
    (["rsa", "check", "pkcs8-v1.pem"], 1, "PKCS#8 version other than 0 is not supported"),
    (["dsa", "sign", "dsa-pkcs8-bad-x.pem", "00"], 1, "inconsistent DSA key: x is not in [1, q - 1]"),
    (["rsa", "sign", "--raw", "pub.pem", "12"], 1, "found 'RSA PUBLIC KEY'"),
    (["rsa", "check", "truncated-pem.pem"], 1, "truncated PEM block"),
    (["rsa", "check", "truncated-der.pem"], 1, "truncated DER"),
    (["rsa", "check", "trailing.pem"], 1, "2 bytes after the DER structure"),
    (["rsa", "check", "overrun-outer.pem"], 1, "the length runs past the data by 5 bytes"),
    (["rsa", "check", "overrun-inner.pem"], 1, "malformed DER RSAPrivateKey"),
    (["rsa", "check", "badb64.pem"], 1, "not valid base64"),
    (["rsa", "check", "empty.pem"], 1, "empty PEM block"),
    (["rsa", "check", "encrypted.pem"], 1, "PEM headers"),
    (["rsa", "check", "version1.pem"], 1, "RSA key version 1 is not supported"),
    (["rsa", "check", "negative.pem"], 1, "publicExponent is negative"),
    (["rsa", "check", "short-seq.pem"], 1, "malformed DER RSAPrivateKey"),
    (["rsa", "check", "garbage.pem"], 1, "not a DER SEQUENCE"),
    (["rsa", "check", "small.pem"], 1, "numora takes 512 to 16384 bits"),
    (["rsa", "check", "huge-d.pem"], 1, "privateExponent has 16385 bits; numora reads numbers of at most 16384 bits"),
    (["rsa", "sign", "--raw", "pq-not-n.pem", "12"], 1, "inconsistent RSA key: p*q is not n"),
    (["rsa", "pub", "pq-not-n.pem"], 1, "inconsistent RSA key: p*q is not n"),
    (["rsa", "sign", "--raw", "no-inverse.pem", "12"], 1, "e has no inverse mod lcm(p - 1, q - 1)"),
    (["rsa", "sign", "--raw", "composite.pem", "12"], 1, "does not verify"),
    (["rsa", "verify", "--raw", "even-pub.pem", "12", "34"], 1, "unusable RSA key: the modulus n is even"),
    (["rsa", "sign", "--raw", "dk.pem", "12"], 1, "found 'DSA PRIVATE KEY'"),
    (["rsa", "verify", "--raw", "dsa-spki.pem", "12", "34"], 1, "not an RSA public key (algorithm 1.2.840.10040.4.1)"),
    (["rsa", "verify", "--raw", "spki-trailing.pem", "12", "34"], 1, "1 bytes after the DER structure"),
    # dsa
    (["dsa"], 2, "subcommand is required"),
    (["dsa", "keygen"], 2, "--bits is required"),
    (["dsa", "keygen", "--bits", "1536"], 2, "--bits must be 1024, 2048 or 3072, not '1536'"),
    (["dsa", "keygen", "--bits", ""], 2, "empty argument for --bits"),
    (["dsa", "sign", "dk.pem"], 2, "DIGESTHEX is required"),
    (["dsa", "sign", "dk.pem", "abc"], 2, "DIGESTHEX must have an even number of hex digits"),
    (["dsa", "sign", "dk.pem", "zz"], 2, "DIGESTHEX is not hexadecimal"),
    (["dsa", "sign", "dk.pem", ""], 2, "empty argument for DIGESTHEX"),
    (["dsa", "sign", "dk.pem", "00" * 1025], 2, "DIGESTHEX is longer than 1024 bytes"),
    (["dsa", "sign", "k.pem", "00"], 1, "found 'RSA PRIVATE KEY'"),
    (["dsa", "sign", "missing.pem", "00"], 1, "missing.pem: No such file or directory"),
    (["dsa", "verify", "dk.pem", "00", "3000"], 1, "SIGHEX: malformed DER DSASignature"),
    (["dsa", "verify", "dk.pem", "00", "300602010102"], 1, "SIGHEX: truncated DER"),
    (["dsa", "verify", "dk.pem", "00", "3006020101020101ff"], 1, "SIGHEX: 1 bytes after the DER structure"),
    (["dsa", "verify", "dk.pem", "00", "3006020101020181"], 1, "SIGHEX: s is negative"),
    (["dsa", "verify", "dk.pem", "00", "300702010102020001"], 1, "SIGHEX: not DER (s has a superfluous leading zero byte)"),
    (["dsa", "verify", "dk.pem", "00", "30060201ff020101"], 1, "SIGHEX: r is negative"),
    (["dsa", "verify", "dk.pem", "00", "xyz"], 2, "SIGHEX is not hexadecimal"),
    (["dsa", "sign", "dsa-truncated.pem", "00"], 1, "truncated DER"),
    (["dsa", "sign", "dsa-version1.pem", "00"], 1, "DSA key version 1 is not supported"),
    (["dsa", "sign", "dsa-bad-g.pem", "00"], 1, "inconsistent DSA key: g^q is not 1 mod p"),
    (["dsa", "sign", "dsa-g-one.pem", "00"], 1, "inconsistent DSA key: g is not in [2, p - 1]"),
    (["dsa", "sign", "dsa-bad-y.pem", "00"], 1, "inconsistent DSA key: y is not g^x mod p"),
    (["dsa", "sign", "dsa-bad-x.pem", "00"], 1, "inconsistent DSA key: x is not in [1, q - 1]"),
    (["dsa", "verify", "dsa-other-q.pem", "00", "3006020101020101"], 1, "q does not divide p - 1"),
    (["dsa", "sign", "dsa-composite-q.pem", "00"], 1, "inconsistent DSA key: q is not prime"),
    (["dsa", "sign", "dsa-even-p.pem", "00"], 1, "inconsistent DSA key: p is even"),
]


def make_bad_files(tool):
    rng = random.Random(5)
    os.mkdir("adir")
    write("notpem.txt", "hello\n")
    write("pkcs8.pem", "-----BEGIN PRIVATE KEY-----\nAAAA\n-----END PRIVATE KEY-----\n")
    write("k.pem", tool.ok("rsa", "keygen", "--bits", "512"))
    write("pub.pem", tool.ok("rsa", "pub", "k.pem"))
    text = open("k.pem").read()
    der = pem_der(text)
    numbers = der_read_ints(der)
    write("truncated-pem.pem", text[:len(text) // 2])
    write("truncated-der.pem", pem("RSA PRIVATE KEY", der[:len(der) // 2]))
    write("trailing.pem", pem("RSA PRIVATE KEY", der + b"\0\0"))
    # 30 82 LL LL: a length 5 bytes longer than the data.
    longer = der[:2] + (int.from_bytes(der[2:4], "big") + 5).to_bytes(2, "big") + der[4:]
    write("overrun-outer.pem", pem("RSA PRIVATE KEY", longer))
    # The last INTEGER claims 255 bytes, of which 8 follow.
    body = b"".join(der_int(n) for n in numbers[:8]) + b"\x02\x81\xff" + b"\x01" * 8
    write("overrun-inner.pem", pem("RSA PRIVATE KEY", b"\x30" + der_length(len(body)) + body))
    write("badb64.pem", "-----BEGIN RSA PRIVATE KEY-----\nMIIB$$$$\n-----END RSA PRIVATE KEY-----\n")
    write("empty.pem", "-----BEGIN RSA PRIVATE KEY-----\n-----END RSA PRIVATE KEY-----\n")
    write("encrypted.pem", text.replace("-----\n", "-----\nProc-Type: 4,ENCRYPTED\n"
                                        "DEK-Info: AES-128-CBC,00000000000000000000000000000000\n\n", 1))
    write("version1.pem", pem("RSA PRIVATE KEY", der_seq(1, *numbers[1:])))
    write("negative.pem", pem("RSA PRIVATE KEY", der_seq(0, numbers[1], -numbers[2], *numbers[3:])))
    write("short-seq.pem", pem("RSA PRIVATE KEY", der_seq(*numbers[:3])))
    write("garbage.pem", pem("RSA PRIVATE KEY", bytes(rng.getrandbits(8) | 1 for _ in range(40))))
    p, q = prime_with(rng, 128, lambda p: True), prime_with(rng, 128, lambda p: True)
    write("small.pem", pem("RSA PRIVATE KEY", der_seq(*rsa_numbers(p, q, 65537))))
    write("huge-d.pem", pem("RSA PRIVATE KEY", der_seq(0, numbers[1], numbers[2], 1 << 16384, *numbers[4:])))
    write("pq-not-n.pem", pem("RSA PRIVATE KEY", der_seq(0, numbers[1] + 2, *numbers[2:])))
    p3 = prime_with(rng, 256, lambda p: (p - 1) % 3 == 0)
    q = prime_with(rng, 256, lambda q: True)
    write("no-inverse.pem", pem("RSA PRIVATE KEY", der_seq(0, p3 * q, 3, 1, p3, q, 1, 1, pow(q, -1, p3))))
    composite = prime_with(rng, 128, lambda x: True) * prime_with(rng, 128, lambda x: True)
    for e in range(65537, 70000, 2):
        try:
            write("composite.pem", pem("RSA PRIVATE KEY", der_seq(*rsa_numbers(composite, q, e))))
            break
        except ValueError:
            pass
    write("even-pub.pem", pem("RSA PUBLIC KEY", der_seq(numbers[1] + 1, 65537)))
    write("dk.pem", tool.ok("dsa", "keygen", "--bits", "1024"))
    dsa_der = pem_der(open("dk.pem").read())
    _, p, q, g, y, x = der_read_ints(dsa_der)

    openssl("pkey", "-in", "dk.pem", "-pubout", "-out", "dsa-spki.pem")
    openssl("pkey", "-in", "dk.pem", "-out", "dsa-pkcs8.pem")
    openssl("pkey", "-in", "k.pem", "-out", "rsa-pkcs8.pem")
    openssl("pkey", "-in", "k.pem", "-aes128", "-passout", "pass:x", "-out", "encrypted-pkcs8.pem")
    p8 = pem_der(open("rsa-pkcs8.pem").read())
    # 30 len 02 01 00 ...: the version byte made 1 (the lengths stay).
    at = p8.index(b"\x02\x01\x00")
    write("pkcs8-v1.pem", pem("PRIVATE KEY", p8[:at + 2] + b"\x01" + p8[at + 3:]))
    # PKCS#8 for DSA: version, the algorithm with Dss-Parms, x in an octet string.
    def tlv(tag, body):
        return bytes([tag]) + der_length(len(body)) + body
    algorithm = tlv(0x30, bytes.fromhex("06072a8648ce380401") + der_seq(p, q, g))
    write("dsa-pkcs8-bad-x.pem", pem("PRIVATE KEY", tlv(0x30, der_int(0) + algorithm + tlv(0x04, der_int(q)))))
    openssl("rsa", "-in", "k.pem", "-pubout", "-out", "spki.pem")
    spki = pem_der(open("spki.pem").read())
    write("spki-trailing.pem", pem("PUBLIC KEY", spki + b"\0"))

    def dsa_file(name, *numbers):
        write(name, pem("DSA PRIVATE KEY", der_seq(*numbers)))
    write("dsa-truncated.pem", pem("DSA PRIVATE KEY", dsa_der[:-3]))
    dsa_file("dsa-version1.pem", 1, p, q, g, y, x)
    dsa_file("dsa-bad-g.pem", 0, p, q, g + 1, y, x)
    dsa_file("dsa-g-one.pem", 0, p, q, 1, y, x)
    dsa_file("dsa-bad-y.pem", 0, p, q, g, y + 1, x)
    dsa_file("dsa-bad-x.pem", 0, p, q, g, y, q)
    dsa_file("dsa-other-q.pem", 0, p, prime_with(rng, 160, lambda r: r != q), g, y, x)
    dsa_file("dsa-composite-q.pem", 0, p, q * 3, g, y, x)
    dsa_file("dsa-even-p.pem", 0, p + 1, q, g, y, x)
    return {"@N": format(numbers[1], "x")}


def test_errors(tool, oracle):
    names = make_bad_files(tool)
    table = list(BAD_INPUTS)
    if os.geteuid() != 0:   # root reads any file
        shutil.copy("k.pem", "unreadable.pem")
        os.chmod("unreadable.pem", 0)
        table.append((["rsa", "check", "unreadable.pem"], 1, "unreadable.pem: Permission denied"))
    for args, status, message in table:
        args = [names.get(a, a) for a in args]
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
    print(f"{len(table)} bad inputs", flush=True)

    # Key files mutated at random: a signature or one error line, never a
    # crash, a hang or a sanitizer report.
    rng = random.Random(int(os.environ.get("NUMORA_TOOL_SEED", "11")))
    for key, label, cmd in (("k.pem", "RSA PRIVATE KEY", ["rsa", "sign", "--raw", "m.pem", "1234"]),
                            ("dk.pem", "DSA PRIVATE KEY", ["dsa", "sign", "m.pem", "00112233"])):
        original = pem_der(open(key).read())
        for _ in range(100):
            d = bytearray(original)
            for _ in range(rng.randrange(1, 4)):
                at, kind = rng.randrange(len(d)), rng.randrange(4)
                if kind == 0:
                    d[at] = rng.randrange(256)
                elif kind == 1:
                    del d[at:at + rng.randrange(1, 40)]
                elif kind == 2:
                    d[at:at] = bytes(rng.randrange(256) for _ in range(rng.randrange(1, 10)))
                else:
                    d[at] ^= 1 << rng.randrange(8)
            write("m.pem", pem(label, bytes(d)))
            rc, out, err = tool.run(*cmd)
            if rc not in (0, 1) or (rc == 1 and (out or err.count("\n") != 1)) or (rc == 0 and err):
                fail(f"numora {' '.join(cmd)} on a mutated {key} ({bytes(d).hex()}): exit {rc}, {out!r} {err!r}")


# ---------------------------------------------------------------- key files

def der_length(n):
    if n < 0x80:
        return bytes([n])
    b = n.to_bytes((n.bit_length() + 7) // 8, "big")
    return bytes([0x80 | len(b)]) + b


def der_int(n):
    if n >= 0:
        b = n.to_bytes(n.bit_length() // 8 + 1, "big")   # a zero byte before a set top bit
    else:
        b = n.to_bytes((n + 1).bit_length() // 8 + 1, "big", signed=True)
    return b"\x02" + der_length(len(b)) + b


def der_seq(*numbers):
    body = b"".join(der_int(n) for n in numbers)
    return b"\x30" + der_length(len(body)) + body


def der_read_ints(der):
    """The INTEGERs of a DER SEQUENCE of INTEGERs."""
    def tlv(data, i):
        tag, n = data[i], data[i + 1]
        i += 2
        if n & 0x80:
            k = n & 0x7f
            n = int.from_bytes(data[i:i + k], "big")
            i += k
        return tag, data[i:i + n], i + n
    tag, body, end = tlv(der, 0)
    assert tag == 0x30 and end == len(der)
    values, i = [], 0
    while i < len(body):
        tag, content, i = tlv(body, i)
        assert tag == 0x02
        values.append(int.from_bytes(content, "big", signed=True))
    return values


def pem(label, der):
    import base64
    b64 = base64.b64encode(der).decode()
    lines = [b64[i:i + 64] for i in range(0, len(b64), 64)]
    return "-----BEGIN %s-----\n%s\n-----END %s-----\n" % (label, "\n".join(lines), label)


def key_numbers(path):
    """The INTEGERs of a key file in OpenSSL's traditional form (PKCS#8 converted)."""
    rc, out, err = openssl("pkey", "-traditional", "-in", path)
    return der_read_ints(pem_der(out.decode()))


def pem_der(text):
    import base64
    lines = text.splitlines()
    begin = next(i for i, line in enumerate(lines) if line.startswith("-----BEGIN "))
    end = next(i for i, line in enumerate(lines) if line.startswith("-----END "))
    return base64.b64decode("".join(lines[begin + 1:end]))


def write(name, data):
    with open(name, "wb" if isinstance(data, bytes) else "w") as f:
        f.write(data)
    return name


def rsa_numbers(p, q, e):
    """version, n, e, d, p, q, d mod (p-1), d mod (q-1), q^-1 mod p."""
    from math import gcd
    lam = (p - 1) * (q - 1) // gcd(p - 1, q - 1)
    d = pow(e, -1, lam)
    return [0, p * q, e, d, p, q, d % (p - 1), d % (q - 1), pow(q, -1, p)]


def probable_prime(n):
    if n < 2:
        return False
    for d in (2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37):
        if n % d == 0:
            return n == d
    r, s = n - 1, 0
    while r % 2 == 0:
        r, s = r // 2, s + 1
    for a in (2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37):
        x = pow(a, r, n)
        if x in (1, n - 1):
            continue
        for _ in range(s - 1):
            x = x * x % n
            if x == n - 1:
                break
        else:
            return False
    return True


def prime_with(rng, bits, test):
    while True:
        p = rng.getrandbits(bits) | (3 << (bits - 2)) | 1
        if test(p) and probable_prime(p):
            return p


# ---------------------------------------------------------------- rsa

def raw_openssl(key, m, k):
    """OpenSSL's raw private-key operation on m, as k bytes of hex."""
    rc, out, err = openssl("pkeyutl", "-decrypt", "-inkey", key, "-pkeyopt",
                           "rsa_padding_mode:none", stdin=m.to_bytes(k, "big"))
    return out.hex() if rc == 0 else f"openssl failed: {err.decode().strip()}"


def check_rsa_key(tool, rng, key, bits, public_pem=None):
    """One key through numora and OpenSSL: check, pub, sign and verify."""
    rc, _, err = openssl("rsa", "-check", "-noout", "-in", key)
    if rc != 0:
        fail(f"openssl rsa -check rejects {key}: {err.decode().strip()}")
    rc, text, _ = openssl("rsa", "-noout", "-text", "-in", key)
    if f"({bits} bit".encode() not in text:
        fail(f"{key}: not a {bits}-bit key: {text[:40]!r}")
    if tool.ok("rsa", "check", key) != "ok\n":
        fail(f"numora rsa check {key} does not say ok")
    pub = tool.ok("rsa", "pub", key)
    rc, want, _ = openssl("rsa", "-in", key, "-RSAPublicKey_out")
    if pub.encode() != want:
        fail(f"numora rsa pub {key} differs from openssl's RSAPublicKey:\n{pub}")
    write("pub.pem", pub)
    openssl("rsa", "-in", key, "-pubout", "-out", "spki.pem")   # X.509 SubjectPublicKeyInfo
    n = key_numbers(key)[1]
    k = (n.bit_length() + 7) // 8
    for m in [0, 1, 2, n - 1, n - 2, rng.randrange(n), rng.randrange(n), rng.getrandbits(64)]:
        digits = format(m, "x")
        if rng.random() < 0.3:
            digits = "0" * rng.randrange(1, 5) + digits
        sig = tool.ok("rsa", "sign", "--raw", key, digits).strip()
        if sig != raw_openssl(key, m, k):
            fail(f"numora rsa sign --raw {key} {digits} = {sig}, openssl gives {raw_openssl(key, m, k)}")
            continue
        if len(sig) != 2 * k:
            fail(f"signature of {len(sig)} hex digits for a {k}-byte modulus")
        for f in (key, "pub.pem", "spki.pem"):
            if tool.ok("rsa", "verify", "--raw", f, digits, sig) != "ok\n":
                fail(f"numora rsa verify --raw {f} {digits} rejects its signature")
        wrong = format((int(sig, 16) ^ (1 << rng.randrange(n.bit_length() - 1))) % n, "x")
        rc, out, err = tool.run("rsa", "verify", "--raw", key, digits, wrong)
        if (rc, out, err) != (1, "", "numora: bad signature\n"):
            fail(f"numora rsa verify of a wrong signature: exit {rc}, {out!r} {err!r}")


def test_rsa(tool, oracle):
    rng = random.Random(int(os.environ.get("NUMORA_TOOL_SEED", "11")))
    # numora's keys, including sizes that are not multiples of 64 or odd.
    for bits in (512, 777, 1000, 1024):
        key = f"numora{bits}.pem"
        out = tool.ok("rsa", "keygen", "--bits", str(bits), "--out", key)
        if out:
            fail("rsa keygen --out wrote on standard output")
        if os.stat(key).st_mode & 0o077:
            fail(f"{key} is readable by others")
        check_rsa_key(tool, rng, key, bits)
    # An existing file that receives a key becomes private as well.
    write("open.pem", "")
    os.chmod("open.pem", 0o644)
    tool.ok("rsa", "keygen", "--bits", "512", "--out", "open.pem")
    if os.stat("open.pem").st_mode & 0o077:
        fail("rsa keygen --out leaves an existing file readable by others")
    # The key on standard output is the same kind of file.
    write("stdout.pem", tool.ok("rsa", "keygen", "--bits", "512"))
    check_rsa_key(tool, rng, "stdout.pem", 512)
    # OpenSSL's keys, e = 65537 and e = 3, PKCS#1 and PKCS#8 (OpenSSL's default).
    for bits, e, form in ((1024, "65537", "-traditional"), (1024, "3", "-traditional"),
                          (512, "65537", "-traditional"), (1024, "65537", None)):
        key = f"openssl{bits}-{e}-{form}.pem"
        rc, _, err = openssl("genrsa", *([form] if form else []), "-out", key,
                             *(["-3"] if e == "3" else []), str(bits))
        if rc != 0:
            fail(f"openssl genrsa: {err.decode()}")
            continue
        check_rsa_key(tool, rng, key, bits)
    # Text around the PEM block is ignored.
    text = open("numora512.pem").read()
    write("wrapped.pem", "Private key of someone\n\n" + text + "trailing words\n")
    check_rsa_key(tool, rng, "wrapped.pem", 512)

    # rsa check names the check that fails. The numbers below are all
    # consistent but for the one named.
    p = prime_with(rng, 256, lambda p: (p - 1) % 3 != 0)
    q = prime_with(rng, 256, lambda q: (q - 1) % 3 != 0 and q != p)
    good = rsa_numbers(p, q, 65537)
    composite_p = prime_with(rng, 128, lambda x: True) * prime_with(rng, 128, lambda x: True)
    e = 65537
    while True:
        try:
            bad_prime = rsa_numbers(composite_p, q, e)
            break
        except ValueError:
            e += 2
    p3 = prime_with(rng, 256, lambda p: (p - 1) % 3 == 0)
    no_inverse = [0, p3 * q, 3, 1, p3, q, 1, 1, pow(q, -1, p3)]
    cases = [
        ("good", good, "ok"),
        ("bad-d", good[:3] + [good[3] + 2] + good[4:], "bad key: exponent1 is not d mod (p - 1)"),
        ("bad-dp", good[:6] + [good[6] + 2] + good[7:], "bad key: exponent1 is not d mod (p - 1)"),
        ("bad-dq", good[:7] + [good[7] + 2] + good[8:], "bad key: exponent2 is not d mod (q - 1)"),
        ("bad-qinv", good[:8] + [good[8] + 1], "bad key: the coefficient is not q^-1 mod p"),
        ("bad-n", good[:1] + [good[1] + 2] + good[2:], "bad key: p*q is not n"),
        ("bad-prime", bad_prime, "bad key: p is not prime"),
        ("no-inverse", no_inverse, "bad key: e has no inverse mod lcm(p - 1, q - 1)"),
    ]
    for name, numbers, verdict in cases:
        key = write(f"check-{name}.pem", pem("RSA PRIVATE KEY", der_seq(*numbers)))
        rc, out, err = tool.run("rsa", "check", key)
        if out != verdict + "\n" or rc != (0 if verdict == "ok" else 1) or err:
            fail(f"numora rsa check {name}: exit {rc}, {out!r} {err!r}, expected {verdict!r}")


# ---------------------------------------------------------------- dsa

def check_dsa_key(tool, rng, key, qbits):
    rc, _, err = openssl("pkey", "-check", "-noout", "-in", key)
    if rc != 0:
        fail(f"openssl pkey -check rejects {key}: {err.decode().strip()}")
    numbers = key_numbers(key)
    if numbers[2].bit_length() != qbits:
        fail(f"{key}: q of {numbers[2].bit_length()} bits, expected {qbits}")
    # Digests shorter than q, as long, and longer (their leftmost bits count).
    for size in (1, 20, 28, 32, 48, 64):
        digest = bytes(rng.getrandbits(8) for _ in range(size))
        write("digest.bin", digest)
        sig = tool.ok("dsa", "sign", key, digest.hex()).strip()
        write("sig.der", bytes.fromhex(sig))
        rc, out, err = openssl("pkeyutl", "-verify", "-inkey", key, "-in", "digest.bin", "-sigfile", "sig.der")
        if rc != 0:
            fail(f"openssl rejects numora's signature ({key}, {size}-byte digest): {out!r} {err!r}")
        if tool.ok("dsa", "verify", key, digest.hex(), sig) != "ok\n":
            fail(f"numora dsa verify rejects its own signature ({key}, {size} bytes)")
        rc, _, err = openssl("pkeyutl", "-sign", "-inkey", key, "-in", "digest.bin", "-out", "osig.der")
        if rc != 0:
            fail(f"openssl pkeyutl -sign {key}: {err.decode().strip()}")
            continue
        osig = open("osig.der", "rb").read().hex()
        if tool.ok("dsa", "verify", key, digest.hex(), osig) != "ok\n":
            fail(f"numora dsa verify rejects OpenSSL's signature ({key}, {size} bytes)")
        # A changed digest or signature is refused by both.
        other = bytearray(digest)
        other[0] ^= 0x80
        for d, sg in ((bytes(other), sig), (digest, sig[:-2] + format(int(sig[-2:], 16) ^ 1, "02x"))):
            rc, out, err = tool.run("dsa", "verify", key, d.hex(), sg)
            if (rc, out, err) != (1, "bad signature\n", ""):
                fail(f"numora dsa verify of a wrong signature: exit {rc}, {out!r} {err!r}")
        write("digest.bin", bytes(other))
        rc, _, _ = openssl("pkeyutl", "-verify", "-inkey", key, "-in", "digest.bin", "-sigfile", "sig.der")
        if rc == 0:
            fail("openssl accepts numora's signature for another digest")
    # Signatures out of range are refused, not errors.
    q = key_numbers(key)[2]
    for r, s in ((0, 1), (1, 0), (q, 1), (1, q)):
        rc, out, err = tool.run("dsa", "verify", key, "00" * 20, der_seq(r, s).hex())
        if (rc, out, err) != (1, "bad signature\n", ""):
            fail(f"numora dsa verify of r={r}, s={s}: exit {rc}, {out!r} {err!r}")
    # Two signatures of one digest differ: k is fresh each time.
    if len({tool.ok("dsa", "sign", key, "00" * 20) for _ in range(3)}) != 3:
        fail(f"numora dsa sign {key} repeats its signatures")


def test_dsa(tool, oracle):
    rng = random.Random(int(os.environ.get("NUMORA_TOOL_SEED", "11")))
    for bits, qbits in ((1024, 160), (1024, 160), (2048, 224)):
        key = f"numora{bits}.pem"
        tool.ok("dsa", "keygen", "--bits", str(bits), "--out", key)
        if os.stat(key).st_mode & 0o077:
            fail(f"{key} is readable by others")
        check_dsa_key(tool, rng, key, qbits)
    write("stdout.pem", "comment before\n" + tool.ok("dsa", "keygen", "--bits", "1024") + "after\n")
    check_dsa_key(tool, rng, "stdout.pem", 160)
    # An OpenSSL key (its traditional form), q of 256 bits.
    rc, _, err = openssl("genpkey", "-genparam", "-algorithm", "DSA", "-pkeyopt", "dsa_paramgen_bits:2048",
                         "-pkeyopt", "dsa_paramgen_q_bits:256", "-out", "params.pem")
    rc2, _, _ = openssl("genpkey", "-paramfile", "params.pem", "-out", "pkcs8.pem")
    rc3, _, _ = openssl("dsa", "-in", "pkcs8.pem", "-out", "openssl.pem")
    if rc or rc2 or rc3:
        fail(f"openssl could not make a DSA key: {err.decode()}")
    else:
        check_dsa_key(tool, rng, "openssl.pem", 256)
        check_dsa_key(tool, rng, "pkcs8.pem", 256)


# ---------------------------------------------------------------- demo, speed

def test_demo(tool, oracle):
    import hashlib
    # Help and version on standard output, exit 0.
    for args, pieces in ((["--help"], ["demo", "rsa", "dsa", "powmod", "prime", "gcd", "random", "speed"]),
                         (["rsa", "--help"], ["keygen", "pub", "sign", "verify", "check"]),
                         (["rsa", "sign", "--help"], ["--raw", "FILE", "HEX"]),
                         (["dsa", "keygen", "--help"], ["--bits", "--out"]),
                         (["powmod", "--help"], ["--hex", "--dec"]),
                         (["--version"], ["numora 1."])):
        out = tool.ok(*args)
        for piece in pieces:
            if piece not in out:
                fail(f"numora {' '.join(args)} does not mention {piece!r}")
    # Search progress goes to standard error only when it is a terminal.
    import pty
    leader, follower = pty.openpty()
    p = subprocess.run([tool.exe, "demo", "--bits", "1024"], stdout=subprocess.PIPE, stderr=follower,
                       env=tool.env, timeout=300)
    os.close(follower)
    progress = b""
    try:
        while True:
            chunk = os.read(leader, 4096)
            if not chunk:
                break
            progress += chunk
    except OSError:
        pass
    os.close(leader)
    if p.returncode != 0 or b"searching for" not in progress or b"searching" in p.stdout:
        fail(f"numora demo with a terminal on stderr: exit {p.returncode}, stderr {progress[:200]!r}")
    out = tool.ok("demo", "--bits", "1024")
    message = "numora: exact, fast, small."
    digest = hashlib.sha256(message.encode()).hexdigest()[:16]
    for piece in ("RSA key of 1024 bits", f'decrypted: "{message}"', f"SHA-256 digest {digest}...",
                  "DSA key: p of 1024 bits, q of 160 bits", "Every step checked."):
        if piece not in out:
            fail(f"numora demo --bits 1024 does not say {piece!r}")
    verdicts = [line for line in out.splitlines() if line.rstrip().endswith(" ok") or " ok, " in line]
    if len(verdicts) != 7:
        fail(f"numora demo: {len(verdicts)} checked steps, expected 7:\n{out}")
    out = tool.ok("speed", "--bits", "512")
    rows = [line.split() for line in out.splitlines() if line.split()[:1] in (["modexp"], ["RSA"])]
    if len(rows) != 2 or any("512" not in r for r in rows):
        fail(f"numora speed --bits 512: unexpected table\n{out}")


GROUPS = {"numbers": test_numbers, "rsa": test_rsa, "dsa": test_dsa, "demo": test_demo, "errors": test_errors}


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
