// The exact scalar model of the eight-lane operations the radix-2^52
// kernel is written over: each one the definition of its AVX-512 IFMA
// instruction (vpmadd52luq, vpmadd52huq and the plain moves and adds), lane
// by lane, in portable C++.
#ifndef NUMORA_MONT52_MODEL_H
#define NUMORA_MONT52_MODEL_H

#include <cstdint>

#include "mont52.h"

namespace numora::digit52 {

struct ModelOps {
    struct V {
        uint64_t lane[8];
    };
    using u128 = digit52::u128;

    static V zero() { return V{}; }
    static V load(const uint64_t *p) {
        V v;
        for (int l = 0; l < 8; ++l) v.lane[l] = p[l];
        return v;
    }
    static void store(uint64_t *p, const V &v) {
        for (int l = 0; l < 8; ++l) p[l] = v.lane[l];
    }
    static V broadcast(uint64_t x) {
        V v;
        for (int l = 0; l < 8; ++l) v.lane[l] = x;
        return v;
    }
    static V add(const V &u, const V &v) {
        V r;
        for (int l = 0; l < 8; ++l) r.lane[l] = u.lane[l] + v.lane[l];
        return r;
    }
    // acc + zero-extended bits 0 .. 51 of x[51:0] y[51:0]; the lanes' top
    // twelve bits take no part.
    static V madd_lo(const V &acc, const V &x, const V &y) {
        V r;
        for (int l = 0; l < 8; ++l) {
            const u128 p = u128(x.lane[l] & kDigitMask) * (y.lane[l] & kDigitMask);
            r.lane[l] = acc.lane[l] + (uint64_t(p) & kDigitMask);
        }
        return r;
    }
    // acc + zero-extended bits 52 .. 103 of the same product.
    static V madd_hi(const V &acc, const V &x, const V &y) {
        V r;
        for (int l = 0; l < 8; ++l) {
            const u128 p = u128(x.lane[l] & kDigitMask) * (y.lane[l] & kDigitMask);
            r.lane[l] = acc.lane[l] + uint64_t(p >> 52);
        }
        return r;
    }
    template <int k>
    static V align(const V &lo, const V &hi) {
        V r;
        for (int l = 0; l < 8; ++l) r.lane[l] = l + k < 8 ? lo.lane[l + k] : hi.lane[l + k - 8];
        return r;
    }
    static V with_lane(V v, int l, uint64_t x) {
        v.lane[l] = x;
        return v;
    }
    static V low52(V v) {
        for (int l = 0; l < 8; ++l) v.lane[l] &= kDigitMask;
        return v;
    }
    static V high12(V v) {
        for (int l = 0; l < 8; ++l) v.lane[l] >>= 52;
        return v;
    }
    static uint32_t above52(const V &v) {
        uint32_t m = 0;
        for (int l = 0; l < 8; ++l) m |= uint32_t(v.lane[l] > kDigitMask) << l;
        return m;
    }
    static uint32_t equal52(const V &v) {
        uint32_t m = 0;
        for (int l = 0; l < 8; ++l) m |= uint32_t(v.lane[l] == kDigitMask) << l;
        return m;
    }
    static V add_one(V v, uint32_t lanes) {
        for (int l = 0; l < 8; ++l) v.lane[l] += (lanes >> l) & 1;
        return v;
    }
    template <int l>
    static uint64_t lane(const V &v) {
        return v.lane[l];
    }
};

}  // namespace numora::digit52

#endif  // NUMORA_MONT52_MODEL_H
