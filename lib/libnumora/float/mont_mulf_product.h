// The floating-point kernel's product as a template over its trace: the
// library's products (mont_mulf.cpp) have none (NoTrace), and a test that
// watches every value the accumulator, t and x take passes its own, a type
// whose operator()(double) sees each one. The algorithm and its bounds are
// described in mont_mulf.cpp.
#ifndef NUMORA_MONT_MULF_PRODUCT_H
#define NUMORA_MONT_MULF_PRODUCT_H

#include <cstdint>
#include <type_traits>

#include "conv_v9.h"
#include "mont_mulf.h"

namespace numora::kernel {

struct NoTrace {
    void operator()(double) const {}
};

namespace {

template <class Trace>
void traced_cleanup(double *acc, int32_t from, int32_t to, Trace trace) {
    // 2^32 is two 16-bit places: even elements carry into even ones, odd
    // into odd ones.
    double even = Zero;
    double odd = Zero;
    for (int32_t i = 2 * from; i < 2 * to; i += 2) {
        const int64_t x0 = int64_t(acc[i]);
        const int64_t x1 = int64_t(acc[i + 1]);
        acc[i] = double(x0 & 0xFFFFFFFF) + even;
        acc[i + 1] = double(x1 & 0xFFFFFFFF) + odd;
        trace(acc[i]);
        trace(acc[i + 1]);
        even = double(int32_t(x0 >> 32));
        odd = double(int32_t(x1 >> 32));
    }
}

// (low 32 bits of x) n0 mod 2^16: x + digit n is then a multiple of 2^16.
inline double montgomery_digit(double x, double n0_low16) {
    const double p = low32(x) * n0_low16;  // below 2^48
    const double q = truncated(p * TwoToMinus16);
    return p - q * TwoTo16;
}

// One Montgomery product. Fixed = 0 runs nwords words and renormalises every
// 30 digit steps; Fixed = 16 is the 16-word path, its inner loop of constant
// length and no renormalisation.
template <int32_t Fixed, class Trace>
void product(uint32_t *result, const double *a32, double *b16, double *work,
             const double *mod32, const uint32_t *modwords, int32_t nwords, double n0_low16,
             Trace trace) {
    const int32_t n = Fixed != 0 ? Fixed : nwords;
    const int32_t digits = 2 * n;

    b16[digits] = Zero;  // the digit above b's top one, read by the last step
    for (int32_t i = 0; i < 2 * digits + 2; ++i) work[i] = Zero;
    work[0] = a32[0] * b16[0];
    trace(work[0]);
    double m = montgomery_digit(work[0], n0_low16);

    int32_t until_cleanup = kRenormalisePeriod;
    for (int32_t j = 0; j < digits; ++j) {
        // Element j has all its terms: t is a multiple of 2^16, carried whole
        // into element j + 1 together with that element's own a-term.
        const double t = work[j] + mod32[0] * m;
        const double x = (work[j + 1] + a32[0] * b16[j + 1]) + t * TwoToMinus16;
        work[j + 1] = x;
        trace(t);
        trace(x);

        const double digit = b16[j];
        double *column = work + j;
        for (int32_t k = 1; k < n; ++k) {
            column[2 * k] = column[2 * k] + (a32[k] * digit + mod32[k] * m);
            trace(column[2 * k]);
        }

        if constexpr (Fixed == 0) {
            if (j > 0 && --until_cleanup == 0) {
                // Element j + 1 is x, read just below.
                if constexpr (std::is_same_v<Trace, NoTrace>)
                    cleanup(work, renormalise_from(j), digits + 1);
                else
                    traced_cleanup(work, renormalise_from(j), digits + 1, trace);
                until_cleanup = kRenormalisePeriod;
            }
        }
        m = montgomery_digit(x, n0_low16);
    }

    // work[digits ..] = (a b + M n) / R < 2n, where M holds the Montgomery
    // digits: nwords + 1 words with a top word of 0 or 1.
    conv_d16_to_i32(result, work + digits, n + 1);
    adjust_montf_result(result, modwords, n);
}

}  // namespace

}  // namespace numora::kernel

#endif  // NUMORA_MONT_MULF_PRODUCT_H
