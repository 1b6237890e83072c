#!/usr/bin/env python3
"""Padded RSA of the installed numora tool, judged by the openssl program.

Two tables, of signature schemes and of encryption schemes, run every row
in both directions: numora signs or encrypts and OpenSSL verifies or
decrypts, then the other way round, for a key numora made (2049 bits, so
that PSS's encoded message is a byte shorter than n) and one OpenSSL made
(2048 bits, PKCS#8). The rows: every hash with PKCS#1 v1.5, PSS with each
salt length (digest, max, 0, and auto on the verifying side), MGF1 over
another hash, OAEP with and without a label, and OpenSSL's own defaults
(PSS with no salt option, OAEP with no hash option) as rows of their own.
The rows of SHA-256 to SHA-512 with today's defaults also run the ways of
giving a message (file, hex, standard input, digest) and the refusals.
PKCS#1 v1.5 signatures are deterministic and must equal OpenSSL's byte for
byte. Ciphertexts whose padding is broken in each of the ways a decoder
checks must all give the one same message. Then the usage errors of the
new options.

usage: test_padded_rsa.py BUILD_DIR
"""
import hashlib
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from test_tool import FAILURES, Tool, fail, key_numbers, openssl, write  # noqa: E402

HASHES = ("sha256", "sha384", "sha512")
ALL_HASHES = ("sha1", "sha224") + HASHES


def other_hash(h):
    return "sha1" if h != "sha1" else "sha256"


def signature_rows():
    """(name, hash, numora's signing options, OpenSSL's, numora's verifying
    options, OpenSSL's): each row's signatures go both ways."""
    rows = []
    for h in ALL_HASHES:
        pkcs1 = ["--padding", "pkcs1", "--hash", h]
        rows.append((f"pkcs1 {h}", h, pkcs1, [], pkcs1, []))
        pss = ["--padding", "pss", "--hash", h]
        for salt in ("digest", "max", "0"):
            n, o = pss + ["--saltlen", salt], ["rsa_padding_mode:pss", "rsa_pss_saltlen:" + salt]
            rows.append((f"pss {h} saltlen {salt}", h, n, o, n, o))
        rows.append((f"pss {h} saltlen auto", h, pss, ["rsa_padding_mode:pss", "rsa_pss_saltlen:max"],
                     pss + ["--saltlen", "auto"], ["rsa_padding_mode:pss", "rsa_pss_saltlen:auto"]))
        rows.append((f"pss {h}, OpenSSL's defaults", h, pss, ["rsa_padding_mode:pss"], pss, ["rsa_padding_mode:pss"]))
        m = other_hash(h)
        n, o = pss + ["--mgf1-hash", m], ["rsa_padding_mode:pss", "rsa_pss_saltlen:digest", "rsa_mgf1_md:" + m]
        rows.append((f"pss {h} mgf1 {m}", h, n, o, n, o))
    return rows


def sigopts(opts):
    return [a for o in opts for a in ("-sigopt", o)]


def signature_table(tool, key, pub, message):
    write("msg.bin", message)
    for name, h, n_sign, o_sign, n_verify, o_verify in signature_rows():
        case = f"{key} {name}"
        # numora -> openssl
        tool.ok("rsa", "sign", key, "--in", "msg.bin", *n_sign, "--out", "tsig.bin", "--force")
        rc, _, err = openssl("dgst", "-" + h, "-verify", pub, *sigopts(o_verify), "-signature", "tsig.bin", "msg.bin")
        if rc != 0:
            fail(f"{case}: openssl rejects numora's signature: {err.decode().strip()}")
        # openssl -> numora
        rc, _, err = openssl("dgst", "-" + h, "-sign", key, *sigopts(o_sign), "-out", "tosig.bin", "msg.bin")
        if rc != 0:
            fail(f"{case}: openssl could not sign: {err.decode().strip()}")
            continue
        expect(tool, ["rsa", "verify", pub, "--in", "msg.bin", *n_verify, "--sigfile", "tosig.bin"], 0, "ok\n", None)
    # A fixed salt length that the signature does not have: the message
    # says the length it carries (OpenSSL's default is the longest).
    h = "sha256"
    openssl("dgst", "-" + h, "-sign", key, "-sigopt", "rsa_padding_mode:pss", "-out", "tosig.bin", "msg.bin")
    longest = (key_numbers(key)[1].bit_length() - 1 + 7) // 8 - 32 - 2
    expect(tool, ["rsa", "verify", pub, "--in", "msg.bin", "--padding", "pss", "--saltlen", "digest",
                  "--sigfile", "tosig.bin"], 1, "", f"its salt has {longest} bytes, not 32")


