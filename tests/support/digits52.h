// Numbers of the radix-2^52 kernels for tests against GMP: an aligned
// array of whole vectors of 52-bit digits, and the conversions with mpz_t.
#pragma once

#include <gmp.h>

#include <cstdint>
#include <vector>

#include "digit52/mont52.h"

namespace testsupport {

struct Digits52 {
    std::vector<uint64_t> storage;
    uint64_t *d;
    explicit Digits52(int32_t D) : storage(numora::digit52::lanes(D) + 8, 0) {
        d = numora::digit52::aligned_digits(storage.data());
    }
};

// to := x (x < 2^(52 D)), every lane written.
inline void to_digits52(Digits52 &to, int32_t D, mpz_srcptr x) {
    std::vector<uint64_t> limbs(size_t(D) * 52 / 64 + 2, 0);
    mpz_export(limbs.data(), nullptr, -1, 8, 0, 0, x);
    numora::digit52::to_digits(to.d, D, limbs.data(), int32_t(limbs.size()));
}

// x := the value of D digits (normalised or not).
inline void from_digits52(mpz_t x, const uint64_t *d, int32_t D) {
    mpz_set_ui(x, 0);
    for (int32_t k = D - 1; k >= 0; --k) {
        mpz_mul_2exp(x, x, 52);
        mpz_add_ui(x, x, d[k]);
    }
}

}  // namespace testsupport
