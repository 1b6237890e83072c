// The rows of the limb products with mulx and two carry chains, for
// processors with BMI2 and ADX.

#include "kernels_amd64.h"

// The mulx rows (limb64_rows_adx.S, written by gen_adx.py).
extern "C" {
uint64_t numora_limb64_mul_1_adx(uint32_t *r, const uint32_t *u, int32_t n, uint64_t v);
uint64_t numora_limb64_addmul_1_adx(uint32_t *r, const uint32_t *u, int32_t n, uint64_t v);
uint64_t numora_limb64_submul_1_adx(uint32_t *r, const uint32_t *u, int32_t n, uint64_t v);
void numora_limb64_basecase_adx(uint32_t *r, const uint32_t *u, int32_t un, const uint32_t *v,
                                 int32_t vn);
void numora_limb64_window8_adx(uint32_t *r, const uint32_t *u, int32_t un, const uint32_t *v);
void numora_limb64_window4_adx(uint32_t *r, const uint32_t *u, int32_t un, const uint32_t *v);
// In mont64_adx_fixed.S, on the Montgomery product's rows.
void numora_limb64_mul_16_adx(uint32_t *r, const uint32_t *u, const uint32_t *v);
}

namespace numora::amd64 {

// The rows with mulx and two carry chains; the kernel table (kernels.cpp)
// offers them where the processor has BMI2 and ADX.
extern constexpr limb64::LimbRows kAdxRows{
    numora_limb64_mul_1_adx,    numora_limb64_addmul_1_adx, numora_limb64_submul_1_adx,
    numora_limb64_basecase_adx, numora_limb64_window8_adx,  numora_limb64_window4_adx,
    false,                       "bmi2-adx",                  numora_limb64_mul_16_adx};

}  // namespace numora::amd64
