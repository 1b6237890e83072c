// Lucas sequence V with parameters P and Q = 1, modulo n, by a ladder over
// the bits of 2^(m+1) - k: V_2j = V_j^2 - 2, V_2j+1 = V_j V_j+1 - P.
#include "bignumimpl.h"

namespace numora {

namespace {

// out = (x y + n - c) mod n, for x y + n >= c; out must differ from product.
int mul_sub_mod(bignum *out, bignum *product, bignum *x, bignum *y, bignum *c, bignum *n) {
    if (int s = big_mul(product, x, y); s != BIG_SUCCESS) return s;
    big_add_abs(product, product, n);
    big_sub_pos(product, product, c);
    return big_div_pos(nullptr, out, product, n);
}

}  // namespace

int big_Lucas(bignum *v_prev, bignum *v_k, bignum *P, bignum *k, bignum *n) {
    int32_t bits = big_numbits(k);
    if (bits == 0) {
        // (V_-1, V_0): with Q = 1, V_-1 = V_1 = P.
        if (int s = big_copy(v_prev, P); s != BIG_SUCCESS) return s;
        return big_copy(v_k, &Two);
    }
    if (big_cmp_abs(k, &One) == 0) {
        if (int s = big_copy(v_k, P); s != BIG_SUCCESS) return s;
        return big_copy(v_prev, &Two);
    }

    Temp index_temp, product_temp, cross_temp;
    if (int s = index_temp.init(k->len + 1); s != BIG_SUCCESS) return s;
    if (int s = product_temp.init(2 * n->len + 1); s != BIG_SUCCESS) return s;
    if (int s = cross_temp.init(n->len); s != BIG_SUCCESS) return s;
    bignum *t = index_temp.get(), *product = product_temp.get(), *cross = cross_temp.get();

    // t = 2^(m+1) - k, with 0 < t <= 2^m since 2^m <= k < 2^(m+1).
    int32_t m = bits - 1;
    int32_t top = m / 32;
    for (int32_t i = 0; i < top; ++i) t->words[i] = 0;
    t->words[top] = uint32_t(1) << (m % 32);
    t->len = top + 1;
    big_double(t, t);
    big_sub_pos(t, t, k);

    // The pair lives in the caller's records, which may have to grow: unlike
    // the temporaries' arithmetic, these copies can fail.
    if (int s = big_copy(v_k, P); s != BIG_SUCCESS) return s;
    if (int s = big_copy(v_prev, &Two); s != BIG_SUCCESS) return s;
    // (v_prev, v_k) = (V_j, V_j+1); a 1 bit of t takes j to 2j, a 0 bit to
    // 2j + 1, so after bits m .. 0 j = (2^(m+1) - 1) - t = k - 1.
    int32_t word = top;
    uint32_t mask = uint32_t(1) << (m % 32);
    for (int32_t step = 0; step <= m; ++step) {
        if (int s = mul_sub_mod(cross, product, v_k, v_prev, P, n); s != BIG_SUCCESS) return s;
        if (t->words[word] & mask) {
            if (int s = mul_sub_mod(v_prev, product, v_prev, v_prev, &Two, n); s != BIG_SUCCESS)
                return s;
            if (int s = big_copy(v_k, cross); s != BIG_SUCCESS) return s;
        } else {
            if (int s = mul_sub_mod(v_k, product, v_k, v_k, &Two, n); s != BIG_SUCCESS) return s;
            if (int s = big_copy(v_prev, cross); s != BIG_SUCCESS) return s;
        }
        mask >>= 1;
        if (mask == 0) {
            mask = 0x80000000u;
            --word;
        }
    }
    return BIG_SUCCESS;
}

}  // namespace numora
