// Entries of the BMI2/ADX kernel: the fixed sizes by limb count, the looped
// code otherwise (mont64_adx.S).
#include "kernels_amd64.h"

extern "C" {
void numora_mont64_mul_adx(uint64_t *r, const uint64_t *a, const uint64_t *b, const uint64_t *n,
                           uint64_t n0, int32_t limbs, uint64_t *scratch);
void numora_mont64_sqr_adx(uint64_t *r, const uint64_t *a, const uint64_t *n, uint64_t n0,
                           int32_t limbs, uint64_t *scratch);
#define NUMORA_FIXED(L)                                                                         \
    void numora_mont64_mul_adx_##L(uint64_t *r, const uint64_t *a, const uint64_t *b,          \
                                   const uint64_t *n, uint64_t n0, int32_t limbs,              \
                                   uint64_t *scratch);                                         \
    void numora_mont64_sqr_adx_##L(uint64_t *r, const uint64_t *a, const uint64_t *n,          \
                                   uint64_t n0, int32_t limbs, uint64_t *scratch);
NUMORA_FIXED(8)
NUMORA_FIXED(16)
NUMORA_FIXED(24)
NUMORA_FIXED(32)
NUMORA_FIXED(48)
NUMORA_FIXED(64)
#undef NUMORA_FIXED
}

namespace numora::amd64 {

using limb64::MontKernel;

namespace {

void adx_mul(uint64_t *r, const uint64_t *a, const uint64_t *b, const uint64_t *n, uint64_t n0,
             int32_t limbs, uint64_t *scratch) {
    switch (limbs) {
    case 8: return numora_mont64_mul_adx_8(r, a, b, n, n0, limbs, scratch);
    case 16: return numora_mont64_mul_adx_16(r, a, b, n, n0, limbs, scratch);
    case 24: return numora_mont64_mul_adx_24(r, a, b, n, n0, limbs, scratch);
    case 32: return numora_mont64_mul_adx_32(r, a, b, n, n0, limbs, scratch);
    case 48: return numora_mont64_mul_adx_48(r, a, b, n, n0, limbs, scratch);
    case 64: return numora_mont64_mul_adx_64(r, a, b, n, n0, limbs, scratch);
    default: return numora_mont64_mul_adx(r, a, b, n, n0, limbs, scratch);
    }
}

void adx_sqr(uint64_t *r, const uint64_t *a, const uint64_t *n, uint64_t n0, int32_t limbs,
             uint64_t *scratch) {
    switch (limbs) {
    case 8: return numora_mont64_sqr_adx_8(r, a, n, n0, limbs, scratch);
    case 16: return numora_mont64_sqr_adx_16(r, a, n, n0, limbs, scratch);
    case 24: return numora_mont64_sqr_adx_24(r, a, n, n0, limbs, scratch);
    case 32: return numora_mont64_sqr_adx_32(r, a, n, n0, limbs, scratch);
    case 48: return numora_mont64_sqr_adx_48(r, a, n, n0, limbs, scratch);
    case 64: return numora_mont64_sqr_adx_64(r, a, n, n0, limbs, scratch);
    default: return numora_mont64_sqr_adx(r, a, n, n0, limbs, scratch);
    }
}

}  // namespace

// Offered by the kernel table (kernels.cpp) where the processor has BMI2 and ADX.
extern constexpr MontKernel kMontAdx{adx_mul, adx_sqr, "adx"};
extern constexpr MontKernel kMontAdxLooped{numora_mont64_mul_adx, numora_mont64_sqr_adx,
                                           "adx looped"};

}  // namespace numora::amd64
