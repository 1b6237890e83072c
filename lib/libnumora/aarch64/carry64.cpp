// The limb layer's replaceable primitives (limb64.h) on AArch64: the adcs
// and sbcs chains of the Karatsuba sums and the division's add-back
// (limb64_carry_a64.S, written by gen_aarch64.py), and the two-limb
// division of the portable layer (AArch64 has no 128-by-64-bit division).
#include "limb64/limb64.h"

extern "C" {
uint64_t numora_limb64_add_n_a64(uint32_t *r, const uint32_t *a, const uint32_t *b, int32_t n);
uint64_t numora_limb64_sub_n_a64(uint32_t *r, const uint32_t *a, const uint32_t *b, int32_t n);
}

namespace numora::limb64 {

uint64_t add_n(uint32_t *r, const uint32_t *a, const uint32_t *b, int32_t n) {
    return numora_limb64_add_n_a64(r, a, b, n);
}

uint64_t sub_n(uint32_t *r, const uint32_t *a, const uint32_t *b, int32_t n) {
    return numora_limb64_sub_n_a64(r, a, b, n);
}

uint64_t divide_2by1(uint64_t hi, uint64_t lo, uint64_t d, uint64_t *rem) {
    const uint64_t q = uint64_t((u128(hi) << 64 | lo) / d);
    *rem = lo - q * d;  // the remainder is below d < 2^64: its low limb is all of it
    return q;
}

}  // namespace numora::limb64
