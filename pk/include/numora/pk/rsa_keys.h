// RSA key generation by the library's prime search, and the checks of a
// private key's numbers.
#ifndef NUMORA_PK_RSA_KEYS_H
#define NUMORA_PK_RSA_KEYS_H

#include <functional>
#include <string>

#include "rsa.h"
#include "rsa_padding.h"

namespace numora::pk {

inline constexpr int32_t rsa_generate_min_bits = 512, rsa_generate_max_bits = 16384;

// A PKCS#1 private key's numbers, big-endian and minimal.
struct RsaKeyNumbers {
    Bytes n, e, d, p, q, dp, dq, qinv;
};

// A key whose modulus has exactly `bits` bits (rsa_generate_min_bits to
// rsa_generate_max_bits) and public exponent e (odd, at least 3, below
// 2^256): p and q from random starts with their top two bits set, by
// big_nextprime_pos, each with gcd(p - 1, e) = 1; d = e^-1 mod lcm(p - 1,
// q - 1), above 2^(bits/2). bad_argument for a size or exponent outside
// those bounds. `progress`, when given, hears of each random start: the
// factor searched for ('p' or 'q') and the starts so far, both factors'.
using RsaKeygenProgress = std::function<void(char factor, int starts)>;
Status rsa_generate(int32_t bits, std::span<const uint8_t> e, RsaKeyNumbers &key, Random &random = library_random(),
                    const RsaKeygenProgress &progress = {});

// The first check the numbers fail, as a phrase ("p*q is not n"), or an
// empty string: n odd of 512 to 16384 bits, e odd in [3, n - 1], p and q odd
// above 2, p q = n, p != q, d in [1, n - 1], dp and dq the residues of d,
// qinv = q^-1 mod p, e prime to lcm(p - 1, q - 1) and d e = 1 modulo it;
// with `primes`, p and q probable primes by the library's test as well.
std::string rsa_key_problem(const RsaPrivateNumbers &numbers, bool primes);

}  // namespace numora::pk

#endif
