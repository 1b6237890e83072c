// The primitives a processor folder may replace with its own instructions
// (amd64/carry64.cpp does): the carry chains of the Karatsuba sums and the
// one two-limb division of each long division, in plain C++.
#include "limb64.h"

namespace numora::limb64 {

uint64_t add_n(uint32_t *r, const uint32_t *a, const uint32_t *b, int32_t n) {
    uint64_t c = 0;
    for (int32_t i = 0; i < n; ++i) {
        u128 s = u128(load(a + 2 * i)) + load(b + 2 * i) + c;
        store(r + 2 * i, uint64_t(s));
        c = uint64_t(s >> 64);
    }
    return c;
}

uint64_t sub_n(uint32_t *r, const uint32_t *a, const uint32_t *b, int32_t n) {
    uint64_t borrow = 0;
    for (int32_t i = 0; i < n; ++i) {
        u128 d = u128(load(a + 2 * i)) - load(b + 2 * i) - borrow;
        store(r + 2 * i, uint64_t(d));
        borrow = uint64_t(d >> 64) & 1;
    }
    return borrow;
}

uint64_t divide_2by1(uint64_t hi, uint64_t lo, uint64_t d, uint64_t *rem) {
    const uint64_t q = uint64_t((u128(hi) << 64 | lo) / d);
    *rem = lo - q * d;  // the remainder is below d < 2^64: its low limb is all of it
    return q;
}

}  // namespace numora::limb64
