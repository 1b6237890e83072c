// Signed addition and subtraction against GMP across word boundaries and
// adversarial digit patterns, with leading zero words left in len.
#include <gtest/gtest.h>

#include "bignumimpl.h"
#include "gmp_bridge.h"

using namespace testsupport;

namespace {

// The len rule: the longer operand's len plus a carry word for additions of
// magnitudes; the len of the larger magnitude's operand for subtractions.
int32_t expected_len(bool magnitudes_added, const bignum *a, const bignum *b, const Mpz &result) {
    if (magnitudes_added) {
        int32_t longer = a->len > b->len ? a->len : b->len;
        size_t bits = mpz_sizeinbase(result.v, 2);
        return mpz_sgn(result.v) != 0 && bits > size_t(32 * longer) ? longer + 1 : longer;
    }
    Mpz ma(a), mb(b);
    return mpz_cmpabs(ma.v, mb.v) >= 0 ? a->len : b->len;
}

TEST(AddSubVsGmp, AcrossSizesPatternsAndSigns) {
    WordRng rng(test_seed());
    for (int32_t na : boundary_sizes()) {
        for (Pattern pa : kAllPatterns) {
            int32_t nb = 1 + int32_t(rng.below(uint32_t(na + 3)));
            Pattern pb = kAllPatterns[rng.below(7)];
            Num a = pattern_num(pa, na, rng, int32_t(rng.below(3)));
            Num b = pattern_num(pb, nb, rng, int32_t(rng.below(3)));
            a.rec.sign = rng.below(2) ? 1 : -1;
            b.rec.sign = rng.below(2) ? 1 : -1;
            Mpz ma(a.get()), mb(b.get()), sum, diff;
            mpz_add(sum, ma, mb);
            mpz_sub(diff, ma, mb);
            std::string where = seed_note() + ", a " + pattern_name(pa) + " " + to_hex(a.get()) +
                                " b " + pattern_name(pb) + " " + to_hex(b.get());

            Num r(1);
            ASSERT_EQ(big_add(r.get(), a.get(), b.get()), BIG_SUCCESS) << where;
            EXPECT_EQ(Mpz(r.get()).hex(), sum.hex()) << "sum, " << where;
            EXPECT_EQ(r.rec.len, expected_len(a.rec.sign == b.rec.sign, a.get(), b.get(), sum))
                << "sum len, " << where;

            ASSERT_EQ(big_sub(r.get(), a.get(), b.get()), BIG_SUCCESS) << where;
            EXPECT_EQ(Mpz(r.get()).hex(), diff.hex()) << "difference, " << where;
            EXPECT_EQ(r.rec.len, expected_len(a.rec.sign != b.rec.sign, a.get(), b.get(), diff))
                << "difference len, " << where;

            // In place: a = a - b, then a = a + b gives a back.
            Num x(a);
            ASSERT_EQ(big_sub(x.get(), x.get(), b.get()), BIG_SUCCESS);
            ASSERT_EQ(big_add(x.get(), x.get(), b.get()), BIG_SUCCESS);
            EXPECT_EQ(Mpz(x.get()).hex(), ma.hex()) << "round trip, " << where;
        }
    }
}

}  // namespace
