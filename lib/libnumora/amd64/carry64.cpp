// The limb layer's replaceable primitives (limb64.h) in x86-64 instructions:
// the adc and sbb carry chains of the Karatsuba sums, and divq for the
// reciprocal of each long division's divisor (limb64_carry.S, written by
// gen_adx.py).
#include "limb64/limb64.h"

extern "C" {
uint64_t numora_limb64_add_n(uint32_t *r, const uint32_t *a, const uint32_t *b, int32_t n);
uint64_t numora_limb64_sub_n(uint32_t *r, const uint32_t *a, const uint32_t *b, int32_t n);
uint64_t numora_limb64_divide_2by1(uint64_t hi, uint64_t lo, uint64_t d, uint64_t *rem);
}

namespace numora::limb64 {

uint64_t add_n(uint32_t *r, const uint32_t *a, const uint32_t *b, int32_t n) {
    return numora_limb64_add_n(r, a, b, n);
}

uint64_t sub_n(uint32_t *r, const uint32_t *a, const uint32_t *b, int32_t n) {
    return numora_limb64_sub_n(r, a, b, n);
}

uint64_t divide_2by1(uint64_t hi, uint64_t lo, uint64_t d, uint64_t *rem) {
    return numora_limb64_divide_2by1(hi, lo, d, rem);
}

}  // namespace numora::limb64
