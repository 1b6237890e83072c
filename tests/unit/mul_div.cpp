// Multiplication and long division: values, lengths, signs, aliasing,
// growth, frame-or-heap temporaries and allocation failures.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "alloc_hook.h"
#include "bignumimpl.h"
#include "kernel_sets.h"
#include "numtest.h"

using namespace numora;
using namespace testsupport;
using Words = std::vector<uint32_t>;

namespace {

constexpr uint32_t kGuard = 0xA5A5A5A5u;

Words trimmed(Words w) {
    while (w.size() > 1 && w.back() == 0) w.pop_back();
    return w;
}

// Caller storage: a record over `room` words with guard words on both
// sides (owned 0).
using Foreign = testsupport::CallerRecord;

// ---- the multiply-accumulate kernel ---------------------------------------

// The kernel against the two-pass sum of 16-bit half products, which uses
// nothing but 32-bit arithmetic.
uint32_t mul_add_by_halves(Words &p, const Words &q, uint32_t m) {
    uint32_t mlo = m & 0xFFFF, mhi = m >> 16;
    uint32_t carry = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        uint32_t t = mlo * (q[i] & 0xFFFF) + carry + (p[i] & 0xFFFF);
        uint32_t u = (t >> 16) + mlo * (q[i] >> 16) + (p[i] >> 16);
        p[i] = (t & 0xFFFF) | (u << 16);
        carry = u >> 16;
    }
    uint32_t carry1 = carry, acc = p[0] & 0xFFFF;
    for (size_t i = 0; i < p.size(); ++i) {
        uint32_t t = mhi * (q[i] & 0xFFFF) + (acc >> 16) + (p[i] >> 16);
        p[i] = (acc & 0xFFFF) | (t << 16);
        acc = mhi * (q[i] >> 16) + (t >> 16) + (i + 1 < p.size() ? (p[i + 1] & 0xFFFF) : 0);
    }
    return acc + carry1;
}

TEST(MulAddVec, Table) {
    struct Case {
        Words p, q;
        uint32_t m;
        Words want;
        uint32_t carry;
    } cases[] = {
        {{0xFFFFFFFF}, {0xFFFFFFFF}, 0xFFFFFFFF, {0}, 0xFFFFFFFF},
        {{1, 2, 3}, {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}, 0, {1, 2, 3}, 0},
        {{0, 0, 0}, {7, 8, 9}, 1, {7, 8, 9}, 0},
        {{0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF},
         {1, 0, 0, 0, 0}, 1, {0, 0, 0, 0, 0}, 1},
        {{0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF},
         {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}, 0xFFFFFFFF,
         {0, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}, 0xFFFFFFFF},
    };
    for (const auto &c : cases) {
        Words p = c.p;
        p.push_back(kGuard);
        uint32_t carry = big_mul_add_vec(p.data(), c.q.data(), int32_t(c.q.size()), c.m);
        EXPECT_EQ(p.back(), kGuard) << "wrote past n words";
        p.pop_back();
        EXPECT_EQ(p, c.want) << words_hex(c.p) << " + " << c.m << " * " << words_hex(c.q)
                             << ": got " << words_hex(p);
        EXPECT_EQ(carry, c.carry) << words_hex(c.p) << " + " << c.m << " * " << words_hex(c.q);
    }
}

TEST(MulAddVec, AgreesWithHalfWordProducts) {
    WordRng rng(2301);
    for (int32_t n = 1; n <= 24; ++n)
        for (Pattern pp : kAllPatterns)
            for (Pattern pq : {Pattern::Random, Pattern::AllOnes, Pattern::RandomOnesRuns}) {
                Words p = pattern_words(pp, n, rng), q = pattern_words(pq, n, rng);
                for (uint32_t m : {0xFFFFFFFFu, 0x10000u, 0xFFFFu, rng.next()}) {
                    Words want = p, got = p;
                    uint32_t want_carry = mul_add_by_halves(want, q, m);
                    uint32_t carry = big_mul_add_vec(got.data(), q.data(), n, m);
                    ASSERT_EQ(got, want) << words_hex(p) << " + " << m << " * " << words_hex(q);
                    ASSERT_EQ(carry, want_carry) << words_hex(p) << " + " << m << " * "
                                                 << words_hex(q);
                }
            }
}

#if NUMORA_LIMB64
// ---- the 64-bit limb kernels ----------------------------------------------------

// Row patterns: the digits where carries and borrows run furthest.
Words row_pattern(int p, int32_t words, WordRng &rng) {
    const Pattern kinds[] = {Pattern::Random, Pattern::AllOnes, Pattern::RandomOnesRuns,
                             Pattern::SparseRandom};
    Words w = pattern_words(kinds[p], words, rng);
    return w;
}

