// Inline conversions between 32-bit words and the kernel's double-precision
// digit arrays: d32 (one double per word), d16 (two doubles per word, low half
// first) and back from accumulator sums. Shared by the exported conversions
// and the floating-point Montgomery kernel.
//
// Every value handled here is an integer below 2^53 in magnitude, so each
// product, sum and difference is exact and nothing depends on the rounding
// mode; double to int64_t truncates toward zero.
#ifndef NUMORA_CONV_V9_H
#define NUMORA_CONV_V9_H

#include <bit>
#include <cstdint>

namespace numora::kernel {

inline constexpr double Zero = 0.0;
inline constexpr double TwoTo16 = 65536.0;
inline constexpr double TwoToMinus16 = 1.0 / 65536.0;

// 2^52. A word v placed under the upper half of its bit pattern reads as
// exactly 2^52 + v, so subtracting 2^52 gives v without an integer-to-double
// conversion.
inline constexpr uint64_t TwoTo52Bits = 0x4330000000000000;
inline constexpr double TwoTo52 = 4503599627370496.0;
static_assert(std::bit_cast<double>(TwoTo52Bits) == TwoTo52);

// v as a double, through the 2^52 bias.
inline double biased(uint32_t v) {
    return std::bit_cast<double>(TwoTo52Bits | v) - TwoTo52;
}

// The integer part of x (|x| < 2^63), as a double.
inline double truncated(double x) { return double(int64_t(x)); }

// The low 32 bits of the integer x (0 <= x < 2^63), as a double.
inline double low32(double x) { return double(uint32_t(int64_t(x))); }

// d32 digit of one word.
inline void word_to_d32(double *out32, uint32_t v) { *out32 = biased(v); }

// d16 digits of one word, split with integer operations.
inline void word_to_d16(double *out16, uint32_t v) {
    out16[0] = biased(v & 0xFFFF);
    out16[1] = biased(v >> 16);
}

// Both forms of Words words, split on the floating-point side: the high digit
// is x 2^-16 truncated, the low one what remains of x (both exact, x < 2^32).
template <int32_t Words>
inline void words_to_d32_and_d16(double *out32, double *out16, const uint32_t *in) {
    for (int32_t k = 0; k < Words; ++k) {
        const double x = double(int64_t(in[k]));
        const double high = truncated(x * TwoToMinus16);
        out32[k] = x;
        out16[2 * k + 1] = high;
        out16[2 * k] = x - high * TwoTo16;
    }
}

}  // namespace numora::kernel

#endif  // NUMORA_CONV_V9_H
