// Comparison of magnitudes, addition and subtraction.
#include "bignumimpl.h"

using namespace numora;

int big_cmp_abs(bignum *a, bignum *b) {
    int32_t la = a->len, lb = b->len;
    // High words beyond the other operand's length decide only when non-zero.
    for (int32_t i = la - 1; i >= lb; --i)
        if (a->words[i] != 0) return 1;
    for (int32_t i = lb - 1; i >= la; --i)
        if (b->words[i] != 0) return -1;
    for (int32_t i = (la < lb ? la : lb) - 1; i >= 0; --i) {
        if (a->words[i] != b->words[i]) return a->words[i] > b->words[i] ? 1 : -1;
    }
    return 0;
}

int big_sub_pos(bignum *result, bignum *a, bignum *b) {
    EmptyAsZero empty;
    a = empty(a);
    b = empty(b);
    int32_t la = a->len;
    // b longer than a with a non-zero word up there is the larger magnitude,
    // though no borrow leaves a's top word.
    bool b_longer = false;
    for (int32_t k = b->len - 1; k >= la && !b_longer; --k) b_longer = b->words[k] != 0;
    if (int s = big_extend(result, la); s != BIG_SUCCESS) return s;
    // Read the words only now: growth may have moved a or b if one is result.
    const uint32_t *x = a->words, *y = b->words;
    uint32_t *r = result->words;
    int32_t m = la < b->len ? la : b->len;
    uint32_t borrow = 0;
    int32_t i = 0;
    for (; i < m; ++i) {
        uint64_t d = uint64_t(x[i]) - y[i] - borrow;
        r[i] = uint32_t(d);
        borrow = uint32_t(d >> 63);
    }
    for (; i < la; ++i) {
        uint64_t d = uint64_t(x[i]) - borrow;
        r[i] = uint32_t(d);
        borrow = uint32_t(d >> 63);
    }
    result->len = la;
    result->sign = 1;
    return borrow || b_longer ? BIG_BADARG : BIG_SUCCESS;
}

namespace numora {

void big_sub_vec(uint32_t *result, const uint32_t *a, const uint32_t *b, int32_t count) {
    uint32_t borrow = 0;
    for (int32_t i = 0; i < count; ++i) {
        uint64_t d = uint64_t(a[i]) - b[i] - borrow;
        result[i] = uint32_t(d);
        borrow = uint32_t(d >> 63);
    }
}


int big_add_abs(bignum *result, bignum *a, bignum *b) {
    // b counts as the longer operand when the lengths are equal.
    bignum *longer = a->len > b->len ? a : b;
    bignum *shorter = longer == a ? b : a;
    int32_t L = longer->len, S = shorter->len;
    if (int s = big_extend(result, L + 1); s != BIG_SUCCESS) return s;
    const uint32_t *x = longer->words, *y = shorter->words;
    uint32_t *r = result->words;
    uint64_t carry = 0;
    int32_t i = 0;
    for (; i < S; ++i) {
        carry += uint64_t(x[i]) + y[i];
        r[i] = uint32_t(carry);
        carry >>= 32;
    }
    for (; i < L; ++i) {
        carry += x[i];
        r[i] = uint32_t(carry);
        carry >>= 32;
    }
    if (carry) {
        r[L] = 1;
        result->len = L + 1;
    } else {
        result->len = L;
    }
    result->sign = 1;
    return BIG_SUCCESS;
}

}  // namespace numora

namespace {

// Subtracts the smaller magnitude from the larger; a zero difference goes to
// the first case and so carries the first operand's sign. `sign_if_ge` and
// `sign_if_lt` are the result signs for |a| >= |b| and |a| < |b|.
int subtract_magnitudes(bignum *result, bignum *a, bignum *b, int32_t sign_if_ge,
                        int32_t sign_if_lt) {
    if (big_cmp_abs(a, b) >= 0) {
        if (int s = big_sub_pos(result, a, b); s != BIG_SUCCESS) return s;
        result->sign = sign_if_ge;
    } else {
        if (int s = big_sub_pos(result, b, a); s != BIG_SUCCESS) return s;
        result->sign = sign_if_lt;
    }
    return BIG_SUCCESS;
}

int add_magnitudes(bignum *result, bignum *a, bignum *b, int32_t sign) {
    if (int s = big_add_abs(result, a, b); s != BIG_SUCCESS) return s;
    result->sign = sign;
    return BIG_SUCCESS;
}

}  // namespace

int big_add(bignum *result, bignum *a, bignum *b) {
    EmptyAsZero empty;
    a = empty(a);
    b = empty(b);
    int32_t sa = a->sign, sb = b->sign;
    if (sa == sb) return add_magnitudes(result, a, b, sa);
    return subtract_magnitudes(result, a, b, sa, sb);
}

int big_sub(bignum *result, bignum *a, bignum *b) {
    EmptyAsZero empty;
    a = empty(a);
    b = empty(b);
    int32_t sa = a->sign, sb = b->sign;
    if (sa != sb) return add_magnitudes(result, a, b, sa);
    return subtract_magnitudes(result, a, b, sa, -sb);
}
