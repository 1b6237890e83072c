// Long division over 64-bit limbs for x86-64 (Knuth vol. 2, 4.3.1,
// Algorithm D): one 128-by-64-bit division and one multiply-and-subtract row
// per quotient limb.
#include <cstring>

#include "limbs64.h"

namespace numora::amd64 {

namespace {

using u128 = unsigned __int128;

inline uint64_t load(const uint32_t *p) {
    uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
inline void store(uint32_t *p, uint64_t v) { std::memcpy(p, &v, sizeof v); }

// (hi 2^64 + lo) / d for hi < d, which keeps the quotient below 2^64.
inline uint64_t divide_2by1(uint64_t hi, uint64_t lo, uint64_t d, uint64_t *rem) {
    uint64_t q, r;
    asm("divq %[d]" : "=a"(q), "=d"(r) : "a"(lo), "d"(hi), [d] "r"(d) : "cc");
    *rem = r;
    return q;
}

// r = r + v over n limbs; the carry out is dropped (it cancels the wrap of
// a quotient limb that was one too large).
void add_back(uint32_t *r, const uint32_t *v, int32_t n) {
    uint64_t c = 0;
    for (int32_t i = 0; i < n; ++i) {
        u128 s = u128(load(r + 2 * i)) + load(v + 2 * i) + c;
        store(r + 2 * i, uint64_t(s));
        c = uint64_t(s >> 64);
    }
}

}  // namespace

void limbs_divide(const LimbRows &rows, uint32_t *q, int32_t q_words, uint32_t *u, int32_t ul,
                  uint64_t utop, const uint32_t *v, int32_t n) {
    auto put = [q, q_words](int32_t j, uint64_t digit) {
        if (2 * j < q_words) q[2 * j] = uint32_t(digit);
        if (2 * j + 1 < q_words) q[2 * j + 1] = uint32_t(digit >> 32);
    };
    const uint64_t vtop = load(v + 2 * (n - 1));
    if (n == 1) {
        uint64_t rem = utop;
        for (int32_t j = ul - 1; j >= 0; --j) put(j, divide_2by1(rem, load(u + 2 * j), vtop, &rem));
        store(u, rem);
        return;
    }
    const uint64_t vnext = load(v + 2 * (n - 2));
    // At the start of step j the limbs from j up, with top above them, are
    // below v 2^(64 (j + 1)), so top <= vtop and the digit is below 2^64.
    uint64_t top = utop;
    for (int32_t j = ul - n; j >= 0; --j) {
        uint32_t *uj = u + 2 * j;
        const uint64_t u0 = load(uj + 2 * (n - 1)), u2 = load(uj + 2 * (n - 2));
        uint64_t qhat, rhat;
        bool rhat_wide;  // rhat >= 2^64: the test below cannot fail then
        if (top >= vtop) {
            qhat = ~uint64_t(0);
            rhat = u0 + vtop;
            rhat_wide = rhat < u0;
        } else {
            qhat = divide_2by1(top, u0, vtop, &rhat);
            rhat_wide = false;
        }
        // From the top two limbs of v the estimate is the digit or one too
        // large, once lowered at most twice by the test on the third limb.
        while (!rhat_wide && u128(qhat) * vnext > (u128(rhat) << 64 | u2)) {
            --qhat;
            rhat += vtop;
            rhat_wide = rhat < vtop;
        }
        const uint64_t borrow = rows.submul_1(uj, v, n, qhat);
        if (borrow > top) {
            --qhat;
            add_back(uj, v, n);
        }
        put(j, qhat);
        top = load(uj + 2 * (n - 1));
    }
}

}  // namespace numora::amd64
