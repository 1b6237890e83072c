// randombignum against a scripted random service, put in the place of
// libnumora_random's functions before main.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "bignumimpl.h"
#include "numora_random.h"
#include "numtest.h"

namespace {

enum class Bytes { Zeros, Ones, Counting };

// What the scripted service does and what it was asked.
struct Script {
    int init_status = 0;            // crypto_init's return; a failing one leaves null
    int random_status = 0;          // crypto_random's return
    Bytes bytes = Bytes::Counting;  // what crypto_random writes on success
    int init_calls = 0;
    int random_calls = 0;
    // The last crypto_random call.
    void *handle = nullptr;
    int mechanism = -1, flags = -1;
    void *buffer = nullptr, *reserved = nullptr;
    uint64_t count = 0;
};
Script script;
char service_handle;

int scripted_init(void **handle) {
    ++script.init_calls;
    *handle = script.init_status == 0 ? &service_handle : nullptr;
    return script.init_status;
}

int scripted_random(void *handle, int mechanism, int flags, void *buffer, uint64_t *count,
                    void *reserved) {
    ++script.random_calls;
    script.handle = handle;
    script.mechanism = mechanism;
    script.flags = flags;
    script.buffer = buffer;
    script.count = *count;
    script.reserved = reserved;
    if (script.random_status != 0) return script.random_status;
    auto *out = static_cast<unsigned char *>(buffer);
    for (uint64_t i = 0; i < *count; ++i)
        out[i] = script.bytes == Bytes::Zeros  ? 0x00
                 : script.bytes == Bytes::Ones ? 0xff
                                               : static_cast<unsigned char>(i + 1);
    return 0;
}

[[maybe_unused]] const bool scripted_service_installed = [] {
    numora::big_use_random_service({scripted_init, scripted_random});
    return true;
}();

using testsupport::Num;
using testsupport::to_hex;

constexpr uint32_t kGuard = 0x5a5a5a5au;

// A record of `capacity` words, every word a guard, sign -1 and len 0 so
// that the operation's writes to them show.
struct Target {
    Num num;
    explicit Target(int32_t capacity) : num(capacity) {
        for (int32_t i = 0; i < num.rec.capacity; ++i) num.rec.words[i] = kGuard;
        num.rec.len = 0;
        num.rec.sign = -1;
    }
};

// The process opens the service once: this test has to run first, while the
// slot is still null.
TEST(RandomService, FailedOpeningIsRetriedAndASuccessfulOneIsKept) {
    ASSERT_EQ(script.init_calls, 0) << "an earlier test already opened the service";
    Target t(1);

    script.init_status = 7;
    for (int call = 1; call <= 2; ++call) {
        EXPECT_EQ(randombignum(&t.num.rec, 32), BIG_RANDFAIL) << "call " << call;
        EXPECT_EQ(script.init_calls, call) << "a null slot is opened again on every call";
        EXPECT_EQ(script.random_calls, 0) << "no bytes are asked for without a handle";
        EXPECT_EQ(t.num.rec.len, 0) << "the record is untouched before the service opens";
    }

    script.init_status = 0;
    EXPECT_EQ(randombignum(&t.num.rec, 32), BIG_SUCCESS);
    EXPECT_EQ(script.init_calls, 3);
    EXPECT_EQ(script.handle, &service_handle) << "bytes come from the handle crypto_init stored";

    script.init_status = 9;  // would fail, but is never asked again
    for (int call = 0; call < 3; ++call) EXPECT_EQ(randombignum(&t.num.rec, 32), BIG_SUCCESS);
    EXPECT_EQ(script.init_calls, 3) << "an open service is not opened again";
    EXPECT_EQ(script.random_calls, 4);
    script.init_status = 0;
}

struct LengthCase {
    int32_t bits;
    Bytes bytes;
    const char *value;  // hexadecimal
};

std::string bits_name(Bytes b) {
    return b == Bytes::Zeros ? "zeros" : b == Bytes::Ones ? "ones" : "counting bytes";
}

// Exactly `bits` significant bits whatever the bytes: all-zero bytes give
// 2^(bits-1), all-one bytes 2^bits - 1.
TEST(RandomBignum, HasExactlyTheAskedBitLength) {
    // 2^(b-1) and 2^b - 1 in hexadecimal for the long lengths.
    std::string z1024(256, '0'), z4096(1024, '0');
    z1024[0] = z4096[0] = '8';
    const std::string f1024(256, 'f'), f4096(1024, 'f');
    const LengthCase cases[] = {
        {1, Bytes::Zeros, "1"},
        {1, Bytes::Ones, "1"},
        {2, Bytes::Zeros, "2"},
        {2, Bytes::Ones, "3"},
        {31, Bytes::Zeros, "40000000"},
        {31, Bytes::Ones, "7fffffff"},
        {32, Bytes::Zeros, "80000000"},
        {32, Bytes::Ones, "ffffffff"},
        {33, Bytes::Zeros, "100000000"},
        {33, Bytes::Ones, "1ffffffff"},
        {64, Bytes::Zeros, "8000000000000000"},
        {64, Bytes::Ones, "ffffffffffffffff"},
        {1024, Bytes::Zeros, z1024.c_str()},
        {1024, Bytes::Ones, f1024.c_str()},
        {4096, Bytes::Zeros, z4096.c_str()},
        {4096, Bytes::Ones, f4096.c_str()},
    };
    for (const LengthCase &c : cases) {
        SCOPED_TRACE("bits " + std::to_string(c.bits) + ", service delivers " + bits_name(c.bytes));
        const int32_t words = (c.bits + 31) / 32;
        Target t(words + 1);
        script.bytes = c.bytes;
        ASSERT_EQ(randombignum(&t.num.rec, c.bits), BIG_SUCCESS);
        EXPECT_EQ(t.num.rec.len, words);
        EXPECT_EQ(t.num.rec.sign, 1);
        EXPECT_EQ(to_hex(&t.num.rec), c.value);
        EXPECT_EQ(t.num.rec.words[words], kGuard) << "the word past the result is not written";
        EXPECT_EQ(script.count, 4u * words) << "bytes asked for";
    }
    script.bytes = Bytes::Counting;
}

// The call of the service, and the bytes landing in the words in the order
// the service wrote them; only the top word is shaped afterwards.
TEST(RandomBignum, ServiceBytesFillTheWords) {
    Target t(4);
    script.bytes = Bytes::Counting;
    ASSERT_EQ(randombignum(&t.num.rec, 100), BIG_SUCCESS);
    EXPECT_EQ(script.mechanism, NUMORA_RANDOM_MECHANISM);
    EXPECT_EQ(script.flags, 0);
    EXPECT_EQ(script.buffer, static_cast<void *>(t.num.rec.words));
    EXPECT_EQ(script.reserved, nullptr);
    EXPECT_EQ(script.count, 16u);

    const unsigned char low[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    EXPECT_EQ(std::memcmp(t.num.rec.words, low, sizeof low), 0)
        << "words 0..2 hold the service's first 12 bytes as written; got " << to_hex(&t.num.rec);
    uint32_t top;
    const unsigned char high[4] = {13, 14, 15, 16};
    std::memcpy(&top, high, 4);
    // 100 bits: the top word keeps 4 bits, the forced one among them.
    EXPECT_EQ(t.num.rec.words[3], (top | 0x80000000u) >> 28);
}

TEST(RandomBignum, FailingServiceGivesRandFail) {
    Target t(3);
    script.random_status = 1;
    EXPECT_EQ(randombignum(&t.num.rec, 65), BIG_RANDFAIL);
    script.random_status = 0;
    EXPECT_EQ(t.num.rec.len, 3) << "len is set before the bytes are asked for";
    EXPECT_EQ(t.num.rec.sign, -1) << "sign is untouched";
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(t.num.rec.words[i], kGuard) << "word " << i << " is not shaped after a failure";

    // The service works again: so does the next call.
    ASSERT_EQ(randombignum(&t.num.rec, 65), BIG_SUCCESS);
    EXPECT_EQ(t.num.rec.sign, 1);
}

}  // namespace
