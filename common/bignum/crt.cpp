// Exponentiation modulo p q from one power modulo each factor, joined by
// Garner's recombination (HAC 14.71 for two moduli).
#include "bignumimpl.h"

using namespace numora;

int big_modexp_crt(bignum *result, bignum *base, bignum *exp_p, bignum *exp_q, bignum *p,
                   bignum *q, bignum *coefficient, bignum *rr_p, bignum *rr_q) {
    // Zero factors divide nothing and even ones have no Montgomery constant:
    // both are refused before anything is made or written.
    if (big_is_zero(p) || big_is_zero(q)) return BIG_DIVZERO;
    if ((p->words[0] & 1) == 0 || (q->words[0] & 1) == 0) return BIG_BADARG;
    const int32_t lp = p->len, lq = q->len;
    HeapTemp m1, m2, scratch;
    if (int s = m1.init(lp); s != BIG_SUCCESS) return s;
    if (int s = m2.init(lq); s != BIG_SUCCESS) return s;
    if (int s = scratch.init((lp > lq ? lp : lq) + lq + 1); s != BIG_SUCCESS) return s;

    // A base shorter than p q gets p q added, which leaves its residues alone
    // and lifts a negative base of smaller magnitude to a non-negative one.
    // Any other negative residue is brought into range by big_modexp.
    bignum *x = base;
    if (significant_words(base) < lp + lq) {
        if (int s = big_mul(scratch.get(), p, q); s != BIG_SUCCESS) return s;
        if (int s = big_add(scratch.get(), scratch.get(), base); s != BIG_SUCCESS) return s;
        x = scratch.get();
    }
    if (int s = big_div_pos(nullptr, m1.get(), x, p); s != BIG_SUCCESS) return s;
    if (int s = big_div_pos(nullptr, m2.get(), x, q); s != BIG_SUCCESS) return s;

    if (int s = big_modexp2(m1.get(), m1.get(), exp_p, p, rr_p, m2.get(), m2.get(), exp_q, q, rr_q);
        s != BIG_SUCCESS)
        return s;

    // h = (m2 - m1) coefficient mod q in [0, q); the result m1 + h p < p q.
    if (int s = big_sub(scratch.get(), m2.get(), m1.get()); s != BIG_SUCCESS) return s;
    if (int s = big_mul(scratch.get(), scratch.get(), coefficient); s != BIG_SUCCESS) return s;
    const int32_t negative = scratch->sign < 0;
    scratch->sign = 1;
    if (int s = big_div_pos(nullptr, m2.get(), scratch.get(), q); s != BIG_SUCCESS) return s;
    // q - (|x| mod q) when x < 0; a zero residue stays 0, never q.
    if (negative && !big_is_zero(m2.get()))
        if (int s = big_sub_pos(m2.get(), q, m2.get()); s != BIG_SUCCESS) return s;
    if (int s = big_mul(scratch.get(), m2.get(), p); s != BIG_SUCCESS) return s;
    return big_add_abs(result, m1.get(), scratch.get());
}
