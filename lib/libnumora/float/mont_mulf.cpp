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
#include "mont_mulf_product.h"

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

void cleanup(double *acc, int32_t from, int32_t to) { traced_cleanup(acc, from, to, NoTrace{}); }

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

void general_product(uint32_t *result, const double *a32, double *b16, double *work,
                     const double *mod32, const uint32_t *modwords, int32_t nwords,
                     double n0_low16) {
    product<0>(result, a32, b16, work, mod32, modwords, nwords, n0_low16, NoTrace{});
}

void montgomery_product(uint32_t *result, const double *a32, double *b16, double *work,
                        const double *mod32, const uint32_t *modwords, int32_t nwords,
                        double n0_low16) {
    if (nwords == 16)
        product<16>(result, a32, b16, work, mod32, modwords, nwords, n0_low16, NoTrace{});
    else
        product<0>(result, a32, b16, work, mod32, modwords, nwords, n0_low16, NoTrace{});
}

}  // namespace numora::kernel

extern "C" void mont_mulf_noconv(uint32_t *result, const double *a32, double *b16, double *work,
                                 const double *mod32, const uint32_t *modwords, int32_t nwords,
                                 double n0_low16) {
    numora::kernel::montgomery_product(result, a32, b16, work, mod32, modwords, nwords, n0_low16);
}
