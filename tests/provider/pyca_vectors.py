"""The published PKCS#1 vectors of tests/vectors/pyca through the provider,
with the openssl program (pkeyutl) and numora preferred:

  SigGen15_186-3.rsp        NIST PKCS#1 v1.5 signatures (n, e only): numora verifies each,
                            and refuses it with one bit changed
  SigGenPSS_186-2.txt       NIST PSS signatures with their salts: numora verifies each with
                            the salt's length fixed, and signs the message with that length
                            for OpenSSL to verify (the key's primes recovered from d)
  pss-vect.txt              RSA Laboratories' PSS (SHA-1, salt of 20 bytes): numora verifies
  oaep-vect.txt             RSA Laboratories' OAEP (SHA-1): numora decrypts
  oaep-sha256-sha256.txt    pyca's OAEP with SHA-256: numora decrypts
  pkcs1v15crypt-vectors.txt RSA Laboratories' PKCS#1 v1.5 encryption: numora decrypts
"""
import hashlib
import os
import re

import der

VECTORS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "vectors", "pyca")


def _hex(text):
    digits = re.sub(r"[^0-9a-fA-F]", "", text)
    return bytes.fromhex(("0" if len(digits) % 2 else "") + digits)


def labs_file(name):
    """RSA Laboratories' layout: '# Label:' lines each followed by hex.
    Returns [(key numbers, [(example fields)])]."""
    fields, label, keys = [], None, []
    for line in open(os.path.join(VECTORS, name), encoding="latin-1"):
        line = line.strip()
        if line.startswith("#"):
            m = re.match(r"#\s*([A-Za-z0-9 ]+):\s*$", line)
            label = m.group(1).strip() if m else None
            if label:
                fields.append([label, ""])
            elif re.match(r"#\s*(=+|Example)", line) and "alg=" not in line:
                fields.append(["--", ""])
            continue
        if label and line:
            fields[-1][1] += line
    # Split into keys: each begins at a private key's "Modulus" after the
    # public one; examples are the (message, salt/seed, output) that follow.
    current = None
    for label, value in fields:
        if label == "--":
            continue
        data = _hex(value)
        if label == "Modulus":
            if current is None or current.get("done"):
                current = {"numbers": {}, "examples": [], "done": False}
                keys.append(current)
            current["numbers"]["n"] = data
        elif label in ("Exponent", "Public exponent", "Prime 1", "Prime 2", "Prime exponent 1",
                       "Prime exponent 2", "Coefficient"):
            current["numbers"].setdefault(label, data)
            if label == "Exponent" and "Public exponent" in current["numbers"]:
                current["numbers"]["d"] = data
        elif label in ("Message to be signed", "Message"):
            current["done"] = True
            current["examples"].append({"message": data})
        elif label in ("Salt", "Seed"):
            current["examples"][-1]["salt"] = data
        elif label in ("Signature", "Encryption"):
            current["examples"][-1]["output"] = data
    return keys


def labs_key_der(numbers):
    n = int.from_bytes(numbers["n"], "big")
    e = int.from_bytes(numbers["Public exponent"], "big")
    d = int.from_bytes(numbers["d"], "big")
    p, q = (int.from_bytes(numbers[k], "big") for k in ("Prime 1", "Prime 2"))
    return der.rsa_private_key_der(n, e, d, p, q, *(int.from_bytes(numbers[k], "big") for k in
                                                     ("Prime exponent 1", "Prime exponent 2", "Coefficient")))


def nist_file(name):
    """NIST's layout: n, e (and d) for each [mod = N], then SHAAlg, Msg, S
    (SaltVal) for each case. Returns [(n, e, d or None, [(hash, msg, S, salt)])]."""
    keys, case = [], {}
    for line in open(os.path.join(VECTORS, name)):
        m = re.match(r"(\w+) = (.*)", line.strip())
        if not m:
            continue
        name_, value = m.groups()
        if name_ == "n":
            keys.append({"n": int(value, 16), "e": None, "d": None, "cases": []})
        elif name_ in ("e", "d"):
            keys[-1][name_] = int(value, 16)
        elif name_ == "SHAAlg":
            case = {"hash": value.lower()}
            keys[-1]["cases"].append(case)
        elif name_ in ("Msg", "S", "SaltVal"):
            case[name_] = bytes.fromhex(value)
    return keys


def public_der(ossl, private_der_path):
    pub = ossl.temp(".pub.pem")
    r = ossl.default("pkey", "-inform", "DER", "-in", private_der_path, "-pubout", "-out", pub)
    if r.rc != 0:
        raise RuntimeError(r.what())
    return pub


