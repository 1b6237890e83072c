// Long division of magnitudes in base 2^32 (Knuth vol. 2, 4.3.1, Algorithm D).
//
// The library's method finds each quotient word as two 16-bit halves, each
// estimated by one 32-bit division and never too large, so corrections only
// add and no add-back step exists. On x86-64, where a 64-by-32-bit division
// is cheap, big_div_pos finds whole words instead (Algorithm D as in Hacker's
// Delight, divmnu): one estimate and one multiply-and-subtract pass per
// quotient word. Both make the same temporaries and give the same results.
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

// u[0 .. ulen) (top word zero) divided by v[0 .. n), n >= 1, v's top bit set:
// the ulen - n quotient words go to q, the remainder to u[0 .. n).
void divide_words(uint32_t *q, uint32_t *u, int32_t ulen, const uint32_t *v, int32_t n) {
    const uint64_t top = v[n - 1];
    if (n == 1) {
        uint64_t r = 0;
        for (int32_t j = ulen - 1; j >= 0; --j) {
            uint64_t num = r << 32 | u[j];
            if (j < ulen - 1) q[j] = uint32_t(num / top);
            r = num % top;
        }
        u[0] = uint32_t(r);
        return;
    }
    const uint64_t next = v[n - 2];
    for (int32_t j = ulen - n - 1; j >= 0; --j) {
        // u[j + n] <= top, and the estimate from the top two words of u and
        // of v, lowered at most twice, is the true digit or one too large.
        uint64_t num = uint64_t(u[j + n]) << 32 | u[j + n - 1];
        uint64_t qhat = num / top, rhat = num % top;
        while (qhat >> 32 != 0 || qhat * next > (rhat << 32 | u[j + n - 2])) {
            --qhat;
            rhat += top;
            if (rhat >> 32 != 0) break;
        }
        uint64_t carry = 0, borrow = 0;
        for (int32_t i = 0; i < n; ++i) {
            uint64_t p = qhat * v[i] + carry;
            carry = p >> 32;
            uint64_t d = uint64_t(u[i + j]) - uint32_t(p) - borrow;
            u[i + j] = uint32_t(d);
            borrow = d >> 63;
        }
        uint64_t d = uint64_t(u[j + n]) - carry - borrow;
        u[j + n] = uint32_t(d);
        if (d >> 63 != 0) {
            // One too large: add the divisor back; the carry out cancels the
            // borrow.
            --qhat;
            uint64_t c = 0;
            for (int32_t i = 0; i < n; ++i) {
                c += uint64_t(u[i + j]) + v[i];
                u[i + j] = uint32_t(c);
                c >>= 32;
            }
            u[j + n] = uint32_t(u[j + n] + c);
        }
        q[j] = uint32_t(qhat);
    }
}

// The quotient by whole-word digits: D = b 2^k with its top bit set.
// Leaves the quotient in Q and |a| mod |b| in U.
void divide_by_words(bignum *a, bignum *b, bignum *D, bignum *U, bignum *Q) {
    const int32_t L = b->len;
    const int32_t shift = 32 - word_bits(b->words[L - 1]);
    big_shiftleft(D, b, shift);  // L words: the shift fills the top word
    big_shiftleft(U, a, shift);
    const int32_t m = U->len;
    U->words[m] = 0;
    Q->len = m + 1 - L;
    divide_words(Q->words, U->words, m + 1, D->words, L);
    U->len = L;
    big_shiftright(U, U, shift);
}

int divide(bignum *quotient, bignum *remainder, bignum *a, bignum *b, bool whole_words) {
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

    if (whole_words)
        divide_by_words(a, b, D.get(), U.get(), Q.get());
    else
        divide_by_halves(a, b, D.get(), D16.get(), U.get(), P.get(), Q.get());

    if (remainder != nullptr)
        if (int s = big_copy(remainder, U.get()); s != BIG_SUCCESS) return s;
    if (quotient != nullptr) return big_copy(quotient, Q.get());
    return BIG_SUCCESS;
}

#if defined(__x86_64__)
constexpr bool kWholeWordDigits = true;
#else
constexpr bool kWholeWordDigits = false;
#endif

}  // namespace

int big_div_pos(bignum *quotient, bignum *remainder, bignum *a, bignum *b) {
    return divide(quotient, remainder, a, b, kWholeWordDigits);
}

int numora::big_div_pos_halves(bignum *quotient, bignum *remainder, bignum *a, bignum *b) {
    return divide(quotient, remainder, a, b, false);
}
