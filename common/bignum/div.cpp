// Long division of magnitudes in base 2^32 (Knuth vol. 2, 4.3.1, Algorithm D).
//
// The library's method finds each quotient word as two 16-bit halves, each
// estimated by one 32-bit division and never too large, so corrections only
// add and no add-back step exists. Where the build has 64-bit limbs
// (NUMORA_LIMB64), whose products and two-limb quotients are cheap,
// big_div_pos finds whole limbs instead (limbs_divide): one estimate and one
// multiply-and-subtract row per quotient limb. Both make the same
// temporaries and give the same results.
#include "bignumimpl.h"

using namespace numora;

namespace {

// Bit length of a non-zero word.
int32_t word_bits(uint32_t w) { return 32 - __builtin_clz(w); }

// Subtracts `value` from the window of `u` at word offset k and length n;
// the window's words must be at least `value`.
void sub_window(bignum *u, int32_t k, int32_t n, bignum *value) {
    bignum w = window(u, k, n);
    big_sub_pos(&w, &w, value);
}

int cmp_window(bignum *u, int32_t k, int32_t n, bignum *value) {
    bignum w = window(u, k, n);
    return big_cmp_abs(&w, value);
}

// The quotient by half-word digits: D = b 2^s with a top word t of exactly
// 16 bits, each half digit estimated by one division by t + 1 and raised by
// the corrections. Leaves the quotient in Q and |a| mod |b| in U.
void divide_by_halves(bignum *a, bignum *b, bignum *D, bignum *D16, bignum *U, bignum *P,
                      bignum *Q) {
    const int32_t L = b->len;
    // Normalise so that D's top word has exactly 16 significant bits.
    const int32_t beta = word_bits(b->words[L - 1]);
    const int32_t shift = beta <= 16 ? 16 - beta : 48 - beta;
    big_shiftleft(D, b, shift);  // a copy for shift 0
    const int32_t LD = D->len;
    uint32_t *d = D->words;
    const uint32_t t = d[LD - 1];

    // D16 = D 2^16, one word lower when shift >= 16 (D's low half word is
    // zero then): L words with the top bit set, and a zero word above.
    uint32_t *d16 = D16->words;
    if (shift <= 15) {
        for (int32_t i = LD - 1; i > 0; --i) d16[i] = (d[i] << 16) | (d[i - 1] >> 16);
        d16[0] = d[0] << 16;
        D16->len = LD;
    } else {
        big_shiftright(D16, D, 16);
        D16->len = LD - 1;
    }
    d16[L] = 0;
    bignum d16_wide = *D16;
    d16_wide.len = L + 1;

    big_shiftleft(U, a, shift);
    const int32_t m = U->len;
    uint32_t *u = U->words;
    u[m] = 0;
    U->len = m + 1;

    const int32_t qn = m - LD + 1;
    Q->len = qn;
    uint32_t *q = Q->words;

    // Invariant: U < D 2^(32 (j + 1)) at the start of pass j, so U's top
    // word is below 2^16. D < (t + 1) 2^(32 (LD - 1)), so dividing by t + 1
    // never overestimates a half digit; it falls short by at most 3.
    for (int32_t j = qn - 1; j >= 0; --j) {
        const int32_t l = U->len - 1;
        uint32_t qh = ((u[l] << 16) | (u[l - 1] >> 16)) / (t + 1);
        big_mul16_high(P, D, qh);
        sub_window(U, l - LD, LD + 1, P);
        while (u[l] != 0) {
            sub_window(U, l - L, L + 1, &d16_wide);
            ++qh;
        }
        U->len = l;
        // With the top word zero, whole-word comparison decides exactly.
        while (cmp_window(U, l - L, L, D16) >= 0) {
            sub_window(U, l - L, L, D16);
            ++qh;
        }
        q[j] = qh << 16;

        uint32_t ql = u[l - 1] / (t + 1);
        big_mul16_low(P, D, ql);
        P->len = LD;  // D ql < 2^(32 LD): the top word is zero
        sub_window(U, l - LD, LD, P);
        while (cmp_window(U, l - LD, LD, D) >= 0) {
            sub_window(U, l - LD, LD, D);
            ++ql;
        }
        q[j] += ql;
    }

    // U now holds the remainder times 2^shift in LD words.
    big_shiftright(U, U, shift);
}

#if NUMORA_LIMB64
using Rows = limb64::LimbRows;
using limb64::load;
using limb64::store;

// Reads `len` words as limbs (a zero word above an odd top word) and shifts
// them left by s < 64 bits into dst; returns the bits shifted out on top.
// Whole-limb stores, so that the rows' limb loads that follow are forwarded.
uint64_t limbs_shifted(uint32_t *dst, const uint32_t *src, int32_t len, int32_t s) {
    uint64_t below = 0;
    const int32_t limbs = (len + 1) / 2;
    for (int32_t i = 0; i < limbs; ++i) {
        uint64_t v = 2 * i + 1 < len ? load(src + 2 * i) : src[2 * i];
        store(dst + 2 * i, s == 0 ? v : v << s | below >> (64 - s));
        below = v;
    }
    return s == 0 ? 0 : below >> (64 - s);
}

// The quotient by whole limbs: D = b 2^s with the top bit of its top limb
// set, ceil(L / 2) limbs (at most L + 1 words); U = a 2^s in ceil(la / 2)
// limbs (at most la + 1 words) with the bits above them held apart.
// Leaves the quotient in Q and |a| mod |b| in U.
void divide_by_limbs(const Rows &rows, bignum *a, bignum *b, bignum *D, bignum *U, bignum *Q) {
    const int32_t L = b->len, la = a->len;
    const int32_t n = (L + 1) / 2, ul = (la + 1) / 2;
    uint64_t vtop = b->words[L - 1];
    if (L % 2 == 0) vtop = vtop << 32 | b->words[L - 2];
    const int32_t shift = __builtin_clzll(vtop);
    limbs_shifted(D->words, b->words, L, shift);
    const uint64_t utop = limbs_shifted(U->words, a->words, la, shift);
    // The quotient is below 2^(32 (la - L + 1)): the limbs beyond la - L + 2
    // words are zero, and so is the top limb's high word when it is the one
    // left out.
    const int32_t q_words = 2 * (ul - n + 1) < la - L + 2 ? 2 * (ul - n + 1) : la - L + 2;
    Q->len = q_words;
    limb64::limbs_divide(rows, Q->words, q_words, U->words, ul, utop, D->words, n);

    // The remainder times 2^s is in U's low n limbs; shifted back it is
    // below b, so its L low words hold it.
    uint32_t *u = U->words;
    if (shift != 0)
        for (int32_t i = 0; i < n; ++i) {
            uint64_t v = load(u + 2 * i) >> shift;
            if (i + 1 < n) v |= load(u + 2 * i + 2) << (64 - shift);
            store(u + 2 * i, v);
        }
    U->len = L;
    U->sign = a->sign;
}
#else
struct Rows;
#endif

// rows null: half-word digits; otherwise whole limbs over those rows.
int divide(bignum *quotient, bignum *remainder, bignum *a, bignum *b, const Rows *rows) {
    EmptyAsZero empty;
    a = empty(a);
    b = empty(b);
    big_trim(a);
    big_trim(b);
    if (b->len == 1 && b->words[0] == 0) return BIG_DIVZERO;
    if (big_cmp_abs(a, b) < 0) {
        // The zero quotient is written in place; a record without room for
        // its one word gets it first, before either output is touched.
        if (quotient != nullptr)
            if (int s = big_extend(quotient, 1); s != BIG_SUCCESS) return s;
        if (remainder != nullptr)
            if (int s = big_copy(remainder, a); s != BIG_SUCCESS) return s;
        if (quotient != nullptr) {
            quotient->words[0] = 0;
            quotient->len = 1;
            quotient->sign = 1;
        }
        return BIG_SUCCESS;
    }

    const int32_t L = b->len, la = a->len;
    Temp D, D16, U, P, Q;
    if (int s = D.init(L + 1); s != BIG_SUCCESS) return s;
    if (int s = D16.init(L + 1); s != BIG_SUCCESS) return s;
    if (int s = U.init(la + 2); s != BIG_SUCCESS) return s;
    if (int s = P.init(L + 2); s != BIG_SUCCESS) return s;
    if (int s = Q.init(la - L + 2); s != BIG_SUCCESS) return s;

    if (rows == nullptr)
        divide_by_halves(a, b, D.get(), D16.get(), U.get(), P.get(), Q.get());
#if NUMORA_LIMB64
    else
        divide_by_limbs(*rows, a, b, D.get(), U.get(), Q.get());
#endif

    if (remainder != nullptr)
        if (int s = big_copy(remainder, U.get()); s != BIG_SUCCESS) return s;
    if (quotient != nullptr) return big_copy(quotient, Q.get());
    return BIG_SUCCESS;
}

}  // namespace

int big_div_pos(bignum *quotient, bignum *remainder, bignum *a, bignum *b) {
#if NUMORA_LIMB64
    return divide(quotient, remainder, a, b, kernels().rows);
#else
    return divide(quotient, remainder, a, b, nullptr);
#endif
}

int numora::big_div_pos_halves(bignum *quotient, bignum *remainder, bignum *a, bignum *b) {
    return divide(quotient, remainder, a, b, nullptr);
}

#if NUMORA_LIMB64
int numora::big_div_pos_rows(const limb64::LimbRows &rows, bignum *quotient, bignum *remainder,
                             bignum *a, bignum *b) {
    return divide(quotient, remainder, a, b, &rows);
}
#endif
