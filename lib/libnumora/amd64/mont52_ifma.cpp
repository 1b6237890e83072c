// The radix-2^52 kernels on AVX-512 IFMA: the arithmetic of
// digit52/mont52_kernel.h over the real instructions. Only this file is
// compiled for AVX-512 (the pragma below, after every header), so one
// library build runs on every x86-64 processor; the kernels are handed out
// only where the processor and the operating system support them.
#include <immintrin.h>

#include <cstdint>

#include "digit52/mont52.h"
#include "kernels_amd64.h"

// GCC 12's own intrinsics fill unused lanes from a self-initialised
// "undefined" vector, which its -Wuninitialized reports once inlined.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx512f,avx512ifma,bmi2"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx512f,avx512ifma,bmi2")
#endif

#include "digit52/mont52_kernel.h"

namespace numora::digit52 {

namespace {

struct IfmaOps {
    using V = __m512i;
    static inline V zero() { return _mm512_setzero_si512(); }
    static inline V load(const uint64_t *p) { return _mm512_loadu_si512(p); }
    static inline void store(uint64_t *p, V v) { _mm512_storeu_si512(p, v); }
    static inline V broadcast(uint64_t x) { return _mm512_set1_epi64(int64_t(x)); }
    static inline V add(V u, V v) { return _mm512_add_epi64(u, v); }
    static inline V madd_lo(V acc, V x, V y) { return _mm512_madd52lo_epu64(acc, x, y); }
    static inline V madd_hi(V acc, V x, V y) { return _mm512_madd52hi_epu64(acc, x, y); }
    template <int k>
    static inline V align(V lo, V hi) {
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
            const __m512i moved = _mm512_alignr_epi64(v, v, l);
            return uint64_t(_mm_cvtsi128_si64(_mm512_castsi512_si128(moved)));
        }
    }
};

}  // namespace

const MontKernel kIfmaKernels[] = {
    {Mont52<IfmaOps, 20>::mul, Mont52<IfmaOps, 20>::sqr, Mont52<IfmaOps, 20>::mul2,
     20, "ifma"},
    {Mont52<IfmaOps, 30>::mul, Mont52<IfmaOps, 30>::sqr, nullptr,
     30, "ifma"},
    {Mont52<IfmaOps, 40>::mul, Mont52<IfmaOps, 40>::sqr, nullptr,
     40, "ifma"},
    {Mont52<IfmaOps, 60>::mul, Mont52<IfmaOps, 60>::sqr, nullptr,
     60, "ifma"},
    {Mont52<IfmaOps, 79>::mul, Mont52<IfmaOps, 79>::sqr, nullptr,
     79, "ifma"},
    {nullptr, nullptr, nullptr, 0, nullptr},
};

}  // namespace numora::digit52

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

const numora::digit52::MontKernel *numora::digit52::mont_kernel_ifma(int32_t digits) {
    return find(amd64::table().ifma, digits);
}
