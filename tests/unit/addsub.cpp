// Comparison of magnitudes, addition and subtraction.
#include <gtest/gtest.h>

#include <vector>

#include "alloc_hook.h"
#include "bignumimpl.h"
#include "numtest.h"

using namespace numora;
using testsupport::Num;
using W = std::vector<uint32_t>;

namespace {

TEST(CmpAbs, MagnitudesOnlyHighZeroWordsDoNotCount) {
    // sa and sb are signs, varied to show that they do not affect the result.
    struct Row { W a; int32_t sa; W b; int32_t sb; int expected; };
    // Words stand lowest first, so {0, 1} is 2^32 and greater than {0xFFFFFFFF}. A number with no
    // words at all equals zero.
    const Row rows[] = {
        {{1, 0, 0}, 1, {1}, 1, 0},
        {{}, 1, {0}, 1, 0},
        {{0, 0}, 1, {}, 1, 0},
        {{0, 1}, 1, {0xFFFFFFFF}, 1, 1},
        {{0xFFFFFFFF}, 1, {0, 1}, 1, -1},
        {{7}, -1, {7}, 1, 0},
        {{5, 3}, 1, {6, 3, 0, 0}, -1, -1},
        {{6, 3, 0}, 1, {5, 3}, 1, 1},
        {{0, 0, 1}, 1, {0xFFFFFFFF, 0xFFFFFFFF}, 1, 1},
    };
    for (const auto &r : rows) {
        Num a(r.a, r.sa), b(r.b, r.sb);
        EXPECT_EQ(big_cmp_abs(a.get(), b.get()), r.expected)
            << testsupport::to_hex(a.get()) << " vs " << testsupport::to_hex(b.get());
    }
}

// The expected words are compared with their count, so high zero words in a result are part of the
// expectation.
struct MagnitudeRow { W a; W b; int status; W expected; };

void check_magnitude_op(int (*op)(bignum *, bignum *, bignum *), const MagnitudeRow &r) {
    // Fresh result, then result aliasing a, then b.
    for (int alias = 0; alias < 3; ++alias) {
        // Operands and result all start negative, so a positive sign afterwards can only have been
        // set by the operation. They are built anew for each alias, because the operation
        // overwrites one of them.
        Num a(r.a, -1), b(r.b, -1), res({0xDEAD}, -1);
        bignum *out = alias == 0 ? res.get() : alias == 1 ? a.get() : b.get();
        EXPECT_EQ(op(out, a.get(), b.get()), r.status);
        EXPECT_EQ(W(out->words, out->words + out->len), r.expected) << "alias " << alias;
        // Checked for the BIG_BADARG rows too: the sign is set even when the first operand is
        // smaller.
        EXPECT_EQ(out->sign, 1);
    }
}

TEST(AddAbs, CarriesAndKeepsHighZeroWords) {
    // In the last row both words carry: 0xFFFFFFFF + 1 gives 0, then 5 + 0xFFFFFFFF + 1 gives 5,
    // and the last carry becomes a third word. In the fourth the length stays that of the longer
    // operand.
    const MagnitudeRow rows[] = {
        {{0xFFFFFFFF}, {1}, 0, {0, 1}},
        {{0xFFFFFFFF, 0xFFFFFFFF}, {1}, 0, {0, 0, 1}},
        {{1}, {0xFFFFFFFF, 0xFFFFFFFF}, 0, {0, 0, 1}},
        {{1, 0, 0}, {2}, 0, {3, 0, 0}},
        {{0}, {0}, 0, {0}},
        {{0xFFFFFFFF, 5}, {1, 0xFFFFFFFF}, 0, {0, 5, 1}},
    };
    for (const auto &r : rows) check_magnitude_op(big_add_abs, r);
}

TEST(AddAbs, AlwaysGrowsResultToLongerPlusOne) {
    for (bool in_place : {false, true}) {
        Num a({1, 2}, 1, 2), b({3}, 1, 1), res(W{}, 1, 2);
        bignum *out = in_place ? a.get() : res.get();
        // The growth can be seen only if the result starts with less than three words of room.
        ASSERT_EQ(out->capacity, 2);
        ASSERT_EQ(big_add_abs(out, a.get(), b.get()), BIG_SUCCESS);
        // 1 + 3 carries nothing and the sum needs just two words, yet room for the possible carry
        // is made before it is known.
        EXPECT_EQ(out->capacity, 3) << "in place " << in_place;
        EXPECT_EQ(W(out->words, out->words + out->len), (W{4, 2}));
    }
}

TEST(SubPos, BorrowsAndReportsSmallerFirstOperand) {
    // With a smaller first operand the result is still written, as the difference modulo 2^32 to
    // the number of words: 3 - 5 leaves 0xFFFFFFFE with BIG_BADARG.
    const MagnitudeRow rows[] = {
        {{3}, {5}, BIG_BADARG, {0xFFFFFFFE}},
        {{7, 1}, {7, 1}, 0, {0, 0}},
        {{0, 1}, {1}, 0, {0xFFFFFFFF, 0}},
        {{0, 0, 1}, {1}, 0, {0xFFFFFFFF, 0xFFFFFFFF, 0}},
        {{5, 0, 0}, {5}, 0, {0, 0, 0}},
        {{1, 2}, {2, 2}, BIG_BADARG, {0xFFFFFFFF, 0xFFFFFFFF}},
    };
    for (const auto &r : rows) check_magnitude_op(big_sub_pos, r);
}

TEST(SignedAddSub, SignsFollowTheMagnitudeComparison) {
    // The signs have columns of their own because an int64_t zero cannot show one: -5 + 5 must
    // give 0 with sign -1.
    struct Row { int64_t a, b, sum; int32_t sum_sign; int64_t diff; int32_t diff_sign; };
    // A zero result carries the first operand's sign when magnitudes are equal.
    const Row rows[] = {
        {5, -8, -3, -1, 13, 1},  {-5, 8, 3, 1, -13, -1},  {-5, -8, -13, -1, 3, 1},
        {5, 8, 13, 1, -3, -1},   {8, 5, 13, 1, 3, 1},     {-8, -5, -13, -1, -3, -1},
        {-5, 5, 0, -1, -10, -1}, {5, -5, 0, 1, 10, 1},    {-5, -5, -10, -1, 0, -1},
        {5, 5, 10, 1, 0, 1},     {0, 0, 0, 1, 0, 1},
    };
    // Builds two words even for small values, so the operands carry a high zero word.
    auto make = [](int64_t v) {
        uint64_t m = uint64_t(v < 0 ? -v : v);
        return Num({uint32_t(m), uint32_t(m >> 32)}, v < 0 ? -1 : 1);
    };
    // Reads at most two words, enough for the sums and differences here, none of which exceeds 13
    // in magnitude.
    auto value = [](const bignum *n) {
        int64_t m = int64_t(n->words[0]) | (n->len > 1 ? int64_t(n->words[1]) << 32 : 0);
        return n->sign < 0 ? -m : m;
    };
    for (const auto &r : rows) {
        Num a = make(r.a), b = make(r.b), res(1);
        ASSERT_EQ(big_add(res.get(), a.get(), b.get()), BIG_SUCCESS);
        EXPECT_EQ(value(res.get()), r.sum) << r.a << " + " << r.b;
        EXPECT_EQ(res.rec.sign, r.sum_sign) << r.a << " + " << r.b;
        ASSERT_EQ(big_sub(res.get(), a.get(), b.get()), BIG_SUCCESS);
        EXPECT_EQ(value(res.get()), r.diff) << r.a << " - " << r.b;
        EXPECT_EQ(res.rec.sign, r.diff_sign) << r.a << " - " << r.b;
    }
}

TEST(SignedAddSub, ResultMayBeEitherOperandOrBoth) {
    Num x({0xFFFFFFFF, 0xFFFFFFFF}, 1);
    // All three arguments are one record, which also has to grow: 2 * (2^64 - 1) = 2^65 - 2 takes
    // a third word.
    ASSERT_EQ(big_add(x.get(), x.get(), x.get()), BIG_SUCCESS);  // doubling in place
    EXPECT_EQ(x.words(), (W{0xFFFFFFFE, 0xFFFFFFFF, 1}));
    Num a({10}, 1), b({3}, 1);
    ASSERT_EQ(big_sub(b.get(), a.get(), b.get()), BIG_SUCCESS);  // b = a - b
    EXPECT_EQ(b.words(), (W{7}));
    ASSERT_EQ(big_sub(a.get(), b.get(), a.get()), BIG_SUCCESS);  // a = b - a = -3
    EXPECT_EQ(a.words(), (W{3}));
    EXPECT_EQ(a.rec.sign, -1);
    // a is -3 here, so the zero that results keeps the sign -1.
    ASSERT_EQ(big_sub(a.get(), a.get(), a.get()), BIG_SUCCESS);
    EXPECT_EQ(a.words(), (W{0}));
    EXPECT_EQ(a.rec.sign, -1);
}

TEST(SubVec, WrapsModuloWordCount) {
    struct Row { W a, b, expected; };
    // In the first row the borrow out of the top word is dropped, so 0 - 1 wraps to all ones. In
    // the third it passes from the low word into the high one.
    const Row rows[] = {
        {{0, 0}, {1, 0}, {0xFFFFFFFF, 0xFFFFFFFF}},
        {{5, 7}, {3, 2}, {2, 5}},
        {{0, 1}, {1, 0}, {0xFFFFFFFF, 0}},
    };
    for (const auto &r : rows) {
        W out(r.a.size());
        big_sub_vec(out.data(), r.a.data(), r.b.data(), int32_t(r.a.size()));
        EXPECT_EQ(out, r.expected);
        W in_place = r.a;
        // The output may be the first operand itself.
        big_sub_vec(in_place.data(), in_place.data(), r.b.data(), int32_t(r.a.size()));
        EXPECT_EQ(in_place, r.expected);
    }
    uint32_t untouched = 42;
    // A count of zero must write nothing.
    big_sub_vec(&untouched, &untouched, &untouched, 0);
    EXPECT_EQ(untouched, 42u);
}

// Every operation here allocates only to grow its result: a failed growth
// returns BIG_OUTOFMEM with the result exactly as it was.
TEST(AddSubAllocation, FailedGrowthLeavesResultUnchanged) {
    REQUIRE_ALLOC_HOOK();
    using Op = int (*)(bignum *, bignum *, bignum *);
    // The signs send add and sub each through both cases: add with unlike signs and sub with like
    // signs take a difference of magnitudes, the other two a sum.
    struct Row { const char *name; Op op; int32_t sa, sb; };
    const Row rows[] = {{"add_abs", big_add_abs, 1, 1}, {"sub_pos", big_sub_pos, 1, 1},
                        {"add", big_add, 1, -1},        {"add", big_add, -1, -1},
                        {"sub", big_sub, 1, 1},         {"sub", big_sub, 1, -1}};
    for (const auto &r : rows) {
        // The result's single word is either the test object's own or an array of the caller.
        for (bool foreign : {false, true}) {
            SCOPED_TRACE(std::string(r.name) + (foreign ? " into caller storage" : ""));
            uint32_t caller[1];
            Num *a = nullptr, *b = nullptr, *res = nullptr;
            bignum foreign_rec{};
            bignum *out = nullptr;
            testsupport::SweepCase c;
            c.setup = [&] {
                a = new Num({1, 2, 3}, r.sa);
                b = new Num({4, 5}, r.sb);
                // One word of capacity against an operand of three, so the operation cannot finish
                // without growing the result.
                res = new Num({77}, -1, 1);
                caller[0] = 77;
                // Starts with the same capacity, length, sign and value as res, so one set of
                // checks serves both.
                foreign_rec = bignum{1, 1, -1, 0, caller};
                out = foreign ? &foreign_rec : res->get();
            };
            c.run = [&] { return r.op(out, a->get(), b->get()); };
            c.check_failed = [&](int s) {
                EXPECT_EQ(s, BIG_OUTOFMEM);
                EXPECT_EQ(out->capacity, 1);
                EXPECT_EQ(out->len, 1);
                EXPECT_EQ(out->sign, -1);
                EXPECT_EQ(out->words[0], 77u);
                if (foreign) {
                    // A failed growth must not have moved the record away from the caller's array.
                    EXPECT_EQ(out->words, caller);
                }
            };
            c.check_success = [&](int s) { EXPECT_EQ(s, BIG_SUCCESS); };
            c.teardown = [&] {
                // After a success this record has grown beyond the one-word array, and deleting
                // res would not release that storage.
                big_finish(&foreign_rec);
                delete a;
                delete b;
                delete res;
            };
            // One is expected, in line with growth of the result as the only allocation.
            EXPECT_EQ(testsupport::sweep_allocation_failures(c), 1);
        }
    }
}

}  // namespace
