// Montgomery products over 64-bit limbs: the kernels behind big_modexp and
// the Lucas ladder on every processor that builds them (NUMORA_LIMB64). A
// limb is two 32-bit words, least significant first, which on those
// (little-endian) processors is the limb's own byte order, so a word array
// of even length is a limb array as it stands.
#ifndef NUMORA_MONT64_H
#define NUMORA_MONT64_H

#include <cstdint>

namespace numora::limb64 {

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

// Code of a kernel for one limb count alone, under the same contract (limbs
// is that count).
struct FixedMont {
    int32_t limbs;
    MontMul mul;
    MontSqr sqr;
};

// Plain C++ over unsigned __int128: every processor's, and the reference
// the others are checked against. The kernel in use is the kernel table's
// (kernels.h).
extern const MontKernel kMontPortable;
inline const MontKernel &mont_kernel_portable() { return kMontPortable; }

}  // namespace numora::limb64

#endif  // NUMORA_MONT64_H
