// Lucas sequence V with parameters P and Q = 1, modulo n, by a ladder over
// the bits of 2^(m+1) - k: V_2j = V_j^2 - 2, V_2j+1 = V_j V_j+1 - P.
#include <cstring>

#include "bignumimpl.h"
#include "mont_limbs.h"

namespace numora {

namespace {

// product += n - c in one pass, for c <= n (so the sum stays >= 0); product
// needs room for max(len(product), len(n)) + 1 words. Not trimmed.
void add_difference(bignum *product, const bignum *n, const bignum *c) {
    int32_t len = product->len > n->len ? product->len : n->len;
    for (int32_t i = product->len; i < len; ++i) product->words[i] = 0;
    int64_t carry = 0;  // -1, 0 or 1
    for (int32_t i = 0; i < len; ++i) {
        int64_t t = int64_t(product->words[i]) + (i < n->len ? n->words[i] : 0) -
                    (i < c->len ? c->words[i] : 0) + carry;
        product->words[i] = uint32_t(t);
        carry = t >> 32;
    }
    if (carry != 0) product->words[len++] = 1;
    product->len = len;
}

// out = (x y + n - c) mod n, for c <= n; out must differ from product.
int mul_sub_mod(bignum *out, bignum *product, bignum *x, bignum *y, bignum *c, bignum *n) {
    if (int s = big_mul(product, x, y); s != BIG_SUCCESS) return s;
    add_difference(product, n, c);
    return big_div_pos(nullptr, out, product, n);
}

#if NUMORA_LIMB64

// The ladder over 64-bit Montgomery products, for an odd n of at most
// kMontWords words. Up to that size every division of the ladder above
// keeps its temporaries in its frame and so allocates nothing: the only
// allocations of the ladder are the growths of v_prev and v_k by the copies
// into them, and those copies are made here too, in the same order and with
// the same values, for as long as a record is short of L words. Values live
// in Montgomery form x R' mod n, R' = 2^(64 limbs).
constexpr int32_t kMontWords = 31;
constexpr int32_t kMontLimbs = (kMontWords + 1) / 2;

struct MontLadder {
    const limb64::MontKernel &kernel = *kernels().mont;
    int32_t words, limbs;
    uint64_t n[kMontLimbs], n0;
    uint64_t scratch[2 * kMontLimbs + 2];

    // x = (x - y) mod n for x, y < n: x - y, or x - y + n where that
    // borrowed, chosen by mask.
    void sub_mod(uint64_t *x, const uint64_t *y) const {
        const uint64_t borrow = sub_limbs(x, x, y, limbs);
        uint64_t sum[kMontLimbs];
        u128 carry = 0;
        for (int32_t i = 0; i < limbs; ++i) {
            carry += u128(x[i]) + n[i];
            sum[i] = uint64_t(carry);
            carry >>= 64;
        }
        select_limbs(x, uint64_t(0) - borrow, sum, x, limbs);
    }
    void mul(uint64_t *r, const uint64_t *a, const uint64_t *b) {
        kernel.mul(r, a, b, n, n0, limbs, scratch);
    }
    void sqr(uint64_t *r, const uint64_t *a) { kernel.sqr(r, a, n, n0, limbs, scratch); }

