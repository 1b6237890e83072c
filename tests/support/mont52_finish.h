// The last step of the radix-2^52 product alone, on a state that tests
// make up: its carries, whose rare paths no random product reaches.
#pragma once

#include <cstdint>

namespace testsupport {

// r := the digits of the value d0 + d1 2^52 + sum over k >= 2 of
// lanes[k] 2^(52 k), as the D-digit kernel's last step takes them from its
// state after the last row (lanes below 2^61; the value below 2^(52 D));
// lanes(D) lanes of lanes and of r. D is 20 or 79. On the scalar model, or
// on AVX-512 IFMA (false where this processor or build cannot run it).
void finish_on_model(int32_t D, uint64_t *r, const uint64_t *lanes, uint64_t d0, uint64_t d1);
bool finish_on_ifma(int32_t D, uint64_t *r, const uint64_t *lanes, uint64_t d0, uint64_t d1);

}  // namespace testsupport
