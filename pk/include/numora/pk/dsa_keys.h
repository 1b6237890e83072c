// DSA domain parameters and keys (FIPS 186-4) by the library's prime
// search, and the checks of a key's numbers.
#ifndef NUMORA_PK_DSA_KEYS_H
#define NUMORA_PK_DSA_KEYS_H

#include <functional>
#include <string>

#include "dsa.h"

namespace numora::pk {

// p, q, g, and for a key y and x; big-endian and minimal.
struct DsaKeyNumbers {
    Bytes p, q, g, y, x;
};

// Whether (L, N) is one of FIPS 186-4's pairs: (1024, 160), (2048, 224),
// (2048, 256), (3072, 256).
bool dsa_sizes_allowed(int32_t l, int32_t n);
// Domain parameters: q a prime of exactly n bits, p = X - (X mod 2q) + 1 a
// prime of exactly l bits for random X (trial division and a base-2 Fermat
// test weed out composite candidates cheaply, the library's test decides),
// g = h^((p - 1)/q) mod p for the least h >= 2 that gives g != 1; y and x
// are cleared. bad_argument for sizes dsa_sizes_allowed refuses.
// `progress`, when given, hears of each candidate for p: the candidates
// tried so far.
using DsaParamgenProgress = std::function<void(long candidates)>;
Status dsa_generate_parameters(int32_t l, int32_t n, DsaKeyNumbers &key, Random &random = library_random(),
                               const DsaParamgenProgress &progress = {});
// A key pair for the parameters in key: x uniform in [1, q - 1] and
// y = g^x mod p (the exponent blinded). bad_key when the parameters fail
// dsa_key_problem.
Status dsa_generate_key(DsaKeyNumbers &key, Random &random = library_random());

// The first check the numbers fail, as a phrase ("q is not prime"), or an
// empty string: p of 512 to 16384 bits and odd, q of 160 to 512 bits and
// prime, q | p - 1, g in [2, p - 1] with g^q = 1; for a private key x in
// [1, q - 1] and y = g^x, for a public one y in [2, p - 1] with y^q = 1;
// with `primes`, p prime as well.
std::string dsa_key_problem(const DsaNumbers &numbers, bool primes);

}  // namespace numora::pk

#endif