    // Limbs of a number below n.
    void load(uint64_t *x, const bignum *a) const { to_limbs(x, a, limbs); }
    // out := x out of Montgomery form, through a record of its words (trimmed,
    // as the division's remainder is), with big_copy.
    int store(bignum *out, const uint64_t *x) {
        uint64_t one[kMontLimbs] = {1}, value[kMontLimbs];
        mul(value, x, one);
        uint32_t w[2 * kMontLimbs];
        std::memcpy(w, value, sizeof(w));
        bignum record{2 * kMontLimbs, words, 1, 0, w};
        return big_copy(out, &record);
    }
};

// The ladder of big_Lucas below from the pair (2, P), n odd with 1 <= len(n)
// <= kMontWords; t, m, word and mask as there.
int lucas_montgomery(bignum *v_prev, bignum *v_k, bignum *P, bignum *n, bignum *t, int32_t m) {
    MontLadder mont;
    mont.words = n->len;
    mont.limbs = (n->len + 1) / 2;
    mont.load(mont.n, n);
    mont.n0 = n0_of(mont.n[0]);

    // R'^2 mod n, R' = 2^r: doublings from 2^(b-1) < n (b the bit length
    // of n, r - 64 < b <= r) up to 2^(r + limbs), then six Montgomery
    // squarings, each taking 2^(r + e) to 2^(r + 2e), up to 2^(r + 64 limbs).
    // Then P and 2 into Montgomery form.
    uint64_t rr[kMontLimbs] = {}, p_form[kMontLimbs], two_form[kMontLimbs];
    int32_t bits = big_numbits(n);
    rr[(bits - 1) / 64] = uint64_t(1) << ((bits - 1) % 64);
    double_mod(rr, mont.n, mont.limbs, 64 * mont.limbs + mont.limbs - (bits - 1), mont.scratch);
    for (int i = 0; i < 6; ++i) mont.sqr(rr, rr);
    uint64_t x[kMontLimbs] = {};
    if (big_cmp_abs(P, n) != 0) mont.load(x, P);  // P = n is 0 mod n
    mont.mul(p_form, x, rr);
    uint64_t two[kMontLimbs] = {2};
    mont.mul(two_form, two, rr);

    uint64_t prev[kMontLimbs], cur[kMontLimbs], cross[kMontLimbs];
    std::memcpy(prev, two_form, sizeof(prev));
    std::memcpy(cur, p_form, sizeof(cur));
    int32_t word = m / 32;
    uint32_t mask = uint32_t(1) << (m % 32);
    for (int32_t step = 0; step <= m; ++step) {
        mont.mul(cross, cur, prev);
        mont.sub_mod(cross, p_form);
        bool one_bit = (t->words[word] & mask) != 0;
        uint64_t *squared = one_bit ? prev : cur, *crossed = one_bit ? cur : prev;
        mont.sqr(squared, squared);
        mont.sub_mod(squared, two_form);
        std::memcpy(crossed, cross, sizeof(cross));
        // The division wrote the square's record, then the cross term was
        // copied into the other: only a record short of L words can grow.
        bignum *square_out = one_bit ? v_prev : v_k, *cross_out = one_bit ? v_k : v_prev;
        if (square_out->capacity < n->len)
            if (int s = mont.store(square_out, squared); s != BIG_SUCCESS) return s;
        if (cross_out->capacity < n->len)
            if (int s = mont.store(cross_out, crossed); s != BIG_SUCCESS) return s;
        mask >>= 1;
        if (mask == 0) {
            mask = 0x80000000u;
            --word;
        }
    }
    if (int s = mont.store(v_prev, prev); s != BIG_SUCCESS) return s;
    return mont.store(v_k, cur);
}

#endif


int lucas(bignum *v_prev, bignum *v_k, bignum *P, bignum *k, bignum *n, bool montgomery) {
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
    // t has room for len(k) + 1 words and 2^(m+1) needs at most top + 2 <=
    // len(k) + 1: neither step grows it, so neither can fail.
    (void)big_double(t, t);
    big_sub_pos(t, t, k);

    // The pair lives in the caller's records, which may have to grow: unlike
    // the temporaries' arithmetic, these copies can fail.
    if (int s = big_copy(v_k, P); s != BIG_SUCCESS) return s;
    if (int s = big_copy(v_prev, &Two); s != BIG_SUCCESS) return s;
    // (v_prev, v_k) = (V_j, V_j+1); a 1 bit of t takes j to 2j, a 0 bit to
    // 2j + 1, so after bits m .. 0 j = (2^(m+1) - 1) - t = k - 1.
#if NUMORA_LIMB64
    big_trim(n);  // as the ladder's first division would
    // (A P above n, outside the contract, stays with the divisions.)
    if (montgomery && (n->words[0] & 1) != 0 && n->len <= kMontWords && big_cmp_abs(n, &One) > 0 &&
        big_cmp_abs(P, n) <= 0)
        return lucas_montgomery(v_prev, v_k, P, n, t, m);
#else
    (void)montgomery;
#endif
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

}  // namespace

int big_Lucas(bignum *v_prev, bignum *v_k, bignum *P, bignum *k, bignum *n) {
    return lucas(v_prev, v_k, P, k, n, true);
}

int big_Lucas_divisions(bignum *v_prev, bignum *v_k, bignum *P, bignum *k, bignum *n) {
    return lucas(v_prev, v_k, P, k, n, false);
}

}  // namespace numora
