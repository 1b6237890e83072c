// The operands every benchmark program draws, the same for the three
// libraries, and the conversions of GMP values for the other two. Free of
// Google Benchmark, so that the AArch64 counting program (bench/aarch64)
// draws the very operands the benchmarks time.
#pragma once

#include <gmp.h>
#include <openssl/bn.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "bignum.h"

// x's magnitude as 32-bit words, least significant first (one word for 0).
inline std::vector<uint32_t> words_of(mpz_srcptr x) {
    std::vector<uint32_t> w((mpz_sizeinbase(x, 2) + 31) / 32 + 1, 0);
    size_t count = 0;
    mpz_export(w.data(), &count, -1, 4, 0, 0, x);
    w.resize(count ? count : 1);
    return w;
}

// x's magnitude as an OpenSSL BIGNUM (the caller frees it).
inline BIGNUM *to_bn(mpz_srcptr x) {
    std::vector<unsigned char> be((mpz_sizeinbase(x, 2) + 7) / 8);
    size_t count = 0;
    mpz_export(be.data(), &count, 1, 1, 0, 0, x);
    return BN_bin2bn(be.data(), int(count), nullptr);
}

// GMP values drawn from a fixed seed, handed to all three libraries.
struct Gmp {
    gmp_randstate_t state;
    explicit Gmp(unsigned long seed) {
        gmp_randinit_default(state);
        gmp_randseed_ui(state, seed);
    }
    ~Gmp() { gmp_randclear(state); }
};

// The operands of a modular exponentiation at `bits` bits, from a seed fixed
// by the size: an odd modulus of exactly `bits` bits, a base below it and an
// exponent of `bits` bits.
struct ModexpOperands {
    mpz_t n, base, e;
    // An exponent of exponent_bits bits (the modulus's length when 0).
    explicit ModexpOperands(int bits, int exponent_bits = 0) {
        if (exponent_bits == 0) exponent_bits = bits;
        Gmp g{unsigned(bits)};
        mpz_inits(n, base, e, nullptr);
        mpz_urandomb(n, g.state, mp_bitcnt_t(bits));
        mpz_setbit(n, mp_bitcnt_t(bits - 1));
        mpz_setbit(n, 0);
        mpz_urandomm(base, g.state, n);
        mpz_urandomb(e, g.state, mp_bitcnt_t(exponent_bits));
        mpz_setbit(e, mp_bitcnt_t(exponent_bits - 1));
    }
    ~ModexpOperands() { mpz_clears(n, base, e, nullptr); }
    ModexpOperands(const ModexpOperands &) = delete;
    ModexpOperands &operator=(const ModexpOperands &) = delete;
};

// A record that owns its words: a copy of x's, or the words given.
struct Record {
    std::vector<uint32_t> words;
    bignum rec;
    explicit Record(mpz_srcptr x) : Record(words_of(x)) {}
    explicit Record(std::vector<uint32_t> w) : words(std::move(w)) {
        rec = bignum{int32_t(words.size()), int32_t(words.size()), 1, 0, words.data()};
    }
};

// An RSA key of `bits` bits: primes p > q of half the length, e = 65537.
struct RsaKey {
    mpz_t p, q, n, d, dp, dq, p_inv_q, q_inv_p, e, message;
    explicit RsaKey(int bits) {
        mpz_inits(p, q, n, d, dp, dq, p_inv_q, q_inv_p, e, message, nullptr);
        Gmp g(unsigned(bits) + 1);
        mpz_t phi, t;
        mpz_inits(phi, t, nullptr);
        mpz_set_ui(e, 65537);
        for (;;) {
            for (mpz_ptr prime : {p, q}) {
                mpz_urandomb(prime, g.state, mp_bitcnt_t(bits / 2));
                mpz_setbit(prime, mp_bitcnt_t(bits / 2 - 1));
                mpz_setbit(prime, mp_bitcnt_t(bits / 2 - 2));
                mpz_nextprime(prime, prime);
            }
            if (mpz_cmp(p, q) < 0) mpz_swap(p, q);
            mpz_sub_ui(t, p, 1);
            mpz_sub_ui(phi, q, 1);
            mpz_mul(phi, phi, t);
            if (mpz_cmp(p, q) != 0 && mpz_invert(d, e, phi)) break;
        }
        mpz_mul(n, p, q);
        mpz_sub_ui(t, p, 1);
        mpz_mod(dp, d, t);
        mpz_sub_ui(t, q, 1);
        mpz_mod(dq, d, t);
        mpz_invert(p_inv_q, p, q);
        mpz_invert(q_inv_p, q, p);
        mpz_urandomm(message, g.state, n);
        mpz_clears(phi, t, nullptr);
    }
    ~RsaKey() { mpz_clears(p, q, n, d, dp, dq, p_inv_q, q_inv_p, e, message, nullptr); }
};