// Each row against the same row made of two word rows of big_mul_add_vec
// (and, for the subtraction, the difference checked by adding it back), for
// every limb count 1..70 and multipliers at the edges.
TEST(LimbRows, AgreeWithWordRows) {
    WordRng rng(6401);
    for (const limb64::LimbRows *rows : limb_row_sets())
        for (int32_t n = 1; n <= 70; ++n)
            for (int p = 0; p < 4; ++p) {
                const int32_t w = 2 * n;
                Words u = row_pattern(p, w, rng), r0 = row_pattern((p + 1) % 4, w, rng);
                for (uint64_t v : {~uint64_t(0), uint64_t(1), uint64_t(1) << 63,
                                   uint64_t(0xFFFFFFFF), rng.next64()}) {
                    const uint32_t vlo = uint32_t(v), vhi = uint32_t(v >> 32);
                    // want = r0 + u v over w + 2 words.
                    Words want = r0;
                    want.resize(size_t(w) + 2, 0);
                    want[size_t(w)] = big_mul_add_vec(want.data(), u.data(), w, vlo);
                    want[size_t(w) + 1] = big_mul_add_vec(want.data() + 1, u.data(), w, vhi);
                    const uint64_t want_carry = uint64_t(want[size_t(w) + 1]) << 32 | want[size_t(w)];
                    Words low(want.begin(), want.begin() + w);
                    std::string what = std::string(rows->name) + " n=" + std::to_string(n) +
                                       " v=" + std::to_string(v) + " u=" + words_hex(u) +
                                       " r=" + words_hex(r0);

                    Words got = r0;
                    got.push_back(kGuard);
                    ASSERT_EQ(rows->addmul_1(got.data(), u.data(), n, v), want_carry) << what;
                    ASSERT_EQ(got.back(), kGuard) << "addmul_1 wrote past n limbs: " << what;
                    got.pop_back();
                    ASSERT_EQ(got, low) << "addmul_1: " << what;

                    // submul_1 of (r0 + u v) mod 2^(64 n) gives r0 back with the
                    // carry as its borrow.
                    got = low;
                    ASSERT_EQ(rows->submul_1(got.data(), u.data(), n, v), want_carry)
                        << "submul_1: " << what;
                    ASSERT_EQ(got, r0) << "submul_1: " << what;

                    // mul_1 is addmul_1 onto zero; it may also work in place.
                    Words zero(size_t(w), 0), wz = zero;
                    wz.resize(size_t(w) + 2, 0);
                    wz[size_t(w)] = big_mul_add_vec(wz.data(), u.data(), w, vlo);
                    wz[size_t(w) + 1] = big_mul_add_vec(wz.data() + 1, u.data(), w, vhi);
                    const uint64_t top = uint64_t(wz[size_t(w) + 1]) << 32 | wz[size_t(w)];
                    got = u;
                    ASSERT_EQ(rows->mul_1(got.data(), got.data(), n, v), top) << "mul_1: " << what;
                    ASSERT_EQ(got, Words(wz.begin(), wz.begin() + w)) << "mul_1: " << what;
                }
            }
}

// The rows in place (r the same array as u, which the contract allows)
// against the portable rows in place, with a guard limb after r: a row that
// stores a block before it has loaded all of u's limbs under it fails here.
TEST(LimbRows, InPlaceAgreeWithPortable) {
    WordRng rng(6402);
    const limb64::LimbRows &portable = limb64::limb_rows_portable();
    for (const limb64::LimbRows *rows : limb_row_sets())
        for (int32_t n = 1; n <= 40; ++n)
            for (int p = 0; p < 4; ++p)
                for (uint64_t v : {~uint64_t(0), uint64_t(1) << 63, rng.next64()}) {
                    Words u = row_pattern(p, 2 * n, rng);
                    u.push_back(kGuard);
                    u.push_back(kGuard);
                    const std::string what = std::string(rows->name) + " n=" + std::to_string(n) +
                                             " v=" + std::to_string(v) + " u=" + words_hex(u);
                    for (auto op : {&limb64::LimbRows::mul_1, &limb64::LimbRows::addmul_1,
                                    &limb64::LimbRows::submul_1}) {
                        Words got = u, want = u;
                        const uint64_t want_limb = (portable.*op)(want.data(), want.data(), n, v);
                        ASSERT_EQ((rows->*op)(got.data(), got.data(), n, v), want_limb) << what;
                        ASSERT_EQ(got, want) << what;
                    }
                }
}

// The carry chains (the processor's where it has its own) against limb by
// limb sums, with r apart, r = a and r = b, and a guard limb after r: every
// length 1..21 (the single limbs and the blocks of any unrolling), operands
// whose carries and borrows run through every limb.
TEST(LimbCarries, AgreeWithLimbByLimbSums) {
    WordRng rng(6403);
    for (int32_t n = 1; n <= 21; ++n)
        for (int p = 0; p < 4; ++p)
            for (int q = 0; q < 4; ++q) {
                const Words a = row_pattern(p, 2 * n, rng), b = row_pattern(q, 2 * n, rng);
                Words sum(size_t(2 * n)), difference(size_t(2 * n));
                uint64_t carry = 0, borrow = 0;
                for (int32_t i = 0; i < n; ++i) {
                    const uint64_t x = limb64::load(&a[size_t(2 * i)]);
                    const uint64_t y = limb64::load(&b[size_t(2 * i)]);
                    const limb64::u128 s = limb64::u128(x) + y + carry;
                    limb64::store(&sum[size_t(2 * i)], uint64_t(s));
                    carry = uint64_t(s >> 64);
                    limb64::store(&difference[size_t(2 * i)], x - y - borrow);
                    borrow = x < y || (x == y && borrow);
                }
                const std::string what = "n=" + std::to_string(n) + " a=" + words_hex(a) +
                                         " b=" + words_hex(b);
                for (int alias = 0; alias < 3; ++alias) {
                    for (bool add : {true, false}) {
                        Words x = a, y = b, out(size_t(2 * n) + 2, kGuard);
                        uint32_t *r = alias == 0 ? out.data() : alias == 1 ? x.data() : y.data();
                        const uint64_t got = add ? limb64::add_n(r, x.data(), y.data(), n)
                                                 : limb64::sub_n(r, x.data(), y.data(), n);
                        ASSERT_EQ(got, add ? carry : borrow) << (add ? "add_n " : "sub_n ") << what;
                        ASSERT_EQ(Words(r, r + 2 * n), add ? sum : difference)
                            << (add ? "add_n " : "sub_n ") << what << " alias " << alias;
                        if (alias == 0) {
                            ASSERT_EQ(out[size_t(2 * n)], kGuard) << "wrote past n limbs";
                        }
                    }
                }
            }
}

// x y by the generic rows of the 32-bit kernel.
Words word_rows_product(const Words &x, const Words &y) {
    Words want(x.size() + y.size(), 0);
    for (size_t i = 0; i < y.size(); ++i)
        want[x.size() + i] = big_mul_add_vec(want.data() + i, x.data(), int32_t(x.size()), y[i]);
    return want;
}

