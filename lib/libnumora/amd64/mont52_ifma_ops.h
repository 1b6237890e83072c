// The eight-lane operations of digit52/mont52_kernel.h on AVX-512 IFMA.
// Include it, with the kernel, only after NUMORA_IFMA_TARGET_BEGIN
// (ifma_target.h), which comes after every other header (mont52_ifma.cpp,
// and the test of the kernel's last step).
#ifndef NUMORA_MONT52_IFMA_OPS_H
#define NUMORA_MONT52_IFMA_OPS_H

#include <immintrin.h>

#include <cstdint>

#include "digit52/mont52.h"

namespace numora::digit52 {

// Supplies eight 64-bit lanes of arithmetic as stateless functions, which Mont52 takes as a
// template parameter. Products accumulate through madd_lo and madd_hi without carrying between
// lanes, so a lane may grow past 52 bits. low52 and high12 then split it into digit and carry, and
// align moves values across lanes. The comparisons return bit masks, bit l for lane l, in the form
// add_one accepts.
struct IfmaOps {
    using V = __m512i;
    static inline V zero() { return _mm512_setzero_si512(); }
    static inline V load(const uint64_t *p) { return _mm512_loadu_si512(p); }
    static inline void store(uint64_t *p, V v) { _mm512_storeu_si512(p, v); }
    static inline V broadcast(uint64_t x) { return _mm512_set1_epi64(int64_t(x)); }
    static inline V add(V u, V v) { return _mm512_add_epi64(u, v); }
    // Only the low 52 bits of x and y are multiplied, while acc is a full 64-bit lane that wraps
    // modulo 2^64.
    static inline V madd_lo(V acc, V x, V y) { return _mm512_madd52lo_epu64(acc, x, y); }
    static inline V madd_hi(V acc, V x, V y) { return _mm512_madd52hi_epu64(acc, x, y); }
    template <int k>
    static inline V align(V lo, V hi) {
        // Lanes k to 7 of lo come first, then lanes 0 to k - 1 of hi: k = 1 gives lo[1] to lo[7],
        // then hi[0].
        return _mm512_alignr_epi64(hi, lo, k);
    }
    static inline V with_lane(V v, int l, uint64_t x) {
        return _mm512_mask_set1_epi64(v, __mmask8(1u << l), int64_t(x));
    }
    static inline V low52(V v) { return _mm512_and_si512(v, _mm512_set1_epi64(int64_t(kDigitMask))); }
    static inline V high12(V v) { return _mm512_srli_epi64(v, 52); }
    static inline uint32_t above52(V v) {
        return _mm512_cmpgt_epu64_mask(v, _mm512_set1_epi64(int64_t(kDigitMask)));
    }
    static inline uint32_t equal52(V v) {
        return _mm512_cmpeq_epu64_mask(v, _mm512_set1_epi64(int64_t(kDigitMask)));
    }
    static inline V add_one(V v, uint32_t lanes) {
        // The cast drops mask bits above lane 7, so lanes = 0x101 increments lane 0 alone;
        // unselected lanes keep v.
        return _mm512_mask_add_epi64(v, __mmask8(lanes), v, _mm512_set1_epi64(1));
    }
    template <int l>
    static inline uint64_t lane(V v) {
        if constexpr (l == 0) {
            return uint64_t(_mm_cvtsi128_si64(_mm512_castsi512_si128(v)));
        } else if constexpr (l == 4) {
            const __m256i high = _mm512_extracti64x4_epi64(v, 1);
            return uint64_t(_mm_cvtsi128_si64(_mm256_castsi256_si128(high)));
        } else {
            // Joining v to itself makes the shift a rotation, which brings lane l down to lane 0.
            const __m512i moved = _mm512_alignr_epi64(v, v, l);
            return uint64_t(_mm_cvtsi128_si64(_mm512_castsi512_si128(moved)));
        }
    }
};

}  // namespace numora::digit52

#endif  // NUMORA_MONT52_IFMA_OPS_H
