// Products, quotients and the word helpers against GMP, over 1 to 140 words
// and the adversarial digit patterns.
#include <gtest/gtest.h>

#include <string>

#include "bignumimpl.h"
#include "gmp_bridge.h"

using namespace numora;
using namespace testsupport;

namespace {

// Callers build this text before the routine under test runs, because a result written over an
// operand would destroy the inputs the message has to show.
std::string operands(const bignum *a, const bignum *b) {
    return "a=" + to_hex(a) + " b=" + to_hex(b) + " (" + seed_note() + ")";
}

// Signs at random, a few leading zero words kept in len (both factors are
// trimmed in place), the result sometimes one of the factors.
TEST(MulVsGmp, SizesPatternsSignsAndAliasing) {
    WordRng rng(test_seed());
    const auto sizes = boundary_sizes();
    // Each ordered pair of sizes is run, so the longer factor comes first in some cases and second
    // in others.
    for (int32_t n : sizes)
        for (int32_t m : sizes)
            for (Pattern p : {kAllPatterns[rng.below(7)], kAllPatterns[rng.below(7)]}) {
                Num a = pattern_num(p, n, rng, int32_t(rng.below(3)));
                Num b = pattern_num(kAllPatterns[rng.below(7)], m, rng, int32_t(rng.below(2)));
                if (rng.below(2)) a.rec.sign = -1;
                if (rng.below(2)) b.rec.sign = -1;
                // The GMP copies are taken after the signs are set and before the call, so the
                // expected product carries its sign and survives the aliasing.
                Mpz ga(a.get()), gb(b.get()), want;
                mpz_mul(want, ga, gb);
                std::string what = operands(a.get(), b.get());
                Num r(1);
                uint32_t alias = rng.below(3);
                // Alias 0 writes to a separate record created with one word, 1 overwrites a, and 2
                // overwrites b.
                bignum *res = alias == 0 ? r.get() : alias == 1 ? a.get() : b.get();
                ASSERT_EQ(big_mul(res, a.get(), b.get()), BIG_SUCCESS) << what;
                ASSERT_EQ(to_hex(res), want.hex()) << what << " alias " << alias;
                ASSERT_TRUE(res->len == 1 || res->words[res->len - 1] != 0)
                    << "product not trimmed: " << what;
                // When the result is a, its len is that of the product, so the trimming of the
                // factor can only be checked in the other two cases.
                if (res != a.get()) {
                    ASSERT_EQ(a.rec.len, n) << "factor a not trimmed: " << what;
                }
            }
}

// All three arguments are the same record, so the routine reads both factors from the storage it
// must write.
TEST(MulVsGmp, Squares) {
    WordRng rng(test_seed() + 1);
    for (int32_t n : boundary_sizes())
        for (Pattern p : kAllPatterns) {
            Num a = pattern_num(p, n, rng);
            Mpz ga(a.get()), want;
            mpz_mul(want, ga, ga);
            std::string what = "a=" + to_hex(a.get()) + " (" + seed_note() + ")";
            ASSERT_EQ(big_mul(a.get(), a.get(), a.get()), BIG_SUCCESS) << what;
            ASSERT_EQ(to_hex(a.get()), want.hex()) << "squared in place: " << what;
        }
}

// big_div_pos (whole-limb digits with 64-bit limbs) and the half-word method, each
// on fresh copies of the operands.
void check_division(const Num &a0, const Num &b0, uint32_t alias) {
    for (auto divide : {big_div_pos, big_div_pos_halves}) {
        Num a(a0), b(b0);
        Mpz ga(a.get()), gb(b.get()), wq, wr;
        mpz_tdiv_qr(wq, wr, ga, gb);
        mpz_abs(wq, wq);
        std::string what = std::string(divide == big_div_pos ? "" : "by half words: ") +
                           operands(a.get(), b.get());
        // Saved before the call, since with alias 1 the remainder replaces the dividend.
        int32_t a_sign = a.rec.sign;
        Num q(1), r(1);
        // alias 1: remainder into the dividend; 2: quotient into the divisor.
        bignum *qp = alias == 2 ? b.get() : q.get(), *rp = alias == 1 ? a.get() : r.get();
        ASSERT_EQ(divide(qp, rp, a.get(), b.get()), BIG_SUCCESS) << what;
        ASSERT_EQ(to_hex(qp), wq.hex()) << "quotient of " << what << " alias " << alias;
        ASSERT_EQ(rp->sign, a_sign) << "remainder sign of " << what;
        // A zero remainder of a negative dividend still has sign -1, which GMP's zero cannot
        // carry. For -6 and 3 the sign passes the check above, then becomes 1 so that the digits
        // can be compared.
        rp->sign = mpz_sgn(wr.v) < 0 ? -1 : 1;
        ASSERT_EQ(to_hex(rp), wr.hex()) << "remainder of " << what << " alias " << alias;
        ASSERT_TRUE(rp->len == 1 || rp->words[rp->len - 1] != 0) << "remainder not trimmed: " << what;
    }
}

TEST(DivVsGmp, SizesAndPatterns) {
    WordRng rng(test_seed() + 2);
    const auto sizes = boundary_sizes();
    for (int32_t n : sizes)
        for (int32_t m : sizes) {
            // Divisors up to two words longer than the dividend stay in, to cover a zero quotient
            // with the whole dividend as remainder.
            if (m > n + 2) continue;
            for (Pattern pa : kAllPatterns) {
                Num a = pattern_num(pa, n, rng, int32_t(rng.below(2)));
                Num b = pattern_num(kAllPatterns[rng.below(7)], m, rng, int32_t(rng.below(2)));
                if (rng.below(2)) a.rec.sign = -1;
                check_division(a, b, rng.below(3));
            }
        }
}

// Divisor top words at the edges of the normalisation and dividends built as
// q b + r with r close to b and q's half digits close to 2^16, where the
// estimates fall furthest short.
TEST(DivVsGmp, HardQuotientDigits) {
    WordRng rng(test_seed() + 3);
    // The leading zero bits run from 31 for 1 down to none for 0x80000000. 0xFFFF and 0x10000 lie
    // on either side of an empty upper half word.
    const uint32_t tops[] = {1, 0x7FFF, 0x8000, 0x8001, 0xFFFF, 0x10000, 0x1FFFF,
                             0x80000000, 0x80008000, 0xFFFFFFFF};
    for (int32_t m : {1, 2, 3, 4, 7, 16, 33, 64, 65, 70})
        for (uint32_t top : tops)
            for (int iter = 0; iter < 12; ++iter) {
                Num b = pattern_num(kAllPatterns[rng.below(7)], m, rng);
                b.rec.words[m - 1] = top;
                Mpz gb(b.get()), gq, gr, ga;
                int32_t qwords = 1 + int32_t(rng.below(6));
                for (int32_t i = 0; i < qwords; ++i) {
                    // The upper half is 0xFFFF in both cases; the lower half is either 0xFFFC to
                    // 0xFFFF or 0 to 7.
                    uint32_t w = rng.below(2) ? 0xFFFFFFFFu - rng.below(4) : 0xFFFF0000u | rng.below(8);
                    // Shifting before adding puts the first word drawn at the top of q.
                    mpz_mul_2exp(gq, gq, 32);
                    mpz_add_ui(gq, gq, w);
                }
                // Keeps r below b, so q and r are the true quotient and remainder of a. A small
                // divisor such as 1 would make r negative, hence the clamp to zero.
                mpz_sub_ui(gr, gb, 1 + rng.below(1u << 20));
                if (mpz_sgn(gr.v) < 0) mpz_set_ui(gr, 0);
                mpz_mul(ga, gq, gb);
                mpz_add(ga, ga, gr);
                Num a = num_from_mpz(ga);
                check_division(a, b, rng.below(3));
            }
}

// ---- the word helpers --------------------------------------------------------

TEST(WordHelpersVsGmp, ShiftsProductsRemaindersBits) {
    WordRng rng(test_seed() + 4);
    for (int32_t n : boundary_sizes())
        for (Pattern p : kAllPatterns) {
            Num a = pattern_num(p, n, rng);
            Mpz ga(a.get()), want;
            std::string what = "a=" + to_hex(a.get()) + " (" + seed_note() + ")";
            int32_t s = int32_t(rng.below(32));
            uint32_t d = rng.below(0x10000);

            // One extra word holds every result below: a is under 2^(32n), and the largest
            // multiplier, d 2^16, is under 2^32. The record is reused, so each helper must also
            // replace what the previous one left.
            Num r(n + 1);
            big_shiftleft(r.get(), a.get(), s);
            mpz_mul_2exp(want, ga, mp_bitcnt_t(s));
            ASSERT_EQ(to_hex(r.get()), want.hex()) << "shift left by " << s << ": " << what;
            big_shiftright(r.get(), a.get(), s);
            mpz_fdiv_q_2exp(want, ga, mp_bitcnt_t(s));
            ASSERT_EQ(to_hex(r.get()), want.hex()) << "shift right by " << s << ": " << what;
            big_mul16_low(r.get(), a.get(), d);
            mpz_mul_ui(want, ga, d);
            ASSERT_EQ(to_hex(r.get()), want.hex()) << "times " << d << ": " << what;
            // The length stays n + 1 even when the top word is zero, as it is when d is 0.
            ASSERT_EQ(r.rec.len, n + 1);
            big_mul16_high(r.get(), a.get(), d);
            // Builds on want still holding a times d from the previous check, so these two checks
            // must stay in this order.
            mpz_mul_2exp(want, want, 16);
            ASSERT_EQ(to_hex(r.get()), want.hex()) << "times " << d << " 2^16: " << what;
            ASSERT_EQ(big_double(r.get(), a.get()), BIG_SUCCESS);
            mpz_mul_2exp(want, ga, 1);
            ASSERT_EQ(to_hex(r.get()), want.hex()) << "doubled: " << what;
            ASSERT_EQ(big_half_pos(r.get(), a.get()), BIG_SUCCESS);
            // The lowest bit is dropped, so 7 gives 3.
            mpz_fdiv_q_2exp(want, ga, 1);
            ASSERT_EQ(to_hex(r.get()), want.hex()) << "halved: " << what;

            // Adding 1 to d avoids a zero modulus and gives 1 to 65536. The powers of two cover
            // that same range, and 65536 itself leaves just the low half word.
            for (uint32_t m : {d + 1, 1u << rng.below(17), 65521u, 65536u})
                ASSERT_EQ(big_mod16_pos(a.get(), m), mpz_fdiv_ui(ga, m)) << "mod " << m << ": " << what;
            // GMP's size is exact for base 2, so it can serve as the bit count.
            ASSERT_EQ(big_numbits(a.get()), int32_t(mpz_sizeinbase(ga, 2))) << what;
        }
}

}  // namespace