// The limb product (schoolbook, squaring, Karatsuba from 56 words, pieces of
// an unbalanced product) against the word rows: every length 2..140 words
// squared and times an equal and a neighbouring length, and a spread of
// shorter second factors around the Karatsuba threshold.
TEST(MulLimb64, AgreesWithWordRows) {
    WordRng rng(6464);
    const int32_t k = 2 * limb64::kKaratsubaLimbs;
    for (const limb64::LimbRows *rows : limb_row_sets())
        for (int32_t lx = 2; lx <= 140; ++lx) {
            std::vector<int32_t> lys{lx, lx - 1, 2, 3, k - 1, k, k + 1, 2 * k + 1, 64, 65};
            for (int p = 0; p < 4; ++p)
                for (int32_t ly : lys) {
                    if (ly < 2 || ly > lx) continue;
                    Words x = row_pattern(p, lx, rng), y = row_pattern((p + ly) % 4, ly, rng);
                    bool square = ly == lx && p % 2 == 0;
                    if (square) y = x;
                    Words want = word_rows_product(x, y);
                    Words got(size_t(lx + ly) + 2, 0x5A5A5A5Au);  // no initial zeros needed
                    got[size_t(lx + ly)] = got[size_t(lx + ly) + 1] = kGuard;
                    // The square is recognised by the factors being the same words.
                    big_mul_words(*rows, got.data(), x.data(), lx, square ? x.data() : y.data(), ly);
                    std::string what = std::string(rows->name) + " " + std::to_string(lx) + "x" +
                                       std::to_string(ly) + (square ? " square" : "");
                    ASSERT_EQ(got[size_t(lx + ly)], kGuard) << what << ": wrote past the product";
                    ASSERT_EQ(got[size_t(lx + ly) + 1], kGuard) << what;
                    got.resize(size_t(lx + ly));
                    ASSERT_EQ(got, want) << what << ": " << words_hex(x) << " times " << words_hex(y);
                }
        }
}

// Beyond the sizes Karatsuba takes (and the windows' longest factor) the
// products stay schoolbook with no frame scratch: a few such lengths.
TEST(MulLimb64, BeyondTheKaratsubaSizes) {
    WordRng rng(6466);
    const int32_t most = 2 * limb64::kKaratsubaMaxLimbs;  // in words
    for (const limb64::LimbRows *rows : limb_row_sets())
        for (auto [lx, ly] : {std::pair{most + 1, most + 1}, std::pair{most + 2, most + 2},
                              std::pair{2 * most + 3, 9}, std::pair{4 * most + 5, most + 3}}) {
            Words x = row_pattern(0, lx, rng), y = row_pattern(2, ly, rng);
            Words got(size_t(lx + ly), 0x5A5A5A5Au);
            big_mul_words(*rows, got.data(), x.data(), lx, y.data(), ly);
            ASSERT_EQ(got, word_rows_product(x, y)) << rows->name << " " << lx << "x" << ly;
        }
}

// The reciprocal against floor((2^192 - 1) / d) - 2^64 by restoring binary
// division, at the divisors where its adjustments are on a boundary: d1 at
// the ends of the normalised range and random, d0 at 0, 1 and 2^64 - 1, and
// d0 = d1 + r + 1 - c for c = -1, 0, 1, where r = (2^128 - 1) mod d1: the
// first adjustment's running product p then wraps to d1 - c, so c = 0 is
// its tie p = d1.
uint64_t exact_reciprocal(uint64_t d1, uint64_t d0) {
    using limb64::u128;
    const u128 d = u128(d1) << 64 | d0;
    u128 rem = 0, q = 0;
    for (int bit = 0; bit < 192; ++bit) {
        const bool carry = rem >> 127;  // rem < d, so 2 rem + 1 < 2^129
        rem = rem << 1 | 1;
        q <<= 1;
        if (carry || rem >= d) rem -= d, q |= 1;
    }
    return uint64_t(q);  // q = 2^64 + the reciprocal
}

TEST(DivLimb64, ReciprocalAtTheBoundaryDivisors) {
    using limb64::u128;
    constexpr uint64_t top = uint64_t(1) << 63, ones = ~uint64_t(0);
    std::vector<uint64_t> highs = {top, top + 1, top + 2, top + 0xFFFFFFFF, top | top >> 1,
                                   ones - 1, ones, 0xB504F333F9DE6484u};
    WordRng rng(3782);
    while (highs.size() < 40) highs.push_back(top | uint64_t(rng.next()) << 32 | rng.next());
    int ties = 0;
    for (uint64_t d1 : highs) {
        std::vector<uint64_t> lows = {0, 1, ones, d1};
        const uint64_t r = uint64_t(~u128(0) % d1);
        if (r < ones - d1 - 1) {  // d0 up to d1 + r + 2 fits a limb
            for (uint64_t c : {ones, uint64_t(0), uint64_t(1)}) lows.push_back(d1 + r + 1 - c);
            ++ties;
        }
        for (uint64_t d0 : lows)
            ASSERT_EQ(limb64::reciprocal_3by2(d1, d0), exact_reciprocal(d1, d0))
                << std::hex << "d1 " << d1 << " d0 " << d0;
    }
    EXPECT_GE(ties, 10) << "too few divisors reach the tie";
}

