// Big-endian byte strings to and from number records.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bignumimpl.h"
#include "numtest.h"

using namespace testsupport;
using Bytes = std::vector<uint8_t>;

namespace {

// A word that still holds this value after a load was not stored to, so a stray write of zero
// shows up as clearly as any other.
constexpr uint32_t kGuard = testsupport::CallerRecord::kGuard;  // every word unwritten
constexpr uint8_t kGuardByte = 0xEE;

// Used for failure messages only. Each byte takes two digits and a space, which with the
// terminating zero fill the four chars of buf: {0xAB, 0xCD} becomes "ab cd ".
std::string bytes_hex(const Bytes &b) {
    std::string out;
    char buf[4];
    for (uint8_t x : b) {
        std::snprintf(buf, sizeof buf, "%02x ", x);
        out += buf;
    }
    return out.empty() ? "(none)" : out;
}

// Loads bytes into caller storage of `room` words, every word pre-set to a
// guard, with sign, capacity and owned set to values the load must keep.
struct Loaded : testsupport::CallerRecord {
    // The load runs inside the constructor, so a test only inspects the result. The len of 77 fits
    // no row, which proves that the load sets len itself, and the sign of -1 would expose a load
    // that resets it to +1.
    Loaded(const Bytes &bytes, size_t room) : CallerRecord(int32_t(room)) {
        rec.len = 77;
        rec.sign = -1;
        zel2bignum(&rec, bytes.data(), bytes.size());
    }
};

TEST(Zel2Bignum, WordsAndLen) {
    struct Case {
        Bytes bytes;
        std::vector<uint32_t> words;  // the len words expected
    } cases[] = {
        {{0x01, 0x02, 0x03, 0x04, 0x05}, {0x02030405, 0x00000001}},
        {{0x00, 0x00, 0x00, 0x00, 0x12, 0x34, 0x56, 0x78}, {0x12345678}},
        {{0x00, 0x00, 0x00, 0x00, 0x00}, {0}},
        {{0x80}, {0x80}},
        {{0xAB, 0xCD}, {0xABCD}},
        {{0xAB, 0xCD, 0xEF}, {0xABCDEF}},
        {{0xFF, 0xFF, 0xFF, 0xFF}, {0xFFFFFFFF}},
        {{0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, {0, 0, 1}},
        {{0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, {0, 0, 1}},
        {{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01}, {1}},
    };
    for (const auto &c : cases) {
        // Rounds up to whole words: 5 bytes need 2 words and 9 bytes need 3. The record gets one
        // word more, and that word must still be a guard afterwards.
        size_t room = (c.bytes.size() + 3) / 4;
        Loaded l(c.bytes, room + 1);
        // Takes len words only, so a missing trim fails the comparison: eight bytes with four
        // leading zeros must give one word. A string of zero bytes still gives one zero word, not
        // len 0.
        std::vector<uint32_t> got(l.rec.words, l.rec.words + l.rec.len);
        EXPECT_EQ(got, c.words) << "bytes " << bytes_hex(c.bytes) << ": expected "
                                << words_hex(c.words) << ", got " << words_hex(got);
        EXPECT_EQ(l.own_words()[room], kGuard) << "word past ceil(length/4) written for "
                                           << bytes_hex(c.bytes);
        EXPECT_EQ(l.rec.sign, -1) << "sign changed for " << bytes_hex(c.bytes);
        EXPECT_EQ(l.rec.capacity, int32_t(room + 1)) << bytes_hex(c.bytes);
        EXPECT_EQ(l.rec.owned, 0) << bytes_hex(c.bytes);
        EXPECT_TRUE(l.intact()) << bytes_hex(c.bytes) << ": " << l.damage();
        // The load has to fill the caller's storage, not swap in another block.
        EXPECT_EQ(l.rec.words, l.own_words()) << bytes_hex(c.bytes);
    }
}

TEST(Zel2Bignum, EmptyStringGivesLenZeroAndWritesNothing) {
    Loaded l(Bytes{}, 2);
    EXPECT_EQ(l.rec.len, 0);
    EXPECT_EQ(l.own_words()[0], kGuard);
    EXPECT_EQ(l.own_words()[1], kGuard);
}

// Writes `n` into a field of `length` bytes with guard bytes around it.
Bytes written(const bignum *n, size_t length) {
    // Four guard bytes stand on each side and the field starts at offset 4. With length 0 the
    // buffer is guards only, so a single written byte is caught.
    Bytes buf(length + 8, kGuardByte);
    bignum2zel(buf.data() + 4, n, length);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(buf[i], kGuardByte) << "byte written before the field, length " << length;
        // Counts back from the end: for length 5 the buffer has 13 bytes, the field is 4 to 8, and
        // this checks 12 down to 9.
        EXPECT_EQ(buf[buf.size() - 1 - i], kGuardByte)
            << "byte written after the field, length " << length;
    }
    return Bytes(buf.begin() + 4, buf.end() - 4);
}

TEST(Bignum2Zel, FieldsWiderExactAndNarrower) {
    struct Case {
        // Lowest word first, while bytes has the highest byte first: {0x02030405, 0x01} is
        // 0x0102030405.
        std::vector<uint32_t> words;
        // The sign has no place in the output: the row with -1 expects the bytes of the magnitude.
        int32_t sign;
        size_t length;
        Bytes bytes;
    } cases[] = {
        {{0x02030405, 0x01}, 1, 8, {0x00, 0x00, 0x00, 0x01, 0x02, 0x03, 0x04, 0x05}},
        {{0x02030405, 0x01}, 1, 5, {0x01, 0x02, 0x03, 0x04, 0x05}},
        {{0x02030405, 0x01}, 1, 4, {0x02, 0x03, 0x04, 0x05}},
        {{0x02030405, 0x01}, 1, 3, {0x03, 0x04, 0x05}},
        {{0x02030405, 0x01}, 1, 0, {}},
        {{0x02030405, 0x01}, -1, 6, {0x00, 0x01, 0x02, 0x03, 0x04, 0x05}},
        // High zero words in len: the narrow path drops only zero bytes.
        {{0x0000BEEF, 0, 0}, 1, 2, {0xBE, 0xEF}},
        {{0x0000BEEF, 0, 0}, 1, 9, {0, 0, 0, 0, 0, 0, 0, 0xBE, 0xEF}},
        {{0x0000BEEF, 0, 0}, 1, 12, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xBE, 0xEF}},
        // Value modulo 256^length.
        {{0x11223344, 0x55667788, 0x99AABBCC}, 1, 7,
         {0x66, 0x77, 0x88, 0x11, 0x22, 0x33, 0x44}},
        {{0}, 1, 3, {0, 0, 0}},
    };
    for (const auto &c : cases) {
        Num n(c.words, c.sign);
        Bytes got = written(n.get(), c.length);
        EXPECT_EQ(got, c.bytes) << "words " << words_hex(c.words) << " sign " << c.sign
                                << " into " << c.length << " bytes: expected "
                                << bytes_hex(c.bytes) << ", got " << bytes_hex(got);
        // The expected words include high zero words, as in {0xBEEF, 0, 0}, so writing must not
        // trim its source.
        EXPECT_EQ(n.words(), c.words) << "number changed";
    }
}

TEST(Bignum2Zel, LenZeroFillsTheFieldWithZeros) {
    Num n(2);
    // With len 0 no word counts as part of the value, whatever the storage holds.
    n.rec.len = 0;
    EXPECT_EQ(written(n.get(), 5), (Bytes{0, 0, 0, 0, 0}));
}

// Every length from 0 to 40 bytes, leading zero bytes included, comes back
// byte for byte; the loaded record is trimmed and holds the same value when
// written to a wider field.
TEST(Zel, RoundTripAtEveryLength) {
    // A fixed seed, so that a failing string comes up again on the next run.
    WordRng rng(20261222);
    for (size_t length = 0; length <= 40; ++length)
        for (int leading_zeros : {0, 1, 3, 4, 5, 9}) {
            Bytes in(length);
            for (size_t i = 0; i < length; ++i)
                in[i] = i < size_t(leading_zeros) ? 0 : uint8_t(rng.next());
            // Exactly the rounded-up word count, with no spare word: the load must manage with
            // ceil(length/4).
            Num n(int32_t((length + 3) / 4));
            zel2bignum(n.get(), in.data(), length);
            ASSERT_EQ(written(n.get(), length), in) << "round trip of " << bytes_hex(in);
            // One word is exempt because zero is held as a single zero word.
            if (n.rec.len > 1) {
                ASSERT_NE(n.rec.words[n.rec.len - 1], 0u) << "not trimmed: " << bytes_hex(in);
            }
            // Six extra bytes are more than one word, so the zero fill has to cross a word
            // boundary. The input must follow them unchanged.
            Bytes wide = written(n.get(), length + 6);
            ASSERT_EQ(Bytes(wide.begin() + 6, wide.end()), in) << bytes_hex(in);
            ASSERT_EQ(Bytes(wide.begin(), wide.begin() + 6), Bytes(6, 0)) << bytes_hex(in);
        }
}

}  // namespace
