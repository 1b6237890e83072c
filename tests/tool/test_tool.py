#!/usr/bin/env python3
"""Tests of the installed numora tool.

Installs a build into a temporary prefix (as a user would, no
LD_LIBRARY_PATH) and runs its bin/numora. Values are judged by a GMP oracle,
keys by `openssl rsa -check` and `openssl pkey -check`, raw RSA signatures
are compared byte for byte with OpenSSL's raw private-key operation, DSA
signatures are verified both ways, and every bad input of one table must
give one line on standard error, nothing on standard output and its exit
status.

usage: test_tool.py BUILD_DIR ORACLE GROUP   (numbers, rsa, dsa, demo, errors, writes, blinding)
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

    def run(self, *args, stdin=b"", **kw):
        p = subprocess.run([self.exe, *args], input=stdin, capture_output=True,
                           env=self.env, timeout=60, **kw)
        return p.returncode, p.stdout.decode(errors="replace"), p.stderr.decode()

    def preload(self, name):
        """A library of the build's tests/tool-preload, for LD_PRELOAD."""
        return os.path.join(self.build, "tests", "tool-preload", name + ".so")

    def ok(self, *args):
        """Runs a command that must succeed; returns its standard output."""
        rc, out, err = self.run(*args)
        if rc != 0 or err:
            fail(f"numora {' '.join(args)}: exit {rc}, stderr {err!r}")
        return out


def openssl(*args, stdin=b""):
    p = subprocess.run(["openssl", *args], input=stdin, capture_output=True, timeout=60)
    return p.returncode, p.stdout, p.stderr


class Oracle:
    """Collects claims and has the GMP oracle judge them in one run."""

    def __init__(self, path):
        self.path, self.claims = path, []

    def claim(self, text):
        self.claims.append(text)

    def judge(self):
        p = subprocess.run([self.path], input="\n".join(self.claims) + "\n",
                           capture_output=True, text=True, timeout=120)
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
            if line in ("prime", "composite", "neither"):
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
    # Numbers from standard input where the arguments say '-', in order.
    for b, e, m in ((7, 560, 561), (-2, 3, 1000), (2 ** 300 + 1, 65537, 2 ** 521 - 1)):
        rc, out, err = tool.run("powmod", "-", str(e), "-", stdin=f"{b}\n  {m}\n".encode())
        if rc != 0 or err:
            fail(f"numora powmod - {e} - with {b} {m} on standard input: exit {rc}, {err!r}")
        else:
            oracle.claim(f"powmod {b} {e} {m} {out.strip()}")
    rc, out, err = tool.run("prime", "-", stdin=b"561\n")
    oracle.claim(f"prime 561 {out.strip()}")
    outs = {tool.ok("random", "128") for _ in range(8)}
    if len(outs) != 8:
        fail("numora random 128 repeats itself")

    oracle.judge()


# ---------------------------------------------------------------- errors

