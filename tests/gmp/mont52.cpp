// The radix-2^52 Montgomery kernels against GMP: the scalar model on every
// processor and AVX-512 IFMA where the processor has it, every size with a
// kernel, random and structured moduli, operands anywhere below 2n.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "digits52.h"
#include "gmp_bridge.h"

using namespace testsupport;
using namespace numora::digit52;

namespace {

// Checks that each kernel returns a * b * 2^(-52 D) mod n, up to one extra n, for operands below
// 2n. Word counts for which digits_for_words gives 0 are skipped. The four modulus shapes, the
// operand choice and squaring follow from the round number, so 60 rounds, a multiple of 4, 3 and
// 2, mix them evenly.
TEST(Mont52VsGmp, EverySizeAndOperandShape) {
    gmp_randstate_t state;
    gmp_randinit_default(state);
    gmp_randseed_ui(state, test_seed());
    for (int32_t L = 16; L <= 128; L += 16) {
        const int32_t D = digits_for_words(L);
        if (D == 0) continue;
        std::vector<const MontKernel *> kernels{mont_kernel_model(D)};
        if (const MontKernel *k = mont_kernel_ifma(D)) kernels.push_back(k);
        for (int round = 0; round < 60; ++round) {
            Mpz n, a, b, twice, k0, radix, inverse, want, got, top;
            const int shape = round % 4;
            if (shape == 0) mpz_urandomb(n, state, mp_bitcnt_t(32 * L));
            if (shape == 1) mpz_rrandomb(n, state, mp_bitcnt_t(32 * L));  // long runs
            if (shape == 2) {  // 2^(32 L) - 1
                mpz_setbit(n, mp_bitcnt_t(32 * L));
                mpz_sub_ui(n, n, 1);
            }
            if (shape == 3) mpz_urandomb(n, state, mp_bitcnt_t(32 * L - 40));  // far below R
            mpz_setbit(n, 0);
            // Shape 3 is left out, since setting the top bit would undo its purpose of a modulus
            // at least 40 bits short of the full width.
            if (shape != 3) mpz_setbit(n, mp_bitcnt_t(32 * L - 1));
            mpz_mul_2exp(twice, n, 1);
            if (round % 3 == 0) {  // the top of the domain
                mpz_sub_ui(a, twice, 1);
                // b runs from 2n - 1 down to 2n - 5; round 6, for example, takes 2n - 2. In odd
                // rounds a replaces it below.
                mpz_sub_ui(b, twice, 1 + unsigned(round % 5));
            } else {
                mpz_urandomm(a, state, twice);
                mpz_urandomm(b, state, twice);
            }
            const bool square = round % 2 == 1;
            if (square) mpz_set(b, a);
            mpz_setbit(radix, mp_bitcnt_t(52 * D));
            ASSERT_NE(mpz_invert(inverse, radix, n), 0);
            mpz_mul(want, a, b);
            mpz_mul(want, want, inverse);
            mpz_mod(want, want, n);
            // k0 is -n^-1 mod 2^52, the factor that clears the lowest digit in each reduction
            // step. On a scale of 2^4, n = 3 has the inverse 11, so k0 = 16 - 11 = 5, and 3 * 5 +
            // 1 = 16.
            mpz_setbit(top, 52);
            mpz_invert(k0, n, top);
            mpz_sub(k0, top, k0);
            Digits52 an(D), bn(D), nn(D), r(D);
            to_digits52(an, D, a);
            to_digits52(bn, D, b);
            to_digits52(nn, D, n);
            for (const MontKernel *k : kernels) {
                if (square)
                    k->sqr(r.d, an.d, nn.d, mpz_get_ui(k0));
                else
                    k->mul(r.d, an.d, bn.d, nn.d, mpz_get_ui(k0));
                from_digits52(got, r.d, D);
                const std::string what = std::string(k->name) + " " + std::to_string(D) +
                                         " digits, n " + n.hex() + ", a " + a.hex() + ", b " +
                                         b.hex() + (square ? " (square)" : "") + seed_note();
                // The bound has to be checked before the reduction on the next line, which would
                // hide a result of 2n or more. Such a result would break the operand range when
                // fed to the next product.
                ASSERT_LT(mpz_cmp(got, twice), 0) << what;
                mpz_mod(got, got, n);
                ASSERT_EQ(got.hex(), want.hex()) << what;
            }
        }
    }
    gmp_randclear(state);
}

}  // namespace
