"""The DER of PKCS#1 RSA private keys (RFC 8017, A.1.2), two primes only:
enough to hand OpenSSL keys made of given numbers, consistent or not."""


def _length(n):
    if n < 0x80:
        return bytes([n])
    body = n.to_bytes((n.bit_length() + 7) // 8, "big")
    return bytes([0x80 | len(body)]) + body


def integer(v):
    """A non-negative INTEGER, minimal."""
    body = v.to_bytes(v.bit_length() // 8 + 1, "big")
    return b"\x02" + _length(len(body)) + body


def sequence(*items):
    body = b"".join(items)
    return b"\x30" + _length(len(body)) + body


def rsa_private_key_der(n, e, d, p, q, dp, dq, qinv):
    return sequence(integer(0), *(integer(v) for v in (n, e, d, p, q, dp, dq, qinv)))


def rsa_private_key_from(n, e, d, p, q):
    """The whole key from its primes, p > q as OpenSSL orders them."""
    p, q = max(p, q), min(p, q)
    return rsa_private_key_der(n, e, d, p, q, d % (p - 1), d % (q - 1), pow(q, -1, p))


def _read(data, at, tag):
    if data[at] != tag:
        raise ValueError(f"tag {data[at]:#x} at {at}, not {tag:#x}")
    n, at = data[at + 1], at + 2
    if n & 0x80:
        k = n & 0x7f
        n, at = int.from_bytes(data[at:at + k], "big"), at + k
    return at, at + n


def rsa_private_key(data):
    """(n, e, d, p, q, dP, dQ, qInv) of a DER RSAPrivateKey or of the PKCS#8
    PrivateKeyInfo that holds one."""
    start, end = _read(data, 0, 0x30)
    at, next_at = _read(data, start, 0x02)
    at = next_at
    if data[at] == 0x30:  # PKCS#8: the algorithm, then the key in an OCTET STRING
        _, at = _read(data, at, 0x30)
        start, end = _read(data, at, 0x04)
        return rsa_private_key(data[start:end])
    values = []
    while at < end and len(values) < 8:
        start, at = _read(data, at, 0x02)
        values.append(int.from_bytes(data[start:at], "big"))
    return tuple(values)


def factor(n, e, d):
    """p and q from n, e and d (the classical method: k = e·d − 1 is a
    multiple of λ(n); a random g whose square root of 1 mod n is not ±1
    gives a factor)."""
    k = e * d - 1
    t = (k & -k).bit_length() - 1
    for g in range(2, 1000):
        x = pow(g, k >> t, n)
        for _ in range(t):
            y = pow(x, 2, n)
            if y == 1 and x not in (1, n - 1):
                from math import gcd
                p = gcd(x - 1, n)
                return p, n // p
            x = y
    raise ValueError("no factor found")
