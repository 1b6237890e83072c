// Montgomery multiplication on the floating-point unit: result = a b R^-1 mod n,
// R = 2^(32 nwords), a as 32-bit digits, b and the Montgomery multiplier as
// 16-bit digits, so that every partial product is an integer below 2^48.
//
// The accumulator `work` holds 4 nwords + 2 doubles at 16-bit positions
// (element i weighs 2^(16 i)) in carry-save form: a digit step carries only
// its spent element into the next one. Word k of a weighs 2^(16 2k), so the
// product with digit j of b lands on element j + 2k, an element of j's
// parity. Bounds, with P = (2^32 - 1)(2^16 - 1) < 2^48:
//   - step (c) adds at most 2P < 2^49 to an element, and only steps of the
//     element's parity reach it;
//   - t is below 2^53 and a multiple of 2^16, so the carry t 2^-16 into the
//     next element is below 2^37;
//   - with a renormalisation after every 30 steps an element takes at most 15
//     such additions between two renormalisations, 16 from zero before the
//     first, and starts each period below 2^32 + 2^21.
// Propagating these bounds through the schedule, the largest value any
// element, t or x can take is 2^53 - 2228224 (t of step 31, every length from
// 16 up); a period of 31 steps would exceed 2^53. A 16-word modulus has 32
// steps and an element within reach of at most 15 steps of its parity, so it
// needs no renormalisation at all.
#include "mont_mulf.h"

#include "bignumimpl.h"
#include "conv_v9.h"

// NUMORA_KERNEL_TRACE(value) sees every value the accumulator, t and x take.
// The library leaves it empty. A test build defines it and includes this file
// into a namespace of its own; the exported entry point is then left out and
// the test calls that namespace's montgomery_product.
#ifndef NUMORA_KERNEL_TRACE
#define NUMORA_KERNEL_TRACE(value) static_cast<void>(0)
#define NUMORA_KERNEL_EXPORTED 1
#endif

namespace numora::kernel {

void conv_d16_to_i32(uint32_t *out, const double *in, int32_t len) {
    int64_t carry = 0;
    for (int32_t i = 0; i < len - 1; ++i) {
        const int64_t a = int64_t(in[2 * i]);
        const int64_t b = int64_t(in[2 * i + 1]);
        const int64_t s = carry + (a & 0xFFFFFFFF) + ((b & 0xFFFF) << 16);
        out[i] = uint32_t(s);
        carry = (a >> 32) + (b >> 16) + (s >> 32);
    }
    const int64_t a = int64_t(in[2 * len - 2]);
    const int64_t b = int64_t(in[2 * len - 1]);
    out[len - 1] = uint32_t(carry + (a & 0xFFFFFFFF) + ((b & 0xFFFF) << 16));
}

void cleanup(double *acc, int32_t from, int32_t to) {
    // 2^32 is two 16-bit places: even elements carry into even ones, odd
    // into odd ones.
    double even = Zero;
    double odd = Zero;
    for (int32_t i = 2 * from; i < 2 * to; i += 2) {
        const int64_t x0 = int64_t(acc[i]);
        const int64_t x1 = int64_t(acc[i + 1]);
        acc[i] = double(x0 & 0xFFFFFFFF) + even;
        acc[i + 1] = double(x1 & 0xFFFFFFFF) + odd;
        NUMORA_KERNEL_TRACE(acc[i]);
        NUMORA_KERNEL_TRACE(acc[i + 1]);
        even = double(int32_t(x0 >> 32));
        odd = double(int32_t(x1 >> 32));
    }
}

void adjust_montf_result(uint32_t *r, const uint32_t *m, int32_t len) {
    if (r[len] == 0) {
        for (int32_t k = len - 1; k >= 0; --k) {
            if (r[k] != m[k]) {
                if (r[k] < m[k]) return;
                break;
            }
        }
    }
    int64_t borrow = 0;
    for (int32_t k = 0; k < len; ++k) {
        const int64_t d = int64_t(r[k]) - int64_t(m[k]) + borrow;
        r[k] = uint32_t(d);
        borrow = d >> 32;
    }
}

namespace {

// (low 32 bits of x) n0 mod 2^16: x + digit n is then a multiple of 2^16.
inline double montgomery_digit(double x, double n0_low16) {
    const double p = low32(x) * n0_low16;  // below 2^48
    const double q = truncated(p * TwoToMinus16);
    return p - q * TwoTo16;
}

// One Montgomery product. Fixed = 0 runs nwords words and renormalises every
// 30 digit steps; Fixed = 16 is the 16-word path, its inner loop of constant
// length and no renormalisation.
template <int32_t Fixed>
void product(uint32_t *result, const double *a32, double *b16, double *work,
             const double *mod32, const uint32_t *modwords, int32_t nwords, double n0_low16) {
    const int32_t n = Fixed != 0 ? Fixed : nwords;
    const int32_t digits = 2 * n;

    b16[digits] = Zero;  // the digit above b's top one, read by the last step
    for (int32_t i = 0; i < 2 * digits + 2; ++i) work[i] = Zero;
    work[0] = a32[0] * b16[0];
    NUMORA_KERNEL_TRACE(work[0]);
    double m = montgomery_digit(work[0], n0_low16);

    int32_t until_cleanup = kRenormalisePeriod;
    for (int32_t j = 0; j < digits; ++j) {
        // Element j has all its terms: t is a multiple of 2^16, carried whole
        // into element j + 1 together with that element's own a-term.
        const double t = work[j] + mod32[0] * m;
        const double x = (work[j + 1] + a32[0] * b16[j + 1]) + t * TwoToMinus16;
        work[j + 1] = x;
        NUMORA_KERNEL_TRACE(t);
        NUMORA_KERNEL_TRACE(x);

        const double digit = b16[j];
        double *column = work + j;
        for (int32_t k = 1; k < n; ++k) {
            column[2 * k] = column[2 * k] + (a32[k] * digit + mod32[k] * m);
            NUMORA_KERNEL_TRACE(column[2 * k]);
        }

        if constexpr (Fixed == 0) {
            if (j > 0 && --until_cleanup == 0) {
                // Element j + 1 is x, read just below.
                cleanup(work, renormalise_from(j), digits + 1);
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

void general_product(uint32_t *result, const double *a32, double *b16, double *work,
                     const double *mod32, const uint32_t *modwords, int32_t nwords,
                     double n0_low16) {
    product<0>(result, a32, b16, work, mod32, modwords, nwords, n0_low16);
}

void montgomery_product(uint32_t *result, const double *a32, double *b16, double *work,
                        const double *mod32, const uint32_t *modwords, int32_t nwords,
                        double n0_low16) {
    if (nwords == 16)
        product<16>(result, a32, b16, work, mod32, modwords, nwords, n0_low16);
    else
        product<0>(result, a32, b16, work, mod32, modwords, nwords, n0_low16);
}

}  // namespace numora::kernel

#ifdef NUMORA_KERNEL_EXPORTED
extern "C" void mont_mulf_noconv(uint32_t *result, const double *a32, double *b16, double *work,
                                 const double *mod32, const uint32_t *modwords, int32_t nwords,
                                 double n0_low16) {
    numora::kernel::montgomery_product(result, a32, b16, work, mod32, modwords, nwords, n0_low16);
}
#endif
