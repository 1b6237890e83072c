// Square root, Jacobi symbol, Lucas sequence, probable primes, next-prime
// search and extended Euclid, checked against definitions computed here.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "alloc_hook.h"
#include "bignumimpl.h"
#include "numtest.h"
#include "watchdog.h"

using namespace numora;
using namespace testsupport;

namespace {

// Broken, the probable-prime test or the search can loop forever: each
// test here is stopped, by name, when it overruns its bound.
const BoundEveryTest bound_every_test;

Num num64(uint64_t x, int32_t sign = 1) {
    if (x >> 32) return Num({uint32_t(x), uint32_t(x >> 32)}, sign);
    return Num({uint32_t(x)}, sign);
}

uint64_t value64(const bignum *n) {
    uint64_t v = 0;
    for (int32_t i = n->len - 1; i >= 0; --i) {
        EXPECT_TRUE(i < 2 || n->words[i] == 0) << "value " << to_hex(n) << " exceeds 64 bits";
        v = (v << 32) | n->words[i];
    }
    return v;
}

// 2^bits - 1.
Num mersenne(int32_t bits) {
    std::vector<uint32_t> w(size_t((bits + 31) / 32), 0xFFFFFFFFu);
    if (bits % 32) w.back() = (uint32_t(1) << (bits % 32)) - 1;
    return Num(w);
}

Num product(bignum *a, bignum *b) {
    Num r;
    EXPECT_EQ(big_mul(&r, a, b), BIG_SUCCESS);
    return r;
}

Num sum(bignum *a, bignum *b) {
    Num r;
    EXPECT_EQ(big_add(&r, a, b), BIG_SUCCESS);
    return r;
}

bool trial_division_prime(uint64_t n) {
    if (n < 2) return false;
    for (uint64_t d = 2; d * d <= n; ++d)
        if (n % d == 0) return false;
    return true;
}

// Kronecker symbol (a/b) for b >= 1 from the factorisation of b, with
// Euler's criterion for the odd primes.
int kronecker_by_definition(uint64_t a, uint64_t b) {
    auto power_mod = [](uint64_t x, uint64_t e, uint64_t m) {
        uint64_t r = 1 % m;
        x %= m;
        for (; e; e >>= 1, x = x * x % m)
            if (e & 1) r = r * x % m;
        return r;
    };
    int symbol = 1;
    for (uint64_t p = 2; b > 1; ++p) {
        while (b % p == 0) {
            b /= p;
            int factor;
            if (p == 2) {
                uint64_t r = a % 8;
                factor = a % 2 == 0 ? 0 : (r == 1 || r == 7) ? 1 : -1;
            } else {
                uint64_t e = power_mod(a, (p - 1) / 2, p);
                factor = e == 0 ? 0 : e == 1 ? 1 : -1;
            }
            symbol *= factor;
        }
    }
    return symbol;
}

// ---- Square root ----------------------------------------------------------

Num square_root(bignum *n) {
    Num r;
    EXPECT_EQ(big_sqrt_pos(&r, n), BIG_SUCCESS) << "n = " << to_hex(n);
    return r;
}

TEST(SquareRoot, Table) {
    struct Row {
        const char *n, *root;
    } rows[] = {
        {"0", "0"},         {"1", "1"},        {"2", "1"},         {"3", "1"},
        {"4", "2"},         {"8", "2"},        {"9", "3"},         {"18", "4"},
        {"19", "5"},        {"1a", "5"},       {"fffffffe00000001", "ffffffff"},
        {"ffffffffffffffff", "ffffffff"},      {"10000000000000000", "100000000"},
        {"ffffffffffffffffffffffffa0000000000000000000000009", "ffffffffffffffffffffffffd"},
    };
    for (const Row &row : rows) {
        Num n = Num::hex(row.n);
        Num r = square_root(&n);
        EXPECT_EQ(to_hex(&r), row.root) << "sqrt(" << row.n << ")";
        EXPECT_EQ(r.rec.sign, 1);
        EXPECT_EQ(to_hex(&n), row.n) << "n changed";
    }
}

TEST(SquareRoot, BracketsEverySmallValue) {
    for (uint64_t v = 1; v < (1u << 16); ++v) {
        Num n = num64(v);
        uint64_t r = value64(square_root(&n).get());
        ASSERT_TRUE(r * r <= v && (r + 1) * (r + 1) > v) << "sqrt(" << v << ") gave " << r;
    }
}

// r^2 <= n < (r + 1)^2 for random n up to 70 words, crossing the switch of
// the temporaries from the frame to the heap; exact on squares and one below.
TEST(SquareRoot, RandomAndPerfectSquares) {
    WordRng rng(0x5157);
    for (int32_t words = 1; words <= 70; words += words < 8 ? 1 : 7) {
        for (Pattern p : {Pattern::Random, Pattern::AllOnes, Pattern::TopBitOnly}) {
            Num n(pattern_words(p, words, rng));
            Num r = square_root(&n);
            Num r1 = sum(&r, &::One);
            Num low = product(&r, &r), high = product(&r1, &r1);
            EXPECT_LE(big_cmp_abs(&low, &n), 0) << "sqrt(" << to_hex(&n) << ") = " << to_hex(&r);
            EXPECT_GT(big_cmp_abs(&high, &n), 0) << "sqrt(" << to_hex(&n) << ") = " << to_hex(&r);

            Num root(pattern_words(p, (words + 1) / 2, rng));
            Num square = product(&root, &root);
            Num got = square_root(&square);
            EXPECT_EQ(to_hex(&got), to_hex(&root)) << "sqrt of the square " << to_hex(&square);
            Num below;
            ASSERT_EQ(big_sub(&below, &square, &::One), BIG_SUCCESS);
            Num expected;
            ASSERT_EQ(big_sub(&expected, &root, &::One), BIG_SUCCESS);
            Num below_root = square_root(&below);
            EXPECT_EQ(to_hex(&below_root), to_hex(&expected)) << "sqrt(" << to_hex(&below) << ")";
        }
    }
}

// ---- Jacobi symbol --------------------------------------------------------

int jacobi(bignum *a, bignum *b) {
    int symbol = 7;
    EXPECT_EQ(big_Jacobi_pos(&symbol, a, b), BIG_SUCCESS) << to_hex(a) << " / " << to_hex(b);
    return symbol;
}

TEST(Jacobi, Table) {
    struct Row {
        uint64_t a, b;
        int symbol;
    } rows[] = {
        {2, 3, -1}, {2, 7, 1},  {5, 3, -1}, {12, 5, -1}, {21, 11, -1}, {5, 5, 0},
        {6, 9, 0},  {1, 1, 1},  {1, 90, 1}, {0, 1, 0},   {0, 9, 0},    {7, 1, 1},
        {3, 2, -1}, {7, 2, 1},  {4, 6, 0},  {6, 4, 0},   {5, 12, -1},  {3, 28, -1}, {14, 28, 0},
        // A zero denominator: 1 for a = 1, else 0, and no endless halving.
        {1, 0, 1},  {3, 0, 0},  {2, 0, 0},
    };
    for (const Row &row : rows) {
        Num a = num64(row.a), b = num64(row.b);
        EXPECT_EQ(jacobi(&a, &b), row.symbol) << "(" << row.a << "/" << row.b << ")";
    }
}

// Every pair below 128 against the Kronecker symbol; (0/1) is 0 by the
// library's convention (table above).
TEST(Jacobi, SmallPairsMatchDefinition) {
    for (uint64_t b = 1; b < 128; ++b) {
        for (uint64_t a = 0; a < 128; ++a) {
            if (a == 0 && b == 1) continue;
            Num na = num64(a), nb = num64(b);
            ASSERT_EQ(jacobi(&na, &nb), kronecker_by_definition(a, b)) << "(" << a << "/" << b << ")";
        }
    }
}

// Multi-word numerators over Mersenne primes, against Euler's criterion
// a^((p-1)/2) mod p computed with big_modexp.
TEST(Jacobi, EulerCriterionOverLargePrimes) {
    WordRng rng(0x1ac0b1);
    for (int32_t bits : {61, 127, 521}) {
        Num p = mersenne(bits);
        Num exponent;
        ASSERT_EQ(big_sub_pos(&exponent, &p, &::One), BIG_SUCCESS);
        ASSERT_EQ(big_half_pos(&exponent, &exponent), BIG_SUCCESS);
        Num p_minus_1;
        ASSERT_EQ(big_sub_pos(&p_minus_1, &p, &::One), BIG_SUCCESS);
        for (int32_t words = 1; words <= 20; words += 3) {
            Num a(pattern_words(Pattern::Random, words, rng));
            Num euler;
            ASSERT_EQ(big_modexp(&euler, &a, &exponent, &p, nullptr), BIG_SUCCESS);
            int expected = big_is_zero(&euler) ? 0 : big_cmp_abs(&euler, &::One) == 0 ? 1 : -1;
            if (expected == -1) {
                EXPECT_EQ(big_cmp_abs(&euler, &p_minus_1), 0) << "not a power of Euler's criterion";
            }
            EXPECT_EQ(jacobi(&a, &p), expected) << "(" << to_hex(&a) << " / 2^" << bits << "-1)";
        }
    }
}

// ---- Lucas sequence -------------------------------------------------------

std::pair<std::string, std::string> lucas(bignum *P, bignum *k, bignum *n) {
    Num v_prev, v_k;
    EXPECT_EQ(big_Lucas(&v_prev, &v_k, P, k, n), BIG_SUCCESS)
        << "P " << to_hex(P) << " k " << to_hex(k) << " n " << to_hex(n);
    return {to_hex(&v_prev), to_hex(&v_k)};
}

TEST(Lucas, Table) {
    struct Row {
        uint64_t P, k, n, v_prev, v_k;
    } rows[] = {
        {5, 1, 5, 2, 5},  // k = 1: 2 and P as they stand, not reduced
        {3, 2, 7, 3, 0}, {3, 4, 7, 4, 5}, {3, 8, 7, 3, 2}, {3, 5, 7, 5, 4},
        {3, 0, 7, 3, 2},  // k = 0: V_-1 = V_1 = P and V_0 = 2
    };
    for (const Row &row : rows) {
        Num P = num64(row.P), k = num64(row.k), n = num64(row.n);
        auto [v_prev, v_k] = lucas(&P, &k, &n);
        EXPECT_EQ(v_prev, to_hex(num64(row.v_prev).get())) << "V_k-1, k = " << row.k;
        EXPECT_EQ(v_k, to_hex(num64(row.v_k).get())) << "V_k, k = " << row.k;
    }
}

// Every k up to 300 against V_j+1 = P V_j - V_j-1 mod n, for one- and
// two-word moduli.
TEST(Lucas, MatchesRecurrence) {
    struct Case {
        uint64_t P, n;
    } cases[] = {{3, 7}, {4, 1000003}, {0xFFFFFFF0u, 0xFFFFFFFBu},
                 {7, (uint64_t(1) << 61) - 1}, {0x123456789abcdefull, 0xFFFFFFFFFFFFFFC5ull}};
    for (const Case &c : cases) {
        Num P = num64(c.P), n = num64(c.n);
        unsigned __int128 prev = 2 % c.n, cur = c.P % c.n;  // (V_0, V_1)
        for (uint64_t k = 1; k <= 300; ++k) {
            Num nk = num64(k);
            auto [v_prev, v_k] = lucas(&P, &nk, &n);
            if (k > 1) {
                ASSERT_EQ(v_prev, to_hex(num64(uint64_t(prev)).get())) << "V_" << k - 1 << " mod " << c.n;
                ASSERT_EQ(v_k, to_hex(num64(uint64_t(cur)).get())) << "V_" << k << " mod " << c.n;
            }
            unsigned __int128 next = (c.P % c.n * cur + c.n - prev) % c.n;
            prev = cur;
            cur = next;
        }
    }
}

// For a prime n and (P^2 - 4 / n) = -1: V_n = P and V_n+1 = 2 (mod n).
TEST(Lucas, PrimeModulusAtNPlusOne) {
    for (int32_t bits : {61, 127, 521, 2203}) {
        Num n = mersenne(bits);
        Num P = num64(3);
        for (;; ++P.rec.words[0]) {
            Num D = product(&P, &P);
            ASSERT_EQ(big_sub_pos(&D, &D, &Four), BIG_SUCCESS);
            if (jacobi(&D, &n) == -1) break;
        }
        Num k = sum(&n, &::One);
        auto [v_prev, v_k] = lucas(&P, &k, &n);
        EXPECT_EQ(v_prev, to_hex(&P)) << "2^" << bits << "-1, P = " << to_hex(&P);
        EXPECT_EQ(v_k, "2") << "2^" << bits << "-1, P = " << to_hex(&P);
    }
}

// ---- Probable primes ------------------------------------------------------

int isprime(bignum *n) { return big_isprime_pos(n); }

TEST(IsPrime, Table) {
    struct Row {
        const char *n;
        int prime;
    } rows[] = {
        {"0", 0}, {"1", 0}, {"2", 1}, {"3", 1}, {"4", 0}, {"5", 1}, {"9", 0}, {"19", 0},
        {"1fff", 1},                // 8191
        {"1fffffffffffffff", 1},    // 2^61 - 1
        {"-7", 1}, {"-9", 0}, {"-2", 1},
        // Strong pseudoprimes to base 2, caught by the Lucas stage.
        {"7ff", 0}, {"ccd", 0}, {"fc1", 0}, {"bfa1a9c7", 0},
        // 1093^2 and 3511^2 pass base 2 and are caught as squares.
        {"123a99", 0}, {"bc18d1", 0},
        // Carmichael numbers; (2^32 + 15) and (2^32 + 15)^2.
        {"231", 0}, {"451", 0}, {"6c1", 0}, {"a051", 0}, {"10000000f", 1},
        {"10000001e000000e1", 0},
        {"7fffffffffffffffffffffffffffffff", 1},  // 2^127 - 1
        {"1ffffffffffffffffffffff", 1},           // 2^89 - 1
        {"7ffffffffffffffffffffffffffffffd", 0},  // 2^127 - 3
    };
    for (const Row &row : rows) {
        Num n = Num::hex(row.n);
        EXPECT_EQ(isprime(&n), row.prime) << row.n;
        EXPECT_EQ(to_hex(&n), row.n) << "n changed";
    }
}

// Leading zero words: the answer for the value, n trimmed in place.
TEST(IsPrime, LeadingZeroWords) {
    Num n({8191, 0, 0});
    EXPECT_EQ(isprime(&n), 1);
    EXPECT_EQ(n.rec.len, 1);
    Num m({0x7ff, 0, 0, 0}, -1);
    EXPECT_EQ(isprime(&m), 0);
    EXPECT_EQ(to_hex(&m), "-7ff");
}

TEST(IsPrime, AgreesWithTrialDivisionBelow2To16) {
    for (uint64_t v = 0; v < (1u << 16); ++v) {
        Num n = num64(v);
        ASSERT_EQ(isprime(&n), trial_division_prime(v) ? 1 : 0) << v;
    }
}

// ---- Next prime -----------------------------------------------------------

std::string nextprime(bignum *start) {
    Num result;
    EXPECT_EQ(big_nextprime_pos(&result, start), BIG_SUCCESS) << "from " << to_hex(start);
    EXPECT_EQ(result.rec.sign, 1);
    return to_hex(&result);
}

TEST(NextPrime, Table) {
    struct Row {
        const char *start, *prime;
    } rows[] = {
        {"0", "3"},    {"1", "3"},    {"2", "3"},     {"3", "3"},
        {"4", "5"},    {"8", "b"},    {"59", "59"},   // 89 is returned as it is
        {"5a", "61"},  {"62", "65"},  {"63", "65"},   // 90 -> 97, 98 -> 101, 99 -> 101
        {"3e8", "3f1"},                               // 1000 -> 1009
        {"80000000", "8000000b"},                     // 2^31 -> 2147483659
        {"100000000", "10000000f"},                   // 2^32 -> 2^32 + 15
        {"10000000000000000", "1000000000000000d"},   // 2^64 -> 2^64 + 13
        {"-5a", "61"},                                // the magnitude of a negative start
        // The first candidate has only divisors of the second sieve table
        // (101^2, 101 103, 65519 65521, 65521^2, 3 65521 (2^32 + 15)).
        {"27d9", "27e3"},      {"28a3", "28bb"},     {"ffe000ff", "ffe00101"},
        {"ffe200e1", "ffe200fd"},                     {"2ffd3002cfd5d", "2ffd3002cfd65"},
    };
    for (const Row &row : rows) {
        Num start = Num::hex(row.start);
        EXPECT_EQ(nextprime(&start), row.prime) << "from " << row.start;
        EXPECT_EQ(to_hex(&start), row.start) << "start changed";
    }
    Num empty(std::vector<uint32_t>{});  // an empty byte string's record reads as 0
    EXPECT_EQ(nextprime(&empty), "3");
}

// Every start below 3000 (the sieve then holds the table's own primes).
TEST(NextPrime, SmallStartsMatchTrialDivision) {
    uint64_t expected = 0;
    for (uint64_t v = 3000; v-- > 0;) {
        if (v % 2 == 1 && trial_division_prime(v)) expected = v;
        if (v == 2) expected = 3;
        Num start = num64(v);
        ASSERT_EQ(nextprime(&start), to_hex(num64(expected).get())) << "from " << v;
    }
}

// Around the end of the sieve's second table (primes up to 65521): the
// table's own primes are answers and are never struck, and 65537, the first
// prime past it, is found too.
TEST(NextPrime, StartsAroundTheSieveTableEnd) {
    uint64_t expected = 66103;  // the least prime from 66100 up
    for (uint64_t v = 66100; v-- > 64900;) {
        if (v % 2 == 1 && trial_division_prime(v)) expected = v;
        Num start = num64(v);
        ASSERT_EQ(nextprime(&start), to_hex(num64(expected).get())) << "from " << v;
    }
}

// The start is one above a 224-bit prime followed by a gap of 2160: the
// search has to rebuild the sieve after its first 1000 candidates.
TEST(NextPrime, SearchPastOneSieveRun) {
    Num start = Num::hex("a4e3f3208c59cbcc82c634827cf68056308616d0bd82b7190faf348c");
    EXPECT_EQ(nextprime(&start), "a4e3f3208c59cbcc82c634827cf68056308616d0bd82b7190faf3cfb");
}

// ---- Extended Euclid ------------------------------------------------------

TEST(ExtGcd, Table) {
    struct Row {
        int64_t m, e, g, u, v;
    } rows[] = {
        {240, 46, 2, -9, 47}, {46, 240, 2, 47, -9}, {3120, 17, 1, 2, -367}, {7, 3, 1, 1, -2},
        {10, 0, 10, 1, 0},    {0, 10, 10, 0, 1},    {0, 0, 0, 1, 0},        {12, 4, 4, 0, 1},
        {4, 12, 4, 1, 0},     {17, 17, 17, 0, 1},   {1, 1, 1, 0, 1},        {1, 0, 1, 1, 0},
    };
    auto signed_num = [](int64_t x) { return x < 0 ? num64(uint64_t(-x), -1) : num64(uint64_t(x)); };
    auto value = [](const bignum *x) {
        return (x->sign < 0 ? -1 : 1) * int64_t(value64(x));
    };
    for (const Row &row : rows) {
        Num m = signed_num(row.m), e = signed_num(row.e), g, u, v;
        ASSERT_EQ(big_ext_gcd_pos(&g, &u, &v, &m, &e), BIG_SUCCESS);
        EXPECT_EQ(value(&g), row.g) << "g for m = " << row.m << ", e = " << row.e;
        EXPECT_EQ(value(&u), row.u) << "u for m = " << row.m << ", e = " << row.e;
        EXPECT_EQ(value(&v), row.v) << "v for m = " << row.m << ", e = " << row.e;
    }
}

// Every combination of null outputs: the others are still written, and an
// output left out keeps its old contents.
TEST(ExtGcd, NullOutputs) {
    for (int mask = 0; mask < 8; ++mask) {
        Num m = num64(3120), e = num64(17);
        Num g = num64(99), u = num64(99), v = num64(99);
        ASSERT_EQ(big_ext_gcd_pos(mask & 1 ? &g : nullptr, mask & 2 ? &u : nullptr,
                                  mask & 4 ? &v : nullptr, &m, &e),
                  BIG_SUCCESS);
        EXPECT_EQ(to_hex(&g), mask & 1 ? "1" : "63") << "mask " << mask;
        EXPECT_EQ(to_hex(&u), mask & 2 ? "2" : "63") << "mask " << mask;
        EXPECT_EQ(to_hex(&v), mask & 4 ? "-16f" : "63") << "mask " << mask;
        EXPECT_EQ(to_hex(&m), "c30");
        EXPECT_EQ(to_hex(&e), "11");
    }
}

// g divides m and e and g = u m + v e, so g is the gcd; with the bounds
// |u| <= max(1, e/g) and |v| <= max(1, m/g). Shared factors make g large.
TEST(ExtGcd, RandomMultiword) {
    WordRng rng(0xe0c1d);
    for (int32_t words = 1; words <= 24; words += 1 + words / 4) {
        for (int32_t common = 0; common <= words; common += words / 2 + 1) {
            Num c(pattern_words(Pattern::Random, common ? common : 1, rng));
            if (!common) c.rec.words[0] = 1;
            Num a(pattern_words(Pattern::Random, words, rng));
            Num b(pattern_words(Pattern::Random, 1 + rng.below(uint32_t(words)), rng));
            Num m = product(&a, &c), e = product(&b, &c);
            Num g, u, v;
            ASSERT_EQ(big_ext_gcd_pos(&g, &u, &v, &m, &e), BIG_SUCCESS);
            std::string where = "m = " + to_hex(&m) + ", e = " + to_hex(&e);
            Num rm, re;
            ASSERT_EQ(big_div_pos(nullptr, &rm, &m, &g), BIG_SUCCESS) << where;
            ASSERT_EQ(big_div_pos(nullptr, &re, &e, &g), BIG_SUCCESS) << where;
            EXPECT_TRUE(big_is_zero(&rm) && big_is_zero(&re)) << "g = " << to_hex(&g) << ", " << where;
            Num um = product(&u, &m), ve = product(&v, &e);
            Num combination = sum(&um, &ve);
            EXPECT_EQ(to_hex(&combination), to_hex(&g)) << "u = " << to_hex(&u) << ", v = " << to_hex(&v)
                                                       << ", " << where;
            Num e_over_g, m_over_g;
            ASSERT_EQ(big_div_pos(&e_over_g, nullptr, &e, &g), BIG_SUCCESS);
            ASSERT_EQ(big_div_pos(&m_over_g, nullptr, &m, &g), BIG_SUCCESS);
            EXPECT_TRUE(big_cmp_abs(&u, &e_over_g) <= 0 || big_cmp_abs(&u, &::One) <= 0)
                << "|u| = " << to_hex(&u) << " > e/g, " << where;
            EXPECT_TRUE(big_cmp_abs(&v, &m_over_g) <= 0 || big_cmp_abs(&v, &::One) <= 0)
                << "|v| = " << to_hex(&v) << " > m/g, " << where;
        }
    }
}

// ---- Where the temporaries live ------------------------------------------

// Temporaries of up to 65 words sit in the frame: the square root of a
// 64-word number (four 65-word temporaries, squares of 64 words) allocates
// nothing. Extended Euclid over 32 words allocates nothing; over 33 words
// only its 66-word product record.
TEST(Temporaries, FrameUpTo65Words) {
    REQUIRE_ALLOC_HOOK();
    WordRng rng(0xf4a3e);
    Num n(pattern_words(Pattern::AllOnes, 64, rng));
    Num r(64);
    EXPECT_EQ(count_allocations([&] { EXPECT_EQ(big_sqrt_pos(&r, &n), BIG_SUCCESS); }), 0)
        << "square root of 64 words";
    for (int32_t words : {32, 33}) {
        Num m(pattern_words(Pattern::Random, words, rng));
        Num e(pattern_words(Pattern::Random, words - 1, rng));
        Num g(words), u(words), v(words);
        long made = count_allocations(
            [&] { EXPECT_EQ(big_ext_gcd_pos(&g, &u, &v, &m, &e), BIG_SUCCESS); });
        EXPECT_EQ(made, words == 32 ? 0 : 1) << "extended Euclid over " << words << " words";
    }
}

}  // namespace
