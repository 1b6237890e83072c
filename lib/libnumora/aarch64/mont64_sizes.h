// Written by lib/libnumora/gen/gen_aarch64.py; edit that instead.
// The limb counts that have Montgomery code of their own in
// mont64_a64_fixed.S, and that code; every other count runs the portable kernel.
// The dispatcher, the tests and the benchmarks read this table.
#ifndef NUMORA_MONT64_SIZES_H
#define NUMORA_MONT64_SIZES_H

#include <cstdint>

#include "limb64/mont64.h"

// clang-format off
extern "C" {
void numora_mont64_mul_a64_8(uint64_t *r, const uint64_t *a, const uint64_t *b, const uint64_t *n, uint64_t n0, int32_t limbs, uint64_t *scratch);
void numora_mont64_sqr_a64_8(uint64_t *r, const uint64_t *a, const uint64_t *n, uint64_t n0, int32_t limbs, uint64_t *scratch);
void numora_mont64_mul_a64_16(uint64_t *r, const uint64_t *a, const uint64_t *b, const uint64_t *n, uint64_t n0, int32_t limbs, uint64_t *scratch);
void numora_mont64_sqr_a64_16(uint64_t *r, const uint64_t *a, const uint64_t *n, uint64_t n0, int32_t limbs, uint64_t *scratch);
void numora_mont64_mul_a64_24(uint64_t *r, const uint64_t *a, const uint64_t *b, const uint64_t *n, uint64_t n0, int32_t limbs, uint64_t *scratch);
void numora_mont64_sqr_a64_24(uint64_t *r, const uint64_t *a, const uint64_t *n, uint64_t n0, int32_t limbs, uint64_t *scratch);
void numora_mont64_mul_a64_32(uint64_t *r, const uint64_t *a, const uint64_t *b, const uint64_t *n, uint64_t n0, int32_t limbs, uint64_t *scratch);
void numora_mont64_sqr_a64_32(uint64_t *r, const uint64_t *a, const uint64_t *n, uint64_t n0, int32_t limbs, uint64_t *scratch);
void numora_mont64_mul_a64_48(uint64_t *r, const uint64_t *a, const uint64_t *b, const uint64_t *n, uint64_t n0, int32_t limbs, uint64_t *scratch);
void numora_mont64_sqr_a64_48(uint64_t *r, const uint64_t *a, const uint64_t *n, uint64_t n0, int32_t limbs, uint64_t *scratch);
void numora_mont64_mul_a64_64(uint64_t *r, const uint64_t *a, const uint64_t *b, const uint64_t *n, uint64_t n0, int32_t limbs, uint64_t *scratch);
void numora_mont64_sqr_a64_64(uint64_t *r, const uint64_t *a, const uint64_t *n, uint64_t n0, int32_t limbs, uint64_t *scratch);
}
// clang-format on

namespace numora::aarch64 {

// Increasing limb counts.
inline constexpr limb64::FixedMont kFixedMont[] = {
    {8, numora_mont64_mul_a64_8, numora_mont64_sqr_a64_8},
    {16, numora_mont64_mul_a64_16, numora_mont64_sqr_a64_16},
    {24, numora_mont64_mul_a64_24, numora_mont64_sqr_a64_24},
    {32, numora_mont64_mul_a64_32, numora_mont64_sqr_a64_32},
    {48, numora_mont64_mul_a64_48, numora_mont64_sqr_a64_48},
    {64, numora_mont64_mul_a64_64, numora_mont64_sqr_a64_64},
};

}  // namespace numora::aarch64

#endif  // NUMORA_MONT64_SIZES_H
