// RSA and DSA keys of the numora tool: generation, files, checks and the
// private-key operations, shared by the rsa and dsa commands and the demo.
#ifndef NUMORA_TOOL_KEYS_H
#define NUMORA_TOOL_KEYS_H

#include <memory>
#include <string>

#include "num.h"
#include "progress.h"

namespace tool {

// How much searching a key took, for the demo.
struct KeygenStats {
    int starts = 0;        // random starts of the RSA prime searches
    long candidates = 0;   // DSA: candidates p = k q + 1 tried
};

struct RsaKey {
    Num n, e, d, p, q, dp, dq, qinv;   // PKCS#1: dp = d mod (p-1), qinv = q^-1 mod p
};

// A key whose modulus has exactly `bits` bits: p and q from random starts
// with their top two bits set, by big_nextprime_pos, with gcd(p - 1, e) = 1;
// the public exponent e odd, from 3 to 2^256 - 1; d = e^-1 mod
// lcm(p - 1, q - 1) and the coefficient by big_ext_gcd_pos.
RsaKey rsa_generate(int32_t bits, Progress &progress, KeygenStats *stats = nullptr, const Num &e = Num(65537));
std::string rsa_private_pem(const RsaKey &key);
// The private key as a file: PKCS#1 (RSA PRIVATE KEY) or PKCS#8 (PRIVATE
// KEY), PEM or DER.
std::string rsa_private_file(const RsaKey &key, bool pkcs8, bool der);
std::string rsa_public_pem(const Num &n, const Num &e);        // PKCS#1 RSA PUBLIC KEY
std::string rsa_public_x509_pem(const Num &n, const Num &e);   // X.509 PUBLIC KEY
RsaKey rsa_read_private(const std::string &file);
// The first failing check of the key's numbers, or an empty string; with
// `primes`, p and q must also pass the library's primality test.
std::string rsa_problem(const RsaKey &key, bool primes);
// m^d mod n by big_modexp_crt, blinded: the exponentiation sees m r^e for a
// fresh random r, and the result is multiplied by r^-1; its exponents are
// d mod (p - 1) + j (p - 1) and d mod (q - 1) + j' (q - 1) for fresh random
// 64-bit j, j'. The result is checked with the public exponent before it is
// returned.
Num rsa_private(const RsaKey &key, const Num &m);
// The same for many operations with one key, prepared once (numora_pk's
// RsaPrivateKey: the CRT numbers and R^2 mod p and mod q), with one
// blinding pair squared after each use and drawn afresh every 32 uses.
class RsaPrivate {
public:
    explicit RsaPrivate(const RsaKey &key);
    ~RsaPrivate();
    Num apply(const Num &m);
private:
    struct State;
    std::unique_ptr<State> state_;
};
Num rsa_public(const Num &n, const Num &e, const Num &m);

struct DsaKey {
    Num p, q, g, y, x;
    bool has_private = true;   // false for a public key: x is zero
};
// Domain parameters of L bits (q of `qbits` bits, or by default of 160, 224
// or 256 bits for L = 1024, 2048, 3072), then x uniform in [1, q - 1] and
// y = g^x mod p.
DsaKey dsa_generate(int32_t bits, Progress &progress, KeygenStats *stats = nullptr, int32_t qbits = 0);
// A new key of given parameters: x uniform in [1, q - 1], y = g^x mod p.
DsaKey dsa_key_from(const Num &p, const Num &q, const Num &g);
std::string dsa_private_pem(const DsaKey &key);
// OpenSSL's traditional DSA PRIVATE KEY or PKCS#8 (PRIVATE KEY), PEM or DER.
std::string dsa_private_file(const DsaKey &key, bool pkcs8, bool der);
std::string dsa_public_pem(const DsaKey &key);   // X.509 PUBLIC KEY, as openssl pkey -pubout
std::string dsa_public_file(const DsaKey &key, bool der);
// A private key, checked (inconsistent keys fail naming the check).
DsaKey dsa_read_private(const std::string &file);
// A public key (X.509) or the public part of a private key, checked the
// same way; `checked` false reads the numbers only, for dsa check.
DsaKey dsa_read_key(const std::string &file, bool checked = true);
// The first failing check of the key's numbers, or an empty string; with
// `primes`, p must also pass the primality test (q always does).
std::string dsa_problem(const DsaKey &key, bool primes = false);
// The leftmost bits of a digest as the number DSA signs (FIPS 186-4, 4.6).
Num dsa_digest_number(const std::vector<uint8_t> &digest, const Num &q);
void dsa_sign(const DsaKey &key, const std::vector<uint8_t> &digest, Num *r, Num *s);
bool dsa_verify(const DsaKey &key, const std::vector<uint8_t> &digest, const Num &r, const Num &s);
std::vector<uint8_t> dsa_signature_der(const Num &r, const Num &s);

}  // namespace tool

#endif