// Whole-limb division over each set of rows against the half-word method:
// every divisor length 1..140 words, dividends of the same length up to
// twice it plus one (odd and even counts on both sides), divisor top words
// all ones or small, and dividends whose high part is the divisor or
// differs from it by a little, where the estimates are worst.
TEST(DivLimb64, AgreesWithHalfWords) {
    WordRng rng(6465);
    for (const limb64::LimbRows *rows : limb_row_sets())
        for (int32_t L = 1; L <= 140; ++L)
            for (int32_t la : {L, L + 1, L + 2, L + 3, 2 * L, 2 * L + 1}) {
                for (int shape = 0; shape < 6; ++shape) {
                    Words b = row_pattern(shape % 4, L, rng);
                    if (shape == 1 || shape == 4) b.back() = 0xFFFFFFFFu;
                    if (shape == 5) b.back() = 1 + rng.below(3);
                    Words a = row_pattern((shape + 1) % 4, la, rng);
                    if (shape >= 2) {
                        // a's top L words: b, b - 1 or b + 1 (as words, wrapping).
                        int64_t delta = int64_t(rng.below(3)) - 1;
                        for (int32_t i = 0; i < L; ++i) a[size_t(la - L + i)] = b[size_t(i)];
                        uint32_t *hi = a.data() + (la - L);
                        if (delta == -1) {
                            for (int32_t i = 0; i < L && hi[i]-- == 0; ++i) {}
                        } else if (delta == 1) {
                            for (int32_t i = 0; i < L && ++hi[i] == 0; ++i) {}
                        }
                    }
                    if (a.back() == 0) a.back() = 1;
                    std::string what = std::string(rows->name) + " " + words_hex(a) + " / " +
                                       words_hex(b);
                    Num na(a), nb(b), wq(1), wr(1), gq(1), gr(1);
                    na.rec.sign = -1;
                    Num ma(na), mb(nb);
                    ASSERT_EQ(big_div_pos_halves(wq.get(), wr.get(), na.get(), nb.get()), BIG_SUCCESS);
                    ASSERT_EQ(big_div_pos_rows(*rows, gq.get(), gr.get(), ma.get(), mb.get()),
                              BIG_SUCCESS) << what;
                    ASSERT_EQ(used(gq.get()), used(wq.get())) << "quotient of " << what;
                    ASSERT_EQ(used(gr.get()), used(wr.get())) << "remainder of " << what;
                    ASSERT_EQ(gr.rec.sign, wr.rec.sign) << what;
                    ASSERT_EQ(gq.rec.capacity, wq.rec.capacity) << what;
                    ASSERT_EQ(gr.rec.capacity, wr.rec.capacity) << what;
                }
            }
}
#endif

// ---- big_mul ----------------------------------------------------------------

struct MulCase {
    Words a;
    int32_t sa;
    Words b;
    int32_t sb;
    Words want;  // trimmed
    int32_t sign;
};

const MulCase kMulCases[] = {
    {{0}, 1, {5}, -1, {0}, 1},
    {{7, 9}, -1, {0}, 1, {0}, 1},
    {{0, 0}, -1, {0, 0, 0}, -1, {0}, 1},
    {{1}, -1, {5}, 1, {5}, -1},                    // the shortcut for one
    {{5}, 1, {1}, -1, {5}, -1},
    {{1}, 1, {1}, 1, {1}, 1},
    {{1, 0, 0}, -1, {0x12345678, 0x9ABCDEF0}, -1, {0x12345678, 0x9ABCDEF0}, 1},
    {{0xFFFFFFFF}, 1, {0xFFFFFFFF}, 1, {1, 0xFFFFFFFE}, 1},
    {{3, 0, 0}, 1, {5, 0}, -1, {15}, -1},
    {{0xFFFFFFFF, 0xFFFFFFFF}, -1, {0xFFFFFFFF, 0xFFFFFFFF}, -1,
     {1, 0, 0xFFFFFFFE, 0xFFFFFFFF}, 1},
    {{2}, 1, {0x80000000, 0x80000000}, 1, {0, 1, 1}, 1},
    {{0, 1}, 1, {0, 1}, 1, {0, 0, 1}, 1},
};

TEST(Mul, ValuesLenAndSign) {
    for (const auto &c : kMulCases) {
        for (bool swap : {false, true}) {
            Num a(c.a, c.sa), b(c.b, c.sb), r(1);
            bignum *x = swap ? b.get() : a.get(), *y = swap ? a.get() : b.get();
            ASSERT_EQ(big_mul(r.get(), x, y), BIG_SUCCESS);
            EXPECT_EQ(used(r.get()), c.want)
                << c.sa << "*" << words_hex(c.a) << " times " << c.sb << "*" << words_hex(c.b)
                << (swap ? " (swapped)" : "") << ": got " << words_hex(used(r.get()));
            EXPECT_EQ(r.rec.sign, c.sign) << words_hex(c.a) << " times " << words_hex(c.b);
            EXPECT_EQ(used(a.get()), trimmed(c.a)) << "factor a not trimmed in place";
            EXPECT_EQ(used(b.get()), trimmed(c.b)) << "factor b not trimmed in place";
            EXPECT_EQ(a.rec.sign, c.sa);
        }
    }
}

// The result is grown to the sum of the trimmed lengths before anything
// else, the shortcuts included, and caller storage is left as it was.
TEST(Mul, GrowsResultToFullProductLength) {
    struct Case {
        Words a, b;
        int32_t capacity;
    } cases[] = {
        {{0}, Words(10, 7), 11},
        {{1}, Words(10, 7), 11},
        {{3, 0, 0}, {0x10000}, 2},  // {0x30000}: one word, room for two
        {{0xFFFFFFFF, 1}, {0xFFFFFFFF, 1}, 4},
    };
    for (const auto &c : cases) {
        Num a(c.a), b(c.b);
        Foreign r(1, {42}, -1);
        ASSERT_EQ(big_mul(&r.rec, a.get(), b.get()), BIG_SUCCESS);
        EXPECT_EQ(r.rec.capacity, c.capacity) << words_hex(c.a) << " times " << words_hex(c.b);
        EXPECT_EQ(r.rec.owned, 1);
        EXPECT_EQ(r.own_words()[0], 42u) << "caller storage written after the move";
        EXPECT_TRUE(r.intact()) << r.damage();

        // Capacity enough: storage kept.
        Foreign roomy(c.capacity, {42});
        ASSERT_EQ(big_mul(&roomy.rec, a.get(), b.get()), BIG_SUCCESS);
        EXPECT_EQ(roomy.rec.words, roomy.own_words());
        EXPECT_EQ(roomy.rec.capacity, c.capacity);
        EXPECT_EQ(used(&roomy.rec), used(&r.rec));
        EXPECT_TRUE(roomy.intact());
    }
}

