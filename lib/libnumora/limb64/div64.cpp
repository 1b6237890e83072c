// Long division over 64-bit limbs (Knuth vol. 2, 4.3.1, Algorithm D): one
// 3-by-2-limb quotient through the divisor's reciprocal and one
// multiply-and-subtract row per quotient limb.
#include <cstring>

#include "limb64.h"

namespace numora::limb64 {

// Division by an invariant divisor through its reciprocal (Moller and
// Granlund, "Improved division by invariant integers", IEEE Trans. Computers
// 60, 2011): a few products in place of a hardware division per digit.
// Everything below needs the divisor normalised (top bit set). B = 2^64.

// floor((B^3 - 1) / (d1 B + d0)) - B, the reciprocal of the top two limbs
// (Algorithm 6); with d0 = 0 it is the reciprocal of d1 alone, that is
// floor((B^2 - 1) / d1) - B.
uint64_t reciprocal_3by2(uint64_t d1, uint64_t d0) {
    uint64_t unused;
    uint64_t v = divide_2by1(~d1, ~uint64_t(0), d1, &unused);
    uint64_t p = d1 * v + d0;
    if (p < d0) {
        --v;
        if (p >= d1) {
            --v;
            p -= d1;
        }
        p -= d1;
    }
    const u128 t = u128(v) * d0;
    const uint64_t t1 = uint64_t(t >> 64), t0 = uint64_t(t);
    p += t1;
    if (p < t1) {
        --v;
        if (p > d1 || (p == d1 && t0 >= d0)) --v;
    }
    return v;
}

namespace {

// (u1 B + u0) / d for u1 < d, with v = reciprocal_3by2(d, 0) (Algorithm 4).
inline uint64_t div_2by1(uint64_t u1, uint64_t u0, uint64_t d, uint64_t v, uint64_t *rem) {
    u128 q = u128(v) * u1 + (u128(u1 + 1) << 64 | u0);
    uint64_t q1 = uint64_t(q >> 64), q0 = uint64_t(q);
    uint64_t r = u0 - q1 * d;
    if (r > q0) {
        --q1;
        r += d;
    }
    if (r >= d) {
        ++q1;
        r -= d;
    }
    *rem = r;
    return q1;
}

// (u2 B^2 + u1 B + u0) / (d1 B + d0) for (u2, u1) < (d1, d0): the quotient
// limb, exact, and the two-limb remainder (Algorithm 5).
inline uint64_t div_3by2(uint64_t u2, uint64_t u1, uint64_t u0, uint64_t d1, uint64_t d0,
                         uint64_t v, uint64_t *r1, uint64_t *r0) {
    const u128 d = u128(d1) << 64 | d0;
    u128 q = u128(v) * u2 + (u128(u2) << 64 | u1);
    uint64_t q1 = uint64_t(q >> 64), q0 = uint64_t(q);
    uint64_t hi = u1 - q1 * d1;
    u128 r = (u128(hi) << 64 | u0) - u128(d0) * q1 - d;
    ++q1;
    if (uint64_t(r >> 64) >= q0) {
        --q1;
        r += d;
    }
    if (r >= d) {
        ++q1;
        r -= d;
    }
    *r1 = uint64_t(r >> 64);
    *r0 = uint64_t(r);
    return q1;
}

}  // namespace

void limbs_divide(const LimbRows &rows, uint32_t *q, int32_t q_words, uint32_t *u, int32_t ul,
                  uint64_t utop, const uint32_t *v, int32_t n) {
    auto put = [q, q_words](int32_t j, uint64_t digit) {
        if (2 * j < q_words) q[2 * j] = uint32_t(digit);
        if (2 * j + 1 < q_words) q[2 * j + 1] = uint32_t(digit >> 32);
    };
    const uint64_t vtop = load(v + 2 * (n - 1));
    if (n == 1) {
        const uint64_t inverse = reciprocal_3by2(vtop, 0);
        uint64_t rem = utop;
        for (int32_t j = ul - 1; j >= 0; --j)
            put(j, div_2by1(rem, load(u + 2 * j), vtop, inverse, &rem));
        store(u, rem);
        return;
    }
    // Each digit comes from the top three limbs of the running remainder
    // and the top two of v, exactly for that 3-by-2 problem; it is then the
    // true digit or one too large, which the borrow of the row below shows.
    const uint64_t vnext = load(v + 2 * (n - 2));
    const uint64_t inverse = reciprocal_3by2(vtop, vnext);
    // At the start of step j the limbs from j up, with top above them, are
    // below v 2^(64 (j + 1)), so (top, u0) <= (vtop, vnext).
    // The top two limbs of the running remainder ride in registers from one
    // step to the next (they are stored too, for the rows and the result).
    uint64_t top = utop, u1 = load(u + 2 * (ul - 1));
    for (int32_t j = ul - n; j >= 0; --j) {
        uint32_t *uj = u + 2 * j;
        const uint64_t u0 = load(uj + 2 * (n - 2));
        uint64_t digit;
        if (top == vtop && u1 == vnext) {
            // The 3-by-2 quotient would be 2^64 or more; the digit is then
            // exactly 2^64 - 1, and the row leaves a zero top.
            digit = ~uint64_t(0);
            rows.submul_1(uj, v, n, digit);
            top = load(uj + 2 * (n - 1));
            u1 = load(uj + 2 * (n - 2));
        } else {
            uint64_t r1, r0;
            digit = div_3by2(top, u1, u0, vtop, vnext, inverse, &r1, &r0);
            const uint64_t borrow = n > 2 ? rows.submul_1(uj, v, n - 2, digit) : 0;
            const uint64_t b1 = r0 < borrow;
            r0 -= borrow;
            const bool negative = r1 < b1;
            r1 -= b1;
            store(uj + 2 * (n - 2), r0);
            store(uj + 2 * (n - 1), r1);
            top = r1;
            u1 = r0;
            if (negative) {
                --digit;
                add_n(uj, uj, v, n);  // its carry cancels the digit's wrap
                top = load(uj + 2 * (n - 1));
                u1 = load(uj + 2 * (n - 2));
            }
        }
        put(j, digit);
    }
}

}  // namespace numora::limb64
