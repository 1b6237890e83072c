// Entries of the BMI2/ADX kernel: the fixed sizes by limb count, the looped
// code otherwise (mont64_adx.S). The sizes come from mont64_sizes.h, which
// gen_adx.py writes with their code, so a size has a case exactly when it
// has code.
#include "kernels_amd64.h"
#include "mont64_sizes.h"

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
NUMORA_MONT64_FIXED_SIZES(NUMORA_FIXED)
#undef NUMORA_FIXED
}

namespace numora::amd64 {

using limb64::MontKernel;

namespace {

void adx_mul(uint64_t *r, const uint64_t *a, const uint64_t *b, const uint64_t *n, uint64_t n0,
             int32_t limbs, uint64_t *scratch) {
    switch (limbs) {
#define NUMORA_FIXED(L) \
    case L: return numora_mont64_mul_adx_##L(r, a, b, n, n0, limbs, scratch);
        NUMORA_MONT64_FIXED_SIZES(NUMORA_FIXED)
#undef NUMORA_FIXED
    default: return numora_mont64_mul_adx(r, a, b, n, n0, limbs, scratch);
    }
}

void adx_sqr(uint64_t *r, const uint64_t *a, const uint64_t *n, uint64_t n0, int32_t limbs,
             uint64_t *scratch) {
    switch (limbs) {
#define NUMORA_FIXED(L) \
    case L: return numora_mont64_sqr_adx_##L(r, a, n, n0, limbs, scratch);
        NUMORA_MONT64_FIXED_SIZES(NUMORA_FIXED)
#undef NUMORA_FIXED
    default: return numora_mont64_sqr_adx(r, a, n, n0, limbs, scratch);
    }
}

}  // namespace

// Offered by the kernel table (kernels.cpp) where the processor has BMI2 and ADX.
extern constexpr MontKernel kMontAdx{adx_mul, adx_sqr, "adx"};
extern constexpr MontKernel kMontAdxLooped{numora_mont64_mul_adx, numora_mont64_sqr_adx,
                                           "adx looped"};

}  // namespace numora::amd64
