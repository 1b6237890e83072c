// Written by lib/libnumora/gen/gen_adx.py; edit that instead.
// The limb counts that have Montgomery code of their own in
// mont64_adx_fixed.S; every other count runs the looped code. The
// dispatcher, the tests and the benchmarks read this table.
#ifndef NUMORA_MONT64_SIZES_H
#define NUMORA_MONT64_SIZES_H

#include <cstdint>

// X(L) for each fixed size L.
#define NUMORA_MONT64_FIXED_SIZES(X) X(8) X(16) X(24) X(32) X(48) X(64)

namespace numora::amd64 {

inline constexpr int32_t kFixedLimbs[] = {8, 16, 24, 32, 48, 64};

}  // namespace numora::amd64

#endif  // NUMORA_MONT64_SIZES_H
