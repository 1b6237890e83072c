// Schoolbook multiplication: the multiply-accumulate kernel and big_mul.
#include "bignumimpl.h"

namespace numora {

uint32_t big_mul_add_vec(uint32_t *accumulator, const uint32_t *factor, int32_t n,
                         uint32_t multiplier) {
    // (2^32 - 1)^2 + 2 (2^32 - 1) = 2^64 - 1: product, accumulator word and
    // carry always fit in 64 bits.
    const uint64_t m = multiplier;
    uint64_t carry = 0;
    int32_t i = 0;
    for (; i + 4 <= n; i += 4) {
        uint64_t t0 = m * factor[i] + accumulator[i] + carry;
        accumulator[i] = uint32_t(t0);
        uint64_t t1 = m * factor[i + 1] + accumulator[i + 1] + (t0 >> 32);
        accumulator[i + 1] = uint32_t(t1);
        uint64_t t2 = m * factor[i + 2] + accumulator[i + 2] + (t1 >> 32);
        accumulator[i + 2] = uint32_t(t2);
        uint64_t t3 = m * factor[i + 3] + accumulator[i + 3] + (t2 >> 32);
        accumulator[i + 3] = uint32_t(t3);
        carry = t3 >> 32;
    }
    for (; i < n; ++i) {
        uint64_t t = m * factor[i] + accumulator[i] + carry;
        accumulator[i] = uint32_t(t);
        carry = t >> 32;
    }
    return uint32_t(carry);
}

}  // namespace numora

#if NUMORA_LIMB64
void numora::big_mul_words(const limb64::LimbRows &rows, uint32_t *t, const uint32_t *x, int32_t lx,
                           const uint32_t *y, int32_t ly) {
    // x y = xe ye + y's odd top word times xe + x's odd top word times y,
    // with xe, ye the even-length low parts. Each row adds onto words that
    // the steps before it wrote, and its carry lands on a word that none of
    // them reached, so it is stored, not added.
    const int32_t hx = lx / 2, hy = ly / 2;
    limb64::limbs_mul(rows, t, x, hx, y, hy);
    if (ly % 2 != 0) t[ly - 1 + 2 * hx] = big_mul_add_vec(t + ly - 1, x, 2 * hx, y[ly - 1]);
    if (lx % 2 != 0) t[lx + ly - 1] = big_mul_add_vec(t + lx - 1, y, ly, x[lx - 1]);
}

void numora::big_mul_limb64(uint32_t *t, const uint32_t *x, int32_t lx, const uint32_t *y,
                             int32_t ly) {
    big_mul_words(*kernels().rows, t, x, lx, y, ly);
}
#endif

using namespace numora;

namespace {

// t[0 .. lx + ly) = x y, lx >= ly; t's words need no initial value.
void schoolbook(uint32_t *t, const uint32_t *x, int32_t lx, const uint32_t *y, int32_t ly) {
#if NUMORA_LIMB64
    if (ly >= 2) {
        big_mul_limb64(t, x, lx, y, ly);
        return;
    }
#endif
    for (int32_t i = 0; i < lx + ly; ++i) t[i] = 0;
    // t[lx + i] is still zero when row i's carry word arrives.
    for (int32_t i = 0; i < ly; ++i) t[lx + i] = big_mul_add_vec(t + i, x, lx, y[i]);
}

}  // namespace

int big_mul(bignum *result, bignum *a, bignum *b) {
    EmptyAsZero empty;
    a = empty(a);
    b = empty(b);
    // The longer factor runs inside the kernel, the shorter one outside.
    // (Which of two equally long ones is which changes nothing: the
    // shortcuts and the product give the same words either way.)
    big_trim(a);
    big_trim(b);
    bignum *x = a, *y = b;
    if (a->len < b->len) {
        x = b;
        y = a;
    }
    int32_t lx = x->len, ly = y->len;
    if (int s = big_extend(result, lx + ly); s != BIG_SUCCESS) return s;
    // Read the factors' words only now: growth may have moved one of them.
    const uint32_t *xw = x->words, *yw = y->words;

    if ((lx == 1 && xw[0] == 0) || (ly == 1 && yw[0] == 0)) {
        result->words[0] = 0;
        result->len = 1;
        result->sign = 1;
        return BIG_SUCCESS;
    }
    int32_t sign = x->sign * y->sign;
    if ((lx == 1 && xw[0] == 1) || (ly == 1 && yw[0] == 1)) {
        // When the result is the other factor, every word is copied onto itself.
        const bignum *other = (lx == 1 && xw[0] == 1) ? y : x;
        int32_t n = other->len;
        for (int32_t i = 0; i < n; ++i) result->words[i] = other->words[i];
        result->len = n;
        result->sign = sign;
        return BIG_SUCCESS;
    }

    int32_t n = lx + ly;
    Temp product;
    if (int s = product.init(n); s != BIG_SUCCESS) return s;
    uint32_t *t = product->words;
    schoolbook(t, xw, lx, yw, ly);
    product->len = t[n - 1] == 0 ? n - 1 : n;
    if (int s = big_copy(result, product.get()); s != BIG_SUCCESS) return s;
    result->sign = sign;
    return BIG_SUCCESS;
}
