// Montgomery products over 52-bit digits held in 64-bit lanes: the kernel
// kind of big_modexp for processors with AVX-512 IFMA (amd64/mont52_ifma.cpp),
// written once over a type of eight-lane vector operations
// (mont52_kernel.h) and also run on an exact scalar model of those
// instructions (mont52_model.cpp), so every processor tests the arithmetic.
#ifndef NUMORA_MONT52_H
#define NUMORA_MONT52_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "u128.h"

namespace numora::digit52 {

constexpr int kDigitBits = 52;
constexpr uint64_t kDigitMask = (uint64_t(1) << kDigitBits) - 1;

// A number of D digits is D 52-bit digits in 64-bit lanes, least
// significant first, then zero lanes up to lanes(D), a whole number of
// eight-lane vectors: the kernels read and write whole vectors, and the
// lanes above the digits must read as zero. The kernels run fastest on
// arrays aligned to 64 bytes (aligned_digits).
constexpr int32_t vectors(int32_t digits) { return (digits + 7) / 8; }
constexpr std::size_t lanes(int32_t digits) { return 8 * std::size_t(vectors(digits)); }
// The first 64-byte boundary in storage; the array needs lanes(D) + 7 lanes.
inline uint64_t *aligned_digits(void *storage) {
    const auto at = reinterpret_cast<std::uintptr_t>(storage);
    return reinterpret_cast<uint64_t *>((at + 63) & ~std::uintptr_t(63));
}

// The kernel's radix is R52 = 2^(52 D). For n odd with 4n <= R52,
// k0 = -n^-1 mod 2^52, and a, b < 2n (almost Montgomery form):
//   mul: r = a b R52^-1 mod n, or that plus n, so r < 2n;
//   sqr: r = a a R52^-1 mod n, or that plus n, so r < 2n.
// r may be the same array as a or b; all lanes(D) lanes of r are written
// (its top ones zero); nothing is allocated.
using MontMul = void (*)(uint64_t *r, const uint64_t *a, const uint64_t *b, const uint64_t *n,
                         uint64_t k0);
using MontSqr = void (*)(uint64_t *r, const uint64_t *a, const uint64_t *n, uint64_t k0);
// Two independent products of D digits side by side, r = a b R52^-1 mod n
// and r2 = a2 b2 R52^-1 mod n2 as mul gives them (b = a for a square), the
// two moduli each with its own k0: the one's chain of quotient digits runs
// while the other's waits. r may be a or b, r2 may be a2 or b2; the two
// products share no array. Only the kernels of 20 digits have it: from 30
// digits on a product's own vector work fills the multipliers, and the
// pair ran no faster than two products one after the other.
using MontMul2 = void (*)(uint64_t *r, const uint64_t *a, const uint64_t *b, const uint64_t *n,
                          uint64_t k0, uint64_t *r2, const uint64_t *a2, const uint64_t *b2,
                          const uint64_t *n2, uint64_t k02);

struct MontKernel {
    MontMul mul;
    MontSqr sqr;
    MontMul2 mul2;
    int32_t digits;
    const char *name;
};

// The digit counts that have kernels, one for each modulus size the
// exponentiation gives them to: 1024, 1536, 2048, 3072 and 4096 bits. Every
// list of kernels below is made from this table (kernels_for_sizes in
// mont52_kernel.h).
constexpr int32_t kSizes[] = {20, 30, 40, 60, 79};
// D for a modulus of L 32-bit words, L a multiple of 16: the least D with
// 2^(32 L + 2) <= 2^(52 D); 0 for the other L and where no kernel has that
// size.
int32_t digits_for_words(int32_t L);

// The kernels of every size in kSizes, then an entry of 0 digits: on the
// exact scalar model of the instructions (any processor), and on AVX-512
// IFMA (amd64/mont52_ifma.cpp, x86-64 builds only).
using KernelList = std::array<MontKernel, std::size(kSizes) + 1>;
extern const KernelList kModelKernels;
extern const KernelList kIfmaKernels;
// The kernel of D digits in such a list, or null (no list, or no such size).
const MontKernel *find(const MontKernel *kernels, int32_t digits);
inline const MontKernel *mont_kernel_model(int32_t digits) {
    return find(kModelKernels.data(), digits);
}
// The IFMA kernel of D digits, or null where the processor or the operating
// system lacks AVX-512 IFMA (or the build is not for x86-64).
const MontKernel *mont_kernel_ifma(int32_t digits);

using numora::u128;

// Conversions between 64-bit limbs and digits. to_digits writes all lanes(D)
// lanes from limbs[0 .. count), whose value must fit in D digits;
// from_digits writes limbs[0 .. count) from normalised digits.
void to_digits(uint64_t *d, int32_t digits, const uint64_t *limbs, int32_t count);
void from_digits(uint64_t *limbs, int32_t count, const uint64_t *d, int32_t digits);

}  // namespace numora::digit52

#endif  // NUMORA_MONT52_H
