// Plain modular arithmetic for checking the Montgomery code: long division
// and schoolbook products only, no Montgomery reduction and no kernel.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bignumimpl.h"
#include "numtest.h"

namespace modref {

using testsupport::Num;

// x mod n in [0, n), whatever x's sign.
inline Num mod(const Num &x, const Num &n) {
    Num a(x), m(n), r(1);
    EXPECT_EQ(big_div_pos(nullptr, r.get(), a.get(), m.get()), BIG_SUCCESS);
    if (r.rec.sign < 0 && !numora::big_is_zero(r.get())) {
        Num t(r);
        EXPECT_EQ(big_sub_pos(r.get(), m.get(), t.get()), BIG_SUCCESS);
    }
    r.rec.sign = 1;
    return r;
}

inline Num mul_mod(const Num &a, const Num &b, const Num &n) {
    Num x(a), y(b), p(1);
    EXPECT_EQ(big_mul(p.get(), x.get(), y.get()), BIG_SUCCESS);
    return mod(p, n);
}

// to := from (records cannot be assigned).
inline void assign(Num &to, const Num &from) {
    Num f(from);
    ASSERT_EQ(big_copy(to.get(), f.get()), BIG_SUCCESS);
}

inline bool bit(const Num &e, int32_t i) {
    return i / 32 < e.rec.len && ((e.rec.words[i / 32] >> (i % 32)) & 1) != 0;
}

// Right-to-left square and multiply.
inline Num pow_mod(const Num &base, const Num &e, const Num &n) {
    Num m(n), result = mod(Num(std::vector<uint32_t>{1}), n), square = mod(base, n), t(1);
    int32_t top = 32 * e.rec.len - 1;
    while (top >= 0 && !bit(e, top)) --top;
    for (int32_t i = 0; i <= top; ++i) {
        if (bit(e, i)) {
            EXPECT_EQ(big_mul(t.get(), result.get(), square.get()), BIG_SUCCESS);
            EXPECT_EQ(big_div_pos(nullptr, result.get(), t.get(), m.get()), BIG_SUCCESS);
        }
        if (i == top) break;
        EXPECT_EQ(big_mul(t.get(), square.get(), square.get()), BIG_SUCCESS);
        EXPECT_EQ(big_div_pos(nullptr, square.get(), t.get(), m.get()), BIG_SUCCESS);
    }
    return result;
}

// An exponent of exactly `bits` bits (top bit set), random below it.
inline Num exponent_of_bits(int32_t bits, testsupport::WordRng &rng) {
    if (bits == 0) return Num(std::vector<uint32_t>{0});
    std::vector<uint32_t> w(size_t((bits + 31) / 32));
    for (auto &x : w) x = rng.next();
    int32_t top = (bits - 1) % 32;
    if (top < 31) w.back() &= (1u << (top + 1)) - 1;
    w.back() |= 1u << top;
    return Num(w);
}

// An odd number of exactly n significant words.
inline Num odd_modulus(testsupport::Pattern p, int32_t n, testsupport::WordRng &rng) {
    auto w = testsupport::pattern_words(p, n, rng);
    w[0] |= 1;
    return Num(w);
}

// A value below n.
inline Num below(const Num &n, testsupport::WordRng &rng) {
    std::vector<uint32_t> w(size_t(n.rec.len));
    for (auto &x : w) x = rng.next();
    return mod(Num(w), n);
}

inline std::string hex(const Num &x) { return testsupport::to_hex(&x.rec); }

}  // namespace modref
