// Products, quotients and byte strings against GMP.
#include <gtest/gtest.h>

#include "bignumimpl.h"
#include "gmp_bridge.h"

using namespace testsupport;

namespace {

TEST(MulVsGmp, BoundarySizesAndPatterns) {
    WordRng rng(test_seed());
    for (int32_t n : boundary_sizes())
        for (int32_t m : {1, 2, 3, 17, 33, 64, 65, n})
            for (Pattern pa : kAllPatterns)
                for (Pattern pb : {Pattern::Random, Pattern::AllOnes, pa}) {
                    Num a = pattern_num(pa, n, rng), b = pattern_num(pb, m, rng);
                    Mpz ga(a.get()), gb(b.get()), want;
                    mpz_mul(want, ga, gb);
                    Num r;
                    ASSERT_EQ(big_mul(r.get(), a.get(), b.get()), BIG_SUCCESS);
                    ASSERT_EQ(to_hex(r.get()), want.hex())
                        << "a=" << to_hex(a.get()) << " b=" << to_hex(b.get()) << seed_note();
                }
}

}  // namespace

namespace {

TEST(DivVsGmp, BoundarySizesAndPatterns) {
    WordRng rng(test_seed());
    for (int32_t n : boundary_sizes())
        for (int32_t m : {1, 2, 3, 17, 33, 64, 65, n})
            for (Pattern pa : kAllPatterns)
                for (Pattern pb : kAllPatterns) {
                    if (m > n) continue;
                    Num a = pattern_num(pa, n, rng), b = pattern_num(pb, m, rng);
                    Mpz ga(a.get()), gb(b.get()), wq, wr;
                    mpz_tdiv_qr(wq, wr, ga, gb);
                    Num q, r;
                    ASSERT_EQ(big_div_pos(q.get(), r.get(), a.get(), b.get()), BIG_SUCCESS);
                    ASSERT_EQ(to_hex(q.get()), wq.hex())
                        << "a=" << to_hex(a.get()) << " b=" << to_hex(b.get()) << seed_note();
                    ASSERT_EQ(to_hex(r.get()), wr.hex())
                        << "a=" << to_hex(a.get()) << " b=" << to_hex(b.get()) << seed_note();
                }
}

}  // namespace
