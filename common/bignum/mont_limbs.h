// The 64-bit-limb Montgomery arithmetic the integer code does around the
// kernels (kernels.h): numbers into limbs, values times powers of 2 modulo
// n, and -n^-1 mod 2^64, for the exponentiation's kernel adapters
// (modexp_kernels.h) and the Lucas ladder (lucas.cpp). A limb is two 32-bit
// words, least significant first.
#ifndef NUMORA_MONT_LIMBS_H
#define NUMORA_MONT_LIMBS_H

#include <cstdint>

#include "bignumimpl.h"

namespace numora {

// Each file that includes this has its own copies (the exponentiation's are
// inlined into its kernel adapters).
namespace {

// out[0 .. limbs) := from, zero-extended: limb i is words 2i and 2i + 1.
[[maybe_unused]] void to_limbs(uint64_t *out, const bignum *from, int32_t limbs) {
    auto word = [from](int32_t j) -> uint64_t { return j < from->len ? from->words[j] : 0; };
    for (int32_t i = 0; i < limbs; ++i) out[i] = word(2 * i) | word(2 * i + 1) << 32;
}

// The masked arithmetic below is written out where it is used (forced
// inline), so each caller's loops compile as if they were its own; none
// branches on the values.
#define NUMORA_LIMBS_INLINE inline __attribute__((always_inline))

// out := a - b over limbs, the borrow (0 or 1) returned. out may be a or b.
NUMORA_LIMBS_INLINE constexpr uint64_t sub_limbs(uint64_t *out, const uint64_t *a,
                                                 const uint64_t *b, int32_t limbs) {
    uint64_t borrow = 0;
    for (int32_t i = 0; i < limbs; ++i) {
        u128 d = u128(a[i]) - b[i] - borrow;
        out[i] = uint64_t(d);
        borrow = uint64_t(d >> 64) & 1;
    }
    return borrow;
}

// out := a where keep is all ones, b where it is zero, limb by limb.
NUMORA_LIMBS_INLINE constexpr void select_limbs(uint64_t *out, uint64_t keep,
                                                const uint64_t *a, const uint64_t *b,
                                                int32_t limbs) {
    for (int32_t i = 0; i < limbs; ++i) out[i] = (a[i] & keep) | (b[i] & ~keep);
}

// The masked subtraction: out := a + top 2^(64 limbs) - n where that is not
// negative, else a (top, the limb above a, is 0 or 1); the difference is
// formed in diff, which may be out (then out may not be a), or out may be a.
NUMORA_LIMBS_INLINE constexpr void sub_unless_below(uint64_t *out, const uint64_t *a,
                                                    uint64_t top, const uint64_t *n,
                                                    int32_t limbs, uint64_t *diff) {
    const uint64_t borrow = sub_limbs(diff, a, n, limbs);
    const uint64_t keep = uint64_t(0) - uint64_t(top < borrow);
    select_limbs(out, keep, a, diff, limbs);
}

// x := x 2^bits mod n over limbs (x < n), by doublings, each a masked
// subtraction of n. doubled has room for limbs.
[[maybe_unused]] void double_mod(uint64_t *x, const uint64_t *n, int32_t limbs, int32_t bits,
                                 uint64_t *doubled) {
    for (int32_t step = 0; step < bits; ++step) {
        uint64_t carry = 0;
        for (int32_t i = 0; i < limbs; ++i) {
            doubled[i] = x[i] << 1 | carry;
            carry = x[i] >> 63;
        }
        sub_unless_below(x, doubled, carry, n, limbs, x);  // 2x < 2n
    }
}

// -n^-1 mod 2^64 for an odd n of low limb n_low.
[[maybe_unused]] uint64_t n0_of(uint64_t n_low) {
    return big_n0_64(big_n0(uint32_t(n_low)), n_low);
}

}  // namespace

}  // namespace numora

#endif  // NUMORA_MONT_LIMBS_H
