#!/usr/bin/env python3
"""The numora provider through OpenSSL's own programs.

Every command runs twice over: once with the provider preferred
(-provider-path MODULES -provider numora -provider default
-propquery '?provider=numora'), once with OpenSSL's default provider alone,
and each judges the other: numora signs and OpenSSL verifies, OpenSSL signs
and numora verifies, and the same for encryption; PKCS#1 v1.5 signatures are
deterministic and must be the same bytes. A preference falls back to
OpenSSL's code silently when the provider refuses a key or lacks an
operation, so every command that should have done a private-key operation on
numora is run with count_shim.so preloaded, which reads the provider's
counters as the program ends: a count of zero fails the row. Commands run
with `-provider numora -provider base` (decoders and encoders, no RSA or DSA
of its own) must work on numora alone.

Groups (one ctest test each, rows run in parallel processes):
  sign      RSA signatures, every padding and digest, 1024 to 4096 bits and 2049
  cipher    RSA encryption, every padding, label and digest
  cli       genpkey, pkeyutl, dgst, req, x509 and verify, RSA and DSA, and bad keys
  tls       s_server and s_client over loopback, TLS 1.3 and 1.2; Python's ssl
            and curl with OPENSSL_CONF naming the provider
  vectors   the published PKCS#1 vectors of tests/vectors/pyca through the provider

usage: test_openssl.py [--stand-in] MODULES SHIM GROUP...
  --stand-in runs the tables with OpenSSL's default provider in numora's
  place (no counters), to check the tables themselves.
"""
import concurrent.futures
import hashlib
import itertools
import math
import os
import re
import secrets
import shutil
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import der  # noqa: E402

FAILURES = []
_lock = threading.Lock()
_serial = itertools.count()
SIZES = (1024, 2048, 3072, 4096, 2049)


def fail(what):
    with _lock:
        FAILURES.append(what)
        print("FAIL:", what, flush=True)


RUNS = itertools.count()


class Result:
    def __init__(self, argv, proc, counts):
        self.argv, self.rc = argv, proc.returncode
        self.out, self.err = proc.stdout, proc.stderr.decode(errors="replace")
        self.counts = counts  # {"rsa": n, "dsa": m}, None without the provider's counters

    def what(self):
        return f"openssl {' '.join(self.argv)}: exit {self.rc}, {self.err.strip()[-400:]!r}"


class OpenSSL:
    """Runs the openssl program with OpenSSL's providers or with numora's."""

    def __init__(self, modules, shim, stand_in, work):
        self.work, self.stand_in = work, stand_in
        self.shim = shim
        self.modules = modules
        if stand_in:
            self.prefer = ["-provider", "default"]
            self.alone = ["-provider", "default"]
        else:
            self.prefer = ["-provider-path", modules, "-provider", "numora", "-provider", "default",
                           "-propquery", "?provider=numora"]
            self.alone = ["-provider-path", modules, "-provider", "numora", "-provider", "base"]
        self.env = {k: v for k, v in os.environ.items() if k not in ("OPENSSL_CONF", "OPENSSL_MODULES")}

    def path(self, name):
        return os.path.join(self.work, name)

    def temp(self, suffix):
        return self.path(f"t{next(_serial)}{suffix}")

    def counted_env(self, env=None):
        """An environment preloading the counter shim, and the file it writes."""
        env = dict(env or self.env)
        count_file = self.temp(".count")
        if not self.stand_in:
            env["LD_PRELOAD"] = self.shim
            env["NUMORA_COUNT_FILE"] = count_file
        return env, count_file

    def read_counts(self, count_file):
        if self.stand_in or not os.path.exists(count_file):
            return None if self.stand_in else {"rsa": 0, "dsa": 0}
        counts = {"rsa": 0, "dsa": 0}
        for line in open(count_file).read().split("\n"):
            m = re.fullmatch(r"rsa (\d+) dsa (\d+)", line)
            if m:
                counts = {"rsa": max(counts["rsa"], int(m.group(1))),
                          "dsa": max(counts["dsa"], int(m.group(2)))}
        return counts

    def run(self, sub, *args, providers=None, stdin=b"", timeout=120):
        """openssl SUB with the given provider options (None: the default
        provider as the program loads it)."""
        next(RUNS)
        argv = [sub, *(providers or []), *args]
        env, count_file = self.counted_env() if providers else (self.env, None)
        proc = subprocess.run(["openssl", *argv], input=stdin, capture_output=True, env=env,
                              cwd=self.work, timeout=timeout)
        return Result(argv, proc, self.read_counts(count_file) if providers else None)

    def default(self, sub, *args, **kw):
        return self.run(sub, *args, **kw)

    def numora(self, sub, *args, **kw):
        return self.run(sub, *args, providers=self.prefer, **kw)

    def numora_alone(self, sub, *args, **kw):
        return self.run(sub, *args, providers=self.alone, **kw)


def ok(r, case, private=None):
    """A command that must succeed; with private "rsa" or "dsa", numora must
    have done at least one such private-key operation in it."""
    if r.rc != 0:
        fail(f"{case}: {r.what()}")
        return False
    if private and r.counts is not None and r.counts[private] < 1:
        fail(f"{case}: numora did no {private.upper()} private-key operation "
             f"(OpenSSL's code did it): openssl {' '.join(r.argv)}")
        return False
    return True


def refused(r, case):
    """A command that must fail cleanly: an exit status, no signal."""
    if r.rc == 0:
        fail(f"{case}: accepted: openssl {' '.join(r.argv)}")
    elif r.rc < 0:
        fail(f"{case}: killed by signal {-r.rc}: openssl {' '.join(r.argv)}")


def parallel(rows, job, workers=8):
    with concurrent.futures.ThreadPoolExecutor(workers) as pool:
        for future in [pool.submit(job, *row) for row in rows]:
            try:
                future.result()
            except Exception as e:  # a row's own fault, named
                fail(f"row raised {type(e).__name__}: {e}")


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)
    return path


def read(path):
    with open(path, "rb") as f:
        return f.read()


# ---------------------------------------------------------------- keys

