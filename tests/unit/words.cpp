// Shifts, 16-bit products and remainders, bit length, top-aligned
// subtraction and comparison.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "alloc_hook.h"
#include "bignumimpl.h"
#include "numtest.h"

using namespace numora;
using namespace testsupport;
using Words = std::vector<uint32_t>;

namespace {

// Caller storage of `room` words with guard words on both sides (owned 0),
// with `sign`; `a` is loaded into it when given.
struct Guarded : testsupport::CallerRecord {
    Guarded(int32_t room_words, int32_t sign, const Words &a = {})
        : CallerRecord(room_words, a, sign) {}
};

// The helpers that write a result record without growing it, with their
// room: result = op(a, arg).
enum class Op { ShiftLeft, ShiftRight, Mul16Low, Mul16High };
const char *op_name(Op op) {
    switch (op) {
    case Op::ShiftLeft: return "big_shiftleft";
    case Op::ShiftRight: return "big_shiftright";
    case Op::Mul16Low: return "big_mul16_low";
    case Op::Mul16High: return "big_mul16_high";
    }
    return "?";
}
void apply(Op op, bignum *result, bignum *a, uint32_t arg) {
    switch (op) {
    case Op::ShiftLeft: big_shiftleft(result, a, int32_t(arg)); break;
    case Op::ShiftRight: big_shiftright(result, a, int32_t(arg)); break;
    case Op::Mul16Low: big_mul16_low(result, a, arg); break;
    case Op::Mul16High: big_mul16_high(result, a, arg); break;
    }
}
int32_t room_for(Op op, int32_t len) { return op == Op::ShiftRight ? len : len + 1; }

// Each row runs into a separate record (room as stated, guards behind it,
// sign +1 so that the copied sign shows) and in place; both must give the
// expected words and len, and the result takes a's sign.
TEST(WordHelpers, ShiftsAndSixteenBitProducts) {
    struct Case {
        Op op;
        Words a;
        uint32_t arg;
        Words want;
    } cases[] = {
        {Op::ShiftLeft, {0x80000001}, 1, {2, 1}},
        {Op::ShiftLeft, {0x40000000}, 1, {0x80000000}},
        {Op::ShiftLeft, {0xFFFFFFFF, 0xFFFFFFFF}, 31, {0x80000000, 0xFFFFFFFF, 0x7FFFFFFF}},
        {Op::ShiftLeft, {1, 0}, 31, {0x80000000, 0}},  // high zero word stays
        {Op::ShiftLeft, {0x12345678, 0x9ABCDEF0}, 4, {0x23456780, 0xABCDEF01, 9}},
        {Op::ShiftRight, {0, 1}, 1, {0x80000000, 0}},  // not trimmed
        {Op::ShiftRight, {0xFFFFFFFF, 0x80000000}, 31, {1, 1}},
        {Op::ShiftRight, {0x23456780, 0xABCDEF01, 9}, 4, {0x12345678, 0x9ABCDEF0, 0}},
        {Op::ShiftRight, {7}, 3, {0}},
        {Op::Mul16Low, {0xFFFFFFFF}, 0xFFFF, {0xFFFF0001, 0xFFFE}},
        {Op::Mul16Low, {0xFFFFFFFF}, 0, {0, 0}},
        {Op::Mul16Low, {0xFFFFFFFF, 0xFFFFFFFF}, 0xFFFF, {0xFFFF0001, 0xFFFFFFFF, 0xFFFE}},
        {Op::Mul16Low, {3, 0}, 2, {6, 0, 0}},
        {Op::Mul16High, {1}, 1, {0x10000, 0}},
        {Op::Mul16High, {0xFFFFFFFF}, 0xFFFF, {0x00010000, 0xFFFEFFFF}},
        {Op::Mul16High, {0xFFFFFFFF, 0xFFFFFFFF}, 0xFFFF, {0x00010000, 0xFFFFFFFF, 0xFFFEFFFF}},
        {Op::Mul16High, {0x12345678}, 0, {0, 0}},
    };
    for (const auto &c : cases) {
        for (bool in_place : {false, true}) {
            int32_t room = room_for(c.op, int32_t(c.a.size()));
            Guarded a(room, -1, c.a);
            Guarded separate(room, 1);
            bignum *result = in_place ? &a.rec : &separate.rec;
            apply(c.op, result, &a.rec, c.arg);
            const Guarded &holder = in_place ? a : separate;
            EXPECT_EQ(used(result), c.want)
                << op_name(c.op) << "(" << words_hex(c.a) << ", " << c.arg << ")"
                << (in_place ? " in place" : "") << ": expected " << words_hex(c.want)
                << ", got " << words_hex(used(result));
            EXPECT_EQ(result->sign, -1) << op_name(c.op) << " did not copy a's sign";
            EXPECT_TRUE(holder.intact()) << op_name(c.op) << " wrote past its room for "
                                                << words_hex(c.a);
            EXPECT_EQ(result->words, holder.own_words()) << "result storage moved";
            if (!in_place) {
                EXPECT_EQ(used(&a.rec), c.a) << op_name(c.op) << " changed a";
            }
        }
    }
}

// Shift by 0 copies into another record (trimming a, growing the result as
// big_copy does) and leaves a record shifted onto itself untouched.
TEST(WordHelpers, ShiftByZeroIsCopy) {
    for (Op op : {Op::ShiftLeft, Op::ShiftRight}) {
        Guarded a(3, -1, {5, 0, 0});
        Guarded r(3, 1);
        apply(op, &r.rec, &a.rec, 0);
        EXPECT_EQ(used(&r.rec), (Words{5})) << op_name(op);
        EXPECT_EQ(r.rec.sign, -1) << op_name(op);
        EXPECT_EQ(a.rec.len, 1) << op_name(op) << " by 0 did not trim a as a copy does";

        Guarded self(3, -1, {5, 0, 0});
        apply(op, &self.rec, &self.rec, 0);
        EXPECT_EQ(used(&self.rec), (Words{5, 0, 0})) << op_name(op) << " by 0 in place";
    }
}

// Halving and doubling grow their result by the growth rule and leave its
// sign alone.
TEST(WordHelpers, HalveAndDouble) {
    struct Case {
        bool half;
        Words a;
        Words want;
    } cases[] = {
        {true, {0, 1}, {0x80000000}},
        {true, {3}, {1}},
        {true, {1}, {}},                  // len 0
        {true, {5, 0, 0}, {2, 0}},        // one word dropped, once only
        {true, {0xFFFFFFFF, 3}, {0xFFFFFFFF, 1}},
        {true, {0xFFFFFFFF, 1, 1}, {0xFFFFFFFF, 0x80000000}},  // each low bit moves down
        {false, {0x80000000}, {0, 1}},
        {false, {0x7FFFFFFF}, {0xFFFFFFFE}},
        {false, {0x80000000, 0}, {0, 1}},  // the carry lands in the zero word
        {false, {0xFFFFFFFF, 0xFFFFFFFF}, {0xFFFFFFFE, 0xFFFFFFFF, 1}},
        {false, {0}, {0}},
    };
    for (const auto &c : cases) {
        const char *name = c.half ? "big_half_pos" : "big_double";
        auto run = [&](bignum *r, bignum *a) { return c.half ? big_half_pos(r, a) : big_double(r, a); };
        // Into a big enough record, into itself, and into caller storage
        // too small (growth to exactly the words needed).
        int32_t needed = c.half ? int32_t(c.a.size())
                                : int32_t(c.a.size()) + ((c.a.back() >> 31) ? 1 : 0);
        Guarded a(int32_t(c.a.size()) + 1, 1, c.a);
        Guarded r(int32_t(c.a.size()) + 1, -1);
        ASSERT_EQ(run(&r.rec, &a.rec), BIG_SUCCESS) << name;
        EXPECT_EQ(used(&r.rec), c.want) << name << "(" << words_hex(c.a) << "): expected "
                                        << words_hex(c.want) << ", got " << words_hex(used(&r.rec));
        EXPECT_EQ(r.rec.sign, -1) << name << " changed the result's sign";
        EXPECT_TRUE(r.intact()) << name;

        Guarded self(int32_t(c.a.size()) + 1, -1, c.a);
        ASSERT_EQ(run(&self.rec, &self.rec), BIG_SUCCESS) << name;
        EXPECT_EQ(used(&self.rec), c.want) << name << " in place of " << words_hex(c.a);

        Guarded small(needed - 1, 1, {});
        Words before = small.storage;
        ASSERT_EQ(run(&small.rec, &a.rec), BIG_SUCCESS) << name;
        EXPECT_EQ(small.rec.capacity, needed) << name << " grew to the wrong size";
        EXPECT_EQ(small.rec.owned, 1) << name;
        EXPECT_EQ(used(&small.rec), c.want) << name << " after growth";
        EXPECT_EQ(small.storage, before) << name << " wrote into foreign storage it outgrew";
    }
}

TEST(WordHelpers, HalveAndDoubleReportFailedGrowth) {
    REQUIRE_ALLOC_HOOK();
    for (bool half : {true, false}) {
        Guarded a(3, 1, {0x80000000u, 0x80000000u});
        Guarded r(1, -1, {9});
        AllocTracker tracker;
        tracker.fail_at(1);
        int status = half ? big_half_pos(&r.rec, &a.rec) : big_double(&r.rec, &a.rec);
        EXPECT_EQ(status, BIG_OUTOFMEM) << (half ? "big_half_pos" : "big_double");
        EXPECT_EQ(used(&r.rec), (Words{9}));
        EXPECT_EQ(r.rec.capacity, 1);
        EXPECT_EQ(r.rec.owned, 0);
        EXPECT_EQ(r.rec.words, r.own_words());
    }
}

// The 16-bit remainder against a 64-bit long division, with masking for
// powers of two.
TEST(WordHelpers, Mod16) {
    struct Case {
        Words a;
        uint32_t d, want;
    } cases[] = {
        {{5, 0, 1}, 7, 0},     {{5, 0, 1}, 65536, 5}, {{5, 0, 1}, 1, 0},
        {{0xFFFFFFFF}, 65535, 0}, {{0xFFFFFFFF, 0xFFFFFFFF}, 65521, 0xFFFFFFFFFFFFFFFFull % 65521},
        {{0x1234}, 0x10000, 0x1234}, {{0x12345678, 0xFFFF}, 2, 0}, {{0x12345679}, 8, 1},
    };
    for (const auto &c : cases) {
        Num a(c.a);
        EXPECT_EQ(big_mod16_pos(a.get(), c.d), c.want) << words_hex(c.a) << " mod " << c.d;
    }
    Num empty(1);
    empty.rec.len = 0;
    EXPECT_EQ(big_mod16_pos(empty.get(), 3), 0u) << "len 0";

    WordRng rng(16);
    for (int iter = 0; iter < 300; ++iter) {
        Words w = pattern_words(kAllPatterns[iter % 7], 1 + int32_t(rng.below(12)), rng);
        uint32_t d = iter % 5 == 0 ? 1u << rng.below(17) : 1 + rng.below(65536);
        uint64_t r = 0;
        for (size_t i = w.size(); i-- > 0;) r = ((r << 32) | w[i]) % d;
        Num a(w);
        ASSERT_EQ(big_mod16_pos(a.get(), d), uint32_t(r)) << words_hex(w) << " mod " << d;
    }
}

TEST(WordHelpers, Numbits) {
    struct Case {
        Words a;
        int32_t want;
    } cases[] = {
        {{0}, 0}, {{1}, 1}, {{0, 1}, 33}, {{0xFFFFFFFF, 0, 0}, 32},
        {{0, 0, 0x80000000}, 96}, {{0, 0}, 0}, {{7, 0x10}, 37},
    };
    for (const auto &c : cases) {
        Num a(c.a);
        EXPECT_EQ(big_numbits(a.get()), c.want) << words_hex(c.a);
    }
    Num empty(1);
    empty.rec.len = 0;
    EXPECT_EQ(big_numbits(empty.get()), 0) << "len 0";
}

// b subtracted from the top words of a, into a separate record (a's low
// words copied) and in place; the result's sign is left alone.
TEST(WordHelpers, TopAlignedSubtractAndCompare) {
    struct Case {
        Words a, b, diff;
        int cmp;
    } cases[] = {
        {{5, 9, 8}, {3, 2}, {5, 6, 6}, 1},
        {{5, 0, 8}, {1, 2}, {5, 0xFFFFFFFF, 5}, 1},
        {{1, 2, 3, 4}, {3, 4}, {1, 2, 0, 0}, 0},
        {{7, 3}, {3}, {7, 0}, 0},
        {{7, 3}, {7, 3}, {0, 0}, 0},
        {{0xFFFFFFFF, 0, 1}, {1, 0}, {0xFFFFFFFF, 0xFFFFFFFF, 0}, 1},
    };
    for (const auto &c : cases) {
        Num b(c.b);
        for (bool in_place : {false, true}) {
            Guarded a(int32_t(c.a.size()), 1, c.a);
            Guarded separate(int32_t(c.a.size()), -1, Words(c.a.size(), 0xDEAD));
            bignum *result = in_place ? &a.rec : &separate.rec;
            result->sign = -1;
            big_sub_pos_high(result, &a.rec, b.get());
            EXPECT_EQ(used(result), c.diff) << "big_sub_pos_high(" << words_hex(c.a) << ", "
                                            << words_hex(c.b) << ")" << (in_place ? " in place" : "")
                                            << ": got " << words_hex(used(result));
            EXPECT_EQ(result->sign, -1) << "big_sub_pos_high changed the sign";
            EXPECT_TRUE((in_place ? a : separate).intact());
        }
        Num a(c.a);
        EXPECT_EQ(big_cmp_abs_high(a.get(), b.get()), c.cmp)
            << "big_cmp_abs_high(" << words_hex(c.a) << ", " << words_hex(c.b) << ")";
    }
    Num big(Words{0, 0, 5}), small(Words{6});
    EXPECT_EQ(big_cmp_abs_high(big.get(), small.get()), -1);
}

}  // namespace
