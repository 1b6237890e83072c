// Montgomery products over 64-bit limbs for x86-64: the kernels behind
// big_modexp there. A limb is two 32-bit words, least significant first,
// which on this processor is the limb's own byte order, so a word array of
// even length is a limb array as it stands.
#ifndef NUMORA_MONT64_H
#define NUMORA_MONT64_H

#include <cstdint>

namespace numora::amd64 {

// The kernel's radix is R' = 2^(64 limbs). For every kernel below:
//   - n is odd, n < R', n0 = -n^-1 mod 2^64, limbs >= 1;
//   - a, b < n on entry, and r < n on return (fully reduced);
//   - r may be the same array as a or b (no partial overlap);
//   - scratch holds at least 2 limbs + 2 elements; the caller never
//     initialises it, and nothing is allocated.
// mul: r = a b R'^-1 mod n.  sqr: r = a a R'^-1 mod n.
using MontMul = void (*)(uint64_t *r, const uint64_t *a, const uint64_t *b, const uint64_t *n,
                         uint64_t n0, int32_t limbs, uint64_t *scratch);
using MontSqr = void (*)(uint64_t *r, const uint64_t *a, const uint64_t *n, uint64_t n0,
                         int32_t limbs, uint64_t *scratch);

struct MontKernel {
    MontMul mul;
    MontSqr sqr;
    const char *name;
};

// The kernel big_modexp runs on: chosen once, at the first call, from the
// processor's features and the build's choice.
const MontKernel &mont_kernel();
// Plain C++ over unsigned __int128: every x86-64 processor, and the
// reference the others are checked against.
const MontKernel &mont_kernel_portable();
// The BMI2/ADX kernel (assembly): code for each size of kFixedLimbs
// (mont64_sizes.h; their double-length value lives in their own stack
// frame, at most 1.2 KB; scratch stays untouched), a looped product and
// square for every other count. nullptr where the processor lacks BMI2 or
// ADX. The looped code alone, at every count, is there for tests and
// benchmarks.
const MontKernel *mont_kernel_adx();
const MontKernel *mont_kernel_adx_looped();

// -n^-1 mod 2^64 from n0 = -n^-1 mod 2^32 and n's low limb: one Newton step
// x <- x (2 - n x) doubles the correct low bits of an inverse.
inline uint64_t mont_n0_64(uint32_t n0, uint64_t n_low) {
    uint64_t inv = uint64_t(0) - uint64_t(n0);  // n^-1 mod 2^32, top half junk
    inv = uint32_t(inv);
    inv *= 2 - n_low * inv;
    return uint64_t(0) - inv;
}

}  // namespace numora::amd64

#endif  // NUMORA_MONT64_H
