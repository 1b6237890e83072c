// The radix-2^52 Montgomery product, written once over a type of eight-lane
// operations Ops (the AVX-512 IFMA instructions, or their scalar model):
//   Ops::V                      eight 64-bit lanes
//   zero(), load(p), store(p, v), broadcast(x), add(u, v)
//   madd_lo(acc, x, y)          acc + bits 0 .. 51 of x[51:0] y[51:0], per lane
//   madd_hi(acc, x, y)          acc + bits 52 .. 103 of the same product
//   align<k>(lo, hi)            lanes k .. 7 of lo, then lanes 0 .. k - 1 of hi
//   lane<l>(v)                  lane l as a scalar
//   with_low_lanes(v, x, y)     v with x in lane 0 and y in lane 1
//   low52(v), high12(v)         bits 0 .. 51 and 52 .. 63 of each lane
//   above52(v), equal52(v)      the lanes above, or equal to, 2^52 - 1 (a bit each)
//   add_one(v, lanes)           v plus 1 in the lanes given by bits
//
// Almost Montgomery multiplication by operand scanning (one digit b_i a
// row): row i adds a b_i and y_i n to the running sum T, y_i chosen so that
// digit i of T becomes 0 mod 2^52; after D rows T / 2^(52 D) is the result.
//
// Bounds. With n < R52 / 4 and a, b < 2n: T = a b + y n < 4 n^2 + R52 n
// <= 2 n R52, so the result is below 2n and fits in D digits; no final
// subtraction is needed, and such results may be fed back in. A lane takes
// at most four 52-bit terms a row (the low and high halves of a_j b_i and
// of n_j y_i), so after D <= 79 rows it stays below 4 D 2^52 < 2^61:
// carries are propagated once, at the end.
//
// Layout of a row. The accumulators hold digit i + k in lane k: the low
// halves of a_j b_i and n_j y_i go to lane j, the vectors move down one
// lane (digit i leaves), and the high halves go to lane j again, now digit
// i + j + 1. The a b_i terms and the y_i n terms are summed apart, so each
// accumulator takes two products a row, not four.
//
// Where the time goes. The rows' vector work has no serial dependence but
// the quotient digit: y_i needs the exact digit i, which depends on y_(i-1).
// That chain runs on the scalar side: scalar copies of digits i and i + 1
// (cur, next) take the few terms of rows i - 1 and i that land there
// (products with a_0 .. a_2 and n_0 .. n_2), and the vectors supply the rest
// of digit i + 2 as it stood two rows earlier, long since computed. So a
// row's chain is one multiply for y_i, one for its terms and two adds.
#ifndef NUMORA_MONT52_KERNEL_H
#define NUMORA_MONT52_KERNEL_H

#include <cstdint>

#include "mont52.h"

// The rows are unrolled into straight code, their vector indices constants.
#define NUMORA_MONT52_INLINE inline __attribute__((always_inline))

namespace numora::digit52 {

template <class Ops, int D>
struct Mont52 {
    static constexpr int Z = vectors(D);
    using V = typename Ops::V;
    using u128 = digit52::u128;

    struct Row {
        V pa[Z], pn[Z];  // the a b_i and the y_i n terms, apart
        uint64_t cur = 0, next = 0;
    };

    // (hi, lo) halves of the 104-bit product x y of two digits, from one
    // 64 x 64 multiply of x and y 2^12.
    struct Halves {
        uint64_t hi, lo;
    };
    static NUMORA_MONT52_INLINE Halves split(uint64_t x, uint64_t y12) {
        const u128 p = u128(x) * y12;
        return {uint64_t(p >> 64), uint64_t(p) >> 12};
    }

