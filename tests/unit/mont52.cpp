// The radix-2^52 Montgomery kernels against the library's own products and
// divisions, on every processor: the scalar model of the IFMA instructions
// everywhere, the real instructions where the processor has them (and then
// bit for bit the model's results), at every size with a kernel, with
// adversarial moduli and operands up to 2n - 1 (the kernels' domain), and
// big_modexp on the model against big_modexp on the kernel the build
// chooses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "alloc_hook.h"
#include "bignumimpl.h"
#include "mont52.h"
#include "mont52_finish.h"
#include "numtest.h"

using namespace testsupport;
using namespace numora::digit52;
using Lanes = std::vector<uint64_t>;

namespace {

// The word counts of the moduli that have kernels.
std::vector<int32_t> kernel_word_counts() {
    std::vector<int32_t> counts;
    for (int32_t L = 16; L <= 128; L += 16)
        if (digits_for_words(L) != 0) counts.push_back(L);
    return counts;
}

// Whole vectors of lanes, 64-byte aligned inside the storage, zero above the
// digits; the storage keeps guard lanes after them.
struct Digits {
    static constexpr uint64_t kGuard = 0x5A5A5A5A5A5A5A5Aull;
    Lanes storage;
    uint64_t *d;
    int32_t digits;
    explicit Digits(int32_t D) : storage(lanes(D) + 16, kGuard), digits(D) {
        d = aligned_digits(storage.data());
        // Bounded by the storage as well, which GCC's overflow warning
        // cannot see from lanes(D) alone.
        const std::size_t room = storage.size() - std::size_t(d - storage.data());
        for (std::size_t k = 0; k < lanes(D) && k < room; ++k) d[k] = 0;
    }
    bool guards_intact() const {
        for (size_t k = lanes(digits); k < lanes(digits) + 8; ++k)
            if (d[k] != kGuard) return false;
        return true;
    }
};

// Words of a number given as digits, and back.
std::vector<uint32_t> words_of(const uint64_t *d, int32_t D) {
    std::vector<uint64_t> limbs(size_t(D * 52 / 64 + 2));
    from_digits(limbs.data(), int32_t(limbs.size()), d, D);
    std::vector<uint32_t> w;
    for (uint64_t l : limbs) {
        w.push_back(uint32_t(l));
        w.push_back(uint32_t(l >> 32));
    }
    while (w.size() > 1 && w.back() == 0) w.pop_back();
    return w;
}
void set_digits(Digits &to, const bignum *x) {
    std::vector<uint64_t> limbs(size_t(x->len + 1) / 2 + 1, 0);
    for (int32_t j = 0; j < x->len; ++j) limbs[size_t(j / 2)] |= uint64_t(x->words[j]) << (32 * (j % 2));
    to_digits(to.d, to.digits, limbs.data(), int32_t(limbs.size()));
}

// x mod m as a fresh record.
Num mod(bignum *x, bignum *m) {
    Num r(m->len + 1);
    EXPECT_EQ(big_div_pos(nullptr, &r, x, m), BIG_SUCCESS);
    return r;
}

// Checks r for a b: r < 2n, digits below 2^52, lanes above D zero, and
// r 2^(52 D) = a b (mod n).
void expect_product(const Digits &r, bignum *a, bignum *b, bignum *n, const std::string &what) {
    const int32_t D = r.digits;
    for (int32_t k = 0; k < D; ++k)
        ASSERT_LT(r.d[k], uint64_t(1) << 52) << what << ": digit " << k << " not normalised";
    for (size_t k = size_t(D); k < lanes(D); ++k) ASSERT_EQ(r.d[k], 0u) << what << ": lane " << k;
    ASSERT_TRUE(r.guards_intact()) << what << ": wrote past its vectors";
    Num got(words_of(r.d, D));
    Num twice(n->len + 1);
    ASSERT_EQ(big_add(&twice, n, n), BIG_SUCCESS);
    ASSERT_LT(big_cmp_abs(&got, &twice), 0) << what << ": result not below 2n";
    // r 2^(52 D) mod n against a b mod n.
    Num shifted(got.rec.len + D * 52 / 32 + 2);
    Num radix(D * 52 / 32 + 2);
    radix.rec.len = D * 52 / 32 + 1;
    for (int32_t j = 0; j < radix.rec.len; ++j) radix.rec.words[j] = 0;
    radix.rec.words[D * 52 / 32] = uint32_t(1) << (D * 52 % 32);
    ASSERT_EQ(big_mul(&shifted, &got, &radix), BIG_SUCCESS);
    Num ab(a->len + b->len + 1);
    ASSERT_EQ(big_mul(&ab, a, b), BIG_SUCCESS);
    EXPECT_EQ(to_hex(mod(&shifted, n).get()), to_hex(mod(&ab, n).get()))
        << what << ": r R52 != a b (mod n)";
}

std::vector<const MontKernel *> kernels_of(int32_t D) {
    std::vector<const MontKernel *> all{mont_kernel_model(D)};
    if (const MontKernel *k = mont_kernel_ifma(D)) all.push_back(k);
    return all;
}

TEST(Mont52, SaysWhichKernelsRan) {
    const bool real = mont_kernel_ifma(20) != nullptr;
    std::printf("radix-2^52 kernels tested: the scalar model%s\n",
                real ? " and AVX-512 IFMA (this processor has it)"
                     : "; AVX-512 IFMA not on this processor");
    for (int32_t D : kSizes) ASSERT_NE(mont_kernel_model(D), nullptr) << D;
}

TEST(Mont52, ProductsAndSquaresAtEverySize) {
    WordRng rng(0x52);
    for (int32_t L : kernel_word_counts()) {
        const int32_t D = digits_for_words(L);
        for (Pattern p : kAllPatterns) {
            std::vector<uint32_t> nw = pattern_words(p, L, rng);
            nw[0] |= 1;
            Num n(nw);
            Num twice(L + 1);
            ASSERT_EQ(big_add(&twice, &n, &n), BIG_SUCCESS);
            Num two_n_minus_1(L + 1);
            ASSERT_EQ(big_sub(&two_n_minus_1, &twice, const_cast<bignum *>(&One)), BIG_SUCCESS);
            Num r1(pattern_words(Pattern::Random, L + 1, rng));
            Num r2(pattern_words(Pattern::RandomOnesRuns, L, rng));
            Num a_rand = mod(&r1, &twice), b_rand = mod(&r2, &twice);
            Num zero(std::vector<uint32_t>{0}), one(std::vector<uint32_t>{1});
            struct Case {
                const char *name;
                bignum *a, *b;
            } cases[] = {{"random", &a_rand, &b_rand},
                         {"2n-1, 2n-1", &two_n_minus_1, &two_n_minus_1},
                         {"2n-1, 1", &two_n_minus_1, &one},
                         {"0, random", &zero, &b_rand},
                         {"1, 1", &one, &one}};
            Digits nd(D);
            set_digits(nd, &n);
            const uint64_t k0 = (uint64_t(0) - [&] {  // n^-1 mod 2^52 by Newton steps
                uint64_t inv = 1;
                for (int i = 0; i < 6; ++i) inv *= 2 - nd.d[0] * inv;
                return inv;
            }()) & kDigitMask;
            for (const Case &c : cases) {
                Lanes model_mul, model_sqr;
                for (const MontKernel *k : kernels_of(D)) {
                    const std::string what = std::string(k->name) + ", " + std::to_string(L) +
                                             " words, n " + pattern_name(p) + ", " + c.name;
                    Digits a(D), b(D), r(D);
                    set_digits(a, c.a);
                    set_digits(b, c.b);
                    k->mul(r.d, a.d, b.d, nd.d, k0);
                    expect_product(r, c.a, c.b, &n, what + ", product");
                    // The result may be either operand.
                    Digits alias(D);
                    set_digits(alias, c.a);
                    k->mul(alias.d, alias.d, b.d, nd.d, k0);
                    EXPECT_EQ(Lanes(alias.d, alias.d + lanes(D)), Lanes(r.d, r.d + lanes(D))) << what;
                    Digits s(D);
                    k->sqr(s.d, a.d, nd.d, k0);
                    expect_product(s, c.a, c.a, &n, what + ", square");
                    k->sqr(a.d, a.d, nd.d, k0);
                    EXPECT_EQ(Lanes(a.d, a.d + lanes(D)), Lanes(s.d, s.d + lanes(D))) << what;
                    // The pair product: the digits of the two products apart,
                    // each result in place of its first operand.
                    if (k->mul2 != nullptr) {
                        set_digits(alias, c.a);
                        set_digits(a, c.a);
                        k->mul2(alias.d, alias.d, b.d, nd.d, k0, a.d, a.d, a.d, nd.d, k0);
                        EXPECT_EQ(Lanes(alias.d, alias.d + lanes(D)), Lanes(r.d, r.d + lanes(D)))
                            << what << ", pair: the product";
                        EXPECT_EQ(Lanes(a.d, a.d + lanes(D)), Lanes(s.d, s.d + lanes(D)))
                            << what << ", pair: the square";
                        EXPECT_TRUE(alias.guards_intact() && a.guards_intact()) << what << ", pair";
                    }
                    // The instructions and their model give the same digits.
                    if (model_mul.empty()) {
                        model_mul.assign(r.d, r.d + lanes(D));
                        model_sqr.assign(s.d, s.d + lanes(D));
                    } else {
                        EXPECT_EQ(Lanes(r.d, r.d + lanes(D)), model_mul) << what << " vs model";
                        EXPECT_EQ(Lanes(s.d, s.d + lanes(D)), model_sqr) << what << " vs model";
                    }
                }
            }
        }
    }
}

// The product's last step, which carries the lanes' sums into digits, on
// made-up states: a lane that ends within a carry of 2^52 takes a longer
// way (about once in 2^43 lanes, so no random product reaches it), and the
// carries must come out the same whichever way they go, over vector
// boundaries and the scalar digits too.
TEST(Mont52, LastStepCarries) {
    WordRng rng(0xF1);
    const auto below = [&rng](int bits) { return rng.next64() >> (64 - bits); };
    for (int32_t D : {20, 79}) {
        const size_t N = lanes(D);
        struct Case {
            const char *what;
            Lanes lanes;
            uint64_t d0, d1;
        };
        std::vector<Case> cases;
        Case random{"random lanes below 2^61", Lanes(N, 0), below(61), below(61)};
        for (int32_t k = 2; k < D - 1; ++k) random.lanes[size_t(k)] = below(61);
        cases.push_back(random);
        Case one{"a full digit meets a carry", Lanes(N, 0), below(40), below(40)};
        for (int32_t k = 2; k < D - 1; ++k) one.lanes[size_t(k)] = below(40);
        one.lanes[4] = (uint64_t(3) << 52) + below(40);
        one.lanes[5] = kDigitMask;
        cases.push_back(one);
        Case run{"a carry through full digits over every vector", Lanes(N, 0), 0, 0};
        run.lanes[2] = kDigitMask + (uint64_t(1) << 52);
        for (int32_t k = 3; k < D - 2; ++k) run.lanes[size_t(k)] = kDigitMask;
        cases.push_back(run);
        Case scalar{"carries out of the scalar digits", Lanes(N, 0), (uint64_t(1) << 61) - 1,
                    kDigitMask};
        for (int32_t k = 2; k < 12; ++k) scalar.lanes[size_t(k)] = kDigitMask;
        cases.push_back(scalar);
        for (const Case &c : cases) {
            const std::string what = std::to_string(D) + " digits, " + c.what;
            // The value's digits, one carry at a time.
            Lanes want(N, 0);
            uint64_t carry = 0;
            for (size_t k = 0; k < N; ++k) {
                const uint64_t t = (k == 0 ? c.d0 : k == 1 ? c.d1 : c.lanes[k]) + carry;
                want[k] = t & kDigitMask;
                carry = t >> 52;
            }
            ASSERT_EQ(carry, 0u) << what;
            Digits in(D), got(D);
            std::copy(c.lanes.begin(), c.lanes.end(), in.d);
            finish_on_model(D, got.d, in.d, c.d0, c.d1);
            EXPECT_EQ(Lanes(got.d, got.d + N), want) << what << " (model)";
            if (finish_on_ifma(D, got.d, in.d, c.d0, c.d1)) {
                EXPECT_EQ(Lanes(got.d, got.d + N), want) << what << " (IFMA)";
            }
        }
    }
}

// big_modexp with its scan on the model gives the records big_modexp gives.
TEST(Mont52, ExponentiationOnTheModel) {
    WordRng rng(0x5252);
    for (int32_t L : kernel_word_counts()) {
        const MontKernel *model = mont_kernel_model(digits_for_words(L));
        for (Pattern p : {Pattern::Random, Pattern::AllOnes, Pattern::PowerPlusOne}) {
            std::vector<uint32_t> nw = pattern_words(p, L, rng);
            nw[0] |= 1;
            Num n(nw);
            Num rr(2 * L + 1);
            ASSERT_EQ(big_mont_rr(&rr, &n), BIG_SUCCESS);
            Num nm1(L);
            ASSERT_EQ(big_sub(&nm1, &n, const_cast<bignum *>(&One)), BIG_SUCCESS);
            Num base(pattern_words(Pattern::Random, L, rng)), zero(std::vector<uint32_t>{0});
            // Full length at 1024 bits only, and 80 bits (windows of 6 and the
            // whole table) above: the model is slow under emulation.
            Num long_e(pattern_words(Pattern::Random, L == 32 ? L : 3, rng));
            if (L != 32) long_e.rec.words[2] &= 0xFFFF;
            Num short_e(pattern_words(Pattern::Random, 1, rng)), e65537(std::vector<uint32_t>{65537});
            Num e0(std::vector<uint32_t>{0}), e1(std::vector<uint32_t>{1});
            // The long exponent twice, every edge of base and exponent with
            // short ones.
            struct Case {
                bignum *base, *exponent;
                bool rr_given;
            } cases[] = {{&base, &long_e, true},   {&nm1, &long_e, false}, {&base, &short_e, false},
                         {&nm1, &e65537, true},    {&zero, &e65537, true}, {&n, &short_e, true},
                         {&n, &e0, false},         {&base, &e0, true},     {&base, &e1, true},
                         {&nm1, &e1, false}};
            for (const Case &c : cases) {
                bignum *r = c.rr_given ? &rr.rec : nullptr;
                Num want(1), got(1);
                ASSERT_EQ(big_modexp(&want, c.base, c.exponent, &n, r), BIG_SUCCESS);
                ASSERT_EQ(numora::big_modexp_on(&got, c.base, c.exponent, &n, r, model), BIG_SUCCESS);
                EXPECT_EQ(got.words(), want.words())
                    << L << " words, n " << pattern_name(p) << ", base " << to_hex(c.base)
                    << ", exponent " << to_hex(c.exponent);
                EXPECT_EQ(got.rec.sign, want.rec.sign);
            }
        }
    }
}

// Two exponentiations side by side on the model's pair product give the
// records of two big_modexp calls, whichever scan is the longer, with the
// same allocations in number and size; any failing allocation leaves the
// results alone.
TEST(Mont52, PairedExponentiationsOnTheModel) {
    WordRng rng(0x5253);
    const int32_t L = 32;
    const MontKernel *model = mont_kernel_model(digits_for_words(L));
    ASSERT_NE(model->mul2, nullptr);
    auto odd = [&](Pattern p) {
        std::vector<uint32_t> w = pattern_words(p, L, rng);
        w[0] |= 1;
        return Num(w);
    };
    Num p = odd(Pattern::Random), q = odd(Pattern::AllOnes), q2 = odd(Pattern::PowerPlusOne);
    Num rr_p(2 * L + 1), rr_q(2 * L + 1);
    ASSERT_EQ(big_mont_rr(&rr_p, &p), BIG_SUCCESS);
    ASSERT_EQ(big_mont_rr(&rr_q, &q), BIG_SUCCESS);
    Num x(pattern_words(Pattern::Random, L, rng)), y(pattern_words(Pattern::Random, 2 * L, rng));
    Num e_long(pattern_words(Pattern::Random, L, rng)), e_mid(pattern_words(Pattern::Random, 3, rng));
    Num e_short(std::vector<uint32_t>{65537}), e0(std::vector<uint32_t>{0});
    struct Case {
        const char *name;
        bignum *e1, *e2, *n2;
        bool rr_given;
    } cases[] = {
        {"long, long", &e_long, &e_long, &q, true},
        {"long, 80 bits (the second runs out first)", &e_long, &e_mid, &q2, false},
        {"65537, long (the first runs out first)", &e_short, &e_long, &q, true},
        {"0, 80 bits", &e0, &e_mid, &q, false},
        {"long, the same modulus", &e_long, &e_mid, &p, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        bignum *r1 = c.rr_given ? &rr_p.rec : nullptr;
        bignum *r2 = c.rr_given && c.n2 == &q.rec ? &rr_q.rec : nullptr;
        Num want1(1), want2(1), got1(1), got2(1);
        auto run_alone = [&] {
            ASSERT_EQ(big_modexp(&want1, &x, c.e1, &p, r1), BIG_SUCCESS);
            ASSERT_EQ(big_modexp(&want2, &y, c.e2, c.n2, r2), BIG_SUCCESS);
        };
        auto run_paired = [&] {
            ASSERT_EQ(numora::big_modexp2_on(&got1, &x, c.e1, &p, r1, &got2, &y, c.e2, c.n2, r2,
                                             model, model),
                      BIG_SUCCESS);
        };
        if (testsupport::alloc_hook_available()) {
            auto alone = testsupport::allocation_sizes(run_alone);
            auto paired = testsupport::allocation_sizes(run_paired);
            std::sort(alone.begin(), alone.end());
            std::sort(paired.begin(), paired.end());
            EXPECT_EQ(paired, alone) << "the allocations' number and sizes";
        } else {
            run_alone();
            run_paired();
        }
        EXPECT_EQ(got1.words(), want1.words());
        EXPECT_EQ(got2.words(), want2.words());
    }

    REQUIRE_ALLOC_HOOK();
    Num *out1 = nullptr, *out2 = nullptr;
    testsupport::SweepCase sweep;
    sweep.setup = [&] {
        out1 = new Num(std::vector<uint32_t>{77}, -1);
        out2 = new Num(std::vector<uint32_t>{78}, -1);
    };
    sweep.run = [&] {
        return numora::big_modexp2_on(out1->get(), &x, &e_mid, &p, nullptr, out2->get(), &y,
                                      &e_short, &q, nullptr, model, model);
    };
    sweep.check_failed = [&](int s) {
        EXPECT_EQ(s, BIG_OUTOFMEM);
        EXPECT_EQ(out2->words(), std::vector<uint32_t>{78});
    };
    sweep.teardown = [&] {
        delete out1;
        delete out2;
    };
    EXPECT_GT(testsupport::sweep_allocation_failures(sweep), 0);
}

}  // namespace
