// Public vectors of modular exponentiation and modular products, replayed
// through big_modexp, big_mont_rr and the Montgomery routines. Records with
// an even modulus lie outside the operations' domain and are counted as
// skipped; every file's counts are pinned so that no record goes missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bignumimpl.h"
#include "numtest.h"

using namespace numora;
using testsupport::Num;
using testsupport::to_hex;
using testsupport::VectorRecord;
using W = std::vector<uint32_t>;

namespace {

struct Tally {
    int replayed = 0;
    int skipped = 0;
    int duplicates = 0;
    int large = 0;  // replayed natively by the GMP tests
};

// Exponent words times modulus words squared above which a record is left
// to the native GMP tests (3072 and 4096 bits: seconds under emulation).
constexpr int64_t kLargeRecord = 300000;

std::string where(const VectorRecord &r) { return r.file + ":" + std::to_string(r.line); }

std::string normal(const std::string &hex) {
    Num n = Num::hex(hex);
    return to_hex(n.get());
}

bool even(const Num &m) { return (m.rec.words[0] & 1) == 0; }

// x mod m in [0, m), through the library's division and subtraction.
Num reduced(const Num &x, Num &m) {
    Num a(x), r(1);
    EXPECT_EQ(big_div_pos(nullptr, r.get(), a.get(), m.get()), BIG_SUCCESS);
    if (r.rec.sign < 0 && !big_is_zero(r.get())) {
        EXPECT_EQ(big_sub_pos(r.get(), m.get(), r.get()), BIG_SUCCESS);
    }
    r.rec.sign = 1;
    return r;
}

std::string modexp(Num &base, Num &e, Num &m, bignum *rr) {
    Num r(W{0xBAD}, -1);
    EXPECT_EQ(big_modexp(r.get(), base.get(), e.get(), m.get(), rr), BIG_SUCCESS);
    EXPECT_EQ(r.rec.sign, 1);
    return to_hex(r.get());
}

// Records already replayed from another file: (A, E, M) -> expected.
using Seen = std::map<std::string, std::string>;

// A^E mod M with A reduced first and R^2 computed inside; again with A as it
// stands and R^2 given when A is unreduced or negative, or the record is
// small (the large ones cost seconds under emulation).
void replay_modexp(const VectorRecord &rec, Tally &t, Seen &seen) {
    Num m = Num::hex(rec.at("m"));
    if (even(m)) {
        ++t.skipped;
        return;
    }
    std::string expected = normal(rec.at("modexp"));
    std::string key = normal(rec.at("a")) + " " + normal(rec.at("e")) + " " + normal(rec.at("m"));
    if (auto it = seen.find(key); it != seen.end()) {
        ++t.duplicates;
        EXPECT_EQ(it->second, expected) << where(rec) << " disagrees with an earlier record";
        return;
    }
    seen[key] = expected;
    Num a = Num::hex(rec.at("a")), e = Num::hex(rec.at("e"));
    if (int64_t(e.rec.len) * m.rec.len * m.rec.len > kLargeRecord) {
        ++t.large;
        return;
    }
    ++t.replayed;
    Num ar = reduced(a, m);
    EXPECT_EQ(modexp(ar, e, m, nullptr), expected) << where(rec) << ", A reduced";
    bool unreduced = a.rec.sign < 0 || big_cmp_abs(a.get(), m.get()) >= 0;
    if (unreduced || int64_t(e.rec.len) * m.rec.len * m.rec.len < 20000) {
        Num rr(1);
        ASSERT_EQ(big_mont_rr(rr.get(), m.get()), BIG_SUCCESS);
        EXPECT_EQ(modexp(a, e, m, rr.get()), expected) << where(rec) << ", A as given, R^2 given";
    }
}

// A B mod M three ways: the product to the power 1; both factors into
// Montgomery form, their Montgomery product, and out again with 1; and,
// when A = B, A to the power 2.
void replay_modmul(const VectorRecord &rec, const std::string &a_key, const std::string &b_key,
                   const std::string &result_key, Tally &t) {
    Num m = Num::hex(rec.at("m"));
    if (even(m)) {
        ++t.skipped;
        return;
    }
    ++t.replayed;
    Num a = Num::hex(rec.at(a_key)), b = Num::hex(rec.at(b_key));
    std::string expected = normal(rec.at(result_key));

    Num product(1), one(W{1});
    ASSERT_EQ(big_mul(product.get(), a.get(), b.get()), BIG_SUCCESS);
    EXPECT_EQ(modexp(product, one, m, nullptr), expected) << where(rec) << ", (A B)^1";

    Num ar = reduced(a, m), br = reduced(b, m), rr(1);
    ASSERT_EQ(big_mont_rr(rr.get(), m.get()), BIG_SUCCESS);
    uint32_t n0 = big_n0(m.rec.words[0]);
    int32_t L = m.rec.len;
    Num am(1), bm(1), r(W{0}, 1, 2 * L + 1);
    ASSERT_EQ(big_mont_conv(am.get(), ar.get(), m.get(), n0, rr.get()), BIG_SUCCESS);
    ASSERT_EQ(big_mont_conv(bm.get(), br.get(), m.get(), n0, nullptr), BIG_SUCCESS);
    ASSERT_EQ(big_mont_mul(r.get(), am.get(), bm.get(), m.get(), n0), BIG_SUCCESS);
    ASSERT_EQ(big_mont_mul(r.get(), r.get(), one.get(), m.get(), n0), BIG_SUCCESS);
    EXPECT_EQ(to_hex(r.get()), expected) << where(rec) << ", Montgomery product";

    if (big_cmp_abs(ar.get(), br.get()) == 0) {
        Num two(W{2});
        EXPECT_EQ(modexp(ar, two, m, rr.get()), expected) << where(rec) << ", A^2";
    }
}

TEST(VectorsModexp, ModExpRecordsOfBothFiles) {
    // Every odd-modulus ModExp record of the OpenSSL file is also in the
    // BoringSSL file; those are checked to agree rather than run twice.
    Seen seen;
    Tally boring, openssl;
    for (const auto &rec : testsupport::read_vector_file("boringssl/mod_exp_tests.txt")) {
        ASSERT_TRUE(rec.has("modexp")) << where(rec);
        replay_modexp(rec, boring, seen);
    }
    for (const auto &rec : testsupport::read_vector_file("openssl/bnmod.txt"))
        if (rec.has("modexp")) replay_modexp(rec, openssl, seen);
    EXPECT_EQ(boring.replayed, 123);
    EXPECT_EQ(boring.large, 2);
    EXPECT_EQ(boring.skipped, 15);
    EXPECT_EQ(openssl.duplicates, 86);
    EXPECT_EQ(openssl.skipped, 15);
}

TEST(VectorsModexp, BoringsslModMulAndModSquare) {
    Tally mul, square;
    for (const auto &rec : testsupport::read_vector_file("boringssl/mod_mul_tests.txt")) {
        if (rec.has("modmul")) replay_modmul(rec, "a", "b", "modmul", mul);
        else if (rec.has("modsquare")) replay_modmul(rec, "a", "a", "modsquare", square);
        else ADD_FAILURE() << "unexpected record at " << where(rec);
    }
    EXPECT_EQ(mul.replayed, 234);
    EXPECT_EQ(mul.skipped, 200);
    EXPECT_EQ(square.replayed, 3);
    EXPECT_EQ(square.skipped, 0);
}

TEST(VectorsModexp, OpensslModMul) {
    Tally mul;
    for (const auto &rec : testsupport::read_vector_file("openssl/bnmod.txt"))
        if (rec.has("modmul")) replay_modmul(rec, "a", "b", "modmul", mul);
    EXPECT_EQ(mul.replayed, 200);
    EXPECT_EQ(mul.skipped, 200);
}

TEST(VectorsModexp, BoringsslExpUnderALargerOddModulus) {
    // A^E itself is the residue modulo 2^(32k) - 1 once that exceeds A^E.
    int replayed = 0;
    for (const auto &rec : testsupport::read_vector_file("boringssl/exp_tests.txt")) {
        Num a = Num::hex(rec.at("a")), e = Num::hex(rec.at("e"));
        Num expected = Num::hex(rec.at("exp"));
        Num m(W(size_t(expected.rec.len + 1), 0xFFFFFFFF));
        EXPECT_EQ(modexp(a, e, m, nullptr), to_hex(expected.get())) << where(rec);
        ++replayed;
    }
    EXPECT_EQ(replayed, 5);
}

// The files of tests/generate/gen_vectors.cpp: every record replays on every
// processor (odd moduli of 1 to 70 words, exponents up to 2100 bits, sized so
// that the emulated sparc64 run stays short). Small records also run with
// R^2 computed inside and with the result in each operand's record.
constexpr int64_t kSmallRecord = 2000;

TEST(VectorsModexp, GeneratedModExp) {
    int replayed = 0, aliased = 0;
    for (const auto &rec : testsupport::read_vector_file("numora/modexp.txt")) {
        Num m = Num::hex(rec.at("m")), a = Num::hex(rec.at("a")), e = Num::hex(rec.at("e"));
        Num given_rr = Num::hex(rec.at("rr")), rr(1);
        const std::string expected = normal(rec.at("modexp"));
        ASSERT_EQ(big_mont_rr(rr.get(), m.get()), BIG_SUCCESS) << where(rec);
        EXPECT_EQ(to_hex(rr.get()), normal(rec.at("rr"))) << where(rec) << ", big_mont_rr";
        EXPECT_EQ(modexp(a, e, m, given_rr.get()), expected) << where(rec) << ", R^2 given";
        ++replayed;
        if (int64_t(e.rec.len) * m.rec.len * m.rec.len > kSmallRecord) continue;
        ++aliased;
        EXPECT_EQ(modexp(a, e, m, nullptr), expected) << where(rec) << ", R^2 computed";
        for (int into = 0; into < 3; ++into) {
            Num x = Num::hex(rec.at("a")), y = Num::hex(rec.at("e")), z = Num::hex(rec.at("m"));
            bignum *res = into == 0 ? x.get() : into == 1 ? y.get() : z.get();
            ASSERT_EQ(big_modexp(res, x.get(), y.get(), z.get(), given_rr.get()), BIG_SUCCESS);
            EXPECT_EQ(to_hex(res), expected)
                << where(rec) << ", result into the " << (into == 0 ? "base" : into == 1 ? "exponent" : "modulus");
        }
    }
    std::printf("numora/modexp.txt: %d records replayed, %d of them also aliased\n", replayed, aliased);
    EXPECT_EQ(replayed, 700);
}

TEST(VectorsModexp, GeneratedModExpCrt) {
    int replayed = 0;
    for (const auto &rec : testsupport::read_vector_file("numora/modexp_crt.txt")) {
        Num p = Num::hex(rec.at("p")), q = Num::hex(rec.at("q")), c = Num::hex(rec.at("coefficient"));
        Num a = Num::hex(rec.at("a")), ep = Num::hex(rec.at("ep")), eq = Num::hex(rec.at("eq"));
        const std::string expected = normal(rec.at("modexpcrt"));
        Num r(W{0xBAD}, -1);
        ASSERT_EQ(big_modexp_crt(r.get(), a.get(), ep.get(), eq.get(), p.get(), q.get(), c.get(),
                                 nullptr, nullptr),
                  BIG_SUCCESS)
            << where(rec);
        EXPECT_EQ(to_hex(r.get()), expected) << where(rec) << ", R^2 computed";
        ++replayed;
        const int64_t L = std::max(p.rec.len, q.rec.len);
        if (int64_t(std::max(ep.rec.len, eq.rec.len)) * L * L > kSmallRecord) continue;
        Num rrp(1), rrq(1);
        ASSERT_EQ(big_mont_rr(rrp.get(), p.get()), BIG_SUCCESS);
        ASSERT_EQ(big_mont_rr(rrq.get(), q.get()), BIG_SUCCESS);
        ASSERT_EQ(big_modexp_crt(a.get(), a.get(), ep.get(), eq.get(), p.get(), q.get(), c.get(),
                                 rrp.get(), rrq.get()),
                  BIG_SUCCESS);
        EXPECT_EQ(to_hex(a.get()), expected) << where(rec) << ", R^2 given, result into the base";
    }
    std::printf("numora/modexp_crt.txt: %d records replayed\n", replayed);
    EXPECT_EQ(replayed, 160);
}

}  // namespace