    static NUMORA_MONT52_INLINE void row(Row &st, const uint64_t *a, uint64_t bi, const uint64_t *n,
                                         uint64_t k12) {
        // Digit i + 2 as rows 0 .. i - 1 left it.
        const uint64_t snap = Ops::template lane<2>(Ops::add(st.pa[0], st.pn[0]));

        const uint64_t b12 = bi << 12;
        const Halves a0 = split(a[0], b12), a1 = split(a[1], b12), a2 = split(a[2], b12);
        const uint64_t A = st.cur + a0.lo;
        const uint64_t y12 = A * k12;  // y_i 2^12, for y_i = A k0 mod 2^52
        // A + lo(y_i n_0) is 0 mod 2^52 and below A + 2^52.
        const uint64_t carry = (A >> 52) + uint64_t((A << 12) != 0);
        const Halves n0 = split(n[0], y12), n1 = split(n[1], y12), n2 = split(n[2], y12);
        st.cur = (st.next + a1.lo + a0.hi + carry) + (n0.hi + n1.lo);
        st.next = snap + a2.lo + a1.hi + n2.lo + n1.hi;

        const V b = Ops::broadcast(bi), y = Ops::broadcast(y12 >> 12);
        V an[Z], nn[Z];
#pragma GCC unroll 16
        for (int t = 0; t < Z; ++t) {
            an[t] = Ops::load(a + 8 * t);
            nn[t] = Ops::load(n + 8 * t);
            st.pa[t] = Ops::madd_lo(st.pa[t], an[t], b);
            st.pn[t] = Ops::madd_lo(st.pn[t], nn[t], y);
        }
#pragma GCC unroll 16
        for (int t = 0; t < Z; ++t) {
            const V above_a = t + 1 < Z ? st.pa[t + 1] : Ops::zero();
            const V above_n = t + 1 < Z ? st.pn[t + 1] : Ops::zero();
            st.pa[t] = Ops::madd_hi(Ops::template align<1>(st.pa[t], above_a), an[t], b);
            st.pn[t] = Ops::madd_hi(Ops::template align<1>(st.pn[t], above_n), nn[t], y);
        }
    }

    // r[0 .. 8Z) := digits D .. 2D - 1 of the sum with carries propagated,
    // then zeros. cur and next hold digits D and D + 1 exactly, lanes 2 ..
    // of the vectors the rest. Carries move in two steps, both without a
    // serial chain over the lanes: every lane's carry (below 2^9, the lanes
    // being below 2^61) into the lane above, which leaves each lane below
    // 2^52 + 2^9, so that only single carries remain; those come out of
    // the lanes' "above 2^52 - 1" and "equal to 2^52 - 1" masks by one
    // integer addition, as in a carry-lookahead adder.
    static NUMORA_MONT52_INLINE void finish(uint64_t *r, Row &st) {
        V v[Z], c[Z];
#pragma GCC unroll 16
        for (int t = 0; t < Z; ++t) v[t] = Ops::add(st.pa[t], st.pn[t]);
        v[0] = Ops::with_low_lanes(v[0], st.cur, st.next);
#pragma GCC unroll 16
        for (int t = 0; t < Z; ++t) {
            c[t] = Ops::high12(v[t]);
            v[t] = Ops::low52(v[t]);
        }
        u128 generate = 0, propagate = 0;
#pragma GCC unroll 16
        for (int t = 0; t < Z; ++t) {
            // Lane l of c[t] goes to lane l + 1.
            v[t] = Ops::add(v[t], Ops::template align<7>(t > 0 ? c[t - 1] : Ops::zero(), c[t]));
            generate |= u128(Ops::above52(v[t])) << (8 * t);
            propagate |= u128(Ops::equal52(v[t])) << (8 * t);
        }
        const u128 carries = ((generate << 1) + propagate) ^ propagate;
#pragma GCC unroll 16
        for (int t = 0; t < Z; ++t)
            Ops::store(r + 8 * t, Ops::low52(Ops::add_one(v[t], uint32_t(carries >> (8 * t)) & 0xFF)));
        // The result is below 2n < 2^(52 D): no carry leaves lane D - 1, and
        // the lanes above it stay zero.
    }

    static void mul(uint64_t *r, const uint64_t *a, const uint64_t *b, const uint64_t *n,
                    uint64_t k0) {
        Row st;
#pragma GCC unroll 16
        for (int t = 0; t < Z; ++t) st.pa[t] = st.pn[t] = Ops::zero();
        const uint64_t k12 = k0 << 12;
        for (int i = 0; i < D; ++i) row(st, a, b[i], n, k12);
        finish(r, st);
    }

    static void sqr(uint64_t *r, const uint64_t *a, const uint64_t *n, uint64_t k0) {
        mul(r, a, a, n, k0);
    }
};

}  // namespace numora::digit52

#endif  // NUMORA_MONT52_KERNEL_H
