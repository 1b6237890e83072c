// Montgomery arithmetic on records: n0, the word-serial product, R^2 mod n
// and the conversion into Montgomery form, checked against long division.
#include <gtest/gtest.h>

#include <vector>

#include "alloc_hook.h"
#include "bignumimpl.h"
#include "modexp_reference.h"
#include "numtest.h"

using namespace numora;
using modref::hex;
using testsupport::Num;
using testsupport::Pattern;
using testsupport::WordRng;
using W = std::vector<uint32_t>;

namespace {

// Moduli lengths around the kernel's and the frame's boundaries.
const int32_t kLengths[] = {1, 2, 3, 7, 15, 16, 17, 31, 32, 33, 34, 64, 65, 66, 70};

// r R mod n, R = 2^(32 len(n)).
Num times_r(const Num &r, const Num &n) {
    // Word order is little-endian, so L zero words in front of r's words multiply it by 2^(32 L).
    // For a one-word n and r = 5 the dividend is {0, 5}, which is 5 * 2^32; no Montgomery code
    // takes part.
    W w(size_t(n.rec.len), 0);
    W rw = r.words();
    w.insert(w.end(), rw.begin(), rw.end());
    return modref::mod(Num(w), n);
}

// A product record with exactly the room the contract asks for: 2L + 1.
Num product_record(int32_t L) { return Num(W{0xDEADBEEF}, -1, 2 * L + 1); }

// Zero must be one zero word, not an empty record, so the length is at least 1 and the top word is
// only required to be nonzero when there are more words below it.
void expect_reduced_form(const bignum *r, const std::string &where) {
    EXPECT_GE(r->len, 1) << where;
    if (r->len > 1) {
        EXPECT_NE(r->words[r->len - 1], 0u) << "untrimmed, " << where;
    }
}

// n0 is the negated inverse of the low word, so w * n0 = -1 mod 2^32. For w = 3, 3 * 0x55555555 =
// 0xFFFFFFFF, and for w = 65537, 65537 * 65535 = 2^32 - 1.
TEST(MontN0, InvertsTheLowWord) {
    struct Row { uint32_t w, n0; };
    for (Row r : {Row{1, 0xFFFFFFFF}, Row{3, 0x55555555}, Row{65537, 0x0000FFFF},
                  Row{0xFFFFFFFF, 1}})
        EXPECT_EQ(big_n0(r.w), r.n0) << "w " << r.w;
    WordRng rng(11);
    for (int i = 0; i < 2000; ++i) {
        // Only odd words have an inverse mod 2^32, hence the forced low bit.
        uint32_t w = rng.next() | 1;
        EXPECT_EQ(uint32_t(w * big_n0(w)), 0xFFFFFFFFu) << "w " << w;
    }
}

TEST(MontMul, IsTheReducedMontgomeryProductAtEveryLength) {
    WordRng rng(12);
    for (int32_t L : kLengths) {
        for (Pattern p : {Pattern::Random, Pattern::AllOnes, Pattern::PowerPlusOne,
                          Pattern::SparseRandom}) {
            Num n = modref::odd_modulus(p, L, rng);
            // n0 depends on the lowest word of the modulus alone, so one value serves all the
            // products for this n.
            uint32_t n0 = big_n0(n.rec.words[0]);
            // Random factors, and n - 1 squared, whose reduction ends above R.
            Num nm1(1);
            ASSERT_EQ(big_sub_pos(nm1.get(), n.get(), &::One), BIG_SUCCESS);
            struct Pair { Num a, b; };
            Pair pairs[] = {{modref::below(n, rng), modref::below(n, rng)}, {nm1, nm1}};
            for (auto &pr : pairs) {
                std::string where = "L " + std::to_string(L) + " n " + hex(n) + " a " +
                                    hex(pr.a) + " b " + hex(pr.b);
                // The factors are copies, so the reference below still has the untouched pr.a and
                // pr.b after the in-place call overwrites a. The sign of r starts at -1, so the
                // later sign check passes only if the product sets it.
                Num a(pr.a), b(pr.b), r = product_record(L);
                ASSERT_EQ(big_mont_mul(r.get(), a.get(), b.get(), n.get(), n0), BIG_SUCCESS)
                    << where;
                // Multiplying r by R avoids needing an inverse of R: r = a b / R holds exactly
                // when r R = a b mod n. This would also accept r + n, so the comparison with n
                // that follows is needed to pin the range.
                EXPECT_EQ(hex(times_r(r, n)), hex(modref::mul_mod(pr.a, pr.b, n))) << where;
                EXPECT_LT(big_cmp_abs(r.get(), n.get()), 0) << "not reduced, " << where;
                EXPECT_EQ(r.rec.sign, 1) << where;
                expect_reduced_form(r.get(), where);

                // The result may be the first factor.
                ASSERT_EQ(big_extend(a.get(), 2 * L + 1), BIG_SUCCESS);
                ASSERT_EQ(big_mont_mul(a.get(), a.get(), b.get(), n.get(), n0), BIG_SUCCESS);
                EXPECT_EQ(hex(a), hex(r)) << "in place, " << where;
            }
        }
    }
}

TEST(MontMul, ZeroFactorAndExactMultipleGiveOneZeroWord) {
    WordRng rng(13);
    for (int32_t L : {1, 5, 33}) {
        Num n = modref::odd_modulus(Pattern::Random, L, rng);
        uint32_t n0 = big_n0(n.rec.words[0]);
        // The zero factor has L words, so for L > 1 it is untrimmed on input, yet the product must
        // come back as a single zero word.
        Num zero(W(size_t(L), 0)), a = modref::below(n, rng), r = product_record(L);
        ASSERT_EQ(big_mont_mul(r.get(), zero.get(), a.get(), n.get(), n0), BIG_SUCCESS);
        EXPECT_EQ(r.words(), W{0}) << "L " << L;
        // n in Montgomery form: the reduced value is n itself, which subtracts to 0.
        Num out(W{7}, -1);
        ASSERT_EQ(big_mont_conv(out.get(), n.get(), n.get(), n0, nullptr), BIG_SUCCESS);
        EXPECT_EQ(out.words(), W{0}) << "L " << L;
    }
}

TEST(MontRr, SmallModuli) {
    struct Row { W n; W rr; };
    // Here R = 2^(32 len(n)). Everything is 0 mod 1; 2^32 is 1 mod 2^32 - 1 and also 1 mod 3; 2^64
    // is 1 mod 2^64 - 1. So R^2 is 1 in the last three rows.
    const Row rows[] = {{{1}, {0}}, {{0xFFFFFFFF}, {1}}, {{3}, {1}}, {{0xFFFFFFFF, 0xFFFFFFFF}, {1}}};
    for (const auto &row : rows) {
        // The result starts longer than any expected value and negative, so a stale second word or
        // sign would show.
        Num n(row.n), r(W{9, 9}, -1);
        ASSERT_EQ(big_mont_rr(r.get(), n.get()), BIG_SUCCESS);
        EXPECT_EQ(r.words(), row.rr) << "n " << hex(n);
        EXPECT_EQ(r.rec.sign, 1);
    }
}

TEST(MontConv, RoundTripGivesTheModularProduct) {
    // conv(x) * conv(y) * 1, all Montgomery products, is x y mod n; the
    // conversion without R^2 agrees with the one given big_mont_rr's value.
    WordRng rng(14);
    for (int32_t L : kLengths) {
        Num n = modref::odd_modulus(Pattern::Random, L, rng);
        uint32_t n0 = big_n0(n.rec.words[0]);
        Num x = modref::below(n, rng), y = modref::below(n, rng);
        std::string where = "L " + std::to_string(L) + " n " + hex(n) + " x " + hex(x) +
                            " y " + hex(y);
        Num rr(1);
        ASSERT_EQ(big_mont_rr(rr.get(), n.get()), BIG_SUCCESS);
        Num xm(1), xm_null(1), ym(y);
        ASSERT_EQ(big_mont_conv(xm.get(), x.get(), n.get(), n0, rr.get()), BIG_SUCCESS);
        ASSERT_EQ(big_mont_conv(xm_null.get(), x.get(), n.get(), n0, nullptr), BIG_SUCCESS);
        EXPECT_EQ(hex(xm), hex(xm_null)) << where;
        // Agreement of the two conversions does not prove either right, so the value is also
        // compared with x R mod n from long division.
        EXPECT_EQ(hex(xm), hex(times_r(x, n))) << where;
        // In place: the result is the operand.
        ASSERT_EQ(big_mont_conv(ym.get(), ym.get(), n.get(), n0, rr.get()), BIG_SUCCESS);
        EXPECT_EQ(hex(ym), hex(times_r(y, n))) << where;

        Num prod = product_record(L), one(W{1});
        // Each Montgomery product divides by R: (x R)(y R) / R leaves x y R, and the product with
        // one on the next line removes the last R. That second call also uses prod as both result
        // and first factor.
        ASSERT_EQ(big_mont_mul(prod.get(), xm.get(), ym.get(), n.get(), n0), BIG_SUCCESS);
        ASSERT_EQ(big_mont_mul(prod.get(), prod.get(), one.get(), n.get(), n0), BIG_SUCCESS);
        EXPECT_EQ(hex(prod), hex(modref::mul_mod(x, y, n))) << where;
    }
}

TEST(MontRrConv, ZeroModulusIsDivzeroAndLeavesTheResult) {
    Num zero(W{0}), x(W{5}), r(W{0x1234, 0x5678}, -1);
    // Keeping the pointer lets the test tell a record left alone from one that was reallocated
    // with the same contents.
    uint32_t *before = r.rec.words;
    EXPECT_EQ(big_mont_rr(r.get(), zero.get()), BIG_DIVZERO);
    EXPECT_EQ(big_mont_conv(r.get(), x.get(), zero.get(), 1, nullptr), BIG_DIVZERO);
    EXPECT_EQ(r.words(), (W{0x1234, 0x5678}));
    EXPECT_EQ(r.rec.sign, -1);
    EXPECT_EQ(r.rec.words, before);
}

TEST(MontRrConv, TemporaryLeavesTheFrameFrom33Words) {
    // Beyond what the division itself allocates, each routine has one
    // temporary of 2L + 1 words: in the frame up to L = 32.
    REQUIRE_ALLOC_HOOK();
    WordRng rng(15);
    for (int32_t L : {32, 33}) {
        Num n = modref::odd_modulus(Pattern::Random, L, rng);
        // This is 2^(64 L), the same R^2 that big_mont_rr reduces, so the division counted here is
        // a matching baseline. For L = 32 it is 64 zero words and a top word of 1.
        W w(size_t(2 * L + 1), 0);
        w.back() = 1;
        Num t(w);
        long division = testsupport::count_allocations(
            [&] { EXPECT_EQ(big_div_pos(nullptr, t.get(), t.get(), n.get()), BIG_SUCCESS); });
        // Room for 2L + 1 words is reserved up front so that growing the result does not add to
        // the count.
        Num r(W{1}, 1, 2 * L + 1);
        long rr = testsupport::count_allocations(
            [&] { EXPECT_EQ(big_mont_rr(r.get(), n.get()), BIG_SUCCESS); });
        // The temporary takes 65 words at L = 32 and costs no allocation; at L = 33 it takes 67
        // and costs exactly one.
        EXPECT_EQ(rr - division, L <= 32 ? 0 : 1) << "L " << L;
    }
}

TEST(MontAllocationFailures, EveryFailureIsOutOfMemoryAndLeavesTheResult) {
    REQUIRE_ALLOC_HOOK();
    WordRng rng(16);
    for (int32_t L : {2, 33, 40}) {
        Num n = modref::odd_modulus(Pattern::Random, L, rng);
        Num a = modref::below(n, rng), b = modref::below(n, rng);
        uint32_t n0 = big_n0(n.rec.words[0]);
        enum Op { Rr, ConvNull, ConvGiven, Mul };
        Num rr(1);
        // R^2 is computed before the sweep, so ConvGiven meets only the conversion's own
        // allocations.
        ASSERT_EQ(big_mont_rr(rr.get(), n.get()), BIG_SUCCESS);
        for (Op op : {Rr, ConvNull, ConvGiven, Mul}) {
            SCOPED_TRACE("L " + std::to_string(L) + " op " + std::to_string(op));
            // The lambdas capture res by reference, so they work on whichever record setup created
            // last, and teardown deletes that one.
            Num *res = nullptr;
            testsupport::SweepCase c;
            // The product record needs room for 2L + 1 words; it may be
            // grown by the multiplication alone.
            c.setup = [&] { res = new Num(W{77}, -1, op == Mul ? 2 * L + 1 : 1); };
            c.run = [&] {
                switch (op) {
                case Rr: return big_mont_rr(res->get(), n.get());
                case ConvNull: return big_mont_conv(res->get(), a.get(), n.get(), n0, nullptr);
                case ConvGiven: return big_mont_conv(res->get(), a.get(), n.get(), n0, rr.get());
                case Mul: return big_mont_mul(res->get(), a.get(), b.get(), n.get(), n0);
                }
                // Every enumerator returns inside the switch, so this is reached only by a value
                // outside Op.
                return BIG_BADARG;
            };
            // The value 77 and the sign -1 must survive, so a routine may not write its result
            // before its last allocation has succeeded.
            c.check_failed = [&](int s) {
                EXPECT_EQ(s, BIG_OUTOFMEM);
                EXPECT_EQ(res->words(), W{77});
                EXPECT_EQ(res->rec.sign, -1);
            };
            c.check_success = [&](int s) { EXPECT_EQ(s, BIG_SUCCESS); };
            c.teardown = [&] { delete res; };
            testsupport::sweep_allocation_failures(c);
        }
    }
}

}  // namespace
