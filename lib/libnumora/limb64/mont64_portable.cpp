// Montgomery product and square over 64-bit limbs in plain C++ (CIOS:
// Koc, Acar and Kaliski, "Analyzing and comparing Montgomery multiplication
// algorithms", 1996).
#include <cstring>

#include "limb64.h"
#include "mont64.h"

namespace numora::limb64 {

namespace {

// r = t - n when t (limbs + 1 limbs, t < 2n) is at least n, else t's low
// limbs. The subtraction is always made and the answer selected by its
// borrow, so the work does not depend on the comparison.
void final_subtract(uint64_t *r, const uint64_t *t, const uint64_t *n, int32_t limbs) {
    // t is scratch, never r; r[i] is written after t[i] was read.
    uint64_t borrow = 0;
    for (int32_t i = 0; i < limbs; ++i) {
        u128 s = u128(t[i]) - n[i] - borrow;
        r[i] = uint64_t(s);
        borrow = uint64_t(s >> 64) & 1;
    }
    // t >= n exactly when the top limb covers the borrow.
    const uint64_t keep_t = uint64_t(0) - uint64_t(t[limbs] < borrow);
    for (int32_t i = 0; i < limbs; ++i) r[i] = (t[i] & keep_t) | (r[i] & ~keep_t);
}

void reduce_rows(uint64_t *t, const uint64_t *n, uint64_t n0, int32_t limbs);

void portable_mul(uint64_t *r, const uint64_t *a, const uint64_t *b, const uint64_t *n,
                  uint64_t n0, int32_t limbs, uint64_t *scratch) {
    // t holds limbs + 2 limbs; with a, b < n it stays below 2n after each
    // row, so the top limb is 0 or 1.
    uint64_t *t = scratch;
    std::memset(t, 0, sizeof(uint64_t) * (std::size_t(limbs) + 2));
    for (int32_t i = 0; i < limbs; ++i) {
        const uint64_t bi = b[i];
        uint64_t carry = 0;
        for (int32_t j = 0; j < limbs; ++j) {
            u128 s = u128(a[j]) * bi + t[j] + carry;
            t[j] = uint64_t(s);
            carry = uint64_t(s >> 64);
        }
        u128 s = u128(t[limbs]) + carry;
        t[limbs] = uint64_t(s);
        t[limbs + 1] = uint64_t(s >> 64);

        const uint64_t m = t[0] * n0;
        s = u128(m) * n[0] + t[0];
        carry = uint64_t(s >> 64);
        for (int32_t j = 1; j < limbs; ++j) {
            s = u128(m) * n[j] + t[j] + carry;
            t[j - 1] = uint64_t(s);
            carry = uint64_t(s >> 64);
        }
        s = u128(t[limbs]) + carry;
        t[limbs - 1] = uint64_t(s);
        t[limbs] = t[limbs + 1] + uint64_t(s >> 64);
    }
    final_subtract(r, t, n, limbs);
}

// t[0 .. 2 limbs] holds a value below n R'; afterwards t[limbs .. 2 limbs]
// holds t R'^-1 (below 2n), one row of m n per limb (separated operand
// scanning).
void reduce_rows(uint64_t *t, const uint64_t *n, uint64_t n0, int32_t limbs) {
    uint64_t high = 0;  // the carry that row i leaves above word i + limbs
    for (int32_t i = 0; i < limbs; ++i) {
        const uint64_t m = t[i] * n0;
        uint64_t carry = 0;
        for (int32_t j = 0; j < limbs; ++j) {
            u128 s = u128(m) * n[j] + t[i + j] + carry;
            t[i + j] = uint64_t(s);
            carry = uint64_t(s >> 64);
        }
        u128 s = u128(t[i + limbs]) + carry + high;
        t[i + limbs] = uint64_t(s);
        high = uint64_t(s >> 64);
    }
    t[2 * limbs] = high;
}

void portable_sqr(uint64_t *r, const uint64_t *a, const uint64_t *n, uint64_t n0,
                  int32_t limbs, uint64_t *scratch) {
    uint64_t *t = scratch;
    std::memset(t, 0, sizeof(uint64_t) * (2 * std::size_t(limbs) + 1));
    // Cross products a_i a_j, i < j, once each.
    for (int32_t i = 0; i + 1 < limbs; ++i) {
        const uint64_t ai = a[i];
        uint64_t carry = 0;
        for (int32_t j = i + 1; j < limbs; ++j) {
            u128 s = u128(ai) * a[j] + t[i + j] + carry;
            t[i + j] = uint64_t(s);
            carry = uint64_t(s >> 64);
        }
        t[i + limbs] = carry;
    }
    // Double them and add the squares a_i^2 at limb 2i.
    uint64_t shifted_out = 0, carry = 0;
    for (int32_t i = 0; i < limbs; ++i) {
        u128 sq = u128(a[i]) * a[i];
        uint64_t lo = t[2 * i], hi = t[2 * i + 1];
        uint64_t lo2 = (lo << 1) | shifted_out;
        uint64_t hi2 = (hi << 1) | (lo >> 63);
        shifted_out = hi >> 63;
        u128 s = u128(lo2) + uint64_t(sq) + carry;
        t[2 * i] = uint64_t(s);
        s = u128(hi2) + uint64_t(sq >> 64) + uint64_t(s >> 64);
        t[2 * i + 1] = uint64_t(s);
        carry = uint64_t(s >> 64);
    }
    // a^2 < R'^2: nothing is left over above limb 2 limbs - 1.
    t[2 * limbs] = 0;
    reduce_rows(t, n, n0, limbs);
    final_subtract(r, t + limbs, n, limbs);
}

}  // namespace

extern constexpr MontKernel kMontPortable{portable_mul, portable_sqr, "portable"};

}  // namespace numora::limb64
