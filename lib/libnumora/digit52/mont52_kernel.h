// The radix-2^52 Montgomery product, written once over a type of eight-lane
// operations Ops (the AVX-512 IFMA instructions, or their scalar model):
//   Ops::V                      eight 64-bit lanes
//   zero(), load(p), store(p, v), broadcast(x), add(u, v)
//   madd_lo(acc, x, y)          acc + bits 0 .. 51 of x[51:0] y[51:0], per lane
//   madd_hi(acc, x, y)          acc + bits 52 .. 103 of the same product
//   align<k>(lo, hi)            lanes k .. 7 of lo, then lanes 0 .. k - 1 of hi
//   lane<l>(v)                  lane l as a scalar
//   with_lane(v, l, x)          v with x in lane l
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
// Layout of a row. The sum u holds digit i + k in lane k: the low halves
// of a_j b_i and n_j y_i go to lane j, with the high halves of row i - 1
// (h, digit i + j in lane j as well); then u moves down one lane (digit i
// leaves) and row i's high halves wait in h for the next row. So the only
// chain through the vectors is one lane move and one addition a row; the
// products of a row depend on nothing but b_i and y_i.
//
// Where the time goes. The rows' vector work has no serial dependence but
// the quotient digit: y_i needs the exact digit i, which depends on y_(i-1).
// That chain runs on the scalar side: scalar copies of digits i and i + 1
// (d) take the few terms of rows i - 1 and i that land there, and
// the vectors supply the rest of digit i + 2 as it stood two rows earlier,
// long since computed. The terms of a b_i there do not depend on y at all
// and come from the vectors too, for all rows in a few products up front
// (near); the scalar side multiplies by y_i alone: one multiply for y_i,
// one for its terms and two adds a row.
#ifndef NUMORA_MONT52_KERNEL_H
#define NUMORA_MONT52_KERNEL_H

#include <cstdint>
#include <utility>

#include "mont52.h"

// The rows are unrolled into straight code, their vector indices constants.
#define NUMORA_MONT52_INLINE inline __attribute__((always_inline))

namespace numora::digit52 {

template <class Ops, int D>
struct Mont52 {
    static constexpr int Z = vectors(D);
    using V = typename Ops::V;
    using u128 = digit52::u128;

    // The scalar side's exact digits: K of them, i .. i + K - 1. With two,
    // the chain through the vectors and back spans two rows; three spread it
    // over three, but the row's added multiply and adds cost more than that
    // saves (measured on Zen 5). K >= 2.
    static constexpr int K = 2;

    struct Row {
        V u[Z];  // the sum through row i's low halves, digit i + k in lane k
        V h[Z];  // row i's high halves, digit i + 1 + k in lane k
        uint64_t d[K] = {};  // digits i .. i + K - 1, d[0] with its carries
        uint64_t snap_hi = 0;  // row i's high halves that land on digit i + K + 1

        Row() {
#pragma GCC unroll 16
            for (int t = 0; t < Z; ++t) u[t] = h[t] = Ops::zero();
        }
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

    // The terms of a b_i on digits i .. i + K + 1, for every row at once:
    // lane i of s[0] holds lo(a_0 b_i), of s[k] hi(a_(k-1) b_i) + lo(a_k
    // b_i), of s[K + 1] hi(a_K b_i).
    struct Near {
        uint64_t s[K + 2][8 * Z];
    };
    static NUMORA_MONT52_INLINE void near(Near &t, const uint64_t *a, const uint64_t *b) {
        V ak[K + 1];
#pragma GCC unroll 8
        for (int k = 0; k <= K; ++k) ak[k] = Ops::broadcast(a[k]);
#pragma GCC unroll 16
        for (int v = 0; v < Z; ++v) {
            const V bv = Ops::load(b + 8 * v);
            Ops::store(t.s[0] + 8 * v, Ops::madd_lo(Ops::zero(), ak[0], bv));
#pragma GCC unroll 8
            for (int k = 1; k <= K; ++k)
                Ops::store(t.s[k] + 8 * v,
                           Ops::madd_lo(Ops::madd_hi(Ops::zero(), ak[k - 1], bv), ak[k], bv));
            Ops::store(t.s[K + 1] + 8 * v, Ops::madd_hi(Ops::zero(), ak[K], bv));
        }
    }