def read(name):
    with open(name, "rb") as f:
        return f.read()


def expect(tool, args, status, stdout, stderr_piece, stdin=None):
    """A command whose exit status, standard output and one stderr line are
    known; stdout None takes any output of a command that succeeds and
    returns it."""
    rc, out, err = tool.run(*args, stdin=stdin)
    where = f"numora {' '.join(args)}"
    if stdout is None and rc == 0:   # any output, returned
        stdout = out
        if err:
            fail(f"{where}: stderr {err!r}")
        return out.strip()
    if rc != status or out != stdout:
        fail(f"{where}: exit {rc}, stdout {out[:80]!r}, stderr {err!r}; expected exit {status}, {stdout!r}")
    elif stderr_piece is None and err:
        fail(f"{where}: stderr {err!r}")
    elif stderr_piece is not None and (err.count("\n") != 1 or not err.startswith("numora: ")
                                       or stderr_piece not in err):
        fail(f"{where}: stderr {err!r} is not one 'numora: ' line saying {stderr_piece!r}")
    return err


# ---------------------------------------------------------------- signatures

def pss_opts(tool_style):
    """OpenSSL's options for PSS with a salt as long as the digest."""
    if tool_style == "dgst":
        return ["-sigopt", "rsa_padding_mode:pss", "-sigopt", "rsa_pss_saltlen:digest"]
    return ["-pkeyopt", "rsa_padding_mode:pss", "-pkeyopt", "rsa_pss_saltlen:digest"]


