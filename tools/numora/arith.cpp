/*
 * Wraps the library's big-number routines so that callers pass and get Num values while each
 * library status goes to check. Division works on magnitudes in divmod_abs; mod corrects its
 * remainder for a negative dividend, and mulmod, powmod and inverse rest on mod. powmod picks the
 * library's modular power for an odd modulus and its own loop for an even one.
 */
#include "arith.h"

#include <utility>

namespace tool {

namespace {

// Signed arithmetic may leave a zero carrying the sign -1.
Num &positive_zero(Num &n) {
    if (n.is_zero()) n.raw()->sign = 1;
    return n;
}

}  // namespace

Num add(const Num &a, const Num &b) {
    Num r;
    check(big_add(r.raw(), a.raw(), b.raw()), "big_add");
    // positive_zero returns a reference, so without std::move this return would copy r.
    return std::move(positive_zero(r));
}

Num sub(const Num &a, const Num &b) {
    Num r;
    check(big_sub(r.raw(), a.raw(), b.raw()), "big_sub");
    return std::move(positive_zero(r));
}

Num mul(const Num &a, const Num &b) {
    Num r;
    check(big_mul(r.raw(), a.raw(), b.raw()), "big_mul");
    return std::move(positive_zero(r));
}

Num minus_one(const Num &n) {
    Num r;
    check(big_sub_pos(r.raw(), n.raw(), &One), "big_sub_pos");
    r.raw()->sign = 1;
    return r;
}

void divmod_abs(const Num &a, const Num &b, Num *q, Num *r) {
    if (b.is_zero()) fail("division by zero");
    check(big_div_pos(q ? q->raw() : nullptr, r ? r->raw() : nullptr, a.raw(), b.raw()),
          "big_div_pos");
    if (q) q->raw()->sign = 1;
    if (r) r->raw()->sign = 1;
}

Num mod(const Num &a, const Num &m) {
    Num r;
    divmod_abs(a, m, nullptr, &r);
    // For -7 mod 3 the magnitudes leave 1, so the result is 3 - 1 = 2. A zero remainder stays 0,
    // since m - 0 would fall outside [0, m).
    if (a.is_negative() && !r.is_zero()) {
        // m - r, with 0 < r < m
        check(big_sub_pos(r.raw(), m.raw(), r.raw()), "big_sub_pos");
        r.raw()->sign = 1;
    }
    return r;
}

Num mulmod(const Num &a, const Num &b, const Num &m) { return mod(mul(a, b), m); }

Num modexp_odd(const Num &base, const Num &e, const Num &m, const Num *rr) {
    Num r;
    check(big_modexp(r.raw(), base.raw(), e.raw(), m.raw(), rr ? rr->raw() : nullptr),
          "big_modexp");
    return r;
}

Num powmod(const Num &b, const Num &e, const Num &m) {
    if (m.is_negative() || m.is_zero()) fail("the modulus must be at least 1");
    if (e.is_negative()) fail("the exponent must not be negative");
    const Num base = mod(b, m);
    if (m.is_odd()) return modexp_odd(base, e, m);
    // Even modulus: left-to-right square and multiply, reducing each step.
    Num r = mod(Num(1), m);
    // For e = 5, binary 101, r goes 1, b, b^2, b^5.
    for (int32_t i = e.bits() - 1; i >= 0; --i) {
        r = mulmod(r, r, m);
        if (e.bit(i)) r = mulmod(r, base, m);
    }
    return r;
}

Num mont_rr(const Num &m) {
    Num r;
    check(big_mont_rr(r.raw(), m.raw()), "big_mont_rr");
    return r;
}

void ext_gcd(const Num &a, const Num &b, Num *g, Num *u, Num *v) {
    const Num m = a.abs(), e = b.abs();
    Num gg, uu, vv;
    check(big_ext_gcd_pos(gg.raw(), uu.raw(), vv.raw(), m.raw(), e.raw()), "big_ext_gcd_pos");
    positive_zero(uu);
    positive_zero(vv);
    // u |a| = (-u) a for a negative a, so flipping the coefficient keeps the identity.
    if (a.is_negative()) uu = uu.negated();
    if (b.is_negative()) vv = vv.negated();
    if (g) *g = std::move(gg);
    if (u) *u = std::move(uu);
    if (v) *v = std::move(vv);
}

Num gcd(const Num &a, const Num &b) {
    Num g;
    ext_gcd(a, b, &g, nullptr, nullptr);
    return g;
}

bool inverse(const Num &a, const Num &m, Num *inv) {
    const Num reduced = mod(a, m);
    Num g, v;
    // v is the coefficient of reduced: for 3 modulo 7, 1 = 1*7 - 2*3 gives v = -2, which mod turns
    // into 5.
    ext_gcd(m, reduced, &g, nullptr, &v);
    if (!(g == Num(1))) return false;
    *inv = mod(v, m);
    return true;
}

Num random_below(const Num &bound) {
    const int32_t bits = bound.bits();
    // randombignum sets the top bit of what it makes: ask for one bit more
    // and clear that bit, which leaves `bits` uniform bits.
    for (int tries = 0; tries < 10000; ++tries) {
        Num x = Num::random_bits(bits + 1);
        x.clear_bit(bits);
        // Values outside [1, bound - 1] are redrawn, not reduced, which keeps the rest uniform:
        // bound 5 draws three bits and takes 1 to 4 out of 0 to 7.
        if (!x.is_zero() && compare_abs(x, bound) < 0) return x;
    }
    fail("the random service gives no usable numbers");
}
}  // namespace tool