class Keys:
    """RSA keys of each size (made by OpenSSL's default provider), their
    public halves, and a DSA key; made once, in parallel."""

    def __init__(self, ossl, sizes, dsa=((2048, 256),)):
        self.ossl = ossl
        jobs = [("rsa", bits) for bits in sizes] + [("dsa", size) for size in dsa]
        parallel(jobs, self.make)

    def make(self, kind, bits):
        key, pub = self.key(kind, bits), self.pub(kind, bits)
        if kind == "rsa" and bits % 2:
            # OpenSSL's key generation makes a modulus a bit short of an odd
            # size: the key is made of two primes of its own making whose
            # top two bits are set, so that their product has all its bits.
            primes = []
            for b in (bits // 2 + 1, bits // 2):
                r = self.ossl.default("prime", "-generate", "-bits", str(b))
                if r.rc != 0:
                    raise RuntimeError(f"prime of {b} bits: {r.what()}")
                primes.append(int(r.out))
            p, q = primes
            n, e = p * q, 65537
            assert n.bit_length() == bits
            d = pow(e, -1, (p - 1) * (q - 1) // math.gcd(p - 1, q - 1))
            der_key = write(self.ossl.temp(".der"), der.rsa_private_key_from(n, e, d, p, q))
            r = self.ossl.default("pkey", "-inform", "DER", "-in", der_key, "-out", key)
        elif kind == "rsa":
            r = self.ossl.default("genpkey", "-algorithm", "RSA", "-pkeyopt", f"rsa_keygen_bits:{bits}",
                                  "-out", key)
        else:
            params = self.ossl.temp(".params")
            r = self.ossl.default("genpkey", "-genparam", "-algorithm", "DSA",
                                  "-pkeyopt", f"dsa_paramgen_bits:{bits[0]}",
                                  "-pkeyopt", f"dsa_paramgen_q_bits:{bits[1]}", "-out", params)
            if r.rc == 0:
                r = self.ossl.default("genpkey", "-paramfile", params, "-out", key)
        if r.rc != 0:
            raise RuntimeError(f"key {kind} {bits}: {r.what()}")
        r = self.ossl.default("pkey", "-in", key, "-pubout", "-out", pub)
        if r.rc != 0:
            raise RuntimeError(f"public key {kind} {bits}: {r.what()}")

    def key(self, kind, bits):
        return self.ossl.path(f"{kind}{self.name(bits)}.pem")

    def pub(self, kind, bits):
        return self.ossl.path(f"{kind}{self.name(bits)}.pub.pem")

    @staticmethod
    def name(bits):
        return "-".join(map(str, bits)) if isinstance(bits, tuple) else str(bits)


def modulus_bytes(bits):
    return (bits + 7) // 8


# ---------------------------------------------------------------- signatures

# PKCS#1 v1.5 with every digest that has a DigestInfo in OpenSSL's default
# provider, each at one of the sizes in turn; SHA-256 at every size.
PKCS1_DIGESTS = ("md5", "sha1", "sha224", "sha256", "sha384", "sha512", "sha512-224", "sha512-256",
                 "sha3-224", "sha3-256", "sha3-384", "sha3-512", "ripemd160")
PKCS1_ROWS = [(SIZES[i % len(SIZES)], h) for i, h in enumerate(PKCS1_DIGESTS)] + \
             [(bits, "sha256") for bits in SIZES if bits != SIZES[PKCS1_DIGESTS.index("sha256") % len(SIZES)]]

# PSS: (bits, digest, MGF1 digest or None for the digest, salt length at
# signing, salt length at verifying); None leaves the option out (OpenSSL's
# defaults: the maximum when signing, recovered from the signature when
# verifying).
PSS_ROWS = [
    (2048, "sha256", None, None, None),
    (1024, "sha1", None, "digest", "auto"),
    (3072, "sha256", None, "digest", "digest"),
    (4096, "sha384", None, "max", "max"),
    (2049, "sha512", None, "max", None),
    (1024, "sha512", None, "max", "auto"),
    (2049, "sha256", None, "0", "0"),
    (2048, "sha224", None, "20", "20"),
    (3072, "sha256", "sha1", "auto", "auto"),
    (2049, "sha512", "sha256", "digest", "auto"),
    (4096, "sha3-256", None, "digest", "auto"),
    (2048, "sha1", "sha512", "64", "64"),
]


def pss_opts(flag, h, mgf1, saltlen):
    opts = [flag, "rsa_padding_mode:pss"]
    if mgf1:
        opts += [flag, "rsa_mgf1_md:" + mgf1]
    if saltlen is not None:
        opts += [flag, "rsa_pss_saltlen:" + saltlen]
    return opts


def digest_of(h, data):
    """The digest OpenSSL names h (sha512-224, sha3-256, ...) of data."""
    return hashlib.new(h.replace("-", "_"), data).digest()


def flipped(data, at=None):
    b = bytearray(data)
    b[len(b) // 2 if at is None else at] ^= 0x10
    return bytes(b)


def sign_pkcs1(ossl, keys, bits, h):
    case = f"RSA-{bits} PKCS#1 v1.5 {h}"
    key, pub = keys.key("rsa", bits), keys.pub("rsa", bits)
    msg = write(ossl.temp(".msg"), secrets.token_bytes(100 + bits % 7))
    digest = write(ossl.temp(".dgst"), digest_of(h, read(msg)))
    sigs = {}
    for side in ("numora", "default"):
        run = ossl.numora if side == "numora" else ossl.default
        # EVP_DigestSign (dgst) and a signature over a given digest (pkeyutl).
        s1, s2 = ossl.temp(".sig"), ossl.temp(".sig")
        if not ok(run("dgst", "-" + h, "-sign", key, "-out", s1, msg), f"{case}: {side} dgst -sign",
                  "rsa" if side == "numora" else None):
            return
        if not ok(run("pkeyutl", "-sign", "-inkey", key, "-in", digest, "-out", s2, "-pkeyopt", "digest:" + h),
                  f"{case}: {side} pkeyutl -sign", "rsa" if side == "numora" else None):
            return
        sigs[side] = (read(s1), read(s2))
    if len({*sigs["numora"], *sigs["default"]}) != 1:
        fail(f"{case}: the signatures differ: numora {sigs['numora'][0].hex()[:32]}..., "
             f"OpenSSL {sigs['default'][0].hex()[:32]}...")
        return
    sig = ossl.temp(".sig")
    write(sig, sigs["default"][0])
    # numora verifies OpenSSL's signature (and so OpenSSL numora's: the same
    # bytes), by both ways; and refuses it for another message or a changed bit.
    ok(ossl.numora("dgst", "-" + h, "-verify", pub, "-signature", sig, msg), f"{case}: numora dgst -verify")
    ok(ossl.numora("pkeyutl", "-verify", "-pubin", "-inkey", pub, "-in", digest, "-sigfile", sig,
                   "-pkeyopt", "digest:" + h), f"{case}: numora pkeyutl -verify")
    bad = write(ossl.temp(".sig"), flipped(sigs["default"][0]))
    refused(ossl.numora("pkeyutl", "-verify", "-pubin", "-inkey", pub, "-in", digest, "-sigfile", bad,
                        "-pkeyopt", "digest:" + h), f"{case}: numora verifies a changed signature")
    other = write(ossl.temp(".dgst"), flipped(read(digest), 0))
    refused(ossl.numora("pkeyutl", "-verify", "-pubin", "-inkey", pub, "-in", other, "-sigfile", sig,
                        "-pkeyopt", "digest:" + h), f"{case}: numora verifies another digest")
    # Verify-recover gives the digest back, from numora's public operation.
    r = ossl.numora("pkeyutl", "-verifyrecover", "-pubin", "-inkey", pub, "-in", sig, "-pkeyopt", "digest:" + h)
    if ok(r, f"{case}: numora pkeyutl -verifyrecover") and r.out != read(digest):
        fail(f"{case}: verify-recover gave {r.out.hex()}, not the digest {read(digest).hex()}")


def sign_pss(ossl, keys, bits, h, mgf1, sign_salt, verify_salt):
    case = f"RSA-{bits} PSS {h} mgf1 {mgf1 or h} salt {sign_salt or 'default'}/{verify_salt or 'default'}"
    key, pub = keys.key("rsa", bits), keys.pub("rsa", bits)
    msg = write(ossl.temp(".msg"), secrets.token_bytes(77))
    sign = pss_opts("-sigopt", h, mgf1, sign_salt)
    verify = pss_opts("-sigopt", h, mgf1, verify_salt)
    sigs = []
    for signer, verifier in (("numora", "default"), ("default", "numora")):
        srun = ossl.numora if signer == "numora" else ossl.default
        vrun = ossl.numora if verifier == "numora" else ossl.default
        sig = ossl.temp(".sig")
        if not ok(srun("dgst", "-" + h, "-sign", key, *sign, "-out", sig, msg), f"{case}: {signer} signs",
                  "rsa" if signer == "numora" else None):
            continue
        ok(vrun("dgst", "-" + h, "-verify", pub, *verify, "-signature", sig, msg),
           f"{case}: {verifier} verifies {signer}'s signature")
        sigs.append(read(sig))
        if verifier == "numora":
            bad = write(ossl.temp(".sig"), flipped(read(sig)))
            refused(ossl.numora("dgst", "-" + h, "-verify", pub, *verify, "-signature", bad, msg),
                    f"{case}: numora verifies a changed signature")
            if verify_salt not in (None, "auto", "max"):
                other = "32" if verify_salt != "32" else "48"
                if sign_salt != "digest" or int(other) != len(digest_of(h, b"")):
                    refused(ossl.numora("dgst", "-" + h, "-verify", pub,
                                        *pss_opts("-sigopt", h, mgf1, other), "-signature", sig, msg),
                            f"{case}: numora verifies with salt length {other}")
    if len(sigs) == 2 and sigs[0] == sigs[1] and sign_salt != "0":
        fail(f"{case}: two PSS signatures are equal (no fresh salt)")


def sign_raw(ossl, keys, bits):
    """PKCS#1 v1.5 over data without a digest (what `openssl speed` signs)
    and, where the modulus is short enough for pkeyutl to pass a whole
    block (512 bits), no padding: the same bytes as OpenSSL's, recovered by
    both."""
    key, pub = keys.key("rsa", bits), keys.pub("rsa", bits)
    k = modulus_bytes(bits)
    rows = [("pkcs1", secrets.token_bytes(36))]
    if k <= 64:
        rows.append(("none", b"\x00" + secrets.token_bytes(k - 1)))
    for padding, data in rows:
        case = f"RSA-{bits} sign {padding} without digest"
        inp = write(ossl.temp(".in"), data)
        outs = []
        for side, run in (("numora", ossl.numora), ("default", ossl.default)):
            r = run("pkeyutl", "-sign", "-inkey", key, "-in", inp, "-pkeyopt", "rsa_padding_mode:" + padding)
            if not ok(r, f"{case}: {side}", "rsa" if side == "numora" else None):
                return
            outs.append(r.out)
        if outs[0] != outs[1]:
            fail(f"{case}: numora {outs[0].hex()[:32]}..., OpenSSL {outs[1].hex()[:32]}...")
        sig = write(ossl.temp(".sig"), outs[1])
        for side, run in (("numora", ossl.numora), ("default", ossl.default)):
            r = run("pkeyutl", "-verifyrecover", "-pubin", "-inkey", pub, "-in", sig,
                    "-pkeyopt", "rsa_padding_mode:" + padding)
            if ok(r, f"{case}: {side} -verifyrecover") and r.out != data:
                fail(f"{case}: {side} recovers {r.out.hex()[:32]}..., not the input")


def sign_sm3(ossl, keys, bits):
    """SM3, which OpenSSL 3.0's default provider refuses for RSA: numora's
    signature, opened by OpenSSL's raw public operation, holds SM3's
    DigestInfo (OID 1.2.156.10197.1.401) and the digest."""
    if ossl.stand_in:  # nothing to stand in for
        return
    key, pub = keys.key("rsa", bits), keys.pub("rsa", bits)
    digest = hashlib.new("sm3", b"numora").digest()
    sig = ossl.temp(".sig")
    case = f"RSA-{bits} PKCS#1 v1.5 sm3"
    if ok(ossl.numora("pkeyutl", "-sign", "-inkey", key, "-in", write(ossl.temp(".dgst"), digest), "-out", sig,
                      "-pkeyopt", "digest:sm3"), f"{case}: numora signs", "rsa"):
        r = ossl.default("pkeyutl", "-verifyrecover", "-pubin", "-inkey", pub, "-in", sig)
        info = bytes.fromhex("3030300c06082a811ccf5501831105000420") + digest
        if ok(r, f"{case}: OpenSSL opens the block") and r.out != info:
            fail(f"{case}: the block holds {r.out.hex()}, not SM3's DigestInfo and digest")


def sign_no_digest_info(ossl, keys, bits):
    """A digest without a DigestInfo (BLAKE2) is refused for PKCS#1 v1.5
    by numora, as by OpenSSL, with an exit status and nothing written."""
    key = keys.key("rsa", bits)
    digest = write(ossl.temp(".dgst"), hashlib.blake2s(b"numora").digest())
    for side, run in (("numora", ossl.numora), ("default", ossl.default)):
        r = run("pkeyutl", "-sign", "-inkey", key, "-in", digest, "-pkeyopt", "digest:blake2s256")
        refused(r, f"RSA-{bits} PKCS#1 v1.5 blake2s256 by {side}")
        if r.out:
            fail(f"RSA-{bits} PKCS#1 v1.5 blake2s256 by {side}: wrote {len(r.out)} bytes")


def group_sign(ossl):
    keys = Keys(ossl, SIZES + (512,))
    rows = [(sign_pkcs1, bits, h) for bits, h in PKCS1_ROWS]
    rows += [(sign_pss, *row) for row in PSS_ROWS]
    rows += [(sign_raw, bits) for bits in (512, 2049, 4096)] + [(sign_no_digest_info, 2048), (sign_sm3, 3072)]
    parallel(rows, lambda f, *args: f(ossl, keys, *args))


# ---------------------------------------------------------------- encryption

# (bits, padding, digest, MGF1 digest, label): None leaves the option out
# (OpenSSL's defaults: SHA-1 for both, an empty label).
CIPHER_ROWS = [
    (1024, "oaep", None, None, None),
    (2048, "oaep", "sha256", None, None),
    (3072, "oaep", "sha256", "sha1", "0011223344"),
    (4096, "oaep", "sha384", None, "6c6162656c"),
    (2049, "oaep", "sha512", None, None),
    (2048, "oaep", "sha224", "sha512", "ff"),
    (2049, "oaep", "sha1", "sha256", None),
    (1024, "pkcs1", None, None, None),
    (2049, "pkcs1", None, None, None),
    (4096, "pkcs1", None, None, None),
    (2048, "none", None, None, None),
    (3072, "none", None, None, None),
]
DIGEST_BYTES = {"sha1": 20, "sha224": 28, "sha256": 32, "sha384": 48, "sha512": 64}


def cipher_opts(padding, h, mgf1, label):
    opts = ["-pkeyopt", "rsa_padding_mode:" + padding]
    if h:
        opts += ["-pkeyopt", "rsa_oaep_md:" + h]
    if mgf1:
        opts += ["-pkeyopt", "rsa_mgf1_md:" + mgf1]
    if label:
        opts += ["-pkeyopt", "rsa_oaep_label:" + label]
    return opts


def cipher(ossl, keys, bits, padding, h, mgf1, label):
    case = f"RSA-{bits} {padding} {h or ''} {mgf1 or ''} {label or ''}".rstrip()
    key, pub = keys.key("rsa", bits), keys.pub("rsa", bits)
    k = modulus_bytes(bits)
    # The longest message each padding takes.
    if padding == "oaep":
        size = k - 2 * DIGEST_BYTES[h or "sha1"] - 2
    elif padding == "pkcs1":
        size = k - 11
    else:
        size = k
    msg = secrets.token_bytes(size)
    if padding == "none":
        msg = b"\x00" + msg[1:]
    plain = write(ossl.temp(".msg"), msg)
    opts = cipher_opts(padding, h, mgf1, label)
    for enc, dec in (("numora", "default"), ("default", "numora")):
        erun = ossl.numora if enc == "numora" else ossl.default
        drun = ossl.numora if dec == "numora" else ossl.default
        ct = ossl.temp(".ct")
        if not ok(erun("pkeyutl", "-encrypt", "-pubin", "-inkey", pub, "-in", plain, "-out", ct, *opts),
                  f"{case}: {enc} encrypts"):
            continue
        if len(read(ct)) != k:
            fail(f"{case}: {enc}'s ciphertext has {len(read(ct))} bytes, not {k}")
        r = drun("pkeyutl", "-decrypt", "-inkey", key, "-in", ct, *opts)
        if ok(r, f"{case}: {dec} decrypts {enc}'s ciphertext", "rsa" if dec == "numora" else None) \
                and r.out != msg:
            fail(f"{case}: {dec} decrypts {enc}'s ciphertext to other bytes")
        if dec == "numora" and padding == "oaep":
            wrong = cipher_opts(padding, h, mgf1, (label or "") + "01")
            refused(ossl.numora("pkeyutl", "-decrypt", "-inkey", key, "-in", ct, *wrong),
                    f"{case}: numora decrypts with another label")
            bad = write(ossl.temp(".ct"), flipped(read(ct)))
            refused(ossl.numora("pkeyutl", "-decrypt", "-inkey", key, "-in", bad, *opts),
                    f"{case}: numora decrypts a changed ciphertext")


def pkcs1_bad_padding(ossl, keys, bits):
    """Blocks whose PKCS#1 v1.5 encryption padding is broken in each way a
    decoder checks, encrypted raw: numora refuses every one with one and the
    same error reason."""
    key, pub = keys.key("rsa", bits), keys.pub("rsa", bits)
    k = modulus_bytes(bits)

    def nonzero(n):
        return bytes(b % 255 + 1 for b in secrets.token_bytes(n))
    good = b"\x00\x02" + nonzero(k - 3 - 16) + b"\x00" + secrets.token_bytes(16)
    blocks = {
        "first byte 1": b"\x01" + good[1:],
        "block type 1": b"\x00\x01" + good[2:],
        "block type 3": b"\x00\x03" + good[2:],
        "no zero separator": b"\x00\x02" + nonzero(k - 2),
        "padding of 7 bytes": b"\x00\x02" + nonzero(7) + b"\x00" + secrets.token_bytes(k - 10),
        "zero right after the type": b"\x00\x02\x00" + secrets.token_bytes(k - 3),
    }
    reasons = {}
    for what, block in blocks.items():
        case = f"RSA-{bits} PKCS#1 v1.5 decryption, {what}"
        ct = ossl.temp(".ct")
        if not ok(ossl.default("pkeyutl", "-encrypt", "-pubin", "-inkey", pub, "-in",
                               write(ossl.temp(".in"), block), "-out", ct, "-pkeyopt", "rsa_padding_mode:none"),
                  f"{case}: raw encryption"):
            return
        r = ossl.numora("pkeyutl", "-decrypt", "-inkey", key, "-in", ct, "-pkeyopt", "rsa_padding_mode:pkcs1")
        refused(r, case)
        if r.out:
            fail(f"{case}: numora wrote {len(r.out)} bytes")
        # The reason of the error's first line, without its addresses.
        lines = [line for line in r.err.splitlines() if ":error:" in line]
        reasons[what] = re.sub(r"^.*?:error:[0-9A-F]+:", "", lines[0]) if lines else r.err
    if len(set(reasons.values())) > 1:
        fail(f"RSA-{bits} PKCS#1 v1.5 decryption: bad paddings are told apart: {reasons}")


def group_cipher(ossl):
    keys = Keys(ossl, SIZES)
    rows = [(cipher, *row) for row in CIPHER_ROWS] + [(pkcs1_bad_padding, 2048), (pkcs1_bad_padding, 3072)]
    parallel(rows, lambda f, *args: f(ossl, keys, *args))


# ---------------------------------------------------------------- command line

def cli_genpkey(ossl, keys):
    """Keys and DSA parameters made by numora, checked by OpenSSL."""
    for bits, exponent, alone in ((2048, None, False), (2049, "3", False), (1024, None, True),
                                  (3072, "65537", False)):
        case = f"genpkey RSA-{bits}" + (f" e={exponent}" if exponent else "") + (" numora alone" if alone else "")
        key = ossl.temp(".pem")
        opts = ["-pkeyopt", f"rsa_keygen_bits:{bits}"] + (["-pkeyopt", f"rsa_keygen_pubexp:{exponent}"]
                                                          if exponent else [])
        run = ossl.numora_alone if alone else ossl.numora
        if not ok(run("genpkey", "-algorithm", "RSA", *opts, "-out", key), case):
            continue
        r = ossl.default("pkey", "-in", key, "-check", "-text", "-noout")
        if ok(r, f"{case}: OpenSSL's check"):
            text = r.out.decode()
            if f"Private-Key: ({bits} bit, 2 primes)" not in text:
                fail(f"{case}: OpenSSL reads {text.splitlines()[0]!r}")
            if f"publicExponent: {exponent or 65537} " not in text:
                fail(f"{case}: public exponent is not {exponent or 65537}")
        # Signed by numora with its own key, verified by OpenSSL.
        msg = write(ossl.temp(".msg"), b"numora key")
        sig = ossl.temp(".sig")
        if ok(ossl.numora("dgst", "-sha256", "-sign", key, "-out", sig, msg), f"{case}: numora signs", "rsa"):
            pub = ossl.temp(".pub")
            ok(ossl.default("pkey", "-in", key, "-pubout", "-out", pub), f"{case}: public key")
            ok(ossl.default("dgst", "-sha256", "-verify", pub, "-signature", sig, msg), f"{case}: OpenSSL verifies")
    for bits, qbits in ((2048, 256), (2048, 224), (1024, 160)):
        case = f"genpkey DSA ({bits}, {qbits})"
        params, key = ossl.temp(".params"), ossl.temp(".pem")
        if not ok(ossl.numora("genpkey", "-genparam", "-algorithm", "DSA", "-pkeyopt", f"dsa_paramgen_bits:{bits}",
                              "-pkeyopt", f"dsa_paramgen_q_bits:{qbits}", "-out", params), case):
            continue
        ok(ossl.default("pkeyparam", "-in", params, "-check", "-noout"), f"{case}: OpenSSL checks the parameters")
        if ok(ossl.numora("genpkey", "-paramfile", params, "-out", key), f"{case}: key"):
            r = ossl.default("pkey", "-in", key, "-check", "-text", "-noout")
            if ok(r, f"{case}: OpenSSL checks the key") and f"Private-Key: ({bits} bit)" not in r.out.decode():
                fail(f"{case}: OpenSSL reads {r.out.decode().splitlines()[0]!r}")
            msg, sig, pub = write(ossl.temp(".msg"), b"numora DSA key"), ossl.temp(".sig"), ossl.temp(".pub")
            if ok(ossl.numora("dgst", "-sha256", "-sign", key, "-out", sig, msg), f"{case}: numora signs", "dsa") \
                    and ok(ossl.default("pkey", "-in", key, "-pubout", "-out", pub), f"{case}: public key"):
                ok(ossl.default("dgst", "-sha256", "-verify", pub, "-signature", sig, msg),
                   f"{case}: OpenSSL verifies")


def cli_pkeyutl_alone(ossl, keys):
    """With the base provider beside numora no RSA code but numora's is
    loaded: signing without a digest and PKCS#1 v1.5 decryption work."""
    key, pub = keys.key("rsa", 2048), keys.pub("rsa", 2048)
    data = write(ossl.temp(".in"), secrets.token_bytes(36))
    r = ossl.numora_alone("pkeyutl", "-sign", "-inkey", key, "-in", data)
    if ok(r, "pkeyutl -sign, numora alone", "rsa"):
        sig = write(ossl.temp(".sig"), r.out)
        r = ossl.default("pkeyutl", "-verifyrecover", "-pubin", "-inkey", pub, "-in", sig)
        if ok(r, "pkeyutl -sign, numora alone: OpenSSL recovers") and r.out != read(data):
            fail("pkeyutl -sign, numora alone: OpenSSL recovers other bytes")
        ok(ossl.numora_alone("pkeyutl", "-verify", "-pubin", "-inkey", pub, "-in", data, "-sigfile", sig),
           "pkeyutl -verify, numora alone")
    ct = ossl.temp(".ct")
    if ok(ossl.default("pkeyutl", "-encrypt", "-pubin", "-inkey", pub, "-in", data, "-out", ct,
                       "-pkeyopt", "rsa_padding_mode:pkcs1"), "pkeyutl -encrypt"):
        r = ossl.numora_alone("pkeyutl", "-decrypt", "-inkey", key, "-in", ct, "-pkeyopt", "rsa_padding_mode:pkcs1")
        if ok(r, "pkeyutl -decrypt, numora alone", "rsa") and r.out != read(data):
            fail("pkeyutl -decrypt, numora alone: other bytes")
    r = ossl.numora_alone("pkeyutl", "-encrypt", "-pubin", "-inkey", pub, "-in", data,
                          "-pkeyopt", "rsa_padding_mode:pkcs1")
    if ok(r, "pkeyutl -encrypt, numora alone"):
        r = ossl.default("pkeyutl", "-decrypt", "-inkey", key, "-in", write(ossl.temp(".ct"), r.out),
                         "-pkeyopt", "rsa_padding_mode:pkcs1")
        if ok(r, "pkeyutl -encrypt, numora alone: OpenSSL decrypts") and r.out != read(data):
            fail("pkeyutl -encrypt, numora alone: OpenSSL decrypts other bytes")


# DSA: (L, N, digest), each key's parameters made by OpenSSL.
DSA_ROWS = [(1024, 160, "sha1"), (2048, 224, "sha224"), (2048, 256, "sha256"), (2048, 256, "sha512"),
            (3072, 256, "sha384")]


def cli_dsa(ossl, keys, bits, qbits, h):
    """DSA signatures both ways, by dgst (EVP_DigestSign) and by pkeyutl
    over a digest; numora refuses a changed signature and a BER one."""
    case = f"DSA ({bits}, {qbits}) {h}"
    key, pub = keys.key("dsa", (bits, qbits)), keys.pub("dsa", (bits, qbits))
    msg = write(ossl.temp(".msg"), secrets.token_bytes(1000))
    digest = write(ossl.temp(".dgst"), digest_of(h, read(msg)))
    for signer, verifier in (("numora", "default"), ("default", "numora")):
        srun = ossl.numora if signer == "numora" else ossl.default
        vrun = ossl.numora if verifier == "numora" else ossl.default
        private = "dsa" if signer == "numora" else None
        s1, s2 = ossl.temp(".sig"), ossl.temp(".sig")
        if ok(srun("dgst", "-" + h, "-sign", key, "-out", s1, msg), f"{case}: dgst -sign by {signer}", private):
            ok(vrun("dgst", "-" + h, "-verify", pub, "-signature", s1, msg), f"{case}: dgst -verify by {verifier}")
        if ok(srun("pkeyutl", "-sign", "-inkey", key, "-in", digest, "-out", s2, "-pkeyopt", "digest:" + h),
              f"{case}: pkeyutl -sign by {signer}", private):
            ok(vrun("pkeyutl", "-verify", "-pubin", "-inkey", pub, "-in", digest, "-sigfile", s2,
                    "-pkeyopt", "digest:" + h), f"{case}: pkeyutl -verify by {verifier}")
            if verifier == "numora":
                sig = read(s2)
                # A long-form length where the short form fits is not DER.
                if sig[1] < 0x80:
                    ber = write(ossl.temp(".sig"), b"\x30\x81" + sig[1:])
                    refused(ossl.numora("pkeyutl", "-verify", "-pubin", "-inkey", pub, "-in", digest,
                                        "-sigfile", ber, "-pkeyopt", "digest:" + h),
                            f"{case}: numora verifies a BER signature")
                refused(ossl.numora("pkeyutl", "-verify", "-pubin", "-inkey", pub, "-in", digest,
                                    "-sigfile", write(ossl.temp(".sig"), flipped(sig)), "-pkeyopt", "digest:" + h),
                        f"{case}: numora verifies a changed signature")


def cli_certificates(ossl, keys):
    """A CA certificate made and self-signed by numora (req -x509 -new), a
    request signed by numora (req -new) and certified by the CA's key on
    numora (x509 -req), PKCS#1 v1.5 and PSS, RSA and DSA; verify by both."""
    ca_key, ca = keys.key("rsa", 3072), ossl.temp(".ca.pem")
    if not ok(ossl.numora("req", "-x509", "-new", "-key", ca_key, "-sha256", "-subj", "/CN=numora test CA",
                          "-days", "2", "-out", ca), "req -x509 -new", "rsa"):
        return
    ok(ossl.default("verify", "-CAfile", ca, ca), "OpenSSL verifies the CA certificate numora signed")
    # A new key and its self-signed certificate in one command.
    own_key, own = ossl.temp(".pem"), ossl.temp(".crt")
    if ok(ossl.numora("req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", own_key, "-subj", "/CN=own",
                      "-days", "2", "-out", own), "req -x509 -newkey rsa:2048", "rsa"):
        ok(ossl.default("verify", "-CAfile", own, own), "OpenSSL verifies req -x509 -newkey's certificate")
    for name, leaf_key, sigopts in (("rsa", keys.key("rsa", 2049), []),
                                    ("rsa-pss", keys.key("rsa", 2048),
                                     ["-sigopt", "rsa_padding_mode:pss", "-sigopt", "rsa_pss_saltlen:digest"]),
                                    ("dsa", keys.key("dsa", (2048, 256)), [])):
        case = f"certificate of a {name} key"
        csr, leaf = ossl.temp(".csr"), ossl.temp(".crt")
        private = "dsa" if name == "dsa" else "rsa"
        if not ok(ossl.numora("req", "-new", "-key", leaf_key, "-subj", f"/CN={name}.numora.test", "-sha256",
                              *sigopts, "-out", csr), f"{case}: req -new", private):
            continue
        ok(ossl.default("req", "-in", csr, "-verify", "-noout"), f"{case}: OpenSSL verifies the request")
        ok(ossl.numora("req", "-in", csr, "-verify", "-noout"), f"{case}: numora verifies the request")
        if not ok(ossl.numora("x509", "-req", "-in", csr, "-CA", ca, "-CAkey", ca_key, "-CAcreateserial",
                              "-sha256", *sigopts, "-days", "2", "-out", leaf), f"{case}: x509 -req", "rsa"):
            continue
        text = ossl.default("x509", "-in", leaf, "-noout", "-text").out.decode()
        wanted = "rsassaPss" if sigopts else "sha256WithRSAEncryption"
        if f"Signature Algorithm: {wanted}" not in text:
            fail(f"{case}: the certificate is not signed with {wanted}")
        ok(ossl.default("verify", "-CAfile", ca, leaf), f"{case}: OpenSSL verifies the chain")
        ok(ossl.numora("verify", "-CAfile", ca, leaf), f"{case}: numora verifies the chain")
        # A changed byte in the signature (the end of the certificate) fails.
        raw = ossl.default("x509", "-in", leaf, "-outform", "DER").out
        bad = write(ossl.temp(".der"), raw[:-5] + bytes([raw[-5] ^ 1]) + raw[-4:])
        bad_pem = ossl.temp(".crt")
        ok(ossl.default("x509", "-inform", "DER", "-in", bad, "-out", bad_pem), f"{case}: changed certificate")
        refused(ossl.numora("verify", "-CAfile", ca, bad_pem), f"{case}: numora verifies a changed certificate")


def cli_bad_keys(ossl, keys):
    """Inconsistent RSA keys (OpenSSL's decoders take them) never crash the
    provider, and never give a wrong signature: numora signs only what
    verifies."""
    r = ossl.default("pkey", "-in", keys.key("rsa", 2048), "-outform", "DER")
    n, e, d, p, q, dp, dq, qinv = der.rsa_private_key(r.out)
    digest = write(ossl.temp(".dgst"), hashlib.sha256(b"bad keys").digest())
    pub = keys.pub("rsa", 2048)
    cases = {
        "p changed": (n, e, d, p + 2, q, dp, dq, qinv),
        "q changed": (n, e, d, p, q - 2, dp, dq, qinv),
        "dP changed": (n, e, d, p, q, dp ^ 2, dq, qinv),
        "dQ changed": (n, e, d, p, q, dp, dq + 1, qinv),
        "qInv changed": (n, e, d, p, q, dp, dq, qinv + 1),
        "qInv zero": (n, e, d, p, q, dp, dq, 0),
        "p and q swapped": (n, e, d, q, p, dq, dp, qinv),
        "d zero": (n, e, 0, p, q, dp, dq, qinv),
        "n even": (n + 1, e, d, p, q, dp, dq, qinv),
        "e one": (n, 1, d, p, q, dp, dq, qinv),
    }
    for what, numbers in cases.items():
        case = f"RSA key with {what}"
        key = write(ossl.temp(".der"), der.rsa_private_key_der(*numbers))
        sig = ossl.temp(".sig")
        r = ossl.numora("pkeyutl", "-sign", "-keyform", "DER", "-inkey", key, "-in", digest, "-out", sig,
                        "-pkeyopt", "digest:sha256")
        if r.rc < 0:
            fail(f"{case}: openssl killed by signal {-r.rc}")
        elif r.rc == 0 and ossl.default("pkeyutl", "-verify", "-pubin", "-inkey", pub, "-in", digest,
                                        "-sigfile", sig, "-pkeyopt", "digest:sha256").rc != 0 \
                and what not in ("n even", "e one"):
            fail(f"{case}: a signature that does not verify was released")
        r = ossl.numora("pkey", "-keyform", "DER", "-in", key, "-check", "-noout")
        if r.rc <= 0 and what != "p and q swapped":
            fail(f"{case}: pkey -check: exit {r.rc}")


def group_cli(ossl):
    keys = Keys(ossl, (1024, 2048, 2049, 3072), dsa={(bits, qbits) for bits, qbits, _ in DSA_ROWS})
    rows = [(cli_genpkey,), (cli_pkeyutl_alone,), (cli_certificates,), (cli_bad_keys,)]
    rows += [(cli_dsa, *row) for row in DSA_ROWS]
    parallel(rows, lambda f, *args: f(ossl, keys, *args))


# ---------------------------------------------------------------- TLS

def certificate(ossl, keys, name):
    """A self-signed RSA-2048 certificate for 127.0.0.1, signed by numora."""
    key, cert = keys.key("rsa", 2048), ossl.path(name)
    if not os.path.exists(cert):
        ok(ossl.numora("req", "-x509", "-new", "-key", key, "-sha256", "-subj", "/CN=127.0.0.1",
                       "-addext", "subjectAltName=IP:127.0.0.1", "-days", "2", "-out", cert),
           "TLS certificate", "rsa")
    return key, cert


class Server:
    """openssl s_server on 127.0.0.1 at an ephemeral port, for one
    connection; killed when the block ends."""

    def __init__(self, ossl, providers, *args):
        self.ossl = ossl
        env, self.count_file = ossl.counted_env() if providers else (ossl.env, None)
        self.proc = subprocess.Popen(["openssl", "s_server", *(providers or []), "-accept", "127.0.0.1:0",
                                      "-naccept", "1", *args], stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, stderr=subprocess.STDOUT, env=env, cwd=ossl.work)
        self.port, self.lines = None, []
        deadline = time.monotonic() + 20
        while time.monotonic() < deadline:
            line = self.proc.stdout.readline().decode(errors="replace")
            if not line:
                break
            self.lines.append(line)
            m = re.match(r"ACCEPT 127\.0\.0\.1:(\d+)", line)
            if m:
                self.port = int(m.group(1))
                break

    def __enter__(self):
        return self

    def finish(self, timeout=20):
        """Waits for the server to end after its connection; its output and
        the provider's counts."""
        try:
            out, _ = self.proc.communicate(timeout=timeout)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            out, _ = self.proc.communicate()
        self.lines.append(out.decode(errors="replace"))
        return "".join(self.lines), self.ossl.read_counts(self.count_file) if self.count_file else None

    def __exit__(self, *exc):
        if self.proc.poll() is None:
            self.proc.kill()
        self.proc.wait()


# (name, server options, client options, what the client must print)
TLS_ROWS = [
    ("TLS 1.3", [], ["-tls1_3"], ["New, TLSv1.3,", "Peer signature type: RSA-PSS"]),
    ("TLS 1.2 ECDHE, RSA-PSS", [], ["-tls1_2"], ["New, TLSv1.2,", "Peer signature type: RSA-PSS"]),
    ("TLS 1.2 ECDHE, PKCS#1 v1.5", [], ["-tls1_2", "-sigalgs", "RSA+SHA256"],
     ["New, TLSv1.2,", "Peer signature type: RSA\n"]),
    ("TLS 1.2 RSA key exchange", [], ["-tls1_2", "-cipher", "AES128-GCM-SHA256"],
     ["New, TLSv1.2,", "Cipher is AES128-GCM-SHA256"]),
]


def tls_pair(ossl, key, cert, name, server_opts, client_opts, expected, client_numora=False):
    case = f"s_server on numora, {name}"
    with Server(ossl, ossl.prefer, "-cert", cert, "-key", key, *server_opts) as server:
        if server.port is None:
            fail(f"{case}: s_server did not start: {''.join(server.lines)[-300:]!r}")
            return
        run = ossl.numora if client_numora else ossl.default
        r = run("s_client", "-connect", f"127.0.0.1:{server.port}", "-CAfile", cert, "-verify_return_error",
                "-servername", "localhost", *client_opts, stdin=b"Q\n", timeout=30)
        output, counts = server.finish()
    text = r.out.decode(errors="replace")
    if r.rc != 0 or "Verify return code: 0 (ok)" not in text:
        fail(f"{case}: s_client: exit {r.rc}, {r.err.strip()[-300:]!r}")
        return
    for piece in expected:
        if piece not in text:
            fail(f"{case}: s_client does not print {piece.strip()!r}")
    if counts is not None and counts["rsa"] < 1:
        fail(f"{case}: numora did no private-key operation in the server (OpenSSL's code did it)")


def tls_client_certificate(ossl, key, cert):
    """TLS 1.3 with a client certificate: the client signs on numora."""
    case = "s_client on numora with a client certificate"
    with Server(ossl, None, "-cert", cert, "-key", key, "-Verify", "1", "-CAfile", cert,
                "-verify_return_error") as server:
        if server.port is None:
            fail(f"{case}: s_server did not start")
            return
        r = ossl.numora("s_client", "-connect", f"127.0.0.1:{server.port}", "-CAfile", cert, "-cert", cert,
                        "-key", key, "-verify_return_error", "-tls1_3", stdin=b"Q\n", timeout=30)
        output, _ = server.finish()
    ok(r, case, "rsa")
    if "verify return:1" not in output or "Client certificate" not in output:
        fail(f"{case}: the server did not verify the client: {output[-300:]!r}")


def openssl_conf(ossl):
    """A configuration that activates numora and the default provider and
    prefers numora, as a user writes it."""
    path = ossl.path("numora.cnf")
    if not os.path.exists(path):
        with open(path, "w") as f:
            f.write(f"""openssl_conf = openssl_init

[openssl_init]
providers = provider_sect
alg_section = algorithm_sect

[provider_sect]
numora = numora_sect
default = default_sect

[numora_sect]
module = {os.path.join(ossl.modules, 'numora.so')}
activate = 1

[default_sect]
activate = 1

[algorithm_sect]
default_properties = ?provider=numora
""")
    return path


PYTHON_TLS = r"""
import socket, ssl, sys, threading
cert, key = sys.argv[1], sys.argv[2]
server = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
server.load_cert_chain(cert, key)
client = ssl.create_default_context(cafile=cert)
listener = socket.create_server(("127.0.0.1", 0))
listener.settimeout(20)
port = listener.getsockname()[1]
def serve():
    conn, _ = listener.accept()
    with server.wrap_socket(conn, server_side=True) as tls:
        tls.sendall(tls.recv(100).upper())
thread = threading.Thread(target=serve)
thread.start()
with socket.create_connection(("127.0.0.1", port), timeout=20) as sock:
    with client.wrap_socket(sock, server_hostname="127.0.0.1") as tls:
        tls.sendall(b"numora")
        print(tls.version(), tls.recv(100).decode())
thread.join(20)
"""


def tls_python(ossl, key, cert):
    case = "Python's ssl with OPENSSL_CONF naming numora"
    env, count_file = ossl.counted_env()
    if not ossl.stand_in:
        env["OPENSSL_CONF"] = openssl_conf(ossl)
    p = subprocess.run([sys.executable, "-c", PYTHON_TLS, cert, key], capture_output=True, env=env,
                       cwd=ossl.work, timeout=60)
    if p.returncode != 0 or p.stdout.decode().strip() != "TLSv1.3 NUMORA":
        fail(f"{case}: exit {p.returncode}, {p.stdout!r}, {p.stderr.decode()[-300:]!r}")
    counts = ossl.read_counts(count_file)
    if counts is not None and counts["rsa"] < 1:
        fail(f"{case}: numora did no private-key operation (OpenSSL's code did it)")


def tls_curl(ossl, key, cert):
    """curl with a client certificate: its signature on numora."""
    case = "curl with OPENSSL_CONF naming numora"
    if shutil.which("curl") is None:
        print(f"skipped: {case}: no curl on this machine")
        return
    with Server(ossl, None, "-cert", cert, "-key", key, "-Verify", "1", "-CAfile", cert,
                "-verify_return_error", "-www") as server:
        if server.port is None:
            fail(f"{case}: s_server did not start")
            return
        env, count_file = ossl.counted_env()
        if not ossl.stand_in:
            env["OPENSSL_CONF"] = openssl_conf(ossl)
        p = subprocess.run(["curl", "--silent", "--show-error", "--max-time", "20", "--noproxy", "*",
                            "--cacert", cert, "--cert", cert, "--key", key,
                            f"https://127.0.0.1:{server.port}/"], capture_output=True, env=env, timeout=60)
        server.finish()
    if p.returncode != 0 or b"Cipher is" not in p.stdout:
        fail(f"{case}: exit {p.returncode}, {p.stderr.decode()[-300:]!r}")
    counts = ossl.read_counts(count_file)
    if counts is not None and counts["rsa"] < 1:
        fail(f"{case}: numora did no private-key operation in curl (OpenSSL's code did it)")


def group_tls(ossl):
    keys = Keys(ossl, (2048,))
    key, cert = certificate(ossl, keys, "tls.crt")
    rows = [(tls_pair, key, cert, *row) for row in TLS_ROWS]
    rows.append((tls_pair, key, cert, "TLS 1.3, client on numora too", [], ["-tls1_3"],
                 ["Peer signature type: RSA-PSS"], True))
    rows += [(tls_client_certificate, key, cert), (tls_python, key, cert), (tls_curl, key, cert)]
    parallel(rows, lambda f, *args: f(ossl, *args), workers=4)


# ---------------------------------------------------------------- vectors

def group_vectors(ossl):
    import pyca_vectors
    pyca_vectors.run(ossl, ok, refused, fail, parallel, write)


GROUPS = {"sign": group_sign, "cipher": group_cipher, "cli": group_cli, "tls": group_tls,
          "vectors": group_vectors}


def main(argv):
    stand_in = "--stand-in" in argv
    argv = [a for a in argv if a != "--stand-in"]
    if len(argv) < 3 or any(g not in GROUPS for g in argv[2:]):
        sys.exit(__doc__)
    modules, shim, groups = os.path.abspath(argv[0]), os.path.abspath(argv[1]), argv[2:]
    if not stand_in and not os.path.exists(os.path.join(modules, "numora.so")):
        sys.exit(f"no numora.so in {modules}")
    work = tempfile.mkdtemp(prefix="numora-provider-")
    try:
        ossl = OpenSSL(modules, shim, stand_in, work)
        for g in groups:
            began = time.monotonic()
            GROUPS[g](ossl)
            print(f"{g}: done in {time.monotonic() - began:.1f} s", flush=True)
        print(f"{next(RUNS)} openssl commands")
    finally:
        shutil.rmtree(work, ignore_errors=True)
    if FAILURES:
        print(f"{len(FAILURES)} failures")
        return 1
    print("all passed")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
