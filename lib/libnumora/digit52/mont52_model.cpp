// The radix-2^52 kernels on the scalar model of their instructions, and the
// conversions between 64-bit limbs and padded digits.
#include "mont52_kernel.h"
#include "mont52_model.h"

namespace numora::digit52 {

int32_t digits_for_words(int32_t L) {
    // Whole 1024, 1536, 2048, 3072 and 4096-bit moduli only: the moduli of
    // RSA and DSA keys, and the halves of RSA keys.
    const int32_t digits = (32 * L + 2 + kDigitBits - 1) / kDigitBits;
    for (int32_t d : kSizes)
        if (d == digits && L % 16 == 0) return digits;
    return 0;
}

const KernelList kModelKernels = kernels_for_sizes<ModelOps>("ifma model");

const MontKernel *find(const MontKernel *kernels, int32_t digits) {
    if (kernels == nullptr) return nullptr;
    for (; kernels->digits != 0; ++kernels)
        if (kernels->digits == digits) return kernels;
    return nullptr;
}

#if !defined(NUMORA_HAVE_IFMA)
const MontKernel *mont_kernel_ifma(int32_t) { return nullptr; }
#endif

void to_digits(uint64_t *d, int32_t digits, const uint64_t *limbs, int32_t count) {
    for (int32_t k = 0; k < digits; ++k) {
        // Digit k is bits 52k .. 52k + 51: from limb 52k / 64 and the next.
        const int32_t bit = 52 * k, limb = bit / 64, shift = bit % 64;
        uint64_t v = limb < count ? limbs[limb] >> shift : 0;
        if (shift > 12 && limb + 1 < count) v |= limbs[limb + 1] << (64 - shift);
        d[k] = v & kDigitMask;
    }
    for (std::size_t k = std::size_t(digits); k < lanes(digits); ++k) d[k] = 0;
}

void from_digits(uint64_t *limbs, int32_t count, const uint64_t *d, int32_t digits) {
    for (int32_t i = 0; i < count; ++i) {
        // Limb i is bits 64i .. 64i + 63: from digit 64i / 52 and the two
        // above it.
        const int32_t bit = 64 * i, k = bit / 52, shift = bit % 52;
        uint64_t v = k < digits ? d[k] >> shift : 0;
        if (k + 1 < digits) v |= d[k + 1] << (52 - shift);
        if (shift > 40 && k + 2 < digits) v |= d[k + 2] << (104 - shift);
        limbs[i] = v;
    }
}

}  // namespace numora::digit52
