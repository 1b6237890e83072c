// Helpers of the padding schemes: hashing pieces in one go, MGF1 masks, and
// the branch-free masks of the decoders and of the signature checks' final
// comparisons.
#ifndef NUMORA_PK_SCHEMES_H
#define NUMORA_PK_SCHEMES_H

#include <initializer_list>

#include "number.h"
#include "numora/pk/rsa_padding.h"

namespace numora::pk {

// The hash of the pieces one after another; hash_failed is thrown.
Bytes hash_of(const HashFunction &hash, std::initializer_list<std::span<const uint8_t>> pieces);
// to[i] ^= MGF1(seed)[i] for i < to.size().
void mask_with_mgf1(const HashFunction &hash, std::span<const uint8_t> seed, std::span<uint8_t> to);

// All ones for true, zero for false, made without a branch on the arguments.
inline uint32_t mask_if_zero(uint32_t x) { return 0u - ((~x & (x - 1)) >> 31); }
inline uint32_t mask_if_equal(uint32_t a, uint32_t b) { return mask_if_zero(a ^ b); }
// a >= b for a, b below 2^31.
inline uint32_t mask_if_at_least(uint32_t a, uint32_t b) { return ((a - b) >> 31) - 1u; }
inline uint32_t select(uint32_t mask, uint32_t a, uint32_t b) { return (mask & a) | (~mask & b); }
// All ones when a and b hold the same bytes: every byte is looked at, and
// only the lengths (public) are branched on.
inline uint32_t mask_if_same(std::span<const uint8_t> a, std::span<const uint8_t> b) {
    if (a.size() != b.size()) return 0;
    uint32_t differ = 0;
    for (size_t i = 0; i < a.size(); ++i) differ |= static_cast<uint32_t>(a[i] ^ b[i]);
    return mask_if_zero(differ);
}

}  // namespace numora::pk

#endif