// Every aliasing of result and factors gives the product computed into a
// separate record, also when the result has to grow (and so moves).
TEST(Mul, ResultMayBeEitherOrBothFactors) {
    WordRng rng(77);
    for (int32_t n : {1, 2, 5, 17, 33, 40})
        for (int32_t m : {1, 3, 16, 33})
            for (Pattern p : {Pattern::Random, Pattern::AllOnes, Pattern::PowerPlusOne}) {
                Words aw = pattern_words(p, n, rng), bw = pattern_words(Pattern::Random, m, rng);
                Num a(aw, -1), b(bw, 1), want(1);
                ASSERT_EQ(big_mul(want.get(), a.get(), b.get()), BIG_SUCCESS);
                Num square(1);
                ASSERT_EQ(big_mul(square.get(), a.get(), a.get()), BIG_SUCCESS);
                for (int32_t extra : {0, 64}) {
                    Foreign ra(n + extra, aw, -1);
                    ASSERT_EQ(big_mul(&ra.rec, &ra.rec, b.get()), BIG_SUCCESS);
                    EXPECT_EQ(used(&ra.rec), want.words()) << "result = a, " << words_hex(aw)
                                                           << " times " << words_hex(bw);
                    EXPECT_EQ(ra.rec.sign, -1);
                    EXPECT_TRUE(ra.intact()) << ra.damage();
                    Foreign rb(m + extra, bw, 1);
                    ASSERT_EQ(big_mul(&rb.rec, a.get(), &rb.rec), BIG_SUCCESS);
                    EXPECT_EQ(used(&rb.rec), want.words()) << "result = b, " << words_hex(aw)
                                                           << " times " << words_hex(bw);
                    EXPECT_EQ(rb.rec.sign, -1);
                    EXPECT_TRUE(rb.intact()) << rb.damage();
                    Foreign rr(n + extra, aw, -1);
                    ASSERT_EQ(big_mul(&rr.rec, &rr.rec, &rr.rec), BIG_SUCCESS);
                    EXPECT_EQ(used(&rr.rec), square.words()) << "squaring in place "
                                                             << words_hex(aw);
                    EXPECT_EQ(rr.rec.sign, 1);
                    EXPECT_TRUE(rr.intact()) << rr.damage();
                }
            }
}

// A product of up to 65 words is formed in the frame; from 66 words on the
// temporary is one heap block, released before the call returns.
TEST(Mul, TemporaryInFrameUpTo65Words) {
    REQUIRE_ALLOC_HOOK();
    WordRng rng(65);
    struct Case {
        int32_t la, lb;
        long allocations;
    } cases[] = {{33, 32, 0}, {64, 1, 0}, {33, 33, 1}, {65, 1, 1}, {70, 70, 1}};
    for (const auto &c : cases) {
        Num a(pattern_words(Pattern::Random, c.la, rng));
        Num b(pattern_words(Pattern::Random, c.lb, rng));
        b.rec.words[0] |= 2;  // never the shortcut for one
        Num r(c.la + c.lb);
        AllocTracker tracker;
        ASSERT_EQ(big_mul(r.get(), a.get(), b.get()), BIG_SUCCESS);
        EXPECT_EQ(tracker.allocations(), c.allocations)
            << c.la << "x" << c.lb << " words: heap blocks for the temporary";
        EXPECT_EQ(tracker.live_blocks(), 0) << c.la << "x" << c.lb << " words";
    }
}

// Each allocation failing in turn: the status is BIG_OUTOFMEM, nothing leaks
// and the result keeps its value (the growth may have happened already).
TEST(Mul, AllocationFailures) {
    REQUIRE_ALLOC_HOOK();
    WordRng rng(66);
    Words aw = pattern_words(Pattern::Random, 40, rng), bw = pattern_words(Pattern::AllOnes, 30, rng);
    Num a0(aw), b0(bw), want(1);
    ASSERT_EQ(big_mul(want.get(), a0.get(), b0.get()), BIG_SUCCESS);
    for (bool foreign : {false, true}) {
        Num *a = nullptr, *b = nullptr, *owned_result = nullptr;
        Foreign *foreign_result = nullptr;
        bignum *r = nullptr;
        SweepCase sweep;
        sweep.setup = [&] {
            a = new Num(aw);
            b = new Num(bw);
            if (foreign) {
                foreign_result = new Foreign(2, {9, 8}, -1);
                r = &foreign_result->rec;
            } else {
                owned_result = new Num(Words{9, 8}, -1);
                r = owned_result->get();
            }
        };
        sweep.run = [&] { return big_mul(r, a->get(), b->get()); };
        sweep.check_failed = [&](int status) {
            EXPECT_EQ(status, BIG_OUTOFMEM);
            EXPECT_EQ(used(r), (Words{9, 8})) << "result value changed by a failed product";
            EXPECT_EQ(r->sign, -1);
        };
        sweep.check_success = [&](int status) {
            EXPECT_EQ(status, BIG_SUCCESS);
            EXPECT_EQ(used(r), want.words());
        };
        sweep.teardown = [&] {
            if (foreign_result) {
                EXPECT_TRUE(foreign_result->intact()) << foreign_result->damage();
            }
            delete a;
            delete b;
            delete owned_result;
            delete foreign_result;
            owned_result = nullptr;
            foreign_result = nullptr;
        };
        EXPECT_EQ(sweep_allocation_failures(sweep), 2) << "growth and temporary";
    }
}

// ---- big_div_pos --------------------------------------------------------------

// big_div_pos, and the half-word method it uses where the build has no
// 64-bit limbs (elsewhere it finds whole limbs); every value test runs
// through both.
struct DivPath {
    const char *name;
    int (*divide)(bignum *, bignum *, bignum *, bignum *);
};
const DivPath kDivPaths[] = {{"big_div_pos", big_div_pos}, {"by half words", big_div_pos_halves}};

