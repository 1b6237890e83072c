// The rows of the limb products in generated assembly: two ldp a block of
// four limbs, the high and low halves summed on adds/adcs chains.

#include "kernels_aarch64.h"

// The rows (limb64_rows_a64.S, written by gen_aarch64.py).
extern "C" {
uint64_t numora_limb64_mul_1_a64(uint32_t *r, const uint32_t *u, int32_t n, uint64_t v);
uint64_t numora_limb64_addmul_1_a64(uint32_t *r, const uint32_t *u, int32_t n, uint64_t v);
uint64_t numora_limb64_submul_1_a64(uint32_t *r, const uint32_t *u, int32_t n, uint64_t v);
void numora_limb64_basecase_a64(uint32_t *r, const uint32_t *u, int32_t un, const uint32_t *v,
                                 int32_t vn);
}

namespace numora::aarch64 {

// No windows: the basecase takes every product whole, row by row; squares
// below the Karatsuba split form each cross product once, on the rows.
extern constexpr limb64::LimbRows kRowsA64{
    numora_limb64_mul_1_a64,    numora_limb64_addmul_1_a64, numora_limb64_submul_1_a64,
    numora_limb64_basecase_a64, nullptr,                     nullptr,
    true,                        "a64"};

}  // namespace numora::aarch64
