// Extended Euclid: g = gcd(m, e) = u m + v e, with the remainders, the
// quotient and the two coefficient pairs changing roles by pointer.
#include "bignumimpl.h"

using namespace numora;

int big_ext_gcd_pos(bignum *g, bignum *u, bignum *v, bignum *m, bignum *e) {
    EmptyAsZero empty;
    m = empty(m);
    e = empty(e);
    int32_t f = big_cmp_abs(m, e) < 0 ? e->len : m->len;
    Temp remainder_temps[3], quotient_temp, s_temps[2], t_temps[2], product_temp;
    for (Temp &temp : remainder_temps)
        if (int st = temp.init(f); st != BIG_SUCCESS) return st;
    if (int st = quotient_temp.init(f); st != BIG_SUCCESS) return st;
    for (Temp &temp : s_temps)
        if (int st = temp.init(f); st != BIG_SUCCESS) return st;
    for (Temp &temp : t_temps)
        if (int st = temp.init(f); st != BIG_SUCCESS) return st;
    if (int st = product_temp.init(2 * f); st != BIG_SUCCESS) return st;

    bignum *r0 = remainder_temps[0].get(), *r1 = remainder_temps[1].get();
    bignum *spare = remainder_temps[2].get(), *q = quotient_temp.get();
    bignum *s0 = s_temps[0].get(), *s1 = s_temps[1].get();
    bignum *t0 = t_temps[0].get(), *t1 = t_temps[1].get();
    bignum *product = product_temp.get();

    auto set_word = [](bignum *x, uint32_t w) {
        x->words[0] = w;
        x->len = 1;
        x->sign = 1;
    };
    big_copy(r0, m);
    big_copy(r1, e);
    // A first pass with quotient 1 turns (s0, s1) into (1, 0) and (t0, t1)
    // into (0, 1) while it computes the first true quotient.
    set_word(q, 1);
    set_word(s0, 1);
    set_word(s1, 1);
    set_word(t0, 1);
    set_word(t1, 0);

    // At the top of each later pass r0 = s1 m + t1 e, and the remainder
    // before it is s0 m + t0 e.
    while (!big_is_zero(r1)) {
        if (int st = big_mul(product, s1, q); st != BIG_SUCCESS) return st;
        if (int st = big_sub(s0, s0, product); st != BIG_SUCCESS) return st;
        if (int st = big_mul(product, t1, q); st != BIG_SUCCESS) return st;
        if (int st = big_sub(t0, t0, product); st != BIG_SUCCESS) return st;
        if (int st = big_div_pos(q, spare, r0, r1); st != BIG_SUCCESS) return st;
        bignum *old_r0 = r0;
        r0 = r1;
        r1 = spare;
        spare = old_r0;
        bignum *x = s0;
        s0 = s1;
        s1 = x;
        x = t0;
        t0 = t1;
        t1 = x;
    }

    if (g != nullptr)
        if (int st = big_copy(g, r0); st != BIG_SUCCESS) return st;
    if (u != nullptr)
        if (int st = big_copy(u, s1); st != BIG_SUCCESS) return st;
    if (v != nullptr)
        if (int st = big_copy(v, t1); st != BIG_SUCCESS) return st;
    return BIG_SUCCESS;
}