// Restoring binary long division: slow, and independent of the library.
std::pair<Words, Words> reference_divide(const Words &a, const Words &b) {
    size_t n = a.size();
    Words q(n, 0), r(b.size() + 1, 0);
    auto r_ge_b = [&] {
        for (size_t i = r.size(); i-- > 0;) {
            uint32_t bi = i < b.size() ? b[i] : 0;
            if (r[i] != bi) return r[i] > bi;
        }
        return true;
    };
    for (size_t bit = 32 * n; bit-- > 0;) {
        for (size_t i = r.size(); i-- > 1;) r[i] = (r[i] << 1) | (r[i - 1] >> 31);
        r[0] = (r[0] << 1) | ((a[bit / 32] >> (bit % 32)) & 1);
        if (r_ge_b()) {
            uint64_t borrow = 0;
            for (size_t i = 0; i < r.size(); ++i) {
                uint64_t d = uint64_t(r[i]) - (i < b.size() ? b[i] : 0) - borrow;
                r[i] = uint32_t(d);
                borrow = d >> 63;
            }
            q[bit / 32] |= 1u << (bit % 32);
        }
    }
    return {trimmed(q), trimmed(r)};
}

TEST(Div, EdgeCases) {
    struct Case {
        Words a;
        int32_t sa;
        Words b;
        Words q, r;
        int32_t rsign;
    } cases[] = {
        {{100}, 1, {7}, {14}, {2}, 1},
        {{7}, -1, {2}, {3}, {1}, -1},
        {{6}, -1, {3}, {2}, {0}, -1},          // zero remainder keeps a's sign
        {{5, 0, 0}, -1, {9, 0}, {0}, {5}, -1},  // a < b: remainder is a, trimmed
        {{0}, 1, {5}, {0}, {0}, 1},
        {{0x12345678, 0x9ABCDEF0}, 1, {0x12345678, 0x9ABCDEF0}, {1}, {0}, 1},
        {{0, 0, 1}, 1, {0xFFFFFFFF}, {1, 1}, {1}, 1},
        {{0xFFFFFFFF, 0xFFFFFFFF}, 1, {0xFFFF}, {0x10001, 0x10001}, {0}, 1},
        {{0xFFFFFFFF, 0xFFFFFFFF}, 1, {0x10000}, {0xFFFFFFFF, 0xFFFF}, {0xFFFF}, 1},
    };
    for (const auto &c : cases)
        for (const DivPath &path : kDivPaths) {
            SCOPED_TRACE(path.name);
            Num a(c.a, c.sa), b(c.b, -1), q(1), r(1);
            ASSERT_EQ(path.divide(q.get(), r.get(), a.get(), b.get()), BIG_SUCCESS);
            EXPECT_EQ(used(q.get()), c.q) << c.sa << "*" << words_hex(c.a) << " / " << words_hex(c.b)
                                          << ": quotient " << words_hex(used(q.get()));
            EXPECT_EQ(used(r.get()), c.r) << c.sa << "*" << words_hex(c.a) << " / " << words_hex(c.b)
                                          << ": remainder " << words_hex(used(r.get()));
            EXPECT_EQ(q.rec.sign, 1) << "quotient sign";
            EXPECT_EQ(r.rec.sign, c.rsign) << "remainder sign";
            EXPECT_EQ(used(a.get()), trimmed(c.a)) << "dividend not trimmed in place";
            EXPECT_EQ(used(b.get()), trimmed(c.b)) << "divisor not trimmed in place";
            EXPECT_EQ(b.rec.sign, -1);
        }
}

TEST(Div, ZeroDivisorWritesNothing) {
    for (const Words &zero : {Words{0}, Words{0, 0}}) {
        Num a(Words{5, 0}), b(zero);
        Foreign q(1, {7}), r(1, {8});
        EXPECT_EQ(big_div_pos(&q.rec, &r.rec, a.get(), b.get()), BIG_DIVZERO)
            << "divisor " << words_hex(zero);
        EXPECT_EQ(used(&q.rec), (Words{7}));
        EXPECT_EQ(used(&r.rec), (Words{8}));
        EXPECT_TRUE(q.intact() && r.intact()) << q.damage() << r.damage();
        EXPECT_EQ(a.rec.len, 1) << "dividend trimmed before the divisor is looked at";
        EXPECT_EQ(b.rec.len, 1);
    }
}

// A zero quotient is written into the record as it is, never grown.
TEST(Div, ZeroQuotientNeedsOneWord) {
    Num a(Words{3, 4}), b(Words{1, 5});
    Foreign q(1, {7}, -1);
    ASSERT_EQ(big_div_pos(&q.rec, nullptr, a.get(), b.get()), BIG_SUCCESS);
    EXPECT_EQ(used(&q.rec), (Words{0}));
    EXPECT_EQ(q.rec.sign, 1);
    EXPECT_EQ(q.rec.words, q.own_words());
    EXPECT_EQ(q.rec.owned, 0);
    EXPECT_TRUE(q.intact()) << q.damage();
}

