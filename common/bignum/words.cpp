// Shifts, 16-bit products and remainders, bit length, top-aligned subtraction
// and comparison.
//
// Every helper accepts its operand as its result. Each operand word is read
// into a register before the result word at the same index is written, and
// the neighbour a shift needs is carried in a register, so the direction of
// the pass does not matter.
#include "bignumimpl.h"

namespace numora {

int big_half_pos(bignum *result, bignum *a) {
    int32_t n = a->len;
    if (int s = big_extend(result, n); s != BIG_SUCCESS) return s;
    const uint32_t *x = a->words;
    uint32_t *r = result->words;
    if (n > 0) {
        for (int32_t i = 0; i + 1 < n; ++i) r[i] = (x[i] >> 1) | (x[i + 1] << 31);
        r[n - 1] = x[n - 1] >> 1;
    }
    result->len = n;
    if (n > 0 && r[n - 1] == 0) result->len = n - 1;
    return BIG_SUCCESS;
}

int big_double(bignum *result, bignum *a) {
    int32_t n = a->len;
    int32_t m = (n > 0 && (a->words[n - 1] >> 31) != 0) ? n + 1 : n;
    if (int s = big_extend(result, m); s != BIG_SUCCESS) return s;
    const uint32_t *x = a->words;
    uint32_t *r = result->words;
    if (m == n + 1) r[n] = 1;
    uint32_t carry = 0;
    for (int32_t i = 0; i < n; ++i) {
        uint32_t w = x[i];
        r[i] = (w << 1) | carry;
        carry = w >> 31;
    }
    result->len = m;
    return BIG_SUCCESS;
}

void big_shiftleft(bignum *result, bignum *a, int32_t s) {
    if (s == 0) {
        // The caller provides the room, so the copy never allocates.
        if (result != a) big_copy(result, a);
        return;
    }
    int32_t n = a->len;
    const uint32_t *x = a->words;
    uint32_t *r = result->words;
    uint32_t carry = 0;
    for (int32_t i = 0; i < n; ++i) {
        uint32_t w = x[i];
        r[i] = (w << s) | carry;
        carry = w >> (32 - s);
    }
    if (carry != 0) {
        r[n] = carry;
        result->len = n + 1;
    } else {
        result->len = n;
    }
    result->sign = a->sign;
}

void big_shiftright(bignum *result, bignum *a, int32_t s) {
    if (s == 0) {
        if (result != a) big_copy(result, a);
        return;
    }
    int32_t n = a->len;
    const uint32_t *x = a->words;
    uint32_t *r = result->words;
    // Upward: result[i] overwrites only x[i], which is no longer needed.
    for (int32_t i = 0; i + 1 < n; ++i) r[i] = (x[i] >> s) | (x[i + 1] << (32 - s));
    r[n - 1] = x[n - 1] >> s;
    result->len = n;
    result->sign = a->sign;
}

void big_mul16_low(bignum *result, bignum *a, uint32_t d) {
    int32_t n = a->len;
    const uint32_t *x = a->words;
    uint32_t *r = result->words;
    // w d + carry < 2^48 + 2^16.
    uint64_t carry = 0;
    for (int32_t i = 0; i < n; ++i) {
        carry += uint64_t(x[i]) * d;
        r[i] = uint32_t(carry);
        carry >>= 32;
    }
    r[n] = uint32_t(carry);
    result->len = n + 1;
    result->sign = a->sign;
}

void big_mul16_high(bignum *result, bignum *a, uint32_t d) {
    int32_t n = a->len;
    const uint32_t *x = a->words;
    uint32_t *r = result->words;
    // w d 2^16 <= (2^48 - 2^32) 2^16 and carry < 2^32: the sum fits in 64 bits.
    uint64_t carry = 0;
    for (int32_t i = 0; i < n; ++i) {
        carry += (uint64_t(x[i]) * d) << 16;
        r[i] = uint32_t(carry);
        carry >>= 32;
    }
    r[n] = uint32_t(carry);
    result->len = n + 1;
    result->sign = a->sign;
}

uint32_t big_mod16_pos(const bignum *a, uint32_t d) {
    int32_t n = a->len;
    if (n == 0) return 0;
    const uint32_t *x = a->words;
    // r < d <= 2^16, so r 2^16 + one half word stays below 2^32.
    if ((d & (d - 1)) == 0) return x[0] & (d - 1);
    uint32_t r = x[n - 1] % d;
    for (int32_t i = n - 2; i >= 0; --i) {
        uint32_t w = x[i];
        r = ((r << 16) | (w >> 16)) % d;
        r = ((r << 16) | (w & 0xFFFF)) % d;
    }
    return r;
}

int32_t big_numbits(const bignum *a) {
    int32_t i = a->len - 1;
    while (i > 0 && a->words[i] == 0) --i;
    if (i < 0) return 0;
    uint32_t w = a->words[i];
    return 32 * i + (w == 0 ? 0 : 32 - __builtin_clz(w));
}

void big_sub_pos_high(bignum *result, bignum *a, bignum *b) {
    int32_t n = a->len, k = n - b->len;
    bignum top = window(result, k, 0);
    bignum a_top = window(a, k, b->len);
    // The caller guarantees a's top words are at least b: no borrow out, and
    // the result has room for len(a) words, so the window never grows.
    big_sub_pos(&top, &a_top, b);
    if (result->words != a->words)
        for (int32_t i = 0; i < k; ++i) result->words[i] = a->words[i];
    result->len = n;
}

int big_cmp_abs_high(bignum *a, bignum *b) {
    bignum a_top = window(a, a->len - b->len, b->len);
    return big_cmp_abs(&a_top, b);
}

}  // namespace numora
