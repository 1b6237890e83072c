// Schoolbook rows of 64-bit limbs for x86-64: two words per limb, least
// significant word first, which is the limb's own byte order here.
#include <cstring>

#include "bignumimpl.h"

namespace {

inline uint64_t load(const uint32_t *p) {
    uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
inline void store(uint32_t *p, uint64_t v) { std::memcpy(p, &v, sizeof v); }

using u128 = unsigned __int128;

// One limb of acc += m f with carry in and out. The limb product plus two
// limbs stays below 2^128, so the high limb never overflows.
inline uint64_t step(uint32_t *acc, const uint32_t *f, uint64_t m, uint64_t carry) {
    u128 p = u128(m) * load(f);
    uint64_t lo = uint64_t(p), hi = uint64_t(p >> 64);
    uint64_t a = load(acc);
    lo += a;
    hi += lo < a;
    lo += carry;
    hi += lo < carry;
    store(acc, lo);
    return hi;
}

// acc[0 .. 2n) += m f[0 .. 2n); returns the carry limb.
uint64_t mul_add_limbs(uint32_t *acc, const uint32_t *f, int32_t n, uint64_t m) {
    uint64_t carry = 0;
    int32_t i = 0;
    for (; i + 4 <= n; i += 4) {
        carry = step(acc + 2 * i, f + 2 * i, m, carry);
        carry = step(acc + 2 * i + 2, f + 2 * i + 2, m, carry);
        carry = step(acc + 2 * i + 4, f + 2 * i + 4, m, carry);
        carry = step(acc + 2 * i + 6, f + 2 * i + 6, m, carry);
    }
    for (; i < n; ++i) carry = step(acc + 2 * i, f + 2 * i, m, carry);
    return carry;
}

}  // namespace

namespace numora {

void big_mul_limbs64(uint32_t *t, const uint32_t *x, int32_t lx, const uint32_t *y, int32_t ly) {
    // x y = xe ye + y's odd top word times xe + x's odd top word times y,
    // with xe, ye the even-length low parts. Each carry lands on a word that
    // no earlier step has reached, so it is stored, not added.
    const int32_t hx = lx / 2, hy = ly / 2;
    for (int32_t i = 0; i < hy; ++i)
        store(t + 2 * (i + hx), mul_add_limbs(t + 2 * i, x, hx, load(y + 2 * i)));
    if (ly % 2 != 0) t[ly - 1 + 2 * hx] = big_mul_add_vec(t + ly - 1, x, 2 * hx, y[ly - 1]);
    if (lx % 2 != 0) t[lx + ly - 1] = big_mul_add_vec(t + lx - 1, y, ly, x[lx - 1]);
}

}  // namespace numora
