// Byte strings against GMP's big-endian import and export.
#include <gtest/gtest.h>

#include <vector>

#include "bignumimpl.h"
#include "gmp_bridge.h"

using namespace testsupport;
using Bytes = std::vector<uint8_t>;

namespace {

// Strings of every length up to 600 bytes (leading zero bytes included)
// load as mpz_import reads them, and go back byte for byte.
TEST(ZelVsGmp, LoadAndRoundTrip) {
    WordRng rng(test_seed());
    for (size_t length = 0; length <= 600; length += length < 80 ? 1 : 7) {
        Bytes in(length);
        size_t zeros = rng.below(3) == 0 ? rng.below(uint32_t(length) + 1) : 0;
        for (size_t i = 0; i < length; ++i) in[i] = i < zeros ? 0 : uint8_t(rng.next());
        Num n(int32_t((length + 3) / 4));
        zel2bignum(n.get(), in.data(), length);
        Mpz want;
        mpz_import(want, length, 1, 1, 1, 0, in.data());
        ASSERT_EQ(to_hex(n.get()), want.hex()) << "length " << length << " (" << seed_note() << ")";
        ASSERT_TRUE(n.rec.len <= 1 || n.rec.words[n.rec.len - 1] != 0) << "not trimmed, length " << length;
        Bytes out(length);
        bignum2zel(out.data(), n.get(), length);
        ASSERT_EQ(out, in) << "length " << length << " (" << seed_note() << ")";
    }
}

// Writing into fields narrower and wider than the number gives the value
// modulo 256^length, right-aligned behind zero bytes, as mpz_export of
// that residue does.
TEST(ZelVsGmp, WriteModuloFieldLength) {
    WordRng rng(test_seed() + 1);
    for (int32_t n : boundary_sizes())
        for (Pattern p : kAllPatterns) {
            Num a = pattern_num(p, n, rng, int32_t(rng.below(2)));
            if (rng.below(2)) a.rec.sign = -1;
            Mpz value(a.get()), residue;
            mpz_abs(value, value);
            for (size_t length : {size_t(0), size_t(1), size_t(4 * n - 1), size_t(4 * n), size_t(4 * n + 3),
                                  size_t(rng.below(uint32_t(4 * n + 9)))}) {
                mpz_fdiv_r_2exp(residue, value, 8 * length);
                Bytes want(length, 0);
                size_t count = 0;
                Bytes tmp(length + 1);
                mpz_export(tmp.data(), &count, 1, 1, 1, 0, residue);
                std::copy(tmp.begin(), tmp.begin() + long(count), want.end() - long(count));
                Bytes got(length + 2, 0xEE);
                bignum2zel(got.data() + 1, a.get(), length);
                ASSERT_EQ(got.front(), 0xEE);
                ASSERT_EQ(got.back(), 0xEE) << "wrote past the field";
                ASSERT_EQ(Bytes(got.begin() + 1, got.end() - 1), want)
                    << "a=" << to_hex(a.get()) << " into " << length << " bytes (" << seed_note() << ")";
            }
        }
}

}  // namespace
