// Greatest common divisors and next primes from vector files, through
// big_ext_gcd_pos and big_nextprime_pos: the generated files of
// tests/generate/gen_vectors.cpp (exact coefficients, zero signs included;
// next primes), OpenSSL's gcds of signed numbers, BoringSSL's gcds with
// their least common multiples, and BoringSSL's modular inverses. The
// identities are checked with the library's own products and sums, so the
// run needs no GMP and replays every record on every processor.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "bignumimpl.h"
#include "numtest.h"

using namespace numora;
using namespace testsupport;
using W = std::vector<uint32_t>;

namespace {

std::string where(const VectorRecord &r) { return r.file + ":" + std::to_string(r.line); }

// Magnitude of a record value, as a fresh non-negative record.
Num magnitude(const VectorRecord &r, const std::string &key) {
    Num n = Num::hex(r.at(key));
    n.rec.sign = 1;
    return n;
}

// Signed value with a zero written "0" or "-0".
std::string signed_hex(const bignum *n) { return to_hex(n); }
std::string normal(const std::string &text) {
    Num n = Num::hex(text);
    return to_hex(n.get());
}

// u m + v e, by the library.
std::string combination(bignum *u, bignum *m, bignum *v, bignum *e) {
    Num um(1), ve(1), sum(1);
    EXPECT_EQ(big_mul(um.get(), u, m), BIG_SUCCESS);
    EXPECT_EQ(big_mul(ve.get(), v, e), BIG_SUCCESS);
    EXPECT_EQ(big_add(sum.get(), um.get(), ve.get()), BIG_SUCCESS);
    std::string h = to_hex(sum.get());
    return h == "-0" ? "0" : h;
}

TEST(VectorsGcd, GeneratedCoefficientsExactly) {
    int replayed = 0;
    for (const auto &rec : read_vector_file("numora/gcd.txt")) {
        Num m = magnitude(rec, "m"), e = magnitude(rec, "e"), g(1), u(1), v(1);
        ASSERT_EQ(big_ext_gcd_pos(g.get(), u.get(), v.get(), m.get(), e.get()), BIG_SUCCESS)
            << where(rec);
        EXPECT_EQ(to_hex(g.get()), normal(rec.at("gcd"))) << where(rec) << ": g";
        // The zero coefficients carry the sign the record states ("-0").
        EXPECT_EQ(signed_hex(u.get()), rec.at("u") == "-0" ? "-0" : normal(rec.at("u")))
            << where(rec) << ": u";
        EXPECT_EQ(signed_hex(v.get()), rec.at("v") == "-0" ? "-0" : normal(rec.at("v")))
            << where(rec) << ": v";
        // One output at a time gives the same values.
        Num g1(1), v1(1);
        ASSERT_EQ(big_ext_gcd_pos(g1.get(), nullptr, nullptr, m.get(), e.get()), BIG_SUCCESS);
        ASSERT_EQ(big_ext_gcd_pos(nullptr, nullptr, v1.get(), m.get(), e.get()), BIG_SUCCESS);
        EXPECT_EQ(to_hex(g1.get()), to_hex(g.get())) << where(rec) << ": g alone";
        EXPECT_EQ(to_hex(v1.get()), to_hex(v.get())) << where(rec) << ": v alone";
        ++replayed;
    }
    std::printf("numora/gcd.txt: %d records replayed\n", replayed);
    EXPECT_EQ(replayed, 190);
}

// gcd(|A|, |B|) = GCD and GCD = u |A| + v |B|.
TEST(VectorsGcd, OpensslSignedGcds) {
    int replayed = 0;
    for (const auto &rec : read_vector_file("openssl/bngcd.txt")) {
        Num a = magnitude(rec, "a"), b = magnitude(rec, "b"), g(1), u(1), v(1);
        ASSERT_EQ(big_ext_gcd_pos(g.get(), u.get(), v.get(), a.get(), b.get()), BIG_SUCCESS)
            << where(rec);
        EXPECT_EQ(to_hex(g.get()), normal(rec.at("gcd"))) << where(rec);
        EXPECT_EQ(combination(u.get(), a.get(), v.get(), b.get()), to_hex(g.get()))
            << where(rec) << ": u a + v b";
        ++replayed;
        if (::testing::Test::HasFailure()) break;
    }
    std::printf("openssl/bngcd.txt: %d records replayed\n", replayed);
    EXPECT_EQ(replayed, 4327);
}

// GCD, and LCM = A B / GCD (0 when an input is 0).
TEST(VectorsGcd, BoringsslGcdsAndLcms) {
    int replayed = 0;
    for (const auto &rec : read_vector_file("boringssl/gcd_tests.txt")) {
        Num a = magnitude(rec, "a"), b = magnitude(rec, "b"), g(1), u(1), v(1);
        ASSERT_EQ(big_ext_gcd_pos(g.get(), u.get(), v.get(), a.get(), b.get()), BIG_SUCCESS)
            << where(rec);
        EXPECT_EQ(to_hex(g.get()), normal(rec.at("gcd"))) << where(rec);
        EXPECT_EQ(combination(u.get(), a.get(), v.get(), b.get()), to_hex(g.get())) << where(rec);
        Num product(1), lcm(W{0});
        ASSERT_EQ(big_mul(product.get(), a.get(), b.get()), BIG_SUCCESS);
        if (!big_is_zero(g.get())) {
            ASSERT_EQ(big_div_pos(lcm.get(), nullptr, product.get(), g.get()), BIG_SUCCESS);
        }
        EXPECT_EQ(to_hex(lcm.get()), normal(rec.at("lcm"))) << where(rec) << ": lcm";
        ++replayed;
    }
    std::printf("boringssl/gcd_tests.txt: %d records replayed\n", replayed);
    EXPECT_EQ(replayed, 55);
}

// ModInv A = 1 mod M: v from big_ext_gcd_pos(M, A mod M), brought into [0, M).
TEST(VectorsGcd, BoringsslModularInverses) {
    int replayed = 0;
    for (const auto &rec : read_vector_file("boringssl/mod_inv_tests.txt")) {
        Num m = magnitude(rec, "m"), a = magnitude(rec, "a"), ar(1), g(1), v(1);
        ASSERT_EQ(big_div_pos(nullptr, ar.get(), a.get(), m.get()), BIG_SUCCESS);
        ASSERT_EQ(big_ext_gcd_pos(g.get(), nullptr, v.get(), m.get(), ar.get()), BIG_SUCCESS);
        Num inverse(1);
        // |v| < M; a negative v is its residue minus M.
        if (v.rec.sign < 0 && !big_is_zero(v.get())) {
            ASSERT_EQ(big_sub_pos(inverse.get(), m.get(), v.get()), BIG_SUCCESS);
        } else {
            ASSERT_EQ(big_div_pos(nullptr, inverse.get(), v.get(), m.get()), BIG_SUCCESS);
        }
        inverse.rec.sign = 1;
        if (to_hex(m.get()) == "1") {
            EXPECT_EQ(normal(rec.at("modinv")), "0") << where(rec);
        } else {
            EXPECT_EQ(to_hex(g.get()), "1") << where(rec);
            EXPECT_EQ(to_hex(inverse.get()), normal(rec.at("modinv"))) << where(rec);
        }
        ++replayed;
    }
    std::printf("boringssl/mod_inv_tests.txt: %d records replayed\n", replayed);
    EXPECT_EQ(replayed, 28);
}

TEST(VectorsNextPrime, Generated) {
    int replayed = 0;
    for (const auto &rec : read_vector_file("numora/nextprime.txt")) {
        Num start = Num::hex(rec.at("start")), result(1);
        ASSERT_EQ(big_nextprime_pos(result.get(), start.get()), BIG_SUCCESS) << where(rec);
        EXPECT_EQ(to_hex(result.get()), normal(rec.at("nextprime"))) << where(rec);
        EXPECT_EQ(to_hex(start.get()), normal(rec.at("start"))) << where(rec) << ": start changed";
        ++replayed;
    }
    std::printf("numora/nextprime.txt: %d records replayed\n", replayed);
    EXPECT_EQ(replayed, 235);
}

}  // namespace