def run(ossl, ok, refused, fail, parallel, write):
    jobs = []

    # NIST PKCS#1 v1.5: public keys only.
    for key in nist_file("SigGen15_186-3.rsp"):
        n, e = key["n"], key["e"]
        pub = ossl.temp(".pub.der")
        # SubjectPublicKeyInfo by OpenSSL from a PKCS#1 RSAPublicKey.
        write(pub, der.sequence(der.integer(n), der.integer(e)))
        pem = ossl.temp(".pub.pem")
        r = ossl.default("rsa", "-RSAPublicKey_in", "-inform", "DER", "-in", pub, "-pubout", "-out", pem)
        if r.rc != 0:
            fail(f"SigGen15: public key: {r.what()}")
            continue
        for i, c in enumerate(key["cases"]):
            jobs.append(("siggen15", pem, n.bit_length(), i, c))

    # NIST PSS with salts: d given, the primes recovered.
    for key in nist_file("SigGenPSS_186-2.txt"):
        n, e, d = key["n"], key["e"], key["d"]
        p, q = der.factor(n, e, d)
        path = write(ossl.temp(".der"), der.rsa_private_key_from(n, e, d, p, q))
        pub = public_der(ossl, path)
        for i, c in enumerate(key["cases"]):
            jobs.append(("siggenpss", (path, pub), n.bit_length(), i, c))

    for name in ("pss-vect.txt", "oaep-vect.txt", "oaep-sha256-sha256.txt", "pkcs1v15crypt-vectors.txt"):
        for k, key in enumerate(labs_file(name)):
            path = write(ossl.temp(".der"), labs_key_der(key["numbers"]))
            pub = public_der(ossl, path) if name == "pss-vect.txt" else None
            for i, example in enumerate(key["examples"]):
                jobs.append((name, (path, pub), k + 1, i + 1, example))

    counts = {}

    def job(kind, key, a, b, c):
        counts[kind] = counts.get(kind, 0) + 1
        case = f"{kind} key {a} case {b}"
        if kind == "siggen15":
            h = c["hash"]
            dg = write(ossl.temp(".dgst"), hashlib.new(h, c["Msg"]).digest())
            sig = write(ossl.temp(".sig"), c["S"])
            ok(ossl.numora("pkeyutl", "-verify", "-pubin", "-inkey", key, "-in", dg, "-sigfile", sig,
                           "-pkeyopt", "digest:" + h), case)
            if b % 5 == 0:
                bad = bytearray(c["S"])
                bad[-1] ^= 1
                refused(ossl.numora("pkeyutl", "-verify", "-pubin", "-inkey", key, "-in", dg, "-sigfile",
                                    write(ossl.temp(".sig"), bytes(bad)), "-pkeyopt", "digest:" + h),
                        f"{case}: a changed signature")
        elif kind == "siggenpss":
            path, pub = key
            h, salt = c["hash"], str(len(c["SaltVal"]))
            dg = write(ossl.temp(".dgst"), hashlib.new(h, c["Msg"]).digest())
            opts = ["-pkeyopt", "digest:" + h, "-pkeyopt", "rsa_padding_mode:pss", "-pkeyopt",
                    "rsa_pss_saltlen:" + salt]
            ok(ossl.numora("pkeyutl", "-verify", "-pubin", "-inkey", pub, "-in", dg,
                           "-sigfile", write(ossl.temp(".sig"), c["S"]), *opts), case)
            sig = ossl.temp(".sig")
            if ok(ossl.numora("pkeyutl", "-sign", "-keyform", "DER", "-inkey", path, "-in", dg, "-out", sig,
                              *opts), f"{case}: numora signs", "rsa"):
                ok(ossl.default("pkeyutl", "-verify", "-pubin", "-inkey", pub, "-in", dg, "-sigfile", sig, *opts),
                   f"{case}: OpenSSL verifies numora's signature")
        elif kind == "pss-vect.txt":
            path, pub = key
            dg = write(ossl.temp(".dgst"), hashlib.sha1(c["message"]).digest())
            ok(ossl.numora("pkeyutl", "-verify", "-pubin", "-inkey", pub, "-in", dg,
                           "-sigfile", write(ossl.temp(".sig"), c["output"]), "-pkeyopt", "digest:sha1",
                           "-pkeyopt", "rsa_padding_mode:pss", "-pkeyopt", f"rsa_pss_saltlen:{len(c['salt'])}"),
               case)
        else:
            path, _ = key
            opts = {"oaep-vect.txt": ["-pkeyopt", "rsa_padding_mode:oaep"],
                    "oaep-sha256-sha256.txt": ["-pkeyopt", "rsa_padding_mode:oaep", "-pkeyopt", "rsa_oaep_md:sha256",
                                               "-pkeyopt", "rsa_mgf1_md:sha256"],
                    "pkcs1v15crypt-vectors.txt": ["-pkeyopt", "rsa_padding_mode:pkcs1"]}[kind]
            r = ossl.numora("pkeyutl", "-decrypt", "-keyform", "DER", "-inkey", path,
                            "-in", write(ossl.temp(".ct"), c["output"]), *opts)
            if ok(r, case, "rsa") and r.out != c["message"]:
                fail(f"{case}: decrypts to {r.out.hex()}, not {c['message'].hex()}")

    parallel(jobs, job)
    print("vectors:", ", ".join(f"{k} {v}" for k, v in counts.items()))
    for kind, least in (("siggen15", 250), ("siggenpss", 250), ("pss-vect.txt", 60), ("oaep-vect.txt", 60),
                        ("oaep-sha256-sha256.txt", 60), ("pkcs1v15crypt-vectors.txt", 300)):
        if counts.get(kind, 0) < least:
            fail(f"vectors: {counts.get(kind, 0)} cases of {kind} read, expected at least {least}")