// Divisor top words at every edge of the normalisation (1, 2^15, 2^16, 2^31,
// 2^32 - 1), lower words all ones, all zeros or random, against dividends of
// all one-bits, of all ones with a zero word, and random: the cases that make
// each correction loop run.
TEST(Div, NormalisationEdgesAndCorrections) {
    WordRng rng(2024);
    const uint32_t tops[] = {1, 2, 0x7FFF, 0x8000, 0xFFFF, 0x10000, 0x1FFFF, 0x7FFFFFFF,
                             0x80000000, 0xFFFFFFFF};
    for (uint32_t top : tops)
        for (int32_t L : {1, 2, 3, 5})
            for (int lower : {0, 1, 2})
                for (int32_t la : {L, L + 1, L + 2, L + 4, 12}) {
                    if (la < L) continue;
                    Words bw(static_cast<size_t>(L));
                    for (int32_t i = 0; i + 1 < L; ++i)
                        bw[size_t(i)] = lower == 0 ? 0xFFFFFFFF : lower == 1 ? 0 : rng.next();
                    bw.back() = top;
                    for (int dividend : {0, 1, 2, 3}) {
                        Words aw(size_t(la), 0xFFFFFFFF);
                        if (dividend == 1 && la > 1) aw[size_t(la) / 2] = 0;
                        if (dividend == 2)
                            for (auto &w : aw) w = rng.next();
                        if (dividend == 3) {  // top words equal to the divisor's
                            for (auto &w : aw) w = rng.next();
                            std::copy(bw.begin(), bw.end(), aw.end() - L);
                        }
                        auto [wq, wr] = reference_divide(aw, bw);
                        for (const DivPath &path : kDivPaths) {
                            Num a(aw), b(bw), q(1), r(1);
                            ASSERT_EQ(path.divide(q.get(), r.get(), a.get(), b.get()), BIG_SUCCESS);
                            ASSERT_EQ(used(q.get()), wq) << path.name << ": " << words_hex(aw) << " / "
                                                         << words_hex(bw) << ": quotient "
                                                         << words_hex(used(q.get()));
                            ASSERT_EQ(used(r.get()), wr) << path.name << ": " << words_hex(aw) << " / "
                                                         << words_hex(bw) << ": remainder "
                                                         << words_hex(used(r.get()));
                        }
                    }
                }
}

// Dividends and divisors found to drive each correction of the half-word
// digits (the first and second raise of the high half, the third twice in
// one low half, across the normalisation shifts 0, 15, 16 and 31) and the
// add-back of the whole-word digits.
TEST(Div, CorrectionFixtures) {
    const std::pair<const char *, const char *> cases[] = {
        {"ffff5a34fff985acffff27a1", "100000009ffffffff"},
        {"7fff0001000fffe0001f0001ffff", "80000000000fffffffff"},
        {"fffd4f360007ffe9c0dc", "1000000000008"},
        {"c7c26cc3a501383d2555", "10000ffffffff"},
        {"7ffe000080000008ffdc000bfff213ff", "800000000000000900000003"},
        {"7ffefffcfffecc46", "80010000"},
        {"7fffbd99fb3bfff871ab", "800100000003"},
        {"80007fff22b7", "8000"},
        {"6e25b71a91e9b59f23b64a9", "80010000ffffffff"},
        {"145b69d600000000f448f607d7492c54", "8000000000000005ffffffff"},
        {"27ac4c8", "1"},
        {"b38eb2cc99e", "10000"},
        {"179d7b7c1885c46eefacd0c56780", "80010000000effffffff"},
        // Whole-word digits estimated one too large: the add-back step.
        {"7fffffff00000001125991c6db4cdc6a6da66e32", "8000000000000001925991ca"},
        {"8000000000000002ffffffff00000002fffffffe", "8000000000000002ffffffff00000003"},
        {"7ffffffffffffffc00000000fffffffffffffffc", "80000000ffffffff00000001"},
        {"ebbb31011444cefd51297e07aed681f800000000", "ebbb3101ffffffff51297e06ffffffff"},
    };
    for (auto [ah, bh] : cases)
        for (const DivPath &path : kDivPaths) {
            Num a = Num::hex(ah), b = Num::hex(bh), q(1), r(1);
            auto [wq, wr] = reference_divide(a.words(), b.words());
            ASSERT_EQ(path.divide(q.get(), r.get(), a.get(), b.get()), BIG_SUCCESS);
            EXPECT_EQ(used(q.get()), wq) << path.name << ": " << ah << " / " << bh << ": quotient "
                                         << to_hex(q.get());
            EXPECT_EQ(used(r.get()), wr) << path.name << ": " << ah << " / " << bh << ": remainder "
                                         << to_hex(r.get());
        }
}

// Outputs may be the dividend or the divisor in every combination; they are
// written only at the end, from the temporaries.
TEST(Div, OutputsMayBeOperands) {
    WordRng rng(5);
    enum { Sep, A, B };
    const std::pair<int, int> aliasings[] = {{Sep, A}, {A, Sep}, {Sep, B}, {B, Sep},
                                             {A, B},   {B, A}};
    for (int32_t la : {1, 4, 9, 70})
        for (int32_t lb : {1, 3, 8, 66}) {
            Words aw = pattern_words(Pattern::Random, la, rng), bw = pattern_words(Pattern::Random, lb, rng);
            auto [wq, wr] = reference_divide(aw, bw);
            if (la < lb) wr = aw;
            for (auto [qa, ra] : aliasings) {
                Num a(aw, -1), b(bw), q(1), r(1);
                bignum *qp = qa == A ? a.get() : qa == B ? b.get() : q.get();
                bignum *rp = ra == A ? a.get() : ra == B ? b.get() : r.get();
                ASSERT_EQ(big_div_pos(qp, rp, a.get(), b.get()), BIG_SUCCESS);
                EXPECT_EQ(used(qp), wq) << "quotient into " << "sab"[qa] << ", remainder into "
                                        << "sab"[ra] << ": " << words_hex(aw) << " / " << words_hex(bw);
                EXPECT_EQ(used(rp), wr) << "quotient into " << "sab"[qa] << ", remainder into "
                                        << "sab"[ra] << ": " << words_hex(aw) << " / " << words_hex(bw);
                EXPECT_EQ(qp->sign, 1);
                EXPECT_EQ(rp->sign, -1);
            }
        }
}