    // The terms of a b_i on digits i and i + 1 (s[0] and s[1] of near) for
    // the first two rows, from scalar multiplies: the chain of quotient
    // digits starts on them, and these take the shorter way there (near's
    // go through the vectors and memory). It pays only where that chain
    // bounds the product, in one product of up to 24 digits; with more
    // digits, or two products side by side, the vector work does, and the
    // four multiplies measured slower there (Zen 5).
    static constexpr bool kScalarFirst = Z <= 3;
    struct First {
        uint64_t s0[2], s1[2];
    };
    static NUMORA_MONT52_INLINE First first(const uint64_t *a, const uint64_t *b) {
        First f;
#pragma GCC unroll 2
        for (int i = 0; i < 2; ++i) {
            const Halves p0 = split(a[0], b[i] << 12), p1 = split(a[1], b[i] << 12);
            f.s0[i] = p0.lo;
            f.s1[i] = p0.hi + p1.lo;
        }
        return f;
    }

    static NUMORA_MONT52_INLINE void row(Row &st, const uint64_t *a, uint64_t bi,
                                         const Near &nr, int i, const uint64_t *n,
                                         uint64_t k12, uint64_t s0, uint64_t s1) {
        // Digit i + K as rows 0 .. i - 1 left it: lane K + 1 of the sum
        // through row i - 1's low halves, and that row's high halves there.
        const uint64_t snap = Ops::template lane<K + 1>(st.u[0]) + st.snap_hi;

        const uint64_t A = st.d[0] + s0;
        const uint64_t y12 = A * k12;  // y_i 2^12, for y_i = A k0 mod 2^52
        // A + lo(y_i n_0) is the next multiple of 2^52.
        const uint64_t carry = (A + kDigitMask) >> 52;
        Halves ny[K + 1];
#pragma GCC unroll 8
        for (int k = 0; k <= K; ++k) ny[k] = split(n[k], y12);
        st.d[0] = (st.d[1] + s1 + carry) + (ny[0].hi + ny[1].lo);
#pragma GCC unroll 8
        for (int k = 1; k + 1 < K; ++k)
            st.d[k] = st.d[k + 1] + nr.s[k + 1][i] + ny[k].hi + ny[k + 1].lo;
        st.d[K - 1] = snap + nr.s[K][i] + ny[K - 1].hi + ny[K].lo;
        st.snap_hi = nr.s[K + 1][i] + ny[K].hi;

        const V b = Ops::broadcast(bi), y = Ops::broadcast(y12 >> 12);
        V lo[Z];
#pragma GCC unroll 16
        for (int t = 0; t < Z; ++t) {
            const V at = Ops::load(a + 8 * t), nt = Ops::load(n + 8 * t);
            lo[t] = Ops::madd_lo(Ops::madd_lo(st.h[t], at, b), nt, y);
            st.h[t] = Ops::madd_hi(Ops::madd_hi(Ops::zero(), at, b), nt, y);
        }
#pragma GCC unroll 16
        for (int t = 0; t < Z; ++t) {
            const V above = t + 1 < Z ? st.u[t + 1] : Ops::zero();
            st.u[t] = Ops::add(Ops::template align<1>(st.u[t], above), lo[t]);
        }
    }

