#!/usr/bin/env python3
"""The published PKCS#1 vectors of tests/vectors/pyca through the installed
numora tool, one case per process (in parallel): NIST's PKCS#1 v1.5 and
PSS signatures verified with their hash and salt length, RSA Laboratories'
PSS signatures verified, and their OAEP (SHA-1, and pyca's SHA-256) and
v1.5 ciphertexts decrypted with the key file made of the record's numbers.
tests/pk replays the same files through the schemes library itself.

usage: test_vectors.py BUILD_DIR VECTOR_DIR
"""
import concurrent.futures
import hashlib
import os
import shutil
import string
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from test_tool import FAILURES, Tool, der_seq, fail, pem, write  # noqa: E402


def nist_cases(path):
    """(n, e, hash, message, salt or None, signature) of a CAVP response file."""
    n = e = None
    record = {}
    for line in open(path):
        line = line.strip()
        if "=" not in line or line.startswith("#") or line.startswith("["):
            continue
        key, value = (part.strip() for part in line.split("=", 1))
        if key == "n":
            n = int(value, 16)
        elif key == "e":
            e = int(value, 16)
        elif key in ("SHAAlg", "Msg", "SaltVal"):
            record[key] = value
        elif key == "S":
            salt = bytes.fromhex(record["SaltVal"]) if "SaltVal" in record else None
            yield n, e, record["SHAAlg"].lower(), bytes.fromhex(record["Msg"]), salt, bytes.fromhex(value)
            record = {}


LABS_FIELDS = {"Modulus": "n", "Public exponent": "e", "Prime 1": "p", "Prime 2": "q", "Prime exponent 1": "dp",
               "Prime exponent 2": "dq", "Coefficient": "qinv"}


def labs_keys(path):
    """RSA Laboratories' files: "# Label:" lines, each followed by hex lines;
    a key's numbers, then its cases, each starting with its message."""
    keys, into = [], None
    for line in open(path):
        line = line.rstrip("\r\n ")
        if not line:
            into = None
            continue
        if not line.startswith("#"):
            if into is not None:
                digits = "".join(c for c in line if c in string.hexdigits)
                digits = "0" * (len(digits) % 2) + digits   # pyca writes 10001
                into[1][into[0]] = into[1].get(into[0], b"") + bytes.fromhex(digits)
            continue
        into = None
        if not line.endswith(":"):
            continue
        label = line[2:-1]
        if label == "Modulus" and (not keys or "d" in keys[-1]["numbers"]):
            keys.append({"numbers": {}, "cases": []})
        key = keys[-1] if keys else None
        if key is None:
            continue
        if label in LABS_FIELDS:
            key["numbers"][LABS_FIELDS[label]] = b""
            into = (LABS_FIELDS[label], key["numbers"])
        elif label == "Exponent":
            name = "e" if "e" not in key["numbers"] else "d"
            key["numbers"][name] = b""
            into = (name, key["numbers"])
        elif label.startswith("Message"):
            key["cases"].append({})
            into = ("message", key["cases"][-1])
        elif key["cases"] and label in ("Salt", "Seed", "Signature", "Encryption"):
            into = (label, key["cases"][-1])
    return keys


def main():
    build, vectors = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    work = tempfile.mkdtemp(prefix="numora-vectors-")
    try:
        prefix = os.path.join(work, "prefix")
        subprocess.run(["cmake", "--install", build, "--prefix", prefix], check=True, capture_output=True)
        tool = Tool(prefix)
        os.chdir(work)
        jobs = []   # (what, arguments, expected standard output)
        publics = {}

        def public(n, e):
            if (n, e) not in publics:
                publics[(n, e)] = write(f"pub{len(publics)}.pem", pem("RSA PUBLIC KEY", der_seq(n, e)))
            return publics[(n, e)]

        for name, padding in (("SigGen15_186-3.rsp", "pkcs1"), ("SigGenPSS_186-2.txt", "pss")):
            for i, (n, e, h, message, salt, sig) in enumerate(nist_cases(os.path.join(vectors, name))):
                opts = ["--padding", padding, "--hash", h] + (["--saltlen", str(len(salt))] if salt is not None else [])
                jobs.append((f"{name} case {i}", ["rsa", "verify", public(n, e), *opts, "--digest",
                                                  hashlib.new(h, message).hexdigest(), sig.hex()], b"ok\n"))
        for name, opts in (("pss-vect.txt", None), ("oaep-vect.txt", ["--hash", "sha1"]),
                           ("oaep-sha256-sha256.txt", ["--hash", "sha256"]),
                           ("pkcs1v15crypt-vectors.txt", ["--padding", "pkcs1"])):
            for k, key in enumerate(labs_keys(os.path.join(vectors, name))):
                v = {f: int.from_bytes(b, "big") for f, b in key["numbers"].items()}
                private = write(f"{name}-{k}.pem", pem("RSA PRIVATE KEY", der_seq(
                    0, v["n"], v["e"], v["d"], v["p"], v["q"], v["dp"], v["dq"], v["qinv"])))
                for i, case in enumerate(key["cases"]):
                    what = f"{name} key {k} case {i}"
                    if opts is None:
                        digest = hashlib.sha1(case["message"]).hexdigest()
                        jobs.append((what, ["rsa", "verify", public(v["n"], v["e"]), "--padding", "pss", "--hash",
                                            "sha1", "--saltlen", str(len(case["Salt"])), "--digest", digest,
                                            case["Signature"].hex()], b"ok\n"))
                    else:
                        jobs.append((what, ["rsa", "decrypt", private, *opts, case["Encryption"].hex()],
                                     case["message"]))

        def run(job):
            what, args, expected = job
            p = subprocess.run([tool.exe, *args], capture_output=True, env=tool.env, timeout=60)
            if (p.returncode, p.stdout, p.stderr) != (0, expected, b""):
                return f"{what}: numora {' '.join(args[:2])} exit {p.returncode}, {p.stdout[:40]!r} {p.stderr!r}"
            return None

        with concurrent.futures.ThreadPoolExecutor(max_workers=8) as pool:
            for problem in pool.map(run, jobs):
                if problem:
                    fail(problem)
        print(f"{len(jobs)} vector cases through the tool", flush=True)
        if len(jobs) != 980:
            fail(f"{len(jobs)} cases read, not the 980 of the files")
    finally:
        shutil.rmtree(work, ignore_errors=True)
    if FAILURES:
        print(f"{len(FAILURES)} failures")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