def signatures(tool, key, pub, message):
    write("msg.bin", message)
    for padding in ("pkcs1", "pss"):
        for h in HASHES:
            case = f"{key} {padding} {h}"
            digest = hashlib.new(h, message).digest()
            write("digest.bin", digest)
            opts = ["--padding", padding, "--hash", h]
            # numora -> openssl, the signature in a binary file.
            tool.ok("rsa", "sign", key, "--in", "msg.bin", *opts, "--out", "sig.bin", "--force")
            if padding == "pkcs1":
                rc, _, err = openssl("dgst", "-" + h, "-verify", pub, "-signature", "sig.bin", "msg.bin")
            else:
                rc, _, err = openssl("pkeyutl", "-verify", "-pubin", "-inkey", pub, "-in", "digest.bin",
                                     "-sigfile", "sig.bin", "-pkeyopt", "digest:" + h, *pss_opts("pkeyutl"))
            if rc != 0:
                fail(f"{case}: openssl rejects numora's signature: {err.decode().strip()}")
            # openssl -> numora, from the file and as hex, over the message
            # and over its digest.
            if padding == "pkcs1":
                rc, _, err = openssl("dgst", "-" + h, "-sign", key, "-out", "osig.bin", "msg.bin")
            else:
                rc, _, err = openssl("dgst", "-" + h, "-sign", key, *pss_opts("dgst"), "-out", "osig.bin", "msg.bin")
            if rc != 0:
                fail(f"{case}: openssl could not sign: {err.decode().strip()}")
                continue
            osig = read("osig.bin")
            for f in (key, pub):
                for source in (["--in", "msg.bin"], ["--digest", digest.hex()]):
                    expect(tool, ["rsa", "verify", f, *source, *opts, "--sigfile", "osig.bin"], 0, "ok\n", None)
                    expect(tool, ["rsa", "verify", f, *source, *opts, osig.hex()], 0, "ok\n", None)
            # PKCS#1 v1.5 is deterministic: the same bytes as OpenSSL's, by
            # each way of giving the message; PSS differs on every call.
            hex_sig = tool.ok("rsa", "sign", key, "--digest", digest.hex(), *opts).strip()
            from_stdin = tool.run("rsa", "sign", key, "--in", "-", *opts, stdin=message)[1].strip()
            if padding == "pkcs1":
                if read("sig.bin") != osig or hex_sig != osig.hex() or from_stdin != osig.hex():
                    fail(f"{case}: numora's signature differs from openssl's")
            elif len({read("sig.bin").hex(), hex_sig, from_stdin}) != 3:
                fail(f"{case}: PSS signatures repeat (no fresh salt)")
            # Refused: another message, another padding, another hash, a
            # changed bit, a short signature.
            flipped = bytearray(osig)
            flipped[len(flipped) // 2] ^= 4
            other = "pss" if padding == "pkcs1" else "pkcs1"
            for args in (["--digest", hashlib.new(h, message + b"!").digest().hex(), *opts, osig.hex()],
                         ["--in", "msg.bin", "--padding", other, "--hash", h, osig.hex()],
                         ["--in", "msg.bin", "--padding", padding, "--hash", "sha256" if h != "sha256" else "sha384",
                          osig.hex()],
                         ["--in", "msg.bin", *opts, bytes(flipped).hex()],
                         ["--in", "msg.bin", *opts, "--sigfile", write("short.bin", osig[1:])]):
                expect(tool, ["rsa", "verify", pub, *args], 1, "", "bad signature")


def bad_signatures(tool, key, pub, k):
    """Encodings broken in one place each, made into signatures with the
    private key (raw RSA on the crafted block): every one is refused."""
    n = key_numbers(key)[1]
    mod_bits = n.bit_length()
    em_len, h = (mod_bits - 1 + 7) // 8, "sha256"
    digest = hashlib.sha256(b"message").digest()
    spare = 8 * em_len - (mod_bits - 1)    # bits of EM above emBits

    def pss(salt_length=32, ps_byte=None, one_shift=0, trailer=0xBC, top=False, first=1):
        salt = bytes((first + i) % 256 for i in range(salt_length))
        hm = hashlib.sha256(bytes(8) + digest + salt).digest()
        db = bytearray(em_len - 33)
        db[len(db) - salt_length - 1 + one_shift] = 1
        db[len(db) - salt_length:] = salt
        if ps_byte is not None:
            db[3] = ps_byte
        masked = bytearray(a ^ b for a, b in zip(db, mgf1(h, hm, len(db))))
        masked[0] &= 0xFF >> spare
        if top:
            masked[0] |= 0x80
        return bytes(masked) + hm + bytes([trailer])

    info = bytes.fromhex("3031300d060960864801650304020105000420") + digest

    def pkcs1(ps_length=k - 3 - len(info), zero=True, head=b"\x00\x01"):
        """00 01 PS 00 DigestInfo, k bytes (a short PS leaves zeros after it)."""
        body = head + b"\xff" * ps_length + (b"\x00" if zero else b"\xff") + info
        return (body + bytes(k))[:k]

    def signed(block):
        m = int.from_bytes(block, "big")
        return tool.ok("rsa", "sign", "--raw", key, format(m, "x")).strip().rjust(2 * k, "0")

    pss_auto = ["--padding", "pss", "--hash", h, "--digest", digest.hex()]
    pss_32 = pss_auto + ["--saltlen", "32"]
    pkcs1_v15 = ["--padding", "pkcs1", "--hash", h, "--digest", digest.hex()]
    good = [("PSS", pss(), pss_32), ("PSS, salt 31 bytes", pss(31), pss_auto),
            ("PKCS#1 v1.5", pkcs1(), pkcs1_v15)]
    bad = [("PSS with a nonzero byte in PS", pss(ps_byte=0x02), pss_32),
           ("PSS with a nonzero byte in PS, any salt", pss(ps_byte=0x02), pss_auto),
           ("PSS with the 01 a byte early", pss(one_shift=-1), pss_auto),
           ("PSS with the 01 a byte late", pss(one_shift=1), pss_auto),
           ("PSS with a wrong trailer", pss(trailer=0xBD), pss_auto),
           ("PSS with a salt one byte short", pss(31), pss_32),
           ("PSS with a salt one byte long", pss(33), pss_32),
           ("PKCS#1 v1.5 with a PS of seven bytes", pkcs1(7), pkcs1_v15),
           ("PKCS#1 v1.5 without the zero byte", pkcs1(zero=False), pkcs1_v15),
           ("PKCS#1 v1.5 of block type 02", pkcs1(head=b"\x00\x02"), pkcs1_v15),
           ("PKCS#1 v1.5 of block type 00", pkcs1(head=b"\x00\x00"), pkcs1_v15)]
    # The bit above emBits set, in one of the first salts whose block stays
    # below n.
    tops = [b for b in (pss(top=True, first=f) for f in range(1, 64)) if int.from_bytes(b, "big") < n]
    if spare and tops:
        bad.append(("PSS with the bits above emBits set", tops[0], pss_auto))
    elif spare:
        fail(f"{key}: no PSS block with its top bit set below n among 63 salts")
    for name, block, opts in good + bad:
        assert len(block) in (k, em_len), name
        rc, out, err = tool.run("rsa", "verify", pub, *opts, signed(block))
        if (name, block, opts) in good:
            if rc != 0 or out != "ok\n":
                fail(f"{key}: the well-made {name} signature does not verify: exit {rc} {err!r}")
        elif rc != 1 or out != "" or "signature" not in err:
            fail(f"{key}: {name}: exit {rc}, stdout {out!r}, stderr {err!r}; expected a refusal")


# ---------------------------------------------------------------- encryption

def oaep_opts(h, mgf1=None, label=None):
    return (["-pkeyopt", "rsa_padding_mode:oaep", "-pkeyopt", "rsa_oaep_md:" + h, "-pkeyopt",
             "rsa_mgf1_md:" + (mgf1 or h)] + (["-pkeyopt", "rsa_oaep_label:" + label] if label else []))


def encryption_rows():
    """(name, hash of the label, numora's options, OpenSSL's, whether the
    row runs every message length and way of giving it)."""
    rows = [("pkcs1", None, ["--padding", "pkcs1"], [], True)]
    for h in ALL_HASHES:
        full = h in HASHES
        rows.append((f"oaep {h}", h, ["--padding", "oaep", "--hash", h], oaep_opts(h), full))
        rows.append((f"oaep {h} label", h, ["--hash", h, "--label", "00ff4c"], oaep_opts(h, label="00ff4c"), False))
        m = other_hash(h)
        rows.append((f"oaep {h} mgf1 {m}", h, ["--hash", h, "--mgf1-hash", m], oaep_opts(h, m), False))
    rows.append(("oaep, OpenSSL's defaults", "sha1", ["--hash", "sha1"], ["-pkeyopt", "rsa_padding_mode:oaep"], False))
    return rows


def encryption(tool, key, pub, k):
    for name, h, opts, ossl, full in encryption_rows():
        longest = k - 2 * hashlib.new(h).digest_size - 2 if h else k - 11
        messages = (b"", b"numora \x00\xff", bytes(range(256)) * (longest // 256) + bytes(longest % 256))
        for message in messages if full else messages[1:2]:
            case = f"{key} {name} message of {len(message)} bytes"
            write("msg.bin", message)
            # numora -> openssl.
            tool.ok("rsa", "encrypt", pub, "--in", "msg.bin", *opts, "--out", "c.bin", "--force")
            if len(read("c.bin")) != k:
                fail(f"{case}: a ciphertext of {len(read('c.bin'))} bytes")
            rc, out, err = openssl("pkeyutl", "-decrypt", "-inkey", key, "-in", "c.bin", *ossl)
            if rc != 0 or out != message:
                fail(f"{case}: openssl decrypts numora's ciphertext to {out[:40]!r} ({err.decode().strip()})")
            # openssl -> numora, from the file and as hex.
            rc, _, err = openssl("pkeyutl", "-encrypt", "-pubin", "-inkey", pub, "-in", "msg.bin", "-out", "oc.bin",
                                 *ossl)
            if rc != 0:
                fail(f"{case}: openssl could not encrypt: {err.decode().strip()}")
                continue
            tool.ok("rsa", "decrypt", key, "--in", "oc.bin", *opts, "--out", "m.bin")
            if read("m.bin") != message:
                fail(f"{case}: numora decrypts openssl's ciphertext to {read('m.bin')[:40]!r}")
            if os.stat("m.bin").st_mode & 0o077:
                fail(f"{case}: the decrypted message is readable by others")
            os.remove("m.bin")
            if not full:
                continue
            hex_c = expect(tool, ["rsa", "encrypt", pub, "--in", "-", *opts], 0, None, None, stdin=message)
            if hex_c == read("c.bin").hex():
                fail(f"{case}: two encryptions gave the same ciphertext")
            tool.ok("rsa", "decrypt", key, hex_c, *opts, "--out", "m.bin")
            if read("m.bin") != message:
                fail(f"{case}: numora does not decrypt its own hex ciphertext")
            os.remove("m.bin")
        if full:
            # One byte too many is refused before anything is encrypted.
            write("long.bin", bytes(longest + 1))
            expect(tool, ["rsa", "encrypt", pub, "--in", "long.bin", *opts], 1, "", f"takes at most {longest}")
    # A label, or MGF1's hash, other than the ciphertext's: the one message.
    openssl("pkeyutl", "-encrypt", "-pubin", "-inkey", pub, "-in", "msg.bin", "-out", "oc.bin",
            *oaep_opts("sha256", label="00ff4c"))
    for opts in (["--hash", "sha256"], ["--hash", "sha256", "--label", "00ff4d"],
                 ["--hash", "sha256", "--label", "00ff4c", "--mgf1-hash", "sha1"]):
        expect(tool, ["rsa", "decrypt", key, "--in", "oc.bin", *opts], 1, "", "decryption failed")


def mgf1(h, seed, length):
    out = b""
    for counter in range((length + hashlib.new(h).digest_size - 1) // hashlib.new(h).digest_size):
        out += hashlib.new(h, seed + counter.to_bytes(4, "big")).digest()
    return out[:length]


def oaep_block(k, db, y=0, h="sha256", seed=None):
    """Y || maskedSeed || maskedDB around a DB given whole (k - hLen - 1 bytes)."""
    seed = seed or bytes(hashlib.new(h).digest_size)
    masked_db = bytes(a ^ b for a, b in zip(db, mgf1(h, seed, len(db))))
    masked_seed = bytes(a ^ b for a, b in zip(seed, mgf1(h, masked_db, len(seed))))
    return bytes([y]) + masked_seed + masked_db


def bad_padding(tool, key, pub, k):
    """Ciphertexts whose blocks break one rule each: one message per padding."""
    n, e = key_numbers(key)[1:3]
    lhash = hashlib.sha256().digest()

    def db(one_at=200, first=lhash, at=None, byte=None):
        d = bytearray(first + bytes(k - 33 - len(first)))
        if one_at is not None:
            d[one_at] = 1
        if at is not None:
            d[at] = byte
        return bytes(d)

    def pkcs1(ps, zero=True, head=b"\x00\x02"):
        body = head + ps + (b"\x00" if zero else b"\x11") + b"message"
        return (body + b"\x07" * k)[:k]

    # A good OAEP block is no good PKCS#1 v1.5 block: its second byte is not 02.
    seed = 1
    while oaep_block(k, db(), seed=bytes([seed]) * 32)[1] == 2:
        seed += 1
    good_oaep = oaep_block(k, db(), seed=bytes([seed]) * 32)
    write("msg.bin", b"message")
    tool.ok("rsa", "encrypt", pub, "--in", "msg.bin", "--padding", "pkcs1", "--out", "v15.bin", "--force")
    tool.ok("rsa", "encrypt", pub, "--in", "msg.bin", "--hash", "sha384", "--out", "oaep384.bin", "--force")
    blocks = {
        "oaep": [oaep_block(k, db(), y=1), oaep_block(k, db(), y=0x80),
                 oaep_block(k, db(first=lhash[:-1] + bytes([lhash[-1] ^ 1]))),   # lHash' != lHash
                 oaep_block(k, db(at=100, byte=5)),                               # a stray byte before the 01
                 oaep_block(k, db(one_at=None)),                                  # no 01 at all
                 oaep_block(k, db(one_at=None, at=200, byte=2)),                  # 02 in the place of 01
                 pkcs1(b"\x11" * 20)],
        "pkcs1": [pkcs1(b"\x11" * 7), pkcs1(b""), pkcs1(b"\x11" * 20, head=b"\x00\x01"),
                  pkcs1(b"\x11" * 20, head=b"\x01\x02"), pkcs1(b"\x11" * k, zero=False), good_oaep],
    }
    # Ciphertexts of the other padding, and of OAEP with another hash.
    ciphertexts = {"oaep": [read("v15.bin"), read("oaep384.bin")], "pkcs1": []}
    for padding, cases in blocks.items():
        messages = set()
        encrypted = [pow(int.from_bytes(b, "big"), e, n).to_bytes(k, "big") for b in cases]
        for c in encrypted + ciphertexts[padding]:
            write("bad.bin", c)
            messages.add(expect(tool, ["rsa", "decrypt", key, "--in", "bad.bin", "--padding", padding], 1, "",
                                "decryption failed"))
        if len(messages) != 1:
            fail(f"rsa decrypt --padding {padding}: {len(messages)} different messages for bad padding: {messages}")
    # The good blocks the bad ones were made from do decrypt.
    for padding, block in (("oaep", oaep_block(k, db())), ("pkcs1", pkcs1(b"\x11" * 8))):
        c = pow(int.from_bytes(block, "big"), e, n).to_bytes(k, "big")
        expect(tool, ["rsa", "decrypt", key, c.hex(), "--padding", padding], 0,
               "\x00" * (k - 234) if padding == "oaep" else "message" + "\x07" * (k - 18), None)
    # What is public is said as it is: the ciphertext's length, and a
    # number not below n.
    expect(tool, ["rsa", "decrypt", key, "00" * (k - 1)], 1, "", f"the ciphertext has {k - 1} bytes")
    expect(tool, ["rsa", "decrypt", key, "ff" * k], 1, "", "not below the modulus n")


# ---------------------------------------------------------------- usage

def usage_errors(tool, key, pub):
    write("msg.bin", b"message")
    d = "00" * 32
    table = [
        (["rsa", "sign", key, "--in", "msg.bin", "--hash", "md5"], 2, "--hash must be sha1, sha224, sha256, sha384 or sha512"),
        (["rsa", "sign", key, "--in", "msg.bin", "--padding", "oaep"], 2, "--padding must be one of pkcs1, pss, none"),
        (["rsa", "sign", key, "--raw", "--padding", "pss", "12"], 2, "--raw means --padding none"),
        (["rsa", "sign", key, "--raw", "--hash", "sha384", "12"], 2, "--hash is for padded RSA"),
        (["rsa", "sign", key, "--raw", "--in", "msg.bin"], 2, "--in and --digest are for padded signatures"),
        (["rsa", "sign", key, "--raw"], 2, "HEX is required"),
        (["rsa", "sign", key], 2, "give the message as --in FILE or its digest as --digest HEX"),
        (["rsa", "sign", key, "--in", "msg.bin", "--digest", d], 2, "not both"),
        (["rsa", "sign", key, "--digest", "00" * 31], 2, "--digest has 31 bytes; a sha256 digest has 32"),
        (["rsa", "sign", key, "--digest", "0" * 63], 2, "even number of hex digits"),
        (["rsa", "sign", key, "--in", "nofile"], 1, "nofile: No such file or directory"),
        (["rsa", "sign", "small.pem", "--digest", "00" * 64, "--hash", "sha512"], 1,
         "a 512-bit key is too small for PKCS#1 v1.5 signatures with sha512 (it takes at least 745 bits)"),
        (["rsa", "sign", "small.pem", "--digest", d, "--padding", "pss", "--hash", "sha256"], 1,
         "too small for PSS with sha256 (it takes at least 522 bits)"),
        (["rsa", "verify", pub, "--digest", d, "12", "34"], 2, "give --raw"),
        (["rsa", "verify", pub, "--digest", d, "12", "--sigfile", "msg.bin"], 2, "give SIGHEX or --sigfile FILE"),
        (["rsa", "verify", pub, "--digest", d], 2, "SIGHEX is required (or --sigfile FILE)"),
        (["rsa", "verify", pub, "--raw", "--digest", d, "12", "34"], 2, "--in and --digest are for padded"),
        (["rsa", "verify", pub, "--digest", d, "zz"], 2, "SIGHEX is not hexadecimal"),
        (["rsa", "encrypt", pub], 2, "--in"),
        (["rsa", "encrypt", pub, "--in", "msg.bin", "--padding", "pss"], 2, "--padding must be one of oaep, pkcs1"),
        (["rsa", "encrypt", pub, "--in", "msg.bin", "--padding", "pkcs1", "--hash", "sha256"], 2, "--hash is for OAEP"),
        (["rsa", "encrypt", "small.pem", "--in", "msg.bin", "--hash", "sha512"], 1,
         "a 512-bit key is too small for OAEP with sha512"),
        (["rsa", "decrypt", key], 2, "give the ciphertext as --in FILE or as HEX"),
        (["rsa", "decrypt", key, "--in", "msg.bin", "00"], 2, "give the ciphertext as --in FILE or as HEX"),
        (["rsa", "decrypt", pub, "00"], 1, "found 'PUBLIC KEY'"),
        (["rsa", "sign", key, "--digest", d, "--saltlen", "20"], 2, "--saltlen is for PSS, not for --padding pkcs1"),
        (["rsa", "sign", key, "--digest", d, "--padding", "pss", "--saltlen", "auto"], 2,
         "--saltlen must be digest, max or a number of bytes, not 'auto'"),
        (["rsa", "verify", pub, "--digest", d, "--padding", "pss", "--saltlen", "-1", "00"], 2,
         "--saltlen must be auto, digest, max or a number of bytes, not '-1'"),
        (["rsa", "sign", key, "--digest", d, "--mgf1-hash", "sha1"], 2, "--mgf1-hash is for PSS, not for --padding pkcs1"),
        (["rsa", "sign", key, "--digest", d, "--padding", "pss", "--mgf1-hash", "md5"], 2,
         "--mgf1-hash must be sha1, sha224, sha256, sha384 or sha512, not 'md5'"),
        (["rsa", "encrypt", pub, "--in", "msg.bin", "--padding", "pkcs1", "--label", "00"], 2,
         "--label is for OAEP, not for --padding pkcs1"),
        (["rsa", "encrypt", pub, "--in", "msg.bin", "--label", "0g"], 2, "--label is not hexadecimal"),
        (["rsa", "decrypt", key, "00", "--padding", "pkcs1", "--mgf1-hash", "sha1"], 2,
         "--mgf1-hash is for OAEP, not for --padding pkcs1"),
        (["rsa", "sign", "small.pem", "--digest", d, "--padding", "pss", "--saltlen", "40"], 1,
         "too small for PSS with sha256 and a salt of 40 bytes (it takes at least 586 bits)"),
        (["rsa", "sign", "small.pem", "--digest", "00" * 64, "--hash", "sha512", "--padding", "pss", "--saltlen", "max"],
         1, "too small for PSS with sha512 (it takes at least 522 bits)"),
    ]
    for args, status, piece in table:
        expect(tool, args, status, "", piece)
    print(f"{len(table)} usage errors", flush=True)


def main():
    build = os.path.abspath(sys.argv[1])
    work = tempfile.mkdtemp(prefix="numora-padded-")
    try:
        prefix = os.path.join(work, "prefix")
        subprocess.run(["cmake", "--install", build, "--prefix", prefix], check=True, capture_output=True)
        tool = Tool(prefix)
        os.chdir(work)
        tool.ok("rsa", "keygen", "--bits", "2049", "--out", "numora.pem")
        rc, _, err = openssl("genrsa", "-out", "openssl.pem", "2048")
        if rc != 0:
            fail(f"openssl genrsa 2048: {err.decode()}")
        tool.ok("rsa", "keygen", "--bits", "512", "--out", "small.pem")
        message = b"The quick brown fox jumps over the lazy dog\n" * 100
        for key, k in (("numora.pem", 257), ("openssl.pem", 256)):
            pub = key.replace(".pem", "-pub.pem")
            openssl("pkey", "-in", key, "-pubout", "-out", pub)
            signatures(tool, key, pub, message)
            signature_table(tool, key, pub, message)
            bad_signatures(tool, key, pub, k)
            encryption(tool, key, pub, k)
            bad_padding(tool, key, pub, k)
        usage_errors(tool, "numora.pem", "numora-pub.pem")
    finally:
        shutil.rmtree(work, ignore_errors=True)
    if FAILURES:
        print(f"{len(FAILURES)} failures")
        return 1
    print("tool padded RSA: all passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