# Every bad input: (arguments, exit status, a piece of the one stderr line).
# Files named here are made by make_bad_files() in the working directory.
BAD_INPUTS = [
    # command line
    (["frobnicate"], 2, "unknown command 'frobnicate'"),
    (["frob\nnicate"], 2, "unknown command 'frob nicate'"),
    (["x" * 5000], 2, "unknown command 'xxxx"),
    (["--frobnicate"], 2, "--frobnicate"),
    (["powmod", "--frobnicate", "1", "2", "3"], 2, "--frobnicate"),
    (["powmod", "1", "2"], 2, "M is required"),
    (["powmod", "1", "2", "3", "4"], 2, "powmod: unexpected argument '4'"),
    (["powmod", "1", "2", "3", "4", "5"], 2, "powmod: unexpected arguments '4', '5'"),
    (["powmod", "--hex", "--dec", "1", "2", "3"], 2, "--hex and --dec exclude each other"),
    (["rsa", "keygen", "-b", "2048"], 2, "unknown option '-b' for 'rsa keygen'"),
    (["rsa", "keygen", "--bi", "1024"], 2, "unknown option '--bi' for 'rsa keygen'"),
    (["rsa", "keygen", "--bits"], 2, "rsa keygen: --bits needs a value"),
    (["rsa", "keygen", "--bits", "512", "--bits", "1024"], 2, "rsa keygen: --bits is given more than once"),
    (["--version", "extra"], 2, "--version takes no other arguments"),
    (["help", "frob"], 2, "help: no command 'frob'; the commands are demo, rsa, dsa"),
    (["help", "rsa", "frob"], 2, "help: no command 'frob' in 'rsa'"),
    (["help", "rsa", "keygen", "x"], 2, "help: 'rsa keygen' has no commands"),
    (["gcd", "1"], 2, "B is required"),
    # numbers
    (["powmod", "abc", "2", "3"], 2, "B is not a number: 'abc'"),
    (["powmod", "12x", "2", "3"], 2, "B is not a number: '12x'"),
    (["powmod", "2", "0x", "3"], 2, "E is not a number: '0x'"),
    (["powmod", "2", "0x1g", "3"], 2, "E is not a number"),
    # numbers from standard input, given as '-' (the fourth field is the input)
    (["powmod", "2", "3", "-"], 2, "M: no number left on standard input", b""),
    (["powmod", "-", "3", "-"], 2, "M: no number left on standard input", b"5"),
    (["powmod", "-", "3", "7"], 2, "standard input holds 1 more word(s)", b"5 6"),
    (["prime", "-"], 2, "N is not a number: 'x'", b"x\n"),
    (["rsa", "sign", "--raw", "-", "12"], 1, "standard input: not a PEM file", b"hello"),
    (["dsa", "check", "-"], 1, "standard input: not a DER SEQUENCE", b"-----BEGIN DSA PRIVATE KEY-----\nAAAA\n-----END DSA PRIVATE KEY-----\n"),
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
    (["random", "0"], 2, "BITS must be from 1 to 16384, not 0"),
    (["random", "16385"], 2, "BITS must be from 1 to 16384"),
    (["random", "-3"], 2, "BITS must be from 1 to 16384"),
    (["random", "12abc"], 2, "BITS must be from 1 to 16384"),
    (["random", "99999999999999999999"], 2, "BITS must be from 1 to 16384"),
    # demo, speed
    (["demo", "--bits", "256"], 2, "--bits must be from 512 to 8192, not 256"),
    (["demo", "extra"], 2, "demo: unexpected argument 'extra'"),
    (["speed", "--bits", "1024,,2048"], 2, "empty argument for --bits: each size"),
    (["speed", "--bits", "1024,"], 2, "comma-separated list"),
    (["speed", "--bits", "100"], 2, "--bits: each size must be from 512 to 8192, not 100"),
    # rsa: arguments ("@N" stands for the modulus of k.pem in hex)
    (["rsa"], 2, "rsa: a command is required: keygen, pub, sign, verify"),
    (["rsa", "frob"], 2, "frob"),
    (["rsa", "keygen"], 2, "rsa keygen: --bits N is required"),
    (["rsa", "keygen", "--bits", "511"], 2, "--bits must be from 512 to 8192, not 511"),
    (["rsa", "keygen", "--bits", "8193"], 2, "--bits must be from 512 to 8192"),
    (["rsa", "keygen", "--bits", "1k"], 2, "--bits must be from 512 to 8192"),
    (["rsa", "keygen", "--bits", "512", "--out", "nodir/k.pem"], 1,
     "nodir/k.pem: cannot create a file in nodir: No such file or directory"),
    (["rsa", "keygen", "--bits", "512", "--out", ""], 2, "empty argument for --out"),
    (["rsa", "pub", "k.pem", "--format", "der"], 2, "--format must be pkcs1 or x509, not 'der'"),
    (["rsa", "keygen", "--bits", "512", "--format", "x509"], 2, "--format must be pkcs1 or pkcs8, not 'x509'"),
    (["rsa", "keygen", "--bits", "512", "--exponent", "65536"], 2, "--exponent must be an odd number from 3 to 2^256 - 1"),
    (["rsa", "keygen", "--bits", "512", "--exponent", "1"], 2, "--exponent must be an odd number from 3 to 2^256 - 1"),
    (["rsa", "keygen", "--bits", "512", "--exponent", "-3"], 2, "--exponent must be an odd number from 3 to 2^256 - 1"),
    (["rsa", "keygen", "--bits", "512", "--exponent", hex(2 ** 256 + 1)], 2, "--exponent must be an odd number"),
    (["rsa", "keygen", "--bits", "512", "--exponent", "e"], 2, "--exponent is not a number: 'e'"),
    (["rsa", "show", "cert.pem"], 1, "a certificate: 'openssl x509 -in cert.pem -pubkey -noout > pub.pem'"),
    (["rsa", "verify", "cert.pem", "--in", "notpem.txt", "00"], 1, "a certificate: 'openssl x509 -in cert.pem"),
    (["dsa", "verify", "cert.der", "00", "3000"], 1, "found 'CERTIFICATE'; a certificate: 'openssl x509 -in cert.der"),
    (["rsa", "show", "id_rsa.pub"], 1, "an OpenSSH public key: 'ssh-keygen -e -m PKCS8 -f id_rsa.pub > pub.pem'"),
    (["dsa", "verify", "id_rsa.pub", "00", "3000"], 1, "an OpenSSH public key: 'ssh-keygen -e -m PKCS8"),
    (["rsa", "show", "rfc4716.pub"], 1, "an OpenSSH public key"),
    (["rsa", "check", "id_rsa"], 1, "an OpenSSH private key: 'ssh-keygen -p -m PEM -f COPY'"),
    (["rsa", "show", "notpem.txt"], 1, "notpem.txt: not a PEM file"),
    (["rsa", "show", "dk.pem"], 1, "found 'DSA PRIVATE KEY'"),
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
    (["rsa", "sign", "--raw", "dsa-pkcs8.pem", "12"], 1, "not an RSA private key but a DSA key (1.2.840.10040.4.1)"),
    (["dsa", "sign", "rsa-pkcs8.pem", "00"], 1, "not a DSA private key but an RSA key (1.2.840.113549.1.1.1)"),
    (["rsa", "check", "ec.pem"], 1, "ec.pem: not an RSA private key but an EC key (1.2.840.10045.2.1)"),
    (["rsa", "check", "ed25519.pem"], 1, "not an RSA private key but an Ed25519 key"),
    (["dsa", "verify", "ed25519-pub.pem", "00", "3000"], 1, "not a DSA public key but an Ed25519 key"),
    (["dsa", "verify", "spki.pem", "00", "3000"], 1, "not a DSA public key but an RSA key"),
    (["rsa", "check", "multi-prime.pem"], 1, "multi-prime RSA keys (3 primes) are not supported"),
    (["rsa", "check", "multi-prime-pkcs8.pem"], 1, "multi-prime RSA keys (3 primes) are not supported"),
    (["rsa", "check", "encrypted-traditional.pem"], 1,
     "encrypted keys are not supported ('openssl rsa -in encrypted-traditional.pem -out plain.pem' decrypts it)"),
    (["dsa", "sign", "dsa-encrypted.pem", "00"], 1, "'openssl dsa -in dsa-encrypted.pem -out plain.pem' decrypts it"),
    (["rsa", "check", "encrypted-pkcs8.der"], 1, "encrypted keys are not supported ('openssl pkey -in"),
    (["rsa", "check", "garbage.der"], 1, "garbage.der: not a PEM file, nor a DER key structure numora knows"),
    (["rsa", "check", "dk.der"], 1, "dk.der: expected a key 'RSA PRIVATE KEY' or 'PRIVATE KEY', found 'DSA PRIVATE KEY'"),
    (["rsa", "check", "composite.pem"], 1, "composite.pem: bad key: p is not prime"),
    (["rsa", "check", "encrypted-pkcs8.pem"], 1, "encrypted keys are not supported"),
    (["rsa", "check", "pkcs8-v1.pem"], 1, "PKCS#8 version other than 0 is not supported"),
    (["dsa", "sign", "dsa-pkcs8-bad-x.pem", "00"], 1, "inconsistent DSA key: x is not in [1, q - 1]"),
    (["rsa", "sign", "--raw", "pub.pem", "12"], 1, "found 'RSA PUBLIC KEY'"),
    (["rsa", "check", "truncated-pem.pem"], 1, "truncated PEM block"),
    (["rsa", "check", "truncated-der.pem"], 1, "truncated DER"),
    (["rsa", "check", "trailing.pem"], 1, "2 bytes after the DER structure"),
    (["rsa", "check", "overrun-outer.pem"], 1, "the length runs past the data by 5 bytes"),
    (["rsa", "check", "overrun-inner.pem"], 1, "malformed DER RSAPrivateKey"),
    (["rsa", "check", "ber-long-length.pem"], 1, "not DER (a length in long form where the short form fits)"),
    (["rsa", "pub", "ber-outer-length.pem"], 1, "not DER (a length with a leading zero byte)"),
    (["rsa", "sign", "--raw", "ber-zero-int.pem", "12"], 1,
     "not DER (publicExponent has a superfluous leading zero byte)"),
    (["rsa", "check", "pkcs8-inner-trailing.pem"], 1, "2 bytes after the DER structure"),
    (["dsa", "sign", "dsa-ber-version.pem", "00"], 1, "not DER (version has a superfluous leading zero byte)"),
    (["rsa", "check", "badb64.pem"], 1, "not valid base64"),
    (["rsa", "check", "empty.pem"], 1, "empty PEM block"),
    (["rsa", "check", "encrypted.pem"], 1, "encrypted keys are not supported ('openssl rsa -in encrypted.pem"),
    (["rsa", "check", "headers.pem"], 1, "headers.pem: PEM headers are not supported"),
    (["rsa", "check", "version1.pem"], 1, "RSA key version 1 is not supported"),
    (["rsa", "check", "negative.pem"], 1, "publicExponent is negative"),
    (["rsa", "check", "short-seq.pem"], 1, "malformed DER RSAPrivateKey"),
    (["rsa", "check", "garbage.pem"], 1, "not a DER SEQUENCE"),
    (["rsa", "check", "small.pem"], 1, "numora takes 512 to 16384 bits"),
    (["rsa", "check", "huge-d.pem"], 1, "privateExponent has 16385 bits; numora reads numbers of at most 16384 bits"),
    (["rsa", "sign", "--raw", "pq-not-n.pem", "12"], 1, "inconsistent RSA key: p*q is not n"),
    (["rsa", "pub", "pq-not-n.pem"], 1, "inconsistent RSA key: p*q is not n"),
    (["rsa", "sign", "--raw", "no-inverse.pem", "12"], 1, "e has no inverse mod lcm(p - 1, q - 1)"),
    (["rsa", "sign", "--raw", "composite.pem", "12"], 1, "the key is unusable: p is not prime"),
    (["rsa", "verify", "--raw", "even-pub.pem", "12", "34"], 1, "unusable RSA key: the modulus n is even"),
    (["rsa", "sign", "--raw", "dk.pem", "12"], 1, "found 'DSA PRIVATE KEY'"),
    (["rsa", "verify", "--raw", "dsa-spki.pem", "12", "34"], 1, "not an RSA public key: a DSA key (1.2.840.10040.4.1)"),
    (["rsa", "verify", "--raw", "spki-trailing.pem", "12", "34"], 1, "1 bytes after the DER structure"),
    # dsa
    (["dsa"], 2, "dsa: a command is required: keygen, pub, check, sign, verify"),
    (["dsa", "keygen"], 2, "dsa keygen: --bits N or --params FILE is required"),
    (["dsa", "keygen", "--bits", "1536"], 2, "--bits must be 1024, 2048 or 3072, not '1536'"),
    (["dsa", "keygen", "--bits", ""], 2, "--bits N or --params FILE is required"),
    (["dsa", "keygen", "--bits", "1024", "--qbits", "224"], 2, "--qbits 224 does not go with --bits 1024"),
    (["dsa", "keygen", "--bits", "1024", "--format", "pkcs1"], 2, "--format must be traditional or pkcs8, not 'pkcs1'"),
    (["dsa", "keygen", "--bits", "3072", "--qbits", "224"], 2, "--qbits 224 does not go with --bits 3072"),
    (["dsa", "keygen", "--bits", "2048", "--qbits", "512"], 2, "--qbits must be 160, 224 or 256, not '512'"),
    (["dsa", "keygen", "--params", "dk.pem", "--bits", "1024"], 2, "--params gives the sizes; not with --bits"),
    (["dsa", "keygen", "--params", "k.pem"], 1, "found 'RSA PRIVATE KEY'"),
    (["dsa", "keygen", "--params", "dsa-params-composite-q.pem"], 1,
     "dsa-params-composite-q.pem: unusable DSA parameters: q is not prime"),
    (["dsa", "keygen", "--params", "dsa-composite-p.pem"], 1, "unusable DSA parameters: p is not prime"),
    (["dsa", "keygen", "--params", "missing.pem"], 1, "missing.pem: No such file or directory"),
    (["dsa", "sign", "dk.pem"], 2, "the digest is required: --in FILE, --digest HEX or DIGEST_HEX"),
    (["dsa", "sign", "dk.pem", "abc"], 2, "DIGEST_HEX must have an even number of hex digits"),
    (["dsa", "sign", "dk.pem", "zz"], 2, "DIGEST_HEX is not hexadecimal"),
    (["dsa", "sign", "dk.pem", ""], 2, "empty argument for DIGEST_HEX"),
    (["dsa", "sign", "dk.pem", "00" * 1025], 2, "DIGEST_HEX is longer than 1024 bytes"),
    (["dsa", "sign", "dk.pem", "--digest", "zz"], 2, "--digest is not hexadecimal"),
    (["dsa", "sign", "dk.pem", "--digest", "00", "00"], 2, "give the digest one way"),
    (["dsa", "sign", "dk.pem", "--in", "notpem.txt", "--digest", "00"], 2, "give the digest one way"),
    (["dsa", "sign", "dk.pem", "--in", "notpem.txt", "--hash", "md5"], 2, "--hash must be sha1, sha224, sha256, sha384 or sha512, not 'md5'"),
    (["dsa", "sign", "dk.pem", "--in", "missing.bin"], 1, "missing.bin: No such file or directory"),
    (["dsa", "sign", "dk.pem", "--in", ""], 2, "empty argument for --in"),
    (["dsa", "sign", "dk.pem", "00", "--out", ""], 2, "empty argument for --out"),
    (["dsa", "sign", "-", "--in", "-"], 2, "FILE: standard input ('-') is already used by another argument", b""),
    (["dsa", "verify", "dk.pem", "00"], 2, "1 hex argument(s) for 2"),
    (["dsa", "verify", "dk.pem", "--in", "notpem.txt", "00", "3000"], 2, "2 hex argument(s) for 1"),
    (["dsa", "verify", "dk.pem", "00", "--sigfile", "missing.der"], 1, "missing.der: No such file or directory"),
    (["dsa", "verify", "dk.pem", "00", "--sigfile", "notpem.txt"], 1, "notpem.txt: not a DER SEQUENCE"),
    (["dsa", "pub", "dsa-spki.pem"], 1, "expected a key 'DSA PRIVATE KEY' or 'PRIVATE KEY', found 'PUBLIC KEY'"),
    (["dsa", "check", "dsa-bad-y.pem"], 1, "dsa-bad-y.pem: bad key: y is not g^x mod p"),
    (["dsa", "check", "dsa-composite-p.pem"], 1, "dsa-composite-p.pem: bad key: p is not prime"),
    (["dsa", "check", "dsa-spki-bad-y.pem"], 1, "dsa-spki-bad-y.pem: bad key: y^q is not 1 mod p"),
    (["dsa", "sign", "k.pem", "00"], 1, "found 'RSA PRIVATE KEY'"),
    (["dsa", "sign", "missing.pem", "00"], 1, "missing.pem: No such file or directory"),
    (["dsa", "verify", "dk.pem", "00", "3000"], 1, "SIG_HEX: malformed DER DSASignature"),
    (["dsa", "verify", "dk.pem", "00", "300602010102"], 1, "SIG_HEX: truncated DER"),
    (["dsa", "verify", "dk.pem", "00", "3006020101020101ff"], 1, "SIG_HEX: not DER (data after the SEQUENCE)"),
    (["dsa", "verify", "dk.pem", "00", "3006020101020181"], 1, "SIG_HEX: s is negative"),
    (["dsa", "verify", "dk.pem", "00", "300702010102020001"], 1, "SIG_HEX: not DER (s has a superfluous leading zero byte)"),
    (["dsa", "verify", "dk.pem", "00", "30060201ff020101"], 1, "SIG_HEX: r is negative"),
    (["dsa", "verify", "dk.pem", "00", "xyz"], 2, "SIG_HEX is not hexadecimal"),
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
    # BER that is not DER: another encoding of the same key.
    def tlv(tag, body):
        return bytes([tag]) + der_length(len(body)) + body
    ints = b"".join(der_int(n) for n in numbers)
    e_bytes = numbers[2].to_bytes((numbers[2].bit_length() + 7) // 8, "big")
    write("ber-long-length.pem", pem("RSA PRIVATE KEY", tlv(0x30, b"\x02\x81\x01\x00" + ints[3:])))
    write("ber-outer-length.pem", pem("RSA PRIVATE KEY", b"\x30\x83" + len(ints).to_bytes(3, "big") + ints))
    write("ber-zero-int.pem", pem("RSA PRIVATE KEY", tlv(0x30, der_int(0) + der_int(numbers[1]) + tlv(
        0x02, b"\x00" + e_bytes) + b"".join(der_int(n) for n in numbers[3:]))))
    openssl("req", "-x509", "-new", "-key", "k.pem", "-subj", "/CN=numora", "-days", "1", "-out", "cert.pem")
    openssl("x509", "-in", "cert.pem", "-outform", "DER", "-out", "cert.der")
    write("id_rsa.pub", "ssh-rsa AAAAB3NzaC1yc2EAAAADAQABAAAAgQC7 user@host\n")
    write("rfc4716.pub", "---- BEGIN SSH2 PUBLIC KEY ----\nAAAAB3NzaC1yc2EAAAADAQABAAAAgQC7\n---- END SSH2 PUBLIC KEY ----\n")
    write("id_rsa", "-----BEGIN OPENSSH PRIVATE KEY-----\nb3BlbnNzaC1rZXktdjEAAAAA\n-----END OPENSSH PRIVATE KEY-----\n")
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
    composite = composite_for(rng, q, 512)
    for e in range(65537, 70000, 2):
        try:
            write("composite.pem", pem("RSA PRIVATE KEY", der_seq(*rsa_numbers(composite, q, e))))
            break
        except ValueError:
            pass
    write("even-pub.pem", pem("RSA PUBLIC KEY", der_seq(numbers[1] + 1, 65537)))
    write("headers.pem", text.replace("-----\n", "-----\nComment: a header\n\n", 1))
    write("garbage.der", b"\x30\x03\x02\x01")
    openssl("genpkey", "-algorithm", "EC", "-pkeyopt", "ec_paramgen_curve:P-256", "-out", "ec.pem")
    openssl("genpkey", "-algorithm", "ed25519", "-out", "ed25519.pem")
    openssl("pkey", "-in", "ed25519.pem", "-pubout", "-out", "ed25519-pub.pem")
    openssl("genrsa", "-primes", "3", "-traditional", "-out", "multi-prime.pem", "1024")
    openssl("genrsa", "-primes", "3", "-out", "multi-prime-pkcs8.pem", "1024")
    openssl("rsa", "-in", "k.pem", "-aes128", "-passout", "pass:x", "-traditional", "-out", "encrypted-traditional.pem")
    openssl("pkcs8", "-topk8", "-in", "k.pem", "-v2", "aes128", "-passout", "pass:x", "-outform", "DER",
            "-out", "encrypted-pkcs8.der")
    write("dk.pem", tool.ok("dsa", "keygen", "--bits", "1024"))
    dsa_der = pem_der(open("dk.pem").read())
    _, p, q, g, y, x = der_read_ints(dsa_der)

    openssl("pkey", "-in", "dk.pem", "-pubout", "-out", "dsa-spki.pem")
    openssl("dsa", "-in", "dk.pem", "-outform", "DER", "-out", "dk.der")
    openssl("dsa", "-in", "dk.pem", "-aes128", "-passout", "pass:x", "-out", "dsa-encrypted.pem")
    openssl("pkey", "-in", "dk.pem", "-out", "dsa-pkcs8.pem")
    openssl("pkey", "-in", "k.pem", "-out", "rsa-pkcs8.pem")
    openssl("pkey", "-in", "k.pem", "-aes128", "-passout", "pass:x", "-out", "encrypted-pkcs8.pem")
    p8 = pem_der(open("rsa-pkcs8.pem").read())
    # 30 len 02 01 00 ...: the version byte made 1 (the lengths stay).
    at = p8.index(b"\x02\x01\x00")
    write("pkcs8-v1.pem", pem("PRIVATE KEY", p8[:at + 2] + b"\x01" + p8[at + 3:]))
    # PKCS#8 for DSA: version, the algorithm with Dss-Parms, x in an octet string.
    algorithm = tlv(0x30, bytes.fromhex("06072a8648ce380401") + der_seq(p, q, g))
    write("dsa-pkcs8-bad-x.pem", pem("PRIVATE KEY", tlv(0x30, der_int(0) + algorithm + tlv(0x04, der_int(q)))))
    openssl("rsa", "-in", "k.pem", "-pubout", "-out", "spki.pem")
    spki = pem_der(open("spki.pem").read())
    write("spki-trailing.pem", pem("PUBLIC KEY", spki + b"\0"))
    # The RSAPrivateKey inside PKCS#8 followed by two bytes in its OCTET STRING.
    inner = p8.index(der)
    octet_at = inner - 1 - len(der_length(len(der)))
    header = 2 if p8[1] < 0x80 else 2 + (p8[1] & 0x7F)
    write("pkcs8-inner-trailing.pem", pem("PRIVATE KEY", tlv(0x30, p8[header:octet_at] + tlv(0x04, der + b"\0\0"))))

    def dsa_file(name, *numbers):
        write(name, pem("DSA PRIVATE KEY", der_seq(*numbers)))
    write("dsa-truncated.pem", pem("DSA PRIVATE KEY", dsa_der[:-3]))
    write("dsa-ber-version.pem", pem("DSA PRIVATE KEY", tlv(0x30, b"\x02\x02\x00\x00" + b"".join(
        der_int(n) for n in (p, q, g, y, x)))))
    dsa_file("dsa-version1.pem", 1, p, q, g, y, x)
    dsa_file("dsa-bad-g.pem", 0, p, q, g + 1, y, x)
    dsa_file("dsa-g-one.pem", 0, p, q, 1, y, x)
    dsa_file("dsa-bad-y.pem", 0, p, q, g, y + 1, x)
    dsa_file("dsa-bad-x.pem", 0, p, q, g, y, q)
    dsa_file("dsa-other-q.pem", 0, p, prime_with(rng, 160, lambda r: r != q), g, y, x)
    dsa_file("dsa-composite-q.pem", 0, p, q * 3, g, y, x)
    dsa_file("dsa-even-p.pem", 0, p + 1, q, g, y, x)
    write("dsa-params-composite-q.pem", pem("DSA PARAMETERS", der_seq(p, q * 3, g)))
    # p = r s for primes r, s = 1 mod q and g of order q modulo both: every
    # check but p's primality holds.
    from math import isqrt

    def prime_1_mod_q():
        # From sqrt(2) 2^511 up, so that two of them make 1024 bits.
        lo, hi = isqrt(1 << 1023) // (2 * q) + 1, ((1 << 512) - 1) // (2 * q)
        while True:
            c = rng.randrange(lo, hi) * 2 * q + 1
            if probable_prime(c):
                return c
    r, t = prime_1_mod_q(), prime_1_mod_q()
    pc = r * t
    assert r != t and pc.bit_length() == 1024
    g_r, g_t = pow(2, (r - 1) // q, r), pow(2, (t - 1) // q, t)
    gc = g_r + r * ((g_t - g_r) * pow(r, -1, t) % t)
    dsa_file("dsa-composite-p.pem", 0, pc, q, gc, pow(gc, x, pc), x)
    spki = pem_der(open("dsa-spki.pem").read())
    y_bytes = y.to_bytes((y.bit_length() + 7) // 8, "big")
    assert spki.endswith(y_bytes)
    write("dsa-spki-bad-y.pem", pem("PUBLIC KEY", spki[:-len(y_bytes)] + (y + 1).to_bytes(len(y_bytes), "big")))
    return {"@N": format(numbers[1], "x")}


def test_errors(tool, oracle):
    names = make_bad_files(tool)
    table = list(BAD_INPUTS)
    if os.geteuid() != 0:   # root reads any file
        shutil.copy("k.pem", "unreadable.pem")
        os.chmod("unreadable.pem", 0)
        table.append((["rsa", "check", "unreadable.pem"], 1, "unreadable.pem: Permission denied"))
    for args, status, message, *stdin in table:
        args = [names.get(a, a) for a in args]
        rc, out, err = tool.run(*args, stdin=stdin[0] if stdin else b"")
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


def composite_for(rng, q, bits):
    """A product of two primes that makes a modulus of exactly `bits` bits with q
    (two 128-bit primes alone may give a product one bit short)."""
    while True:
        c = prime_with(rng, 128, lambda x: True) * prime_with(rng, 128, lambda x: True)
        if (c * q).bit_length() == bits:
            return c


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
    if tool.ok("rsa", "pub", "--format", "x509", key).encode() != open("spki.pem", "rb").read():
        fail(f"numora rsa pub --format x509 {key} differs from openssl rsa -pubout")
    # DER files, told from PEM by their content.
    openssl("rsa", "-in", key, "-outform", "DER", "-out", "key.der")
    openssl("rsa", "-in", key, "-pubout", "-outform", "DER", "-out", "spki.der")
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
        for f in (key, "pub.pem", "spki.pem", "spki.der", "key.der"):
            if tool.ok("rsa", "verify", "--raw", f, digits, sig) != "ok\n":
                fail(f"numora rsa verify --raw {f} {digits} rejects its signature")
        wrong = format((int(sig, 16) ^ (1 << rng.randrange(n.bit_length() - 1))) % n, "x")
        rc, out, err = tool.run("rsa", "verify", "--raw", key, digits, wrong)
        if (rc, out, err) != BAD_SIGNATURE:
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
    # A key from standard input, PEM or DER.
    for form in ("PEM", "DER"):
        _, key_bytes, _ = openssl("rsa", "-in", "numora512.pem", "-outform", form)
        rc, out, err = tool.run("rsa", "pub", "-", stdin=key_bytes)
        if (rc, out, err) != (0, tool.ok("rsa", "pub", "numora512.pem"), ""):
            fail(f"numora rsa pub - with a {form} key on standard input: exit {rc}, {err!r}")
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
    # Public exponents from 3 to 2^256 - 1, and every private key form, each
    # read by OpenSSL, which writes the same bytes from it.
    import hashlib
    big_e = (1 << 255) + 0x9f   # odd, prime
    forms = {("pkcs1", False): ["rsa", "-traditional"], ("pkcs8", False): ["pkey"],
             ("pkcs1", True): ["rsa", "-traditional", "-outform", "DER"],
             ("pkcs8", True): ["pkcs8", "-topk8", "-nocrypt", "-outform", "DER"]}
    for i, (e, (form, der)) in enumerate(zip((3, 65537, big_e, (1 << 256) - 1), forms)):
        key = f"e{i}.{'der' if der else 'pem'}"
        tool.ok("rsa", "keygen", "--bits", "1024", "--exponent", hex(e) if i % 2 else str(e), "--format", form,
                *(["--der"] if der else []), "--out", key)
        rc, again, err = openssl(*forms[(form, der)], "-in", key)
        if rc != 0 or again != open(key, "rb").read():
            fail(f"rsa keygen --format {form} {'--der' if der else ''}: openssl writes it otherwise: {err[:200]!r}")
        if key_numbers(key)[2] != e:
            fail(f"rsa keygen --exponent {e}: the key's e is {key_numbers(key)[2]}")
        check_rsa_key(tool, rng, key, 1024)
    # rsa pub turns any key file into either public form, PEM or DER, as
    # openssl rsa writes them.
    key = "e1.pem"
    openssl("rsa", "-in", key, "-pubout", "-outform", "DER", "-out", "spki.der")
    openssl("rsa", "-in", key, "-RSAPublicKey_out", "-outform", "DER", "-out", "pub1.der")
    openssl("rsa", "-in", key, "-pubout", "-out", "spki.pem")
    for form, der in forms:
        if form == "pkcs8":
            form = "x509"
        _, want, _ = openssl("rsa", "-in", key, "-pubout" if form == "x509" else "-RSAPublicKey_out",
                             *(["-outform", "DER"] if der else []))
        for source in (key, "e3.der", "spki.der", "pub1.der", "spki.pem"):
            if source == "e3.der":
                source = "e1.der"
                openssl("rsa", "-in", key, "-outform", "DER", "-out", source)
            p = subprocess.run([tool.exe, "rsa", "pub", source, "--format", form, *(["--der"] if der else [])],
                               capture_output=True, env=tool.env)
            if (p.returncode, p.stdout, p.stderr) != (0, want, b""):
                fail(f"numora rsa pub {source} --format {form} {'--der' if der else ''}: exit {p.returncode}, "
                     f"{p.stderr!r}, not what openssl writes")
    # rsa show: the numbers OpenSSL reads, Modulus= as openssl prints it, and
    # the SHA-256 of the DER SubjectPublicKeyInfo.
    names = ["modulus", "publicExponent", "privateExponent", "prime1", "prime2", "exponent1", "exponent2",
             "coefficient"]
    fingerprint = hashlib.sha256(open("spki.der", "rb").read()).hexdigest()
    numbers = key_numbers(key)[1:]
    for source, kind, pubin in ((key, "private", []), ("spki.der", "public", ["-pubin"]), ("pub1.der", "public", None)):
        lines = tool.ok("rsa", "show", source).splitlines()
        count = len(names) if kind == "private" else 2
        want = [f"type {kind}", f"bits {numbers[0].bit_length()}"] + \
               [f"{n} {hex(v)}" for n, v in zip(names[:count], numbers[:count])] + [f"fingerprint {fingerprint}"]
        if lines != want:
            fail(f"numora rsa show {source}:\n" + "\n".join(lines))
        if pubin is not None:
            _, modulus, _ = openssl("rsa", *pubin, "-in", source, "-modulus", "-noout")
            if tool.ok("rsa", "show", source, "--modulus") != modulus.decode():
                fail(f"numora rsa show --modulus {source} differs from openssl rsa -modulus")

    # What rsa encrypt and rsa sign print, piped into rsa decrypt and rsa
    # verify: --in - and HEX '-' read hex as well as binary, and so do --in
    # FILE and --sigfile.
    key = "numora1024.pem"
    message = b"attack at dawn\n"
    write("msg.txt", message)
    ciphertext = tool.ok("rsa", "encrypt", key, "--in", "msg.txt").encode()
    write("c.hex", ciphertext)
    write("c.bin", bytes.fromhex(ciphertext.decode()))
    signature = tool.ok("rsa", "sign", key, "--in", "msg.txt").encode()
    write("s.hex", signature)
    for args, stdin, want in ((["rsa", "decrypt", key, "--in", "-"], ciphertext, message.decode()),
                              (["rsa", "decrypt", key, "-"], ciphertext, message.decode()),
                              (["rsa", "decrypt", key, "-"], open("c.bin", "rb").read(), message.decode()),
                              (["rsa", "decrypt", key, "--in", "c.hex"], b"", message.decode()),
                              (["rsa", "decrypt", key, "--in", "c.bin"], b"", message.decode()),
                              (["rsa", "verify", key, "--in", "msg.txt", "--sigfile", "-"], signature, "ok\n"),
                              (["rsa", "verify", key, "--in", "msg.txt", "--sigfile", "s.hex"], b"", "ok\n")):
        rc, out, err = tool.run(*args, stdin=stdin)
        if (rc, out, err) != (0, want, ""):
            fail(f"numora {' '.join(args)} with {stdin[:20]!r}: exit {rc}, {out!r}, {err!r}")
    rc, out, err = tool.run("rsa", "decrypt", key, "--in", "-", stdin=ciphertext[:-3] + b"\n")
    if rc != 1 or out or "the ciphertext has 255 bytes; those of a 1024-bit key have 128" not in err:
        fail(f"rsa decrypt of a hex line one digit short: exit {rc}, {out!r}, {err!r}")

    # Text around the PEM block is ignored; lines may end in CR LF or CR alone.
    text = open("numora512.pem").read()
    write("wrapped.pem", "Private key of someone\n\n" + text + "trailing words\n")
    check_rsa_key(tool, rng, "wrapped.pem", 512)
    for name, ending in (("crlf.pem", "\r\n"), ("cr.pem", "\r")):
        write(name, text.replace("\n", ending).encode())
        if tool.ok("rsa", "check", name) != "ok\n" or tool.ok("rsa", "pub", name) != tool.ok("rsa", "pub", "numora512.pem"):
            fail(f"numora does not read a key file whose lines end in {ending!r}")

    # rsa check names the check that fails. The numbers below are all
    # consistent but for the one named.
    p = prime_with(rng, 256, lambda p: (p - 1) % 3 != 0)
    q = prime_with(rng, 256, lambda q: (q - 1) % 3 != 0 and q != p)
    good = rsa_numbers(p, q, 65537)
    composite_p = composite_for(rng, q, 512)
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
        want = (0, "ok\n", "") if verdict == "ok" else (1, "", f"numora: {key}: {verdict}\n")
        if (rc, out, err) != want:
            fail(f"numora rsa check {name}: exit {rc}, {out!r} {err!r}, expected {want}")

    # One key, one encoding: BER forms of a valid key file are refused by
    # name, in PKCS#1 and inside PKCS#8 (the same numbers as "good").
    body = b"".join(der_int(n) for n in good)
    long_version = b"\x02\x81\x01\x00" + body[3:]
    ber_keys = [
        ("outer length with a zero byte", "RSA PRIVATE KEY", b"\x30\x83\x00" + len(body).to_bytes(2, "big") + body,
         "a length with a leading zero byte"),
        ("INTEGER length in long form", "RSA PRIVATE KEY", b"\x30" + der_length(len(long_version)) + long_version,
         "a length in long form where the short form fits"),
    ]
    wrapped = der_seq(0)[2:] + b"\x30\x0d\x06\x09\x2a\x86\x48\x86\xf7\x0d\x01\x01\x01\x05\x00"
    inner_ber = b"\x30\x83\x00" + len(body).to_bytes(2, "big") + body
    octets = b"\x04" + der_length(len(inner_ber)) + inner_ber
    ber_keys.append(("PKCS#8 key with a zero length byte", "PRIVATE KEY",
                     b"\x30" + der_length(len(wrapped) + len(octets)) + wrapped + octets,
                     "a length with a leading zero byte"))
    zero_int = b"\x30" + der_length(len(body) + 1) + b"\x02\x02\x00\x00" + body[3:]
    ber_keys.append(("version with a superfluous zero", "RSA PRIVATE KEY", zero_int,
                     "version has a superfluous leading zero byte"))
    for name, label, der, piece in ber_keys:
        for form, data in (("pem", pem(label, der)), ("der", der)):
            key = write(f"ber-{len(name)}.{form}", data)
            rc, out, err = tool.run("rsa", "check", key)
            if rc != 1 or out or piece not in err or err.count("\n") != 1:
                fail(f"numora rsa check of a key with {name} ({form}): exit {rc}, {out!r} {err!r}")


# ---------------------------------------------------------------- dsa

BAD_SIGNATURE = (1, "", "numora: bad signature\n")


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
            if (rc, out, err) != BAD_SIGNATURE:
                fail(f"numora dsa verify of a wrong signature: exit {rc}, {out!r} {err!r}")
        write("digest.bin", bytes(other))
        rc, _, _ = openssl("pkeyutl", "-verify", "-inkey", key, "-in", "digest.bin", "-sigfile", "sig.der")
        if rc == 0:
            fail("openssl accepts numora's signature for another digest")
    # Signatures out of range are refused, not errors.
    q = key_numbers(key)[2]
    for r, s in ((0, 1), (1, 0), (q, 1), (1, q)):
        rc, out, err = tool.run("dsa", "verify", key, "00" * 20, der_seq(r, s).hex())
        if (rc, out, err) != BAD_SIGNATURE:
            fail(f"numora dsa verify of r={r}, s={s}: exit {rc}, {out!r} {err!r}")
    # Public keys both ways: numora's is OpenSSL's byte for byte, and each side
    # verifies the other's signatures over a message with every hash, from a
    # PEM or a DER public key.
    openssl("pkey", "-in", key, "-pubout", "-out", "opub.pem")
    openssl("pkey", "-in", key, "-pubout", "-outform", "DER", "-out", "opub.der")
    tool.ok("dsa", "pub", key, "--out", "npub.pem", "--force")
    if open("npub.pem", "rb").read() != open("opub.pem", "rb").read():
        fail(f"numora dsa pub {key} differs from openssl pkey -pubout")
    for f in (key, "npub.pem", "opub.der"):
        if tool.ok("dsa", "check", f) != "ok\n":
            fail(f"numora dsa check {f} does not say ok")
    write("msg.bin", bytes(rng.getrandbits(8) for _ in range(rng.randrange(0, 3000))))
    hashes = ("sha1", "sha224", "sha256", "sha384", "sha512")
    for i, h in enumerate(hashes):
        tool.ok("dsa", "sign", key, "--in", "msg.bin", "--hash", h, "--out", "nsig.der", "--force")
        rc, out, err = openssl("dgst", "-" + h, "-verify", "opub.pem", "-signature", "nsig.der", "msg.bin")
        if rc != 0:
            fail(f"openssl dgst -{h} -verify rejects numora's signature ({key}): {out!r} {err!r}")
        openssl("dgst", "-" + h, "-sign", key, "-out", "osig.der", "msg.bin")
        for pub in ("npub.pem", "opub.der"):
            if tool.ok("dsa", "verify", pub, "--in", "msg.bin", "--hash", h, "--sigfile", "osig.der") != "ok\n":
                fail(f"numora dsa verify {pub} --hash {h} rejects OpenSSL's signature ({key})")
        other = hashes[(i + 1) % len(hashes)]
        rc, out, err = tool.run("dsa", "verify", "npub.pem", "--in", "msg.bin", "--hash", other, "--sigfile", "osig.der")
        if (rc, out, err) != BAD_SIGNATURE:
            fail(f"numora dsa verify --hash {other} of a {h} signature: exit {rc}, {out!r} {err!r}")
    # Two signatures of one digest differ: k is fresh each time.
    if len({tool.ok("dsa", "sign", key, "00" * 20) for _ in range(3)}) != 3:
        fail(f"numora dsa sign {key} repeats its signatures")


def dsa_encodings(tool, key):
    """A valid signature, and BER forms of it that DER forbids: each is
    refused with exit 1, nothing on standard output and one line naming the
    fault, and OpenSSL refuses it too."""
    digest = bytes(range(20))
    write("digest.bin", digest)
    sig = bytes.fromhex(tool.ok("dsa", "sign", key, digest.hex()).strip())
    r, s = der_read_ints(sig)

    def content(n):
        return der_int(n)[2:]

    def seq(body, length=None):
        return b"\x30" + (der_length(len(body)) if length is None else length) + body

    rc_, sc = content(r), content(s)
    ri, si = b"\x02" + der_length(len(rc_)) + rc_, b"\x02" + der_length(len(sc)) + sc
    rows = [
        ("valid DER", sig, None),
        ("SEQUENCE length in long form", seq(ri + si, b"\x81" + bytes([len(ri + si)])), "long form"),
        ("SEQUENCE length with a zero byte", seq(ri + si, b"\x82\x00" + bytes([len(ri + si)])), "leading zero byte"),
        ("r length with a zero byte", seq(b"\x02\x82\x00" + bytes([len(rc_)]) + rc_ + si), "leading zero byte"),
        ("s length with a zero byte", seq(ri + b"\x02\x82\x00" + bytes([len(sc)]) + sc), "leading zero byte"),
        ("r length in long form", seq(b"\x02\x81" + bytes([len(rc_)]) + rc_ + si), "long form"),
        ("r with a superfluous zero", seq(b"\x02" + bytes([len(rc_) + 1]) + b"\x00" + rc_ + si),
         "r has a superfluous leading zero byte"),
        ("negative r", seq(b"\x02" + bytes([len(rc_) + 1]) + b"\xff" + rc_ + si), "r is negative"),
        ("a byte after the SEQUENCE", sig + b"\x00", "data after the SEQUENCE"),
        ("indefinite length", b"\x30\x80" + ri + si + b"\x00\x00", "indefinite length"),
    ]
    for name, der, piece in rows:
        write("enc.der", der)
        rc, out, err = tool.run("dsa", "verify", key, digest.hex(), der.hex())
        rc2, out2, err2 = tool.run("dsa", "verify", key, "--digest", digest.hex(), "--sigfile", "enc.der")
        if piece is None:
            if (rc, out, rc2, out2) != (0, "ok\n", 0, "ok\n"):
                fail(f"numora dsa verify of the {name} signature: exit {rc}, {out!r} {err!r}")
        else:
            for code, o, e in ((rc, out, err), (rc2, out2, err2)):
                if code != 1 or o or piece not in e or e.count("\n") != 1:
                    fail(f"numora dsa verify of a signature with {name}: exit {code}, {o!r} {e!r}")
        orc, _, _ = openssl("pkeyutl", "-verify", "-inkey", key, "-in", "digest.bin", "-sigfile", "enc.der")
        if (orc == 0) != (piece is None):
            fail(f"openssl and the table disagree on the signature with {name} (openssl exit {orc})")


def test_dsa(tool, oracle):
    rng = random.Random(int(os.environ.get("NUMORA_TOOL_SEED", "11")))
    for i, (bits, qbits, given) in enumerate(((1024, 160, False), (1024, 160, False), (2048, 224, False),
                                              (2048, 256, True))):
        key = f"numora{bits}-{i}.pem"
        tool.ok("dsa", "keygen", "--bits", str(bits), *(["--qbits", str(qbits)] if given else []), "--out", key)
        if os.stat(key).st_mode & 0o077:
            fail(f"{key} is readable by others")
        check_dsa_key(tool, rng, key, qbits)
    dsa_encodings(tool, "numora1024-0.pem")
    # Each private key form, read by OpenSSL, which writes the same bytes
    # from it, and the public key in DER.
    forms = {("traditional", False): ["dsa"], ("pkcs8", False): ["pkey"],
             ("traditional", True): ["dsa", "-outform", "DER"],
             ("pkcs8", True): ["pkcs8", "-topk8", "-nocrypt", "-outform", "DER"]}
    for (form, der), command in forms.items():
        key = f"{form}.{'der' if der else 'pem'}"
        tool.ok("dsa", "keygen", "--bits", "1024", "--format", form, *(["--der"] if der else []), "--out", key)
        rc, again, err = openssl(*command, "-in", key)
        if rc != 0 or again != open(key, "rb").read():
            fail(f"dsa keygen --format {form} {'--der' if der else ''}: openssl writes it otherwise: {err[:200]!r}")
        check_dsa_key(tool, rng, key, 160)
    p = subprocess.run([tool.exe, "dsa", "pub", "pkcs8.der", "--der"], capture_output=True, env=tool.env)
    if p.stdout != openssl("pkey", "-in", "pkcs8.der", "-pubout", "-outform", "DER")[1]:
        fail(f"numora dsa pub --der differs from openssl pkey -pubout -outform DER: {p.stderr!r}")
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
        # Keys of OpenSSL's parameters, PEM or DER, and of another key's.
        params = der_read_ints(pem_der(open("params.pem").read()))
        openssl("dsaparam", "-in", "params.pem", "-outform", "DER", "-out", "params.der")
        for source in ("params.pem", "params.der", "openssl.pem"):
            key = f"of-{source}.pem"
            tool.ok("dsa", "keygen", "--params", source, "--out", key)
            if key_numbers(key)[1:4] != params:
                fail(f"dsa keygen --params {source}: other parameters")
            check_dsa_key(tool, rng, key, 256)
    # A digest in hex is signed as it is, of any length, with --hash or
    # without: each signature verifies under the other forms.
    key = "numora1024-0.pem"
    forms = ([], ["--hash", "sha256"], ["--hash", "sha512"])
    for digest in ("abcd", "ab" * 32):
        for given in forms:
            sig = tool.ok("dsa", "sign", key, "--digest", digest, *given).strip()
            for other in forms:
                if tool.ok("dsa", "verify", key, "--digest", digest, *other, sig) != "ok\n":
                    fail(f"dsa verify --digest {digest} {other} of a signature made with {given}")


# ---------------------------------------------------------------- demo, speed

def test_demo(tool, oracle):
    import hashlib
    # Help and version on standard output, exit 0.
    for args, pieces in ((["--help"], ["demo", "rsa", "dsa", "powmod", "prime", "gcd", "random", "speed"]),
                         (["rsa", "--help"], ["keygen", "pub", "sign", "verify", "check"]),
                         (["rsa", "sign", "--help"], ["--raw", "FILE", "HEX"]),
                         (["dsa", "keygen", "--help"], ["--bits", "--out"]),
                         (["powmod", "--help"], ["--hex", "--dec", "16384"]),
                         (["help", "rsa", "keygen"], ["Usage: numora rsa keygen", "--bits N", "--out FILE", "--force"]),
                         (["help"], ["demo", "rsa", "dsa", "help", "Exit status"]),
                         (["prime", "--help"], ["8192", "neither", "--quiet"]),
                         (["random", "--help"], ["16384"]),
                         (["dsa", "--help"], ["keygen", "pub", "check", "sign", "verify"]),
                         (["--version"], ["numora 1."])):
        out = tool.ok(*args)
        for piece in pieces:
            if piece not in out:
                fail(f"numora {' '.join(args)} does not mention {piece!r}")
    # Usage on standard error with no arguments at all.
    rc, out, err = tool.run()
    if rc != 2 or out or "Usage: numora" not in err or "rsa" not in err:
        fail(f"numora without arguments: exit {rc}, stdout {out[:40]!r}, stderr {err[:80]!r}")
    # Search progress goes to standard error only when it is a terminal, only
    # for long work, and not with --quiet.
    import pty
    import re

    def on_terminal(args):
        """Runs numora with a terminal on standard error: exit, stdout, what the terminal got."""
        leader, follower = pty.openpty()
        p = subprocess.run([tool.exe, *args], stdout=subprocess.PIPE, stderr=follower, env=tool.env, timeout=60)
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
        return p.returncode, p.stdout.decode(), progress.decode(errors="replace")

    for args, shown in ((["rsa", "keygen", "--bits", "4096"], True), (["rsa", "keygen", "--bits", "4096", "--quiet"], False),
                        (["rsa", "keygen", "--bits", "1024"], False)):
        rc, out, progress = on_terminal(args)
        if rc != 0 or ("searching for" in progress) != shown or "searching" in out:
            fail(f"numora {' '.join(args)} with a terminal on stderr: exit {rc}, stderr {progress[:200]!r}")
    # prime --next counts its candidates as it goes, and its search finds the
    # prime found without a terminal: here 2^3071 + 7755, 1900 odd numbers
    # above the start (the prime before it is 2^3071 + 2291).
    prime = 2 ** 3071 + 7755
    start = prime - 3800
    rc, out, progress = on_terminal(["prime", "--next", str(start)])
    counts = {int(c) for c in re.findall(r"(\d+) odd candidates so far", progress)}
    if rc != 0 or len(counts) < 2 or max(counts) < 1800:
        fail(f"numora prime --next from 3072 bits on a terminal: exit {rc}, progress counts {sorted(counts)[:5]}..."
             f"{sorted(counts)[-2:]}")
    if out != f"{prime}\n" or tool.ok("prime", "--next", str(start)) != out:
        fail(f"numora prime --next {start}: {out!r} on a terminal, another prime without")
    rc, out, progress = on_terminal(["prime", "--next", str(-start)])
    if (rc, out) != (0, "2\n"):
        fail(f"numora prime --next -{start} on a terminal: exit {rc}, {out!r}")
    # The manual page and the bash completion are installed with the tool.
    prefix = os.path.dirname(os.path.dirname(tool.exe))
    man = os.path.join(prefix, "share", "man", "man1", "numora.1")
    if not os.path.exists(man) or "sigfile" not in open(man).read():
        fail(f"{man}: missing, or without the options of dsa verify")
    completion = os.path.join(prefix, "share", "bash-completion", "completions", "numora")
    library = "/usr/share/bash-completion/bash_completion"
    if not os.path.exists(completion):
        fail(f"{completion} is not installed")
    elif os.path.exists(library):
        script = (f"source {library}; source {completion}; COMP_WORDS=(numora rsa k); COMP_CWORD=2; "
                  "COMP_LINE='numora rsa k'; COMP_POINT=12; _numora; echo ${COMPREPLY[@]}")
        p = subprocess.run(["bash", "-c", script], capture_output=True, text=True, timeout=60)
        if p.stdout.split() != ["keygen"]:
            fail(f"bash completion of 'numora rsa k': {p.stdout!r} {p.stderr[:200]!r}")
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
    # speed: every row at each size (DSA at L = 1024, 2048, 3072 only), three
    # implementations in each, operations per second that match the times.
    out = tool.ok("speed", "--bits", "512,1024")
    names = ["modexp", "RSA private (CRT)", "RSA public (e = 65537)"]
    want = [(name, 512) for name in names] + [(name, 1024) for name in names + ["DSA sign", "DSA verify"]]
    rows = []
    for line in out.splitlines():
        m = re.match(r"(\S.*?) +(\d+) +\d+\.\d+ ", line)
        if not m:
            continue
        rows.append((m.group(1), int(m.group(2))))
        cells = re.findall(r"(\d+\.\d+) +(\d+)/s", line)
        if len(cells) != 3 or any(abs(float(t) * int(rate) / 1000 - 1) > 0.02 for t, rate in cells):
            fail(f"numora speed: row {line!r}: not three times with their operations per second")
    if rows != want:
        fail(f"numora speed --bits 512,1024: rows {rows}\n{out}")



# ---------------------------------------------------------------- writes

def drop_to_nobody():
    """For a child of root: the permissions of an ordinary user."""
    if os.geteuid() == 0:
        os.setgid(65534)
        os.setuid(65534)


def limit_file_size():
    import resource
    resource.setrlimit(resource.RLIMIT_FSIZE, (512, 512))   # below any key of 1024 bits


def test_writes(tool, oracle):
    """A write that fails leaves the old file byte for byte, and no temporary
    file beside it; one that succeeds replaces the file whole."""
    old = tool.ok("rsa", "keygen", "--bits", "512").encode()
    os.makedirs("ro")
    # Each case: its name, the command, the file it writes (made from `old`
    # beforehand unless the setup says otherwise), the setup, the child's
    # preparation, and the exit status and message expected.
    def plain(path):
        write(path, old)

    def symlink(path):
        write("victim.pem", old)
        os.symlink("victim.pem", path)

    def read_only(path):
        write(path, old)
        os.chmod("ro", 0o555)

    keygen = ["rsa", "keygen", "--bits", "1024", "--force", "--out"]
    cases = [
        ("file-size limit", keygen, "old.pem", plain, limit_file_size, 1, "old.pem: File too large"),
        ("file-size limit, dsa", ["dsa", "keygen", "--bits", "1024", "--force", "--out"], "old.pem", plain,
         limit_file_size, 1, "old.pem: File too large"),
        ("read-only directory", keygen, "ro/old.pem", read_only, drop_to_nobody, 1,
         "ro/old.pem: cannot create a file in ro: Permission denied"),
        ("symbolic link", keygen, "link.pem", symlink, None, 1,
         "link.pem is a symbolic link; numora never writes a private key through one"),
        ("existing file", ["rsa", "keygen", "--bits", "512", "--out"], "old.pem", plain, None, 1,
         "old.pem exists; give --force to replace it"),
        ("existing file, public key", ["rsa", "pub", "k.pem", "--out"], "old.pem", plain, None, 1,
         "old.pem exists; give --force to replace it"),
        ("existing file, signature", ["dsa", "sign", "dk.pem", "00", "--out"], "old.pem", plain, None, 1,
         "old.pem exists; give --force to replace it"),
        ("existing file, refused before the work", ["rsa", "pub", "missing.pem", "--out"], "old.pem", plain, None, 1,
         "old.pem exists; give --force to replace it"),
        ("symbolic link, refused before the work", ["rsa", "decrypt", "missing.pem", "00", "--force", "--out"],
         "link.pem", symlink, None, 1, "link.pem is a symbolic link; numora never writes a private key through one"),
        ("existing file through /dev/fd", ["rsa", "pub", "k.pem", "--out"], "/proc/self/cwd/old.pem", plain, None, 1,
         "old.pem exists; give --force to replace it"),
    ]
    write("k.pem", old)
    write("dk.pem", tool.ok("dsa", "keygen", "--bits", "1024"))
    for name, cmd, path, setup, prepare, status, message in cases:
        for f in (path, "victim.pem"):
            if os.path.lexists(f):
                os.unlink(f)
        os.chmod("ro", 0o755)
        setup(path)
        before = sorted(os.listdir(".")) + sorted(os.listdir("ro"))
        rc, out, err = tool.run(*cmd, path, preexec_fn=prepare)
        os.chmod("ro", 0o755)
        if (rc, out) != (status, "") or message not in err:
            fail(f"write failure '{name}': exit {rc}, stdout {out[:40]!r}, stderr {err!r}, expected {message!r}")
        target = "victim.pem" if setup is symlink else path
        if open(target, "rb").read() != old:
            fail(f"write failure '{name}': the old file changed")
        after = sorted(os.listdir(".")) + sorted(os.listdir("ro"))
        if after != before:
            fail(f"write failure '{name}': files left behind: {set(after) - set(before)}")

    # With --force the file is replaced whole: a new private key, mode 0600
    # whatever the old mode was, and a hard link to the old file keeps it.
    write("old.pem", old)
    os.chmod("old.pem", 0o644)
    os.link("old.pem", "other-name.pem")
    tool.ok("rsa", "keygen", "--bits", "512", "--force", "--out", "old.pem")
    new = open("old.pem", "rb").read()
    if new == old or not new.startswith(b"-----BEGIN RSA PRIVATE KEY-----") or os.stat("old.pem").st_mode & 0o077:
        fail("rsa keygen --force did not replace the file with a private key of mode 0600")
    if open("other-name.pem", "rb").read() != old:
        fail("rsa keygen --force wrote through a hard link")
    # '-' is standard output, for keys and for binary signatures.
    if not tool.ok("rsa", "keygen", "--bits", "512", "--out", "-").startswith("-----BEGIN RSA PRIVATE KEY-----"):
        fail("rsa keygen --out - does not write the key on standard output")
    p = subprocess.run([tool.exe, "dsa", "sign", "dk.pem", "00", "--out", "-"], capture_output=True, env=tool.env)
    if p.returncode != 0 or p.stdout[:1] != b"\x30":
        fail(f"dsa sign --out - does not write a DER signature: {p.stdout[:10]!r} {p.stderr!r}")

    # The syncs and renames, as a preloaded library sees them: the temporary
    # is synced before it is renamed onto the name (then the directory), with
    # RENAME_NOREPLACE unless --force; and without --force a file that appears
    # under the name after the check (the library makes one just before the
    # rename) is left alone and refused, the temporary removed.
    def traced(*args, plant=None):
        trace = os.path.abspath("writes.trace")
        if os.path.exists(trace):
            os.unlink(trace)
        env = dict(tool.env, LD_PRELOAD=tool.preload("trace_writes"), NUMORA_TRACE=trace)
        if plant:
            env["NUMORA_TRACE_PLANT"] = plant
        p = subprocess.run([tool.exe, *args], capture_output=True, env=env, timeout=60)
        events = [line.split() for line in open(trace)] if os.path.exists(trace) else []
        return p.returncode, p.stderr.decode(), events

    for name, force in (("synced.pem", False), ("old.pem", True)):
        cmd = ["rsa", "keygen", "--bits", "512", "--out", name] + (["--force"] if force else [])
        rc, err, events = traced(*cmd)
        moves = [i for i, e in enumerate(events)
                 if e[0] in ("rename", "renameat", "renameat2", "link", "linkat") and os.path.basename(e[2]) == name]
        if rc != 0 or len(moves) != 1:
            fail(f"numora {' '.join(cmd)}: exit {rc} {err!r}, renames onto the name: {events}")
            continue
        move = events[moves[0]]
        temporary = os.path.basename(move[1])
        if not any(e[0] in ("fsync", "fdatasync") and os.path.basename(e[1]) == temporary
                   for e in events[:moves[0]]):
            fail(f"numora {' '.join(cmd)}: {temporary} renamed onto {name} without a sync before: {events}")
        if not any(e[0] == "fsync" and e[1] == os.path.realpath(".") for e in events[moves[0] + 1:]):
            fail(f"numora {' '.join(cmd)}: the directory not synced after the rename: {events}")
        if not force and move[0] != "link" and (move[0] != "renameat2" or int(move[3]) & 1 == 0):
            fail(f"numora {' '.join(cmd)}: the temporary moved without RENAME_NOREPLACE: {move}")
    rc, err, events = traced("rsa", "keygen", "--bits", "512", "--out", "appears.pem", plant="appears.pem")
    if not any(e[0] == "planted" and os.path.basename(e[1]) == "appears.pem" for e in events):
        fail(f"the trace library made no file under the name before the rename: {events}")
    if rc != 1 or "appears.pem exists; give --force to replace it" not in err:
        fail(f"a file appearing after the check: exit {rc}, stderr {err!r}")
    if open("appears.pem").read() != "planted\n":
        fail("a file appearing after the check was replaced without --force")
    if any(f.startswith(".appears.pem.") for f in os.listdir(".")):
        fail("a file appearing after the check: the temporary was left behind")

    # What is not a regular file is written in place, private keys too: the
    # process's own descriptors (standard output even when it is a file, as
    # the shell opened it), bash's >(...), a FIFO, a socket, and a link to a
    # FIFO. Each case returns the exit status, what arrived and stderr.
    import socket
    import threading
    public = tool.ok("rsa", "pub", "k.pem").encode()
    pub_cmd = [tool.exe, "rsa", "pub", "k.pem", "--out"]

    def stdout_pipe():
        p = subprocess.run(pub_cmd + ["/dev/stdout"], capture_output=True, env=tool.env)
        return p.returncode, p.stdout, p.stderr

    def stdout_file():
        write("stdout.pem", "old contents\n")
        with open("stdout.pem", "wb") as f:
            p = subprocess.run(pub_cmd + ["/dev/stdout"], stdout=f, stderr=subprocess.PIPE, env=tool.env)
        return p.returncode, open("stdout.pem", "rb").read(), p.stderr

    def descriptor():
        r, w = os.pipe()
        p = subprocess.run(pub_cmd + [f"/dev/fd/{w}"], pass_fds=(w,), capture_output=True, env=tool.env)
        os.close(w)
        with os.fdopen(r, "rb") as f:
            return p.returncode, f.read(), p.stderr

    def process_substitution():
        p = subprocess.run(["bash", "-c", '"$@" >(cat > subst.pem); wait $!', "bash", *pub_cmd],
                           capture_output=True, env=tool.env)
        return p.returncode, open("subst.pem", "rb").read(), p.stderr

    def reader(serve):
        """Runs the command while a thread collects what `serve` returns."""
        got = []
        t = threading.Thread(target=lambda: got.append(serve()))
        t.start()
        return t, got

    def fifo(name, link=None, cmd=pub_cmd):
        os.mkfifo(name)
        if link:
            os.symlink(name, link)

        def serve():
            with open(name, "rb") as f:
                return f.read()
        t, got = reader(serve)
        p = subprocess.run(cmd + [link or name], capture_output=True, env=tool.env, timeout=60)
        t.join(10)
        return p.returncode, got[0] if got else b"", p.stderr

    def unix_socket():
        server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        server.bind("out.sock")
        server.listen(1)

        def serve():
            conn, _ = server.accept()
            data = b""
            while chunk := conn.recv(65536):
                data += chunk
            conn.close()
            return data
        t, got = reader(serve)
        p = subprocess.run(pub_cmd + ["out.sock"], capture_output=True, env=tool.env, timeout=60)
        t.join(10)
        server.close()
        return p.returncode, got[0] if got else b"", p.stderr

    keygen_cmd = [tool.exe, "rsa", "keygen", "--bits", "512", "--out"]
    for name, run, want in (("/dev/stdout, a pipe", stdout_pipe, public),
                            ("/dev/stdout, an existing file", stdout_file, public),
                            ("/dev/fd/N, a pipe", descriptor, public),
                            (">(...)", process_substitution, public),
                            ("a FIFO", lambda: fifo("out.fifo"), public),
                            ("a socket", unix_socket, public),
                            ("a private key through a link to a FIFO",
                             lambda: fifo("key.fifo", "key-link.pem", keygen_cmd), b"-----BEGIN RSA PRIVATE KEY-----")):
        rc, data, err = run()
        if rc != 0 or err or not data.startswith(want) or (want == public and data != want):
            fail(f"--out to {name}: exit {rc}, {data[:40]!r}, stderr {err!r}")
    if os.path.lexists("key-link.pem") and not os.path.islink("key-link.pem"):
        fail("--out through a link to a FIFO replaced the link")

    # Standard output on a full disk: every command reports it, exit 1.
    for cmd in (["random", "64"], ["powmod", "2", "3", "5"], ["rsa", "pub", "k.pem"], ["dsa", "pub", "dk.pem"],
                ["rsa", "keygen", "--bits", "512"], ["demo", "--bits", "512"], ["help"], ["--help"]):
        with open("/dev/full", "wb") as full:
            p = subprocess.run([tool.exe, *cmd], stdout=full, stderr=subprocess.PIPE, env=tool.env, timeout=60)
        err = p.stderr.decode()
        if p.returncode != 1 or "cannot write standard output: No space left on device" not in err:
            fail(f"numora {' '.join(cmd)} > /dev/full: exit {p.returncode}, stderr {err!r}")


# ---------------------------------------------------------------- blinding

def test_blinding(tool, oracle):
    """The exponents of a private-key operation, as the library receives them
    (a preloaded library records big_modexp_crt's and big_modexp's
    arguments), with a seeded random service in place of the stock one: RSA
    raises to d mod (p - 1) + j (p - 1) and d mod (q - 1) + j' (q - 1), never
    to d mod (p - 1) or d mod (q - 1) themselves, DSA raises g to k + j q,
    never to a nonce below q, and another seed gives other exponents, while
    the signatures stay right."""
    def traced(seed, *args):
        trace = os.path.abspath(f"exponents-{seed}.trace")
        if os.path.exists(trace):
            os.unlink(trace)
        env = dict(tool.env, LD_PRELOAD=tool.preload("trace_exponents"), NUMORA_TRACE=trace,
                   LD_LIBRARY_PATH=os.path.join(tool.build, "tests", "seeded-random"),
                   NUMORA_RANDOM_SEED=str(seed))
        p = subprocess.run([tool.exe, *args], capture_output=True, env=env, timeout=60)
        if p.returncode != 0 or p.stderr:
            fail(f"numora {' '.join(args)} (seed {seed}): exit {p.returncode}, stderr {p.stderr!r}")
        calls = [line.split() for line in open(trace)] if os.path.exists(trace) else []
        return p.stdout, [[c[0]] + [int(x, 16) for x in c[1:]] for c in calls]

    write("msg.bin", b"blinded exponents\n")
    write("rsa.pem", tool.ok("rsa", "keygen", "--bits", "1024"))
    _, n, e, d, p, q = key_numbers("rsa.pem")[:6]
    rc, expected, err = openssl("dgst", "-sha256", "-sign", "rsa.pem", "msg.bin")
    used = []
    for seed in (1, 2):
        sig, calls = traced(seed, "rsa", "sign", "rsa.pem", "--in", "msg.bin")
        if sig.strip() != expected.hex().encode():
            fail(f"rsa sign under the seeded service (seed {seed}) differs from openssl dgst -sign")
        crt = [c for c in calls if c[0] == "crt"]
        if len(crt) != 1 or sorted(crt[0][3:5]) != sorted((p, q)):
            fail(f"rsa sign (seed {seed}): big_modexp_crt calls {crt}, expected one over p and q")
            return
        exponents = {}
        for exponent, prime in ((crt[0][1], crt[0][3]), (crt[0][2], crt[0][4])):
            order = prime - 1
            if exponent % order != d % order or exponent < order:
                fail(f"rsa sign (seed {seed}): exponent {exponent:x} modulo {prime:x} is not d mod (p - 1) "
                     "plus a multiple of p - 1")
            exponents[prime] = exponent
        used.append(exponents)
    if len(used) == 2 and any(used[0][x] == used[1][x] for x in (p, q)):
        fail("rsa sign: two seeds gave the same exponents")

    write("dsa.pem", tool.ok("dsa", "keygen", "--bits", "1024"))
    write("dsa-pub.pem", tool.ok("dsa", "pub", "dsa.pem"))
    _, p, q, g = key_numbers("dsa.pem")[:4]
    used = []
    for seed in (1, 2):
        sig, calls = traced(seed, "dsa", "sign", "dsa.pem", "--in", "msg.bin", "--out", f"dsa-{seed}.der")
        rc, out, err = openssl("dgst", "-sha256", "-verify", "dsa-pub.pem", "-signature", f"dsa-{seed}.der",
                               "msg.bin")
        if rc != 0:
            fail(f"dsa sign under the seeded service (seed {seed}): openssl rejects the signature {err!r}")
        # The nonce's power is the one that gives r; the others (the check of
        # the signature, of y) raise g to other exponents.
        r = der_read_ints(open(f"dsa-{seed}.der", "rb").read())[0]
        powers = [c[2] for c in calls if c[0] == "modexp" and c[1] == g and c[3] == p
                  and pow(g, c[2], p) % q == r]
        if len(powers) != 1:
            fail(f"dsa sign (seed {seed}): {len(powers)} powers of g modulo p give r, expected one")
            return
        if powers[0] < q:
            fail(f"dsa sign (seed {seed}): g raised to {powers[0]:x}, below q: the nonce itself")
        used.append(powers[0])
    if len(used) == 2 and used[0] == used[1]:
        fail("dsa sign: two seeds gave the same exponent of g")


GROUPS = {"numbers": test_numbers, "rsa": test_rsa, "dsa": test_dsa, "demo": test_demo, "errors": test_errors,
          "writes": test_writes, "blinding": test_blinding}


def main():
    build, oracle_path, group = sys.argv[1:4]
    build, oracle_path = os.path.abspath(build), os.path.abspath(oracle_path)
    work = tempfile.mkdtemp(prefix="numora-tool-")
    try:
        prefix = os.path.join(work, "prefix")
        subprocess.run(["cmake", "--install", build, "--prefix", prefix], check=True,
                       capture_output=True)
        tool = Tool(prefix)
        tool.build = build
        os.chmod(work, 0o755)   # the read-only directory case runs as an ordinary user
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
