// Arithmetic of the numora tool over Num: signed sums and products, division
// and residues, modular powers, gcd and inverses, random numbers below a
// bound. Each result is a fresh Num; a zero never carries the sign -1.
#ifndef NUMORA_TOOL_ARITH_H
#define NUMORA_TOOL_ARITH_H

#include "num.h"

namespace tool {

Num add(const Num &a, const Num &b);
Num sub(const Num &a, const Num &b);
Num mul(const Num &a, const Num &b);
// n - 1 for n >= 1, by big_sub_pos with the library's One.
Num minus_one(const Num &n);
// |a| = q |b| + r with 0 <= r < |b|; b must not be zero.
void divmod_abs(const Num &a, const Num &b, Num *q, Num *r);
// a mod m in [0, m) for any sign of a; m >= 1.
Num mod(const Num &a, const Num &m);
Num mulmod(const Num &a, const Num &b, const Num &m);
// b^e mod m for e >= 0 and m >= 1, any sign of b. An odd m goes to
// big_modexp; an even one is done by square and multiply over big_mul and
// big_div_pos.
Num powmod(const Num &b, const Num &e, const Num &m);
// Odd modulus only, base already reduced and non-negative: big_modexp with
// an optional R^2 mod m.
Num modexp_odd(const Num &base, const Num &e, const Num &m, const Num *rr = nullptr);
Num mont_rr(const Num &m);
// g = u a + v b with g = gcd(|a|, |b|), for any signs of a and b.
void ext_gcd(const Num &a, const Num &b, Num *g, Num *u, Num *v);
// The inverse of a modulo m (m >= 2), or false when gcd(a, m) != 1.
bool inverse(const Num &a, const Num &m, Num *inv);
Num gcd(const Num &a, const Num &b);

// Uniform in [1, bound - 1], from randombignum; bound >= 2.
Num random_below(const Num &bound);

}  // namespace tool

#endif
