// Schoolbook product over 64-bit limbs for x86-64: two words per limb, least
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

}  // namespace

namespace numora {

void big_mul_limbs64(uint32_t *t, const uint32_t *x, int32_t lx, const uint32_t *y, int32_t ly) {
    // x y = xe ye + y's odd top word times xe + x's odd top word times y,
    // with xe, ye the even-length low parts. Each carry lands on a word that
    // no earlier step has reached, so it is stored, not added.
    const int32_t hx = lx / 2, hy = ly / 2;
    // xe ye column by column (product scanning, Comba): limb k is the sum of
    // the limb products x_i y_(k-i) plus what carried out of limb k - 1,
    // held in 192 bits: at most 2^30 products below 2^128 each, so top stays
    // below 2^31.
    u128 acc = 0;
    uint64_t top = 0;
    for (int32_t k = 0; k < hx + hy - 1; ++k) {
        int32_t first = k < hy ? 0 : k - hy + 1, last = k < hx ? k : hx - 1;
        const uint32_t *xi = x + 2 * first, *yj = y + 2 * (k - first);
        for (int32_t i = first; i <= last; ++i, xi += 2, yj -= 2) {
            u128 p = u128(load(xi)) * load(yj);
            acc += p;
            top += acc < p;
        }
        store(t + 2 * k, uint64_t(acc));
        acc = (acc >> 64) | (u128(top) << 64);
        top = 0;
    }
    store(t + 2 * (hx + hy - 1), uint64_t(acc));
    if (ly % 2 != 0) t[ly - 1 + 2 * hx] = big_mul_add_vec(t + ly - 1, x, 2 * hx, y[ly - 1]);
    if (lx % 2 != 0) t[lx + ly - 1] = big_mul_add_vec(t + lx - 1, y, ly, x[lx - 1]);
}

}  // namespace numora
