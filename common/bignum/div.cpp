// Long division of magnitudes in base 2^32, each quotient word found as two
// 16-bit halves (Knuth vol. 2, 4.3.1, Algorithm D, with half-word digits and
// an estimate that is never too large, so no add-back step is needed).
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

}  // namespace

int big_div_pos(bignum *quotient, bignum *remainder, bignum *a, bignum *b) {
    big_trim(a);
    big_trim(b);
    if (b->len == 1 && b->words[0] == 0) return BIG_DIVZERO;
    if (big_cmp_abs(a, b) < 0) {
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

    // Normalise so that D's top word has exactly 16 significant bits.
    const int32_t beta = word_bits(b->words[L - 1]);
    const int32_t shift = beta <= 16 ? 16 - beta : 48 - beta;
    big_shiftleft(D.get(), b, shift);  // a copy for shift 0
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
        big_shiftright(D16.get(), D.get(), 16);
        D16->len = LD - 1;
    }
    d16[L] = 0;
    bignum d16_wide = *D16.get();
    d16_wide.len = L + 1;

    big_shiftleft(U.get(), a, shift);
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
        big_mul16_high(P.get(), D.get(), qh);
        sub_window(U.get(), l - LD, LD + 1, P.get());
        while (u[l] != 0) {
            sub_window(U.get(), l - L, L + 1, &d16_wide);
            ++qh;
        }
        U->len = l;
        // With the top word zero, whole-word comparison decides exactly.
        while (cmp_window(U.get(), l - L, L, D16.get()) >= 0) {
            sub_window(U.get(), l - L, L, D16.get());
            ++qh;
        }
        q[j] = qh << 16;

        uint32_t ql = u[l - 1] / (t + 1);
        big_mul16_low(P.get(), D.get(), ql);
        P->len = LD;  // D ql < 2^(32 LD): the top word is zero
        sub_window(U.get(), l - LD, LD, P.get());
        while (cmp_window(U.get(), l - LD, LD, D.get()) >= 0) {
            sub_window(U.get(), l - LD, LD, D.get());
            ++ql;
        }
        q[j] += ql;
    }

    // U now holds the remainder times 2^shift in LD words.
    big_shiftright(U.get(), U.get(), shift);
    if (remainder != nullptr)
        if (int s = big_copy(remainder, U.get()); s != BIG_SUCCESS) return s;
    if (quotient != nullptr) return big_copy(quotient, Q.get());
    return BIG_SUCCESS;
}
