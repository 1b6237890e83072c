// Bridge between number records and GMP for differential tests.
#pragma once

#include <gmp.h>

#include <cstdint>
#include <string>
#include <vector>

#include "numtest.h"

namespace testsupport {

// RAII mpz_t.
struct Mpz {
    mpz_t v;
    Mpz() { mpz_init(v); }
    explicit Mpz(const bignum *n) : Mpz() { set(n); }
    Mpz(const Mpz &) = delete;
    Mpz &operator=(const Mpz &) = delete;
    ~Mpz() { mpz_clear(v); }
    operator mpz_ptr() { return v; }
    operator mpz_srcptr() const { return v; }
    void set(const bignum *n);  // signed value of the record
    std::string hex() const;    // same format as to_hex
};

// A record holding the value of x (trimmed), with room for `capacity` words.
Num num_from_mpz(mpz_srcptr x, int32_t capacity = 0);

// The seed of this process's differential tests: NUMORA_TEST_SEED or the
// clock. Printed once, and named by every failure message via seed_note().
uint64_t test_seed();
std::string seed_note();

// Word counts that cross every boundary from 1 to 140 words densely at the
// edges (1..20, around 32/33, 64..66, 128..140) and sparsely between.
std::vector<int32_t> boundary_sizes();

// A number of n significant words in pattern p, optionally with `zeros`
// leading zero words kept in len.
Num pattern_num(Pattern p, int32_t n, WordRng &rng, int32_t zeros = 0);

}  // namespace testsupport