    // r[0 .. 8Z) := digits D .. 2D - 1 of the sum with carries propagated,
    // then zeros. d[0] and d[1] hold digits D and D + 1 exactly, lanes 2
    // .. of the vectors the rest. Every lane's carry (below 2^9, the lanes
    // being below 2^61) moves into the lane above, by one shift, one lane
    // move and one add; that leaves each lane below 2^52 + 2^9, and above
    // 2^52 - 1 only where its own low 52 bits were within 2^9 of 2^52,
    // about once in 2^43 lanes. Where none is, those are the digits. Where
    // one is, only single carries remain; they come out of the lanes'
    // "above 2^52 - 1" and "equal to 2^52 - 1" masks by one integer
    // addition, as in a carry-lookahead adder, a longer way through the
    // mask registers.
    static NUMORA_MONT52_INLINE void finish(uint64_t *r, Row &st) {
        V v[Z], c[Z];
#pragma GCC unroll 16
        for (int t = 0; t < Z; ++t)
            v[t] = Ops::add(Ops::template align<1>(st.u[t], t + 1 < Z ? st.u[t + 1] : Ops::zero()),
                            st.h[t]);
#pragma GCC unroll 8
        for (int k = 0; k < K; ++k) v[0] = Ops::with_lane(v[0], k, st.d[k]);
#pragma GCC unroll 16
        for (int t = 0; t < Z; ++t) {
            c[t] = Ops::high12(v[t]);
            v[t] = Ops::low52(v[t]);
        }
        // Lane l of c[t] goes to lane l + 1.
#pragma GCC unroll 16
        for (int t = 0; t < Z; ++t)
            v[t] = Ops::add(v[t], Ops::template align<7>(t > 0 ? c[t - 1] : Ops::zero(), c[t]));
        uint32_t over = 0;
#pragma GCC unroll 16
        for (int t = 0; t < Z; ++t) over |= Ops::above52(v[t]);
        if (__builtin_expect(over == 0, 1)) {
#pragma GCC unroll 16
            for (int t = 0; t < Z; ++t) Ops::store(r + 8 * t, v[t]);
            return;
        }
        u128 generate = 0, propagate = 0;
#pragma GCC unroll 16
        for (int t = 0; t < Z; ++t) {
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
        const uint64_t k12 = k0 << 12;
        Near nr;
        near(nr, a, b);
        int i = 0;
        if constexpr (kScalarFirst) {
            const First f = first(a, b);
            for (; i < 2; ++i) row(st, a, b[i], nr, i, n, k12, f.s0[i], f.s1[i]);
        }
        for (; i < D; ++i) row(st, a, b[i], nr, i, n, k12, nr.s[0][i], nr.s[1][i]);
        finish(r, st);
    }

    static void mul2(uint64_t *r, const uint64_t *a, const uint64_t *b, const uint64_t *n,
                     uint64_t k0, uint64_t *r2, const uint64_t *a2, const uint64_t *b2,
                     const uint64_t *n2, uint64_t k02) {
        Row s1, s2;
        const uint64_t k12 = k0 << 12, k12b = k02 << 12;
        Near nr1, nr2;
        near(nr1, a, b);
        near(nr2, a2, b2);
        for (int i = 0; i < D; ++i) {
            row(s1, a, b[i], nr1, i, n, k12, nr1.s[0][i], nr1.s[1][i]);
            row(s2, a2, b2[i], nr2, i, n2, k12b, nr2.s[0][i], nr2.s[1][i]);
        }
        finish(r, s1);
        finish(r2, s2);
    }

    // A square is the product of a with itself. A squaring whose row i
    // takes a_i a_j for j >= i only (twice above the diagonal, through the
    // doubled digits 2 a_j mod 2^52 and their carries one lane up) needs
    // 13 to 20% fewer multiplier instructions, but the blends and masks of
    // each row's first vector cost more than that: on Zen 5 it ran 1 to 5%
    // slower than the product from 20 to 60 digits and no faster at 79.
    static void sqr(uint64_t *r, const uint64_t *a, const uint64_t *n, uint64_t k0) {
        mul(r, a, a, n, k0);
    }

    // The kernel's entry in a table; the pair product only up to 24 digits
    // (20), where it pays (MontMul2, mont52.h).
    static constexpr MontKernel entry(const char *name) {
        return {mul, sqr, Z <= 3 ? mul2 : nullptr, D, name};
    }
};

// The kernels on Ops of every size of kSizes, then the list's end.
template <class Ops, std::size_t... I>
constexpr KernelList kernels_over(const char *name, std::index_sequence<I...>) {
    return {Mont52<Ops, kSizes[I]>::entry(name)..., MontKernel{nullptr, nullptr, nullptr, 0, nullptr}};
}
template <class Ops>
constexpr KernelList kernels_for_sizes(const char *name) {
    return kernels_over<Ops>(name, std::make_index_sequence<std::size(kSizes)>{});
}

}  // namespace numora::digit52

#endif  // NUMORA_MONT52_KERNEL_H
