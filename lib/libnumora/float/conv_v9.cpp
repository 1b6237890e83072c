// Words into the kernel's d32 and d16 arrays.
#include "conv_v9.h"

#include "bignumimpl.h"

using namespace numora::kernel;

extern "C" void conv_i32_to_d32(double *out, const uint32_t *in, int32_t len) {
    for (int32_t k = 0; k < len; ++k) word_to_d32(out + k, in[k]);
}

extern "C" void conv_i32_to_d16(double *out, const uint32_t *in, int32_t len) {
    for (int32_t k = 0; k < len; ++k) word_to_d16(out + 2 * k, in[k]);
}

// Whole groups of four on the floating-point side, the tail through the bias;
// both give the values of the two conversions above.
extern "C" void conv_i32_to_d32_and_d16(double *out32, double *out16, const uint32_t *in,
                                        int32_t len) {
    int32_t k = 0;
    for (; k + 4 <= len; k += 4) words_to_d32_and_d16<4>(out32 + k, out16 + 2 * k, in + k);
    for (; k < len; ++k) {
        word_to_d32(out32 + k, in[k]);
        word_to_d16(out16 + 2 * k, in[k]);
    }
}
