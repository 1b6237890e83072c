// Number theory against GMP: Jacobi symbols, square roots, Lucas sequences,
// probable primes on random and constructed numbers, next primes, extended
// Euclid; and every allocation failure of each routine.
#include <gtest/gtest.h>
#include <gmp.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "alloc_hook.h"
#include "bignumimpl.h"
#include "gmp_bridge.h"
#include "numtest.h"
#include "watchdog.h"

using namespace numora;
using namespace testsupport;

namespace {

// Broken, the probable-prime test or the search can loop forever: each
// test here is stopped, by name, when it overruns its bound.
const BoundEveryTest bound_every_test;

// Random numbers from GMP, seeded from the test seed.
class Random {
public:
    Random() {
        gmp_randinit_default(state_);
        gmp_randseed_ui(state_, static_cast<unsigned long>(test_seed()));
    }
    ~Random() { gmp_randclear(state_); }
    Random(const Random &) = delete;
    Random &operator=(const Random &) = delete;

    // Exactly `bits` bits (top bit set).
    void bits(mpz_ptr x, unsigned long bits) {
        mpz_urandomb(x, state_, bits);
        mpz_setbit(x, bits - 1);
    }
    void below(mpz_ptr x, mpz_srcptr n) { mpz_urandomm(x, state_, n); }
    unsigned long below(unsigned long n) { return gmp_urandomm_ui(state_, n); }
    void prime(mpz_ptr p, unsigned long nbits) {
        bits(p, nbits);
        mpz_nextprime(p, p);
    }

private:
    gmp_randstate_t state_;
};

std::string hex(mpz_srcptr x) {
    Num n = num_from_mpz(x);
    return to_hex(n.get());
}

// 1 when x passes the strong probable-prime test to base 2.
bool strong_base2(mpz_srcptr n) {
    Mpz d, x, n1, two;
    mpz_sub_ui(n1, n, 1);
    mpz_set(d, n1);
    unsigned long s = mpz_scan1(d, 0);
    mpz_fdiv_q_2exp(d, d, s);
    mpz_set_ui(two, 2);
    mpz_powm(x, two, d, n);
    if (mpz_cmp_ui(x.v, 1) == 0 || mpz_cmp(x, n1) == 0) return true;
    for (unsigned long j = 1; j < s; ++j) {
        mpz_powm_ui(x, x, 2, n);
        if (mpz_cmp(x, n1) == 0) return true;
    }
    return false;
}

int isprime(mpz_srcptr x) {
    Num n = num_from_mpz(x);
    return big_isprime_pos(n.get());
}

// ---- Jacobi symbol --------------------------------------------------------

int jacobi(bignum *a, bignum *b) {
    int symbol = 7;
    EXPECT_EQ(big_Jacobi_pos(&symbol, a, b), BIG_SUCCESS);
    return symbol;
}

// mpz_kronecker for every pair with 0 <= a <= 300 and 1 <= b <= 300, except
// (0/1): the library's convention makes every (0/b) zero.
TEST(JacobiGmp, EverySmallPair) {
    Mpz ma, mb;
    for (unsigned long b = 1; b <= 300; ++b) {
        for (unsigned long a = 0; a <= 300; ++a) {
            Num na(std::vector<uint32_t>{uint32_t(a)}), nb(std::vector<uint32_t>{uint32_t(b)});
            mpz_set_ui(ma, a);
            mpz_set_ui(mb, b);
            int expected = a == 0 ? 0 : mpz_kronecker(ma, mb);
            ASSERT_EQ(jacobi(&na, &nb), expected) << "(" << a << "/" << b << ")";
        }
    }
}

// Random multi-word pairs over word counts up to 140, b odd and even, with
// and without a common factor.
TEST(JacobiGmp, RandomMultiword) {
    Random rng;
    Mpz a, b, c;
    for (int32_t words : boundary_sizes()) {
        for (int kind = 0; kind < 4; ++kind) {
            rng.bits(a, 32ul * words - rng.below(31));
            rng.bits(b, 32ul * (1 + rng.below(unsigned(words) + 8)));
            if (kind & 1) mpz_setbit(b, 0); else mpz_clrbit(b, 0);
            if (kind & 2) {
                rng.bits(c, 1 + rng.below(64));
                mpz_mul(a, a, c);
                mpz_mul(b, b, c);
            }
            if (mpz_sgn(b.v) == 0) mpz_set_ui(b, 2);
            Num na = num_from_mpz(a), nb = num_from_mpz(b);
            ASSERT_EQ(jacobi(&na, &nb), mpz_kronecker(a, b))
                << "(" << hex(a) << " / " << hex(b) << "), " << seed_note();
            EXPECT_EQ(to_hex(&na), hex(a)) << "a changed";
            EXPECT_EQ(to_hex(&nb), hex(b)) << "b changed";
        }
    }
}

// ---- Square root ----------------------------------------------------------

TEST(SquareRootGmp, AllSizesAndPatterns) {
    WordRng words_rng(test_seed());
    for (int32_t words : boundary_sizes()) {
        for (Pattern p : kAllPatterns) {
            Num n = pattern_num(p, words, words_rng, words % 3 == 0 ? 1 : 0);
            Mpz expected(n.get());
            mpz_sqrt(expected, expected);
            Num r;
            ASSERT_EQ(big_sqrt_pos(&r, &n), BIG_SUCCESS);
            ASSERT_EQ(to_hex(&r), hex(expected)) << "sqrt(" << to_hex(&n) << "), " << pattern_name(p)
                                                 << ", " << seed_note();
            // A perfect square gives its root exactly.
            Num square;
            ASSERT_EQ(big_mul(&square, &r, &r), BIG_SUCCESS);
            Num again;
            ASSERT_EQ(big_sqrt_pos(&again, &square), BIG_SUCCESS);
            ASSERT_EQ(to_hex(&again), to_hex(&r)) << "sqrt of the square " << to_hex(&square);
        }
    }
}

// ---- Lucas sequence -------------------------------------------------------

// (V_k-1, V_k) mod n from the matrix [[P, -1], [1, 0]]^(k-1) applied to
// (V_1, V_0): a different road from the library's ladder.
void lucas_reference(mpz_ptr v_prev, mpz_ptr v_k, mpz_srcptr P, mpz_srcptr k, mpz_srcptr n) {
    Mpz a, b, c, d, ra, rb, rc, rd, t1, t2, e;
    mpz_mod(a, P, n);
    mpz_sub_ui(b, n, 1);  // -1
    mpz_set_ui(c, 1);
    mpz_set_ui(d, 0);
    mpz_set_ui(ra, 1);
    mpz_set_ui(rb, 0);
    mpz_set_ui(rc, 0);
    mpz_set_ui(rd, 1);
    mpz_sub_ui(e, k, 1);
    auto multiply = [&](mpz_ptr x11, mpz_ptr x12, mpz_ptr x21, mpz_ptr x22, mpz_srcptr y11,
                        mpz_srcptr y12, mpz_srcptr y21, mpz_srcptr y22) {
        Mpz n11, n12, n21, n22;
        mpz_mul(t1, x11, y11), mpz_addmul(t1, x12, y21), mpz_mod(n11, t1, n);
        mpz_mul(t2, x11, y12), mpz_addmul(t2, x12, y22), mpz_mod(n12, t2, n);
        mpz_mul(t1, x21, y11), mpz_addmul(t1, x22, y21), mpz_mod(n21, t1, n);
        mpz_mul(t2, x21, y12), mpz_addmul(t2, x22, y22), mpz_mod(n22, t2, n);
        mpz_swap(x11, n11), mpz_swap(x12, n12), mpz_swap(x21, n21), mpz_swap(x22, n22);
    };
    for (long bit = long(mpz_sizeinbase(e, 2)) - 1; bit >= 0 && mpz_sgn(e.v) > 0; --bit) {
        multiply(ra, rb, rc, rd, ra, rb, rc, rd);
        if (mpz_tstbit(e, mp_bitcnt_t(bit))) multiply(ra, rb, rc, rd, a, b, c, d);
    }
    // (V_k, V_k-1) = M^(k-1) (V_1, V_0) with V_1 = P, V_0 = 2.
    mpz_mul(t1, ra, P), mpz_addmul_ui(t1, rb, 2), mpz_mod(v_k, t1, n);
    mpz_mul(t2, rc, P), mpz_addmul_ui(t2, rd, 2), mpz_mod(v_prev, t2, n);
}

TEST(LucasGmp, RandomAgainstMatrixPowers) {
    Random rng;
    Mpz n, P, k, prev, cur;
    for (int32_t words : {1, 2, 3, 5, 8, 16, 31, 32, 33, 34, 40}) {
        for (int round = 0; round < 4; ++round) {
            rng.bits(n, 32ul * words - rng.below(8));
            if (round == 0) {
                mpz_set(P, n);  // P = n is allowed
            } else if (round == 1) {
                mpz_set_ui(P, 0);
            } else {
                rng.below(P, n);
            }
            rng.bits(k, 2 + rng.below(32ul * words + 64));
            if (round == 3) {
                mpz_set_ui(k, 0);  // a power of two, top bit at a word's end
                mpz_setbit(k, 32ul * (words % 3) + 31);
            }
            lucas_reference(prev, cur, P, k, n);
            Num nn = num_from_mpz(n), nP = num_from_mpz(P), nk = num_from_mpz(k);
            Num v_prev, v_k;
            ASSERT_EQ(big_Lucas(&v_prev, &v_k, &nP, &nk, &nn), BIG_SUCCESS);
            std::string where = "P " + hex(P) + ", k " + hex(k) + ", n " + hex(n) + ", " + seed_note();
            EXPECT_EQ(to_hex(&v_prev), hex(prev)) << "V_k-1, " << where;
            EXPECT_EQ(to_hex(&v_k), hex(cur)) << "V_k, " << where;
        }
    }
}

// An output record over the caller's own storage (owned 0), one word long.
struct ForeignRecord {
    uint32_t words[1] = {0x5a5a5a5a};
    bignum rec{1, 1, 1, 0, words};
    ~ForeignRecord() {
        if (rec.owned == 1) std::free(rec.words);
    }
};

// With 64-bit limbs odd moduli of up to 31 words take Montgomery products instead of
// divisions. Both ladders on the same inputs: the same values, the same
// growth of the output records (owned and too short, owned and long enough,
// the caller's own storage) and the same allocations.
TEST(LucasGmp, MontgomeryLadderMatchesDivisions) {
    Random rng;
    Mpz n, P, k;
    bool hook = alloc_hook_available();
    for (int32_t words : {1, 2, 3, 8, 15, 16, 17, 30, 31, 32}) {
        for (int round = 0; round < 4; ++round) {
            rng.bits(n, 32ul * words - rng.below(8));
            mpz_setbit(n, 0);
            if (round == 0) mpz_set(P, n);
            else if (round == 1) mpz_set_ui(P, 3);
            else rng.below(P, n);
            if (round < 2) mpz_add_ui(k, n, 1);
            else rng.bits(k, 2 + rng.below(32ul * words + 64));
            std::string where = "P " + hex(P) + ", k " + hex(k) + ", n " + hex(n) + ", " + seed_note();
            for (int kind = 0; kind < 3; ++kind) {
                struct Outcome {
                    std::string prev, cur;
                    int32_t capacity[2], owned[2];
                    long allocations;
                } outcome[2];
                for (int ladder = 0; ladder < 2; ++ladder) {
                    Num nn = num_from_mpz(n), nP = num_from_mpz(P), nk = num_from_mpz(k);
                    Num owned_prev(kind == 1 ? words : 1), owned_cur(kind == 1 ? words : 1);
                    ForeignRecord foreign_prev, foreign_cur;
                    bignum *v_prev = kind == 2 ? &foreign_prev.rec : owned_prev.get();
                    bignum *v_k = kind == 2 ? &foreign_cur.rec : owned_cur.get();
                    auto run = [&] {
                        int s = ladder == 0 ? big_Lucas(v_prev, v_k, &nP, &nk, &nn)
                                            : big_Lucas_divisions(v_prev, v_k, &nP, &nk, &nn);
                        EXPECT_EQ(s, BIG_SUCCESS) << where;
                    };
                    Outcome &o = outcome[ladder];
                    o.allocations = hook ? count_allocations(run) : (run(), 0);
                    o.prev = to_hex(v_prev), o.cur = to_hex(v_k);
                    o.capacity[0] = v_prev->capacity, o.capacity[1] = v_k->capacity;
                    o.owned[0] = v_prev->owned, o.owned[1] = v_k->owned;
                }
                EXPECT_EQ(outcome[0].prev, outcome[1].prev) << "V_k-1, " << where;
                EXPECT_EQ(outcome[0].cur, outcome[1].cur) << "V_k, " << where;
                for (int i = 0; i < 2; ++i) {
                    EXPECT_EQ(outcome[0].capacity[i], outcome[1].capacity[i]) << "record " << i << ", kind " << kind << ", " << where;
                    EXPECT_EQ(outcome[0].owned[i], outcome[1].owned[i]) << "record " << i << ", kind " << kind << ", " << where;
                }
                EXPECT_EQ(outcome[0].allocations, outcome[1].allocations) << "kind " << kind << ", " << where;
            }
        }
    }
}

// ---- Probable primes ------------------------------------------------------

TEST(IsPrimeGmp, AgreesWithSieveBelow2To20) {
    const uint32_t limit = 1u << 20;
    std::vector<bool> composite(limit, false);
    composite[0] = composite[1] = true;
    for (uint32_t p = 2; p * p < limit; ++p)
        if (!composite[p])
            for (uint32_t q = p * p; q < limit; q += p) composite[q] = true;
    for (uint32_t v = 0; v < limit; ++v) {
        Num n(std::vector<uint32_t>{v});
        ASSERT_EQ(big_isprime_pos(n.get()), composite[v] ? 0 : 1) << v;
    }
}

// Random odd numbers of 64 to 2048 bits, and primes among them, against
// mpz_probab_prime_p with 50 rounds.
TEST(IsPrimeGmp, RandomOddNumbers) {
    Random rng;
    Mpz n;
    for (unsigned long bits : {64ul, 65ul, 96ul, 128ul, 160ul, 256ul, 512ul, 1024ul, 1056ul, 2048ul}) {
        int primes = 0;
        for (int i = 0; i < 60; ++i) {
            rng.bits(n, bits);
            mpz_setbit(n, 0);
            bool prime_wanted = i % 20 == 0 && bits <= 1024;
            if (prime_wanted) mpz_nextprime(n, n);
            int expected = mpz_probab_prime_p(n, 50) ? 1 : 0;
            primes += expected;
            ASSERT_EQ(isprime(n), expected) << hex(n) << ", " << seed_note();
        }
        EXPECT_GE(primes, bits <= 1024 ? 3 : 0);
    }
}

// Composites built to get past parts of the test; none may be called prime.
TEST(IsPrimeGmp, ConstructedComposites) {
    Random rng;
    auto check = [](mpz_srcptr n, const std::string &what) {
        EXPECT_EQ(isprime(n), 0) << what << " " << hex(n) << ", " << seed_note();
    };
    Mpz n, p, q, r, k;

    // Strong pseudoprimes to base 2: the fixed ones, composite Mersenne
    // numbers with prime exponents and composite Fermat numbers (2^(n-1) = 1
    // for both), and p (1 + t(p - 1)) with 2^(p-1) = 1 mod the second factor.
    for (unsigned long v : {2047ul, 3277ul, 4033ul, 3215031751ul}) {
        mpz_set_ui(n, v);
        check(n, "strong pseudoprime");
    }
    int found = 0;
    for (unsigned long e : {11ul, 23ul, 29ul, 37ul, 41ul, 43ul, 47ul, 53ul, 59ul, 67ul, 71ul, 73ul,
                            79ul, 83ul, 97ul, 101ul, 103ul, 109ul, 113ul, 131ul, 139ul, 149ul}) {
        mpz_set_ui(n, 0);
        mpz_setbit(n, e);
        mpz_sub_ui(n, n, 1);
        ASSERT_TRUE(strong_base2(n));
        check(n, "Mersenne 2^" + std::to_string(e) + "-1");
        ++found;
    }
    for (unsigned long f = 5; f <= 11; ++f) {
        mpz_set_ui(n, 0);
        mpz_setbit(n, 1ul << f);
        mpz_add_ui(n, n, 1);
        ASSERT_TRUE(strong_base2(n));
        check(n, "Fermat number F" + std::to_string(f));
    }
    for (unsigned long bits : {20ul, 32ul, 48ul, 64ul, 96ul, 128ul}) {
        int made = 0;
        for (int attempt = 0; attempt < 200000 && made < 3; ++attempt) {
            rng.prime(p, bits);
            unsigned long t = 2 + rng.below(7);
            mpz_sub_ui(q, p, 1);
            mpz_mul_ui(q, q, t);
            mpz_add_ui(q, q, 1);
            if (!mpz_probab_prime_p(q, 30)) continue;
            mpz_mul(n, p, q);
            if (!strong_base2(n)) continue;
            check(n, "generated strong pseudoprime");
            ++made;
        }
        EXPECT_GT(made, 0) << "no strong pseudoprime of " << bits << "-bit factors generated, " << seed_note();
        found += made;
    }
    EXPECT_GT(found, 30);

    // Squares of primes: the Wieferich primes pass base 2; random ones too.
    for (unsigned long v : {1093ul, 3511ul}) {
        mpz_set_ui(p, v);
        mpz_mul(n, p, p);
        ASSERT_TRUE(strong_base2(n));
        check(n, "Wieferich square");
    }
    for (unsigned long bits : {16ul, 31ul, 32ul, 33ul, 64ul, 200ul, 512ul}) {
        rng.prime(p, bits);
        mpz_mul(n, p, p);
        check(n, "square of a prime");
        mpz_mul(n, n, p);
        check(n, "cube of a prime");
    }

    // Carmichael numbers: 561, 1105, 1729, and Chernick's (6k+1)(12k+1)(18k+1).
    for (unsigned long v : {561ul, 1105ul, 1729ul, 2465ul, 2821ul, 6601ul, 8911ul, 41041ul}) {
        mpz_set_ui(n, v);
        check(n, "Carmichael");
    }
    int chernick = 0;
    for (unsigned long bits : {8ul, 20ul, 40ul, 64ul, 100ul}) {
        for (int attempt = 0; attempt < 100000; ++attempt) {
            rng.bits(k, bits);
            mpz_mul_ui(p, k, 6), mpz_add_ui(p, p, 1);
            mpz_mul_ui(q, k, 12), mpz_add_ui(q, q, 1);
            mpz_mul_ui(r, k, 18), mpz_add_ui(r, r, 1);
            if (!mpz_probab_prime_p(p, 30) || !mpz_probab_prime_p(q, 30) || !mpz_probab_prime_p(r, 30))
                continue;
            mpz_mul(n, p, q);
            mpz_mul(n, n, r);
            check(n, "Chernick Carmichael number");
            ++chernick;
            break;
        }
    }
    EXPECT_GE(chernick, 4) << seed_note();

    // Products of two close primes, where Fermat-style shortcuts go wrong.
    for (unsigned long bits : {17ul, 32ul, 33ul, 64ul, 128ul, 256ul, 512ul, 1024ul}) {
        rng.prime(p, bits);
        mpz_nextprime(q, p);
        mpz_mul(n, p, q);
        check(n, "product of consecutive primes");
    }
}

// ---- Next prime -----------------------------------------------------------

std::string nextprime(mpz_srcptr start) {
    Num s = num_from_mpz(start), result;
    EXPECT_EQ(big_nextprime_pos(&result, &s), BIG_SUCCESS);
    EXPECT_EQ(to_hex(&s), hex(start)) << "start changed";
    return to_hex(&result);
}

// The smallest probable prime not below the start: mpz_nextprime(start - 1).
TEST(NextPrimeGmp, RandomStarts) {
    Random rng;
    Mpz start, before, expected;
    for (unsigned long bits : {12ul, 16ul, 17ul, 32ul, 33ul, 48ul, 64ul, 65ul, 96ul, 128ul, 256ul,
                               512ul, 768ul, 1024ul, 2048ul}) {
        for (int i = 0; i < (bits <= 256 ? 20 : bits <= 1024 ? 4 : 2); ++i) {
            rng.bits(start, bits);
            if (i % 4 == 1) mpz_nextprime(start, start);  // a prime start is its own answer
            if (i % 4 == 2) mpz_clrbit(start, 0);
            mpz_sub_ui(before, start, 1);
            mpz_nextprime(expected, before);
            ASSERT_EQ(nextprime(start), hex(expected)) << "from " << hex(start) << ", " << seed_note();
        }
    }
}

// A start right after a prime that is followed by a gap of more than 2000:
// the search passes its first run of 1000 candidates and rebuilds the sieve.
TEST(NextPrimeGmp, GapLongerThanOneSieveRun) {
    Random rng;
    Mpz p, q, gap;
    rng.prime(p, 512);
    for (;;) {
        mpz_nextprime(q, p);
        mpz_sub(gap, q, p);
        if (mpz_cmp_ui(gap.v, 2002) > 0) break;
        mpz_swap(p, q);
    }
    mpz_add_ui(p, p, 1);
    EXPECT_EQ(nextprime(p), hex(q)) << "from " << hex(p) << ", " << seed_note();
}

// ---- Sieve -----------------------------------------------------------------

// A run's flags against GMP: c0 + 2j is struck exactly when j >= 1 and it is
// a composite with an odd prime factor below the sieve's bound for its size
// (a gcd with the product of those primes). So no prime is struck, not even
// one of the sieve's own, and the first candidate is always left to the
// full test.
TEST(SieveGmp, StrikesExactlyTheCompositesWithSmallFactors) {
    Mpz c, g;
    WordRng words_rng(test_seed());
    std::vector<Num> starts;
    for (uint32_t small : {1u, 3u, 97u, 99u, 9999u, 63001u, 65521u, 0xFFFFFC2Fu})
        starts.push_back(Num(std::vector<uint32_t>{small}));
    for (int32_t words : {2, 3, 16, 23, 24, 33, 64})
        starts.push_back(pattern_num(Pattern::Random, words, words_rng));
    for (int32_t words : {3, 33}) starts.push_back(pattern_num(Pattern::AllOnes, words, words_rng));
    Mpz product;  // 3 * 65521 * (2^32 + 15): the first candidate has a factor of both tables
    mpz_set_ui(product, 3ul * 65521ul);
    mpz_mul_ui(product, product, 4294967311ul);
    starts.push_back(num_from_mpz(product));
    for (Num &start : starts) {
        start.rec.words[0] |= 1;
        Mpz c0(start.get()), odd_primes;
        mpz_primorial_ui(odd_primes, big_sieve_bound(start.rec.len) - 1);
        mpz_fdiv_q_2exp(odd_primes, odd_primes, 1);
        bool struck[BIG_SIEVE_RUN];
        big_sieve_run(struck, start.get());
        for (int32_t j = 0; j < BIG_SIEVE_RUN; ++j) {
            mpz_add_ui(c, c0, 2ul * unsigned(j));
            mpz_gcd(g, c, odd_primes);
            bool expected = j > 0 && mpz_cmp_ui(g.v, 1) > 0 && mpz_probab_prime_p(c, 30) == 0;
            ASSERT_EQ(struck[j], expected) << "candidate " << hex(c) << " (index " << j << ")";
        }
    }
}

// A run's first candidate is tested whatever its divisors: from a 33-word
// multiple of 65521 whose successor c0 + 2 is prime, the search makes the
// allocations of both tests (all five temporaries on the heap in each).
TEST(SieveGmp, FirstCandidateOfARunIsTested) {
    REQUIRE_ALLOC_HOOK();
    Random rng;
    Mpz c0, next;
    do {
        rng.bits(c0, 33 * 32 - 17);
        mpz_setbit(c0, 0);
        mpz_mul_ui(c0, c0, 65521);
        mpz_add_ui(next, c0, 2);
    } while (mpz_probab_prime_p(next, 30) == 0);
    Num start = num_from_mpz(c0), first = num_from_mpz(c0), second = num_from_mpz(next);
    Num result(34);
    long search = count_allocations([&] { EXPECT_EQ(big_nextprime_pos(&result, &start), BIG_SUCCESS); });
    EXPECT_EQ(to_hex(&result), hex(next)) << seed_note();
    long tests = count_allocations([&] { EXPECT_EQ(big_isprime_pos(&first), 0); }) +
                 count_allocations([&] { EXPECT_EQ(big_isprime_pos(&second), 1); });
    EXPECT_EQ(search, tests) << "from " << hex(c0) << ", " << seed_note();
}

// ---- Extended Euclid ------------------------------------------------------

TEST(ExtGcdGmp, RandomUpTo70Words) {
    Random rng;
    Mpz m, e, c, g, u, v, t, bound;
    for (int32_t words = 1; words <= 70; words += words < 20 ? 1 : 7) {
        for (int kind = 0; kind < 4; ++kind) {
            rng.bits(m, 32ul * words - rng.below(32));
            rng.bits(e, 1 + rng.below(32ul * words + 40));
            if (kind >= 2) {
                rng.bits(c, 1 + rng.below(32ul * (words / 2 + 1)));
                mpz_mul(m, m, c);
                mpz_mul(e, e, c);
            }
            if (kind == 3) mpz_mul_ui(m, e, 1 + rng.below(1000));  // e divides m
            Num nm = num_from_mpz(m), ne = num_from_mpz(e), ng, nu, nv;
            ASSERT_EQ(big_ext_gcd_pos(&ng, &nu, &nv, &nm, &ne), BIG_SUCCESS);
            std::string where = "m " + hex(m) + ", e " + hex(e) + ", " + seed_note();
            mpz_gcd(g, m, e);
            ASSERT_EQ(to_hex(&ng), hex(g)) << "g, " << where;
            u.set(&nu.rec);
            v.set(&nv.rec);
            mpz_mul(t, u, m);
            mpz_addmul(t, v, e);
            EXPECT_EQ(mpz_cmp(t, g), 0) << "u m + v e = " << hex(t) << " for u " << hex(u) << ", v "
                                        << hex(v) << ", " << where;
            mpz_divexact(bound, e, g);
            if (mpz_cmp_ui(bound.v, 1) < 0) mpz_set_ui(bound, 1);
            EXPECT_LE(mpz_cmpabs(u, bound), 0) << "|u| " << hex(u) << " > max(1, e/g), " << where;
            mpz_divexact(bound, m, g);
            if (mpz_cmp_ui(bound.v, 1) < 0) mpz_set_ui(bound, 1);
            EXPECT_LE(mpz_cmpabs(v, bound), 0) << "|v| " << hex(v) << " > max(1, m/g), " << where;
            EXPECT_EQ(to_hex(&nm), hex(m)) << "m changed";
            EXPECT_EQ(to_hex(&ne), hex(e)) << "e changed";
        }
    }
}

// ---- Allocation failures --------------------------------------------------

// Makes allocation k fail for every k up to `dense` and then for every
// `stride`-th one up to the total, checking BIG_OUTOFMEM and no leak; then
// the run without a failure must succeed. For runs of thousands of
// allocations, where trying every k would take minutes.
void sweep_strided(const SweepCase &c, long dense, long stride) {
    c.setup();
    long total = count_allocations([&] { EXPECT_GE(c.run(), 0); });
    c.teardown();
    ASSERT_GT(total, 0) << "the case allocates nothing";
    for (long k = 1; k <= total; k += k < dense ? 1 : stride) {
        SCOPED_TRACE("allocation " + std::to_string(k) + " of " + std::to_string(total) + " fails");
        AllocTracker tracker;
        c.setup();
        tracker.fail_at(k);
        int status = c.run();
        EXPECT_TRUE(tracker.failed());
        tracker.fail_at(0);
        c.check_failed(status);
        c.teardown();
        EXPECT_EQ(tracker.live_blocks(), 0) << "blocks leaked";
        if (::testing::Test::HasFailure()) return;
    }
}

// Numbers large enough that every temporary of the routine lives on the
// heap, so that each creation can fail.
struct SweepNumbers {
    Mpz big66, big70, prime33, prime1, composite66;
    SweepNumbers() {
        Random rng;
        rng.bits(big66, 66 * 32);
        mpz_setbit(big66, 0);
        rng.bits(big70, 70 * 32 - 5);
        mpz_setbit(big70, 0);
        rng.prime(prime33, 33 * 32);
        mpz_set_ui(prime1, 65521);
        // Odd, 66 words, with small factors: rejected by the base-2 stage.
        mpz_mul_ui(composite66, big66, 3);
        mpz_fdiv_q_2exp(composite66, composite66, 2);
        mpz_setbit(composite66, 66 * 32 - 1);
        mpz_setbit(composite66, 0);
    }
};

TEST(AllocationFailures, SquareRootJacobiLucas) {
    REQUIRE_ALLOC_HOOK();
    SweepNumbers nums;
    std::unique_ptr<Num> a, b, c, out1, out2;
    auto teardown = [&] { a.reset(), b.reset(), c.reset(), out1.reset(), out2.reset(); };
    auto failed = [&](int status) { EXPECT_EQ(status, BIG_OUTOFMEM); };

    // Square root of a 70-word number: four 71-word heap temporaries.
    sweep_allocation_failures({[&] {
                                   a = std::make_unique<Num>(num_from_mpz(nums.big70));
                                   out1 = std::make_unique<Num>(std::vector<uint32_t>{7});
                               },
                               [&] { return big_sqrt_pos(out1->get(), a->get()); },
                               [&](int status) {
                                   failed(status);
                                   EXPECT_EQ(to_hex(out1->get()), "7") << "result written on failure";
                               },
                               {}, teardown});
    // Jacobi symbol of two 70-word numbers.
    int symbol = 0;
    SCOPED_TRACE("jacobi");
    sweep_allocation_failures({[&] {
                                   a = std::make_unique<Num>(num_from_mpz(nums.big70));
                                   b = std::make_unique<Num>(num_from_mpz(nums.big66));
                               },
                               [&] { return big_Jacobi_pos(&symbol, a->get(), b->get()); }, failed,
                               {}, teardown});
    // Lucas pair modulo a 33-word number into one-word records: the product
    // temporary is on the heap, and the pair's records grow on the way, so
    // their copies can fail too.
    SCOPED_TRACE("lucas");
    sweep_allocation_failures({[&] {
                                   a = std::make_unique<Num>(std::vector<uint32_t>{5});
                                   b = std::make_unique<Num>(std::vector<uint32_t>{0x12345});
                                   c = std::make_unique<Num>(num_from_mpz(nums.prime33));
                                   out1 = std::make_unique<Num>(1);
                                   out2 = std::make_unique<Num>(1);
                               },
                               [&] {
                                   return big_Lucas(out1->get(), out2->get(), a->get(), b->get(),
                                                    c->get());
                               },
                               failed, {}, teardown});
    // The same modulo a 16-word odd number, where 64-bit limbs take Montgomery
    // products: every growth of the pair can fail, as with the divisions.
    SCOPED_TRACE("lucas over 16 words");
    Mpz n16;
    mpz_fdiv_q_2exp(n16, nums.prime33, 16 * 32 + 3);
    mpz_setbit(n16, 0);
    long made[2];
    for (int ladder = 0; ladder < 2; ++ladder) {
        made[ladder] = sweep_allocation_failures(
            {[&] {
                 a = std::make_unique<Num>(std::vector<uint32_t>{5});
                 b = std::make_unique<Num>(num_from_mpz(n16));
                 c = std::make_unique<Num>(num_from_mpz(n16));
                 out1 = std::make_unique<Num>(1);
                 out2 = std::make_unique<Num>(1);
             },
             [&] {
                 return (ladder == 0 ? big_Lucas : big_Lucas_divisions)(out1->get(), out2->get(),
                                                                         a->get(), b->get(), c->get());
             },
             failed, {}, teardown});
    }
    EXPECT_EQ(made[0], made[1]) << "allocations of the two ladders";
}

TEST(AllocationFailures, PrimesAndGcd) {
    REQUIRE_ALLOC_HOOK();
    SweepNumbers nums;
    std::unique_ptr<Num> a, b, g, u, v;
    auto teardown = [&] { a.reset(), b.reset(), g.reset(), u.reset(), v.reset(); };
    auto failed = [&](int status) { EXPECT_EQ(status, BIG_OUTOFMEM); };

    // A 66-word composite: all five temporaries on the heap, then the
    // exponentiations of the base-2 stage.
    sweep_allocation_failures({[&] { a = std::make_unique<Num>(num_from_mpz(nums.composite66)); },
                               [&] { return big_isprime_pos(a->get()); }, failed,
                               [&](int status) { EXPECT_EQ(status, 0); }, teardown});
    // A one-word prime: only the exponentiations allocate.
    sweep_allocation_failures({[&] { a = std::make_unique<Num>(num_from_mpz(nums.prime1)); },
                               [&] { return big_isprime_pos(a->get()); }, failed,
                               [&](int status) { EXPECT_EQ(status, 1); }, teardown});
    // A 33-word prime through every stage.
    sweep_strided({[&] { a = std::make_unique<Num>(num_from_mpz(nums.prime33)); },
                   [&] { return big_isprime_pos(a->get()); }, failed, {}, teardown},
                  400, 97);
    // Next prime from 90 into a record that has to grow, and from just
    // below a 33-word prime.
    sweep_allocation_failures({[&] {
                                   a = std::make_unique<Num>(std::vector<uint32_t>{90});
                                   g = std::make_unique<Num>(1);
                               },
                               [&] { return big_nextprime_pos(g->get(), a->get()); }, failed,
                               [&](int status) {
                                   EXPECT_EQ(status, BIG_SUCCESS);
                                   EXPECT_EQ(to_hex(g->get()), "61");
                               },
                               teardown});
    Mpz below;
    mpz_sub_ui(below, nums.prime33, 3);
    sweep_strided({[&] {
                       a = std::make_unique<Num>(num_from_mpz(below));
                       g = std::make_unique<Num>(1);
                   },
                   [&] { return big_nextprime_pos(g->get(), a->get()); }, failed, {}, teardown},
                  400, 97);
    // Extended Euclid: 66-word m with a one-word e (all nine temporaries on
    // the heap) and two 70-word numbers (the loop's products and divisions).
    for (bool small_e : {true, false}) {
        sweep_strided({[&] {
                           a = std::make_unique<Num>(num_from_mpz(nums.big66));
                           b = small_e ? std::make_unique<Num>(std::vector<uint32_t>{0x10001})
                                       : std::make_unique<Num>(num_from_mpz(nums.big70));
                           g = std::make_unique<Num>(1);
                           u = std::make_unique<Num>(1);
                           v = std::make_unique<Num>(1);
                       },
                       [&] { return big_ext_gcd_pos(g->get(), u->get(), v->get(), a->get(), b->get()); },
                       failed, {}, teardown},
                      small_e ? 100000 : 300, 13);
    }
}

}  // namespace