TEST(Div, OnlyQuotientOnlyRemainderOrNeither) {
    Num a0(Words{0x89ABCDEF, 0x01234567, 0xFEDCBA98}), b0(Words{0x10001, 3});
    auto [wq, wr] = reference_divide(a0.words(), b0.words());
    {
        Num a(a0), b(b0), q(1);
        ASSERT_EQ(big_div_pos(q.get(), nullptr, a.get(), b.get()), BIG_SUCCESS);
        EXPECT_EQ(q.words(), wq);
    }
    {
        Num a(a0), b(b0), r(1);
        ASSERT_EQ(big_div_pos(nullptr, r.get(), a.get(), b.get()), BIG_SUCCESS);
        EXPECT_EQ(r.words(), wr);
    }
    {
        Num a(a0), b(b0);
        EXPECT_EQ(big_div_pos(nullptr, nullptr, a.get(), b.get()), BIG_SUCCESS);
        EXPECT_EQ(a.words(), a0.words());
        EXPECT_EQ(b.words(), b0.words());
        Num zero(Words{0});
        EXPECT_EQ(big_div_pos(nullptr, nullptr, a.get(), zero.get()), BIG_DIVZERO);
        EXPECT_EQ(big_div_pos(nullptr, nullptr, b.get(), a.get()), BIG_SUCCESS) << "a < b";
    }
}

// All five temporaries stay in the frame up to a 63-word dividend; from 64
// words the working remainder (dividend + 2 words) goes to the heap alone.
TEST(Div, TemporariesInFrameUpTo63Words) {
    REQUIRE_ALLOC_HOOK();
    WordRng rng(63);
    struct Case {
        int32_t la, lb;
        long allocations;
    } cases[] = {
        {63, 1, 0}, {63, 2, 0}, {63, 63, 0}, {64, 1, 1}, {64, 2, 1}, {64, 63, 1},
        {64, 64, 2},  // P too (66 words); D and D16 fill the frame exactly
        {140, 70, 5},
    };
    for (const auto &c : cases) {
        Num a(pattern_words(Pattern::AllOnes, c.la, rng));
        Num b(pattern_words(Pattern::Random, c.lb, rng));
        for (const DivPath &path : kDivPaths) {
            Num q(c.la), r(c.lb);
            AllocTracker tracker;
            ASSERT_EQ(path.divide(q.get(), r.get(), a.get(), b.get()), BIG_SUCCESS);
            EXPECT_EQ(tracker.allocations(), c.allocations)
                << path.name << ": " << c.la << "-word dividend, " << c.lb
                << "-word divisor: heap temporaries";
            EXPECT_EQ(tracker.live_blocks(), 0) << c.la << " / " << c.lb << " words";
        }
    }
}

// Failing each allocation in turn (five heap temporaries, then the output
// copies): BIG_OUTOFMEM, nothing leaked, both outputs untouched until the
// remainder copy has succeeded, and a failed quotient copy leaves the
// remainder written.
TEST(Div, AllocationFailures) {
    REQUIRE_ALLOC_HOOK();
    WordRng rng(64);
    Words aw = pattern_words(Pattern::Random, 140, rng), bw = pattern_words(Pattern::AllOnes, 70, rng);
    const auto reference = reference_divide(aw, bw);
    const Words wq = reference.first, wr = reference.second;
    for (bool want_remainder : {true, false}) {
        Num *a = nullptr, *b = nullptr;
        Foreign *q = nullptr, *r = nullptr;
        long attempt = 0;
        SweepCase sweep;
        sweep.setup = [&] {
            ++attempt;
            a = new Num(aw);
            b = new Num(bw);
            q = new Foreign(1, {7});
            r = new Foreign(1, {8});
        };
        sweep.run = [&] {
            return big_div_pos(&q->rec, want_remainder ? &r->rec : nullptr, a->get(), b->get());
        };
        sweep.check_failed = [&](int status) {
            EXPECT_EQ(status, BIG_OUTOFMEM) << "failing allocation " << attempt;
            EXPECT_EQ(used(&q->rec), (Words{7})) << "quotient written, failing allocation " << attempt;
            if (want_remainder && attempt == 7) {
                EXPECT_EQ(used(&r->rec), wr) << "remainder copy done before the quotient's";
            } else {
                EXPECT_EQ(used(&r->rec), (Words{8})) << "failing allocation " << attempt;
            }
        };
        sweep.check_success = [&](int status) {
            EXPECT_EQ(status, BIG_SUCCESS);
            EXPECT_EQ(used(&q->rec), wq);
            // Outputs outgrowing caller storage get blocks of exactly their length.
            EXPECT_EQ(q->rec.capacity, int32_t(wq.size()));
            EXPECT_EQ(q->rec.owned, 1);
            if (want_remainder) {
                EXPECT_EQ(used(&r->rec), wr);
                EXPECT_EQ(r->rec.capacity, int32_t(wr.size()));
                EXPECT_EQ(r->rec.owned, 1);
            }
        };
        sweep.teardown = [&] {
            EXPECT_TRUE(q->intact() && r->intact()) << q->damage() << r->damage();
            delete a;
            delete b;
            delete q;
            delete r;
        };
        EXPECT_EQ(sweep_allocation_failures(sweep), want_remainder ? 7 : 6);
    }
}

// In-place reduction (remainder into the dividend) under the same sweep:
// until the final copy succeeds the dividend keeps its value.
TEST(Div, InPlaceReductionAllocationFailures) {
    REQUIRE_ALLOC_HOOK();
    WordRng rng(65);
    Words aw = pattern_words(Pattern::RandomOnesRuns, 130, rng), bw = pattern_words(Pattern::Random, 66, rng);
    const Words wr = reference_divide(aw, bw).second;
    Num *a = nullptr, *b = nullptr;
    SweepCase sweep;
    sweep.setup = [&] {
        a = new Num(aw);
        b = new Num(bw);
    };
    sweep.run = [&] { return big_div_pos(nullptr, a->get(), a->get(), b->get()); };
    sweep.check_failed = [&](int status) {
        EXPECT_EQ(status, BIG_OUTOFMEM);
        EXPECT_EQ(a->words(), aw) << "dividend changed by a failed reduction";
    };
    sweep.check_success = [&](int status) {
        EXPECT_EQ(status, BIG_SUCCESS);
        EXPECT_EQ(a->words(), wr);
    };
    sweep.teardown = [&] {
        delete a;
        delete b;
    };
    // D, D16, U, P and Q on the heap; the remainder fits the dividend's storage.
    EXPECT_EQ(sweep_allocation_failures(sweep), 5);
}

}  // namespace
