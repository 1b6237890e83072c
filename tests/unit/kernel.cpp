// The floating-point Montgomery kernel: conversions, renormalisation, final
// subtraction, and products against the integer Montgomery product.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "bignumimpl.h"
#include "conv_v9.h"
#include "mont_mulf.h"
#include "numtest.h"

using namespace numora;
using testsupport::Num;
using testsupport::WordRng;

namespace {

using Words = std::vector<uint32_t>;
using Doubles = std::vector<double>;

constexpr uint64_t kSeed = 0x6b65726e656cULL;
constexpr double kTwo53 = 9007199254740992.0;

std::string hex(const Words &w) {
    std::ostringstream out;
    out << std::hex;
    for (size_t i = w.size(); i-- > 0;) out << w[i] << (i ? ":" : "");
    return out.str();
}

std::string hex(const Doubles &d) {
    std::ostringstream out;
    out.precision(17);
    for (size_t i = 0; i < d.size(); ++i) out << (i ? " " : "") << d[i];
    return out.str();
}

// Bit patterns, so that NaN sentinels compare equal to themselves.
bool same_bits(const Doubles &x, const Doubles &y) {
    return x.size() == y.size() && std::memcmp(x.data(), y.data(), x.size() * sizeof(double)) == 0;
}

Words random_words(WordRng &rng, size_t count) {
    Words w(count);
    for (auto &x : w) x = rng.next();
    return w;
}

// A random value below n: random words under a top word below n's.
Words random_below(WordRng &rng, const Words &n) {
    Words w = random_words(rng, n.size());
    w.back() = n.back() == 0 ? 0 : rng.below(n.back());
    return w;
}

// The kernel's value before its subtraction, V = (a b + M n) / R with
// M = -a b n^-1 mod R: nwords + 1 words, by word-serial reduction.
Words unreduced_product(const Words &a, const Words &b, const Words &n) {
    const size_t L = n.size();
    const uint32_t n0 = big_n0(n[0]);
    Words t(2 * L + 2, 0);
    for (size_t i = 0; i < L; ++i) {
        uint64_t carry = 0;
        for (size_t j = 0; j < L; ++j) {
            uint64_t s = t[i + j] + uint64_t(a[i]) * b[j] + carry;
            t[i + j] = uint32_t(s);
            carry = s >> 32;
        }
        t[i + L] = uint32_t(carry);
    }
    for (size_t i = 0; i < L; ++i) {
        const uint32_t m = t[i] * n0;
        uint64_t carry = 0;
        for (size_t j = 0; j < L; ++j) {
            uint64_t s = t[i + j] + uint64_t(m) * n[j] + carry;
            t[i + j] = uint32_t(s);
            carry = s >> 32;
        }
        for (size_t k = i + L; carry != 0; ++k) {
            uint64_t s = t[k] + carry;
            t[k] = uint32_t(s);
            carry = s >> 32;
        }
    }
    return Words(t.begin() + L, t.begin() + 2 * L + 1);
}

// a b R^-1 mod n by big_mont_mul, zero-extended to L words.
Words integer_product(const Words &a, const Words &b, const Words &n) {
    const int32_t L = int32_t(n.size());
    Num na(a), nb(b), nn(n), result(2 * L + 1);
    EXPECT_EQ(big_mont_mul(&result, &na, &nb, &nn, big_n0(n[0])), BIG_SUCCESS);
    Words w = result.words();
    w.resize(n.size(), 0);
    return w;
}

using Kernel = void (*)(uint32_t *, const double *, double *, double *, const double *,
                        const uint32_t *, int32_t, double);

double n0_low16(const Words &n) { return double(big_n0(n[0]) & 0xFFFF); }

// One kernel call set up the way big_modexp makes it, with a stale top
// element of b16 and garbage in work. Returns result[0 .. L]; fails the test
// if the call wrote outside result[0 .. L] or changed an input.
Words run_kernel(const Words &a, const Words &b, const Words &n, const std::string &what,
                 Kernel kernel = mont_mulf_noconv) {
    const int32_t L = int32_t(n.size());
    const size_t l = n.size();
    const uint32_t guard = 0xA5A5A5A5;
    Words result(l + 2, 0x5A5A5A5A);
    result[l + 1] = guard;
    Doubles a32(l), b16(2 * l + 1), mod32(l);
    Doubles work(4 * l + 2, 3.0e15);
    conv_i32_to_d32(a32.data(), a.data(), L);
    conv_i32_to_d16(b16.data(), b.data(), L);
    conv_i32_to_d32(mod32.data(), n.data(), L);
    b16[2 * l] = 65535.0;
    const Doubles a32_in = a32, b16_in = b16, mod32_in = mod32;
    const Words modwords = n;

    kernel(result.data(), a32.data(), b16.data(), work.data(), mod32.data(), modwords.data(), L,
           n0_low16(n));

    Doubles b16_expected = b16_in;
    b16_expected.back() = 0.0;
    EXPECT_EQ(result.back(), guard) << "wrote past result[" << L << "] for " << what;
    EXPECT_TRUE(same_bits(a32, a32_in) && same_bits(mod32, mod32_in) && modwords == n)
        << "changed a read-only input for " << what;
    EXPECT_TRUE(same_bits(b16, b16_expected))
        << "b16 on exit: expected b with a zero top element, got " << hex(b16) << " for " << what;
    result.pop_back();
    return result;
}

std::string operands(const Words &a, const Words &b, const Words &n) {
    return "a=" + hex(a) + " b=" + hex(b) + " n=" + hex(n) + " (seed " + std::to_string(kSeed) +
           ")";
}

// Kernel against big_mont_mul (low words) and the unreduced value (top word).
void check_product(const Words &a, const Words &b, const Words &n) {
    const std::string what = operands(a, b, n);
    Words got = run_kernel(a, b, n, what);
    const uint32_t top = got.back();
    got.pop_back();
    const Words expected = integer_product(a, b, n);
    const Words unreduced = unreduced_product(a, b, n);
    EXPECT_EQ(hex(got), hex(expected)) << "L=" << n.size() << " " << what;
    EXPECT_EQ(top, unreduced.back()) << "top word before the subtraction, L=" << n.size() << " "
                                     << what;
}

// ---- Conversions ------------------------------------------------------------

TEST(KernelConversions, SingleWords) {
    struct Row { uint32_t word; double d32, low, high; };
    const Row rows[] = {
        {0, 0.0, 0.0, 0.0},
        {1, 1.0, 1.0, 0.0},
        {0xFFFFFFFF, 4294967295.0, 65535.0, 65535.0},
        {0x00010000, 65536.0, 0.0, 1.0},
        {0x8000FFFF, 2147549183.0, 65535.0, 32768.0},
    };
    for (const Row &r : rows) {
        double d32 = -1, d16[2] = {-1, -1}, both32 = -1, both16[2] = {-1, -1};
        conv_i32_to_d32(&d32, &r.word, 1);
        conv_i32_to_d16(d16, &r.word, 1);
        conv_i32_to_d32_and_d16(&both32, both16, &r.word, 1);
        EXPECT_EQ(d32, r.d32) << std::hex << r.word;
        EXPECT_EQ(d16[0], r.low) << std::hex << r.word;
        EXPECT_EQ(d16[1], r.high) << std::hex << r.word;
        EXPECT_TRUE(both32 == d32 && both16[0] == d16[0] && both16[1] == d16[1]) << std::hex
                                                                                  << r.word;
    }
}

// Every length from 0 (nothing written) through groups of four with tails:
// the combined conversion gives the separate ones' arrays and writes nothing
// beyond them, the kernel's extra element 2 len of a d16 array included.
TEST(KernelConversions, CombinedMatchesSeparateAndStaysInBounds) {
    WordRng rng(kSeed);
    const double sentinel = std::nan("");
    for (int32_t len = 0; len <= 13; ++len) {
        Words in = random_words(rng, size_t(len));
        if (len > 0) in[0] = 0xFFFFFFFF;
        Doubles d32(size_t(len) + 1, sentinel), d16(2 * size_t(len) + 1, sentinel);
        Doubles both32 = d32, both16 = d16;
        conv_i32_to_d32(d32.data(), in.data(), len);
        conv_i32_to_d16(d16.data(), in.data(), len);
        conv_i32_to_d32_and_d16(both32.data(), both16.data(), in.data(), len);
        EXPECT_TRUE(same_bits(d32, both32)) << "len " << len << ": " << hex(d32) << " vs "
                                            << hex(both32);
        EXPECT_TRUE(same_bits(d16, both16)) << "len " << len << ": " << hex(d16) << " vs "
                                            << hex(both16);
        EXPECT_TRUE(std::isnan(d32.back()) && std::isnan(d16.back()) && std::isnan(both32.back()) &&
                    std::isnan(both16.back()))
            << "len " << len << " wrote past its arrays";
        for (int32_t k = 0; k < len; ++k) {
            const uint32_t w = in[size_t(k)];
            ASSERT_EQ(d32[size_t(k)], double(w)) << "len " << len << " word " << k;
            ASSERT_EQ(d16[2 * size_t(k)], double(w & 0xFFFF)) << "len " << len << " word " << k;
            ASSERT_EQ(d16[2 * size_t(k) + 1], double(w >> 16)) << "len " << len << " word " << k;
        }
    }
    double untouched = 7.0;
    const uint32_t word = 1;
    conv_i32_to_d32(&untouched, &word, -1);
    conv_i32_to_d16(&untouched, &word, -3);
    conv_i32_to_d32_and_d16(&untouched, &untouched, &word, -4);
    EXPECT_EQ(untouched, 7.0) << "a negative length converted something";
}

// sum of in[i] 2^(16 i) over the 2 len elements, mod 2^(32 len).
Words accumulator_value(const Doubles &in, size_t len) {
    Words sum(len + 3, 0);
    for (size_t i = 0; i < 2 * len; ++i) {
        uint64_t v = uint64_t(in[i]);
        size_t k = i / 2;
        const unsigned shift = (i % 2) * 16;
        // v 2^shift spans at most three words.
        uint64_t parts[3] = {(v << shift) & 0xFFFFFFFF, (v >> (32 - shift)) & 0xFFFFFFFF,
                             shift ? v >> (64 - shift) : 0};
        if (shift == 0) parts[1] = v >> 32;
        uint64_t carry = 0;
        for (size_t p = 0; k < sum.size(); ++p, ++k) {
            if (p >= 3 && carry == 0) break;
            uint64_t s = uint64_t(sum[k]) + (p < 3 ? parts[p] : 0) + carry;
            sum[k] = uint32_t(s);
            carry = s >> 32;
        }
    }
    sum.resize(len);
    return sum;
}

TEST(KernelConversions, AccumulatorToWords) {
    struct Row { Doubles in; Words expected; };
    const Row rows[] = {
        {{4294967295.0, 65535.0}, {0xFFFEFFFF}},  // bits from 2^32 up are dropped
        {{4294967296.0, 0.0, 0.0, 0.0}, {0, 1}},
        {{65536.0, 65535.0, 0.0, 1.0}, {0, 0x10001}},
        {{kTwo53 - 1, kTwo53 - 1}, {0xFFFEFFFF}},  // (2^53 - 1)(2^16 + 1)
    };
    for (const Row &r : rows) {
        Words out(r.expected.size() + 1, 0xA5A5A5A5);
        kernel::conv_d16_to_i32(out.data(), r.in.data(), int32_t(r.expected.size()));
        EXPECT_EQ(out.back(), 0xA5A5A5A5u) << hex(r.in);
        out.pop_back();
        EXPECT_EQ(hex(out), hex(r.expected)) << "from " << hex(r.in);
    }
    // Elements anywhere below 2^53: every carry path.
    WordRng rng(kSeed + 1);
    for (size_t len = 1; len <= 6; ++len) {
        for (int trial = 0; trial < 50; ++trial) {
            Doubles in(2 * len);
            for (auto &x : in) x = double(rng.next64() >> (11 + rng.below(40)));
            Words out(len);
            kernel::conv_d16_to_i32(out.data(), in.data(), int32_t(len));
            ASSERT_EQ(hex(out), hex(accumulator_value(in, len))) << "from " << hex(in);
        }
    }
}

TEST(KernelCleanup, PreservesTheSumAndBoundsEveryElement) {
    Doubles acc = {kTwo53 / 2 + 5, 3.0};
    kernel::cleanup(acc.data(), 0, 1);  // the carry of 2^20 leaves the range
    EXPECT_EQ(hex(acc), hex(Doubles{5.0, 3.0}));
    for (auto [from, to] : {std::pair{2, 2}, std::pair{3, 1}}) {
        Doubles same = {1e15, 2e15, 3e15, 4e15, 5e15, 6e15};
        kernel::cleanup(same.data(), from, to);
        EXPECT_EQ(hex(same), hex(Doubles{1e15, 2e15, 3e15, 4e15, 5e15, 6e15})) << from << ".." << to;
    }

    WordRng rng(kSeed + 2);
    for (int trial = 0; trial < 200; ++trial) {
        // Words 1 .. 5 of an 8-word accumulator; the top words start at zero
        // so that no carry leaves the range and the sum must be kept.
        Doubles acc(16, 0.0);
        for (size_t i = 0; i < 12; ++i) acc[i] = double(rng.next64() >> (11 + rng.below(30)));
        const Doubles before = acc;
        kernel::cleanup(acc.data(), 1, 8);
        EXPECT_EQ(acc[0], before[0]);
        EXPECT_EQ(acc[1], before[1]);
        for (size_t i = 2; i < 16; ++i)
            ASSERT_LT(acc[i], 4294967296.0 + 2097152.0) << "element " << i << " of " << hex(before);
        ASSERT_EQ(hex(accumulator_value(acc, 8)), hex(accumulator_value(before, 8)))
            << "sum changed: " << hex(before) << " became " << hex(acc);
    }
}

TEST(KernelFinalSubtraction, SubtractsOnceWhenNotBelowTheModulus) {
    struct Row { Words r; Words m; Words expected; const char *why; };
    const Row rows[] = {
        {{5, 0, 1}, {7, 9}, {0xFFFFFFFE, 0xFFFFFFF6, 1}, "top word set, low words below m"},
        {{7, 9, 0}, {7, 9}, {0, 0, 0}, "equal"},
        {{6, 9, 0}, {7, 9}, {6, 9, 0}, "below m in the low word"},
        {{8, 8, 0}, {7, 9}, {8, 8, 0}, "below m in the top word"},
        {{8, 9, 0}, {7, 9}, {1, 0, 0}, "above m in the low word"},
        {{0, 10, 0}, {7, 9}, {0xFFFFFFF9, 0, 0}, "above m in the top word, borrow"},
        {{3, 0}, {3}, {0, 0}, "one word, equal"},
    };
    for (const Row &row : rows) {
        Words r = row.r;
        kernel::adjust_montf_result(r.data(), row.m.data(), int32_t(row.m.size()));
        EXPECT_EQ(hex(r), hex(row.expected)) << row.why << ": r=" << hex(row.r) << " m="
                                             << hex(row.m);
    }
}

// ---- Products ---------------------------------------------------------------

// Every length 1..70, so every renormalisation count and boundary (16, the
// dedicated path; 17, the first to renormalise; 30/31, 45/46, 60/61) is
// crossed: the largest digits (n = R - 1, a = b = n - 1, whose unreduced
// value is at least R), a = b = n - 1 for a random n, a zero factor and
// random operands.
TEST(KernelProduct, AgreesWithIntegerMontgomeryAtEveryLength) {
    WordRng rng(kSeed + 3);
    for (size_t L = 1; L <= 70; ++L) {
        const Words ones(L, 0xFFFFFFFF);
        Words ones_less = ones;
        ones_less[0] = 0xFFFFFFFE;
        check_product(ones_less, ones_less, ones);
        EXPECT_EQ(unreduced_product(ones_less, ones_less, ones).back(), 1u) << "L=" << L;

        Words n = random_words(rng, L);
        n[0] |= 1;
        n.back() |= rng.below(2) ? 0x80000000 : 1;
        Words n_less = n;
        n_less[0] -= 1;
        check_product(n_less, n_less, n);
        check_product(Words(L, 0), random_below(rng, n), n);

        const bool boundary = L == 15 || L == 16 || L == 17 || L == 30 || L == 31 || L == 45 ||
                              L == 46 || L == 60 || L == 61;
        for (int trial = 0; trial < (boundary ? 20 : 3); ++trial) {
            n = random_words(rng, L);
            n[0] |= 1;
            if (n.back() == 0) n.back() = 1;
            check_product(random_below(rng, n), random_below(rng, n), n);
        }
        if (HasFailure()) return;
    }
}

// Operands that drive the accumulator to its bound before the first
// renormalisation: all-ones words, and b's 16-bit digits chosen one at a
// time to make each Montgomery digit large. Renormalising two steps later
// than step 30 takes an element above 2^53 with these, and the product comes
// out wrong (also in the kernel fuzz target's corpus).
struct KernelFixture {
    const char *n, *a, *b;
};
const KernelFixture kNearTheBound[] = {
    // 31 words
    {"ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"
     "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"
     "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"
     "ffffffffffffffffffffffff8971136b",
     "fffffffeffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"
     "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"
     "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"
     "ffffffffffffffffffffffff6479c926",
     "fffffffeffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"
     "ffffffffffffffffffffffffffffffffffffffffffffffffffedffff930bffff50efffff"
     "ffdcffffffffffff5884ffffffffffffffecffffffffffffffd6ffffffd7fffffffffff1"
     "9a70ffffffffffffffffffffffceffff"},
    // 46 words
    {"ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"
     "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"
     "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"
     "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"
     "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"
     "e9ec6b85",
     "fffffffeffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"
     "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"
     "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"
     "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"
     "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"
     "c717af0a",
     "fffffffeffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"
     "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"
     "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"
     "ffffffffffffffffffffffdffffcffffffeeffe4ffffffdd6bdfffffffffffffffffffff"
     "ffffffffffc9fffffffffffffffffffffffffffffffffffffffaffffffffffc2ffffffcc"
     "ffe3ffff"},
};

TEST(KernelProduct, OperandsAtTheBoundBeforeTheFirstRenormalisation) {
    for (const KernelFixture &f : kNearTheBound) {
        const Words n = testsupport::hex_words(f.n);
        Words a = testsupport::hex_words(f.a), b = testsupport::hex_words(f.b);
        a.resize(n.size(), 0);
        b.resize(n.size(), 0);
        check_product(a, b, n);
    }
}

TEST(KernelProduct, SingleWordModuli) {
    WordRng rng(kSeed + 4);
    check_product({0}, {0}, {1});
    for (uint32_t n : {3u, 5u, 65537u, 0x7FFFFFFFu, 0xFFFFFFFBu, 0xFFFFFFFFu}) {
        check_product({n - 1}, {n - 1}, {n});
        check_product({n - 1}, {1}, {n});
        for (int trial = 0; trial < 20; ++trial) check_product({rng.below(n)}, {rng.below(n)}, {n});
    }
}

// n = p q with a = p and b = q: the unreduced value is n itself, and the
// subtraction on equality leaves zero.
TEST(KernelProduct, FactorsOfTheModulusGiveZero) {
    WordRng rng(kSeed + 5);
    for (int32_t L : {2, 3, 16, 17, 31, 46, 61, 70}) {
        Num p(random_words(rng, size_t(L / 2))), q(random_words(rng, size_t(L - L / 2)));
        p.rec.words[0] |= 1;
        q.rec.words[0] |= 1;
        p.rec.words[p.rec.len - 1] |= 0x80000000;
        q.rec.words[q.rec.len - 1] |= 0x80000000;
        Num n(2 * L + 1);
        ASSERT_EQ(big_mul(&n, &p, &q), BIG_SUCCESS);
        ASSERT_EQ(n.rec.len, L);
        Words a = p.words(), b = q.words();
        a.resize(size_t(L), 0);
        b.resize(size_t(L), 0);
        const Words got = run_kernel(a, b, n.words(), operands(a, b, n.words()));
        EXPECT_EQ(hex(got), hex(Words(size_t(L) + 1, 0))) << operands(a, b, n.words());
    }
}

// The dedicated 16-word path against the general one (which renormalises
// after step 30) on the same inputs, top word included.
TEST(KernelProduct, SixteenWordPathMatchesGeneralPath) {
    WordRng rng(kSeed + 6);
    for (int trial = 0; trial < 300; ++trial) {
        const auto pattern = testsupport::kAllPatterns[size_t(trial) % std::size(testsupport::kAllPatterns)];
        Words n = testsupport::pattern_words(pattern, 16, rng);
        n[0] |= 1;
        Words a = trial % 5 == 0 ? n : random_below(rng, n);
        Words b = trial % 5 == 0 ? n : random_below(rng, n);
        if (trial % 5 == 0) a[0] -= 1, b[0] -= 1;
        const std::string what = std::string(testsupport::pattern_name(pattern)) + " " +
                                 operands(a, b, n);
        const Words dedicated = run_kernel(a, b, n, what, mont_mulf_noconv);
        const Words general = run_kernel(a, b, n, what, kernel::general_product);
        ASSERT_EQ(hex(dedicated), hex(general)) << what;
    }
}

}  // namespace
