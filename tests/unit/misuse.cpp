// The C interface under misuse a caller can build from the header: empty
// operands, zero and even moduli, outputs without room, bit counts below 1,
// and the records a failed key init leaves. Each case checks the status, the
// output record's fields afterwards, that the operands are as they were,
// and that nothing outside the records was written: outputs live in caller
// storage between guard words, operands in exact heap blocks (malloc(0) for
// an empty one), so that AddressSanitizer sees any access beyond them.
// Where the allocation hook is built in, every refusal is also made with
// all allocations failing: refusals come before anything is made.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "alloc_hook.h"
#include "bignum.h"
#include "numtest.h"

// Failed key inits below ask malloc for more than it can give; the
// sanitizer's allocator then returns null, as the C library's does.
extern "C" const char *__asan_default_options() { return "allocator_may_return_null=1"; }

namespace {

using testsupport::hex_words;
using testsupport::to_hex;

constexpr int32_t kGuardWords = 4;
constexpr uint32_t kGuard = 0x5a5a5a5au;
constexpr uint32_t kStale = 0xdeadbeefu;  // words above len in caller storage

// Operands: "" is a record fresh from big_init(x, 0), len 0 and no words;
// "zel" a record of one word loaded from an empty byte string (len 0);
// anything else a hexadecimal value in a heap block of exactly its words.
class Operand {
public:
    explicit Operand(const std::string &text) {
        if (text.empty()) {
            EXPECT_EQ(big_init(&rec, 0), BIG_SUCCESS);
        } else if (text == "zel") {
            EXPECT_EQ(big_init(&rec, 1), BIG_SUCCESS);
            rec.words[0] = kStale;
            const uint8_t none = 0;
            zel2bignum(&rec, &none, 0);
        } else {
            bool negative = false;
            std::vector<uint32_t> w = hex_words(text, &negative);
            EXPECT_EQ(big_init(&rec, int32_t(w.size())), BIG_SUCCESS);
            std::memcpy(rec.words, w.data(), w.size() * sizeof(uint32_t));
            rec.len = int32_t(w.size());
            rec.sign = negative ? -1 : 1;
        }
        before = rec;
        words = std::vector<uint32_t>(rec.words, rec.words + rec.capacity);
    }
    Operand(const Operand &) = delete;
    ~Operand() { big_finish(&rec); }

    // Same fields, same block, same words.
    bool unchanged() const {
        return std::memcmp(&rec, &before, sizeof rec) == 0 &&
               std::equal(words.begin(), words.end(), rec.words);
    }

    bignum rec{};

private:
    bignum before{};
    std::vector<uint32_t> words;
};

// An output in caller storage (owned 0) of `capacity` words between guard
// words: len words of the value ("" for len 0) and stale words above them.
class Output {
public:
    Output(const std::string &text, int32_t capacity)
        : storage_(std::size_t(2 * kGuardWords + capacity), kGuard) {
        uint32_t *w = storage_.data() + kGuardWords;
        std::fill(w, w + capacity, kStale);
        rec = bignum{capacity, 0, 1, 0, w};
        if (!text.empty()) {
            bool negative = false;
            std::vector<uint32_t> v = hex_words(text, &negative);
            std::copy(v.begin(), v.end(), w);
            rec.len = int32_t(v.size());
            rec.sign = negative ? -1 : 1;
        }
        before_ = rec;
        made_ = storage_;
    }
    Output(const Output &) = delete;
    ~Output() { big_finish(&rec); }

    bool guards_intact() const {
        for (int32_t i = 0; i < kGuardWords; ++i)
            if (storage_[i] != kGuard || storage_[storage_.size() - 1 - i] != kGuard) return false;
        return true;
    }
    bool untouched() const {
        return std::memcmp(&rec, &before_, sizeof rec) == 0 && storage_ == made_;
    }
    // When the record moved to a block of its own, the caller's array is
    // left as it was.
    bool caller_storage_kept() const { return rec.words == before_.words || storage_ == made_; }

    bignum rec{};

private:
    std::vector<uint32_t> storage_;
    bignum before_{};
    std::vector<uint32_t> made_;
};

// What the output holds afterwards: either exactly what it held before, or
// a value (or, for a random one, its bit count) with the record's fields.
struct After {
    bool untouched;
    const char *value;
    int32_t bits, len, capacity, owned;
};
constexpr After kUntouched{true, nullptr, 0, 0, 0, 0};
constexpr After holds(const char *value, int32_t len, int32_t capacity, int32_t owned) {
    return After{false, value, 0, len, capacity, owned};
}
constexpr After random_of(int32_t bits, int32_t len, int32_t capacity, int32_t owned) {
    return After{false, nullptr, bits, len, capacity, owned};
}

int32_t bit_count(const bignum &n) {
    int32_t top = n.len - 1;
    while (top > 0 && n.words[top] == 0) --top;
    int32_t bits = 32 * top;
    for (uint32_t w = top >= 0 ? n.words[top] : 0; w != 0; w >>= 1) ++bits;
    return bits;
}

const uint8_t kFiveBytes[5] = {1, 2, 3, 4, 5};
int load_five_bytes(bignum *r, bignum **) {
    zel2bignum(r, kFiveBytes, 5);
    return BIG_SUCCESS;
}

using Call = std::function<int(bignum *out, bignum **x)>;

struct Case {
    const char *name;
    const char *out;       // the output's value before the call
    int32_t out_capacity;  // its room, in caller storage
    std::vector<std::string> operands;
    Call call;
    int status;
    After after;
};

// Operands of the exponentiations by the Chinese remainder theorem: base 2,
// exponents 3 and 3, p = 11, q = 13, coefficient 11^-1 mod 13 = 6.
int crt(bignum *out, bignum **x) {
    return big_modexp_crt(out, x[0], x[1], x[2], x[3], x[4], x[5], nullptr, nullptr);
}

TEST(Misuse, EveryCaseFailsOrSucceedsSoundlyAndWritesOnlyItsRecords) {
    const Case cases[] = {
        // Empty operands read as zero.
        {"big_div_pos, divisor from big_init(d, 0)", "ffff", 2, {"5", ""},
         [](bignum *q, bignum **x) { return big_div_pos(q, nullptr, x[0], x[1]); },
         BIG_DIVZERO, kUntouched},
        {"big_div_pos, divisor from an empty byte string", "ffff", 2, {"5", "zel"},
         [](bignum *r, bignum **x) { return big_div_pos(nullptr, r, x[0], x[1]); },
         BIG_DIVZERO, kUntouched},
        {"big_div_pos, empty dividend, quotient", "ffff", 2, {"", "7"},
         [](bignum *q, bignum **x) { return big_div_pos(q, nullptr, x[0], x[1]); },
         BIG_SUCCESS, holds("0", 1, 2, 0)},
        {"big_div_pos, empty dividend, remainder", "-ffff", 2, {"zel", "7"},
         [](bignum *r, bignum **x) { return big_div_pos(nullptr, r, x[0], x[1]); },
         BIG_SUCCESS, holds("0", 1, 2, 0)},
        {"big_mul, empty first factor", "ffff", 3, {"", "5"},
         [](bignum *r, bignum **x) { return big_mul(r, x[0], x[1]); },
         BIG_SUCCESS, holds("0", 1, 3, 0)},
        {"big_mul, empty second factor, negative first", "ffff", 3, {"-5", "zel"},
         [](bignum *r, bignum **x) { return big_mul(r, x[0], x[1]); },
         BIG_SUCCESS, holds("0", 1, 3, 0)},
        {"big_mul, both empty, result with no room", "", 0, {"", ""},
         [](bignum *r, bignum **x) { return big_mul(r, x[0], x[1]); },
         BIG_SUCCESS, holds("0", 1, 2, 1)},
        {"big_sub_pos, empty minus 5 borrows", "ffff", 2, {"", "5"},
         [](bignum *r, bignum **x) { return big_sub_pos(r, x[0], x[1]); },
         BIG_BADARG, holds("fffffffb", 1, 2, 0)},
        {"big_sub_pos, 5 minus empty", "ffff", 2, {"5", ""},
         [](bignum *r, bignum **x) { return big_sub_pos(r, x[0], x[1]); },
         BIG_SUCCESS, holds("5", 1, 2, 0)},
        {"big_add, both empty", "ffff", 2, {"", "zel"},
         [](bignum *r, bignum **x) { return big_add(r, x[0], x[1]); },
         BIG_SUCCESS, holds("0", 1, 2, 0)},
        {"big_sub, both empty", "ffff", 2, {"", ""},
         [](bignum *r, bignum **x) { return big_sub(r, x[0], x[1]); },
         BIG_SUCCESS, holds("0", 1, 2, 0)},
        {"big_ext_gcd_pos, empty m", "ffff", 2, {"", "5"},
         [](bignum *g, bignum **x) { return big_ext_gcd_pos(g, nullptr, nullptr, x[0], x[1]); },
         BIG_SUCCESS, holds("5", 1, 2, 0)},
        {"big_ext_gcd_pos, both empty", "ffff", 2, {"zel", ""},
         [](bignum *g, bignum **x) { return big_ext_gcd_pos(g, nullptr, nullptr, x[0], x[1]); },
         BIG_SUCCESS, holds("0", 1, 2, 0)},

        // A subtrahend longer than the minuend is the larger magnitude; the
        // result, meaningless, is the difference modulo 2^(32 len(a)).
        {"big_sub_pos, 5 minus 2^32 + 1 (b longer)", "ffff", 2, {"5", "100000001"},
         [](bignum *r, bignum **x) { return big_sub_pos(r, x[0], x[1]); },
         BIG_BADARG, holds("4", 1, 2, 0)},

        // Zero and even moduli.
        {"big_modexp, empty modulus", "ffff", 4, {"3", "5", ""},
         [](bignum *r, bignum **x) { return big_modexp(r, x[0], x[1], x[2], nullptr); },
         BIG_DIVZERO, kUntouched},
        {"big_modexp, modulus from an empty byte string, R^2 given", "ffff", 4,
         {"3", "5", "zel", "1"},
         [](bignum *r, bignum **x) { return big_modexp(r, x[0], x[1], x[2], x[3]); },
         BIG_DIVZERO, kUntouched},
        {"big_modexp, zero modulus, R^2 given", "ffff", 4, {"3", "5", "0", "1"},
         [](bignum *r, bignum **x) { return big_modexp(r, x[0], x[1], x[2], x[3]); },
         BIG_DIVZERO, kUntouched},
        {"big_modexp, 3^5 mod 100 (even)", "ffff", 4, {"3", "5", "64"},
         [](bignum *r, bignum **x) { return big_modexp(r, x[0], x[1], x[2], nullptr); },
         BIG_BADARG, kUntouched},
        {"big_modexp, even modulus of two words, R^2 given", "ffff", 4,
         {"3", "5", "100000000", "1"},
         [](bignum *r, bignum **x) { return big_modexp(r, x[0], x[1], x[2], x[3]); },
         BIG_BADARG, kUntouched},
        {"big_mont_rr, empty modulus", "ffff", 4, {""},
         [](bignum *r, bignum **x) { return big_mont_rr(r, x[0]); },
         BIG_DIVZERO, kUntouched},
        {"big_mont_rr, even modulus 100: 2^64 mod 100", "ffff", 4, {"64"},
         [](bignum *r, bignum **x) { return big_mont_rr(r, x[0]); },
         BIG_SUCCESS, holds("10", 1, 4, 0)},
        {"big_modexp_crt, p = 11, q = 13: 2^3", "ffff", 4, {"2", "3", "3", "b", "d", "6"}, crt,
         BIG_SUCCESS, holds("8", 1, 4, 0)},
        {"big_modexp_crt, empty p", "ffff", 4, {"2", "3", "3", "", "d", "6"}, crt,
         BIG_DIVZERO, kUntouched},
        {"big_modexp_crt, empty q", "ffff", 4, {"2", "3", "3", "b", "zel", "6"}, crt,
         BIG_DIVZERO, kUntouched},
        {"big_modexp_crt, zero p", "ffff", 4, {"2", "3", "3", "0", "d", "6"}, crt,
         BIG_DIVZERO, kUntouched},
        {"big_modexp_crt, even p", "ffff", 4, {"2", "3", "3", "c", "d", "6"}, crt,
         BIG_BADARG, kUntouched},
        {"big_modexp_crt, even q", "ffff", 4, {"2", "3", "3", "b", "e", "6"}, crt,
         BIG_BADARG, kUntouched},

        // Bit counts below 1.
        {"randombignum, 0 bits", "ffff", 2, {},
         [](bignum *r, bignum **) { return randombignum(r, 0); }, BIG_BADARG, kUntouched},
        {"randombignum, -1 bits", "ffff", 2, {},
         [](bignum *r, bignum **) { return randombignum(r, -1); }, BIG_BADARG, kUntouched},
        {"randombignum, INT32_MIN bits", "", 0, {},
         [](bignum *r, bignum **) { return randombignum(r, INT32_MIN); }, BIG_BADARG, kUntouched},

        // Outputs that must hold one word and have no room grow first.
        {"big_div_pos, quotient with no room, 3 / 7", "", 0, {"3", "7"},
         [](bignum *q, bignum **x) { return big_div_pos(q, nullptr, x[0], x[1]); },
         BIG_SUCCESS, holds("0", 1, 1, 1)},
        {"big_div_pos, quotient with no room, empty dividend", "", 0, {"", "7"},
         [](bignum *q, bignum **x) { return big_div_pos(q, nullptr, x[0], x[1]); },
         BIG_SUCCESS, holds("0", 1, 1, 1)},
        {"big_nextprime_pos, empty start, result with no room", "", 0, {""},
         [](bignum *r, bignum **x) { return big_nextprime_pos(r, x[0]); },
         BIG_SUCCESS, holds("3", 1, 2, 1)},
        {"big_nextprime_pos, start from an empty byte string", "", 0, {"zel"},
         [](bignum *r, bignum **x) { return big_nextprime_pos(r, x[0]); },
         BIG_SUCCESS, holds("3", 1, 2, 1)},
        {"randombignum, 4096 bits into one word", "ffff", 1, {},
         [](bignum *r, bignum **) { return randombignum(r, 4096); },
         BIG_SUCCESS, random_of(4096, 128, 128, 1)},
        {"randombignum, 33 bits, no room at all", "", 0, {},
         [](bignum *r, bignum **) { return randombignum(r, 33); },
         BIG_SUCCESS, random_of(33, 2, 2, 1)},
        {"randombignum, 64 bits with the room (no growth)", "", 2, {},
         [](bignum *r, bignum **) { return randombignum(r, 64); },
         BIG_SUCCESS, random_of(64, 2, 2, 0)},
        {"zel2bignum, 5 bytes into one word", "ffff", 1, {}, load_five_bytes,
         BIG_SUCCESS, holds("102030405", 2, 2, 1)},
        {"zel2bignum, 5 bytes, no room at all", "", 0, {}, load_five_bytes,
         BIG_SUCCESS, holds("102030405", 2, 2, 1)},
        {"zel2bignum, 5 bytes with the room (no growth)", "", 2, {}, load_five_bytes,
         BIG_SUCCESS, holds("102030405", 2, 2, 0)},
        // More words than a record can count: nothing to grow to, nothing
        // read, and the record reads as zero.
        {"zel2bignum, 2^40 bytes", "ffff", 2, {},
         [](bignum *r, bignum **) {
             zel2bignum(r, kFiveBytes, uint64_t(1) << 40);
             return BIG_SUCCESS;
         },
         BIG_SUCCESS, holds("0", 0, 2, 0)},
    };
    // With allocations failing, as a refusal must see them: the hook is
    // armed once the records are made.
    auto run = [](const Case &c, bool allocations_fail) {
        std::vector<std::unique_ptr<Operand>> operands;
        std::vector<bignum *> x;
        for (const std::string &text : c.operands) {
            operands.push_back(std::make_unique<Operand>(text));
            x.push_back(&operands.back()->rec);
        }
        Output out(c.out, c.out_capacity);
        {
            std::unique_ptr<testsupport::AllocTracker> tracker;
            if (allocations_fail) {
                tracker = std::make_unique<testsupport::AllocTracker>();
                tracker->fail_at(1);
            }
            EXPECT_EQ(c.call(&out.rec, x.data()), c.status);
            if (tracker) {
                EXPECT_FALSE(tracker->failed()) << "an allocation before the refusal";
            }
        }
        EXPECT_TRUE(out.guards_intact()) << "a word next to the output's storage was written";
        EXPECT_TRUE(out.caller_storage_kept()) << "the caller's array changed after the move";
        if (c.after.untouched) {
            EXPECT_TRUE(out.untouched()) << "the output was written: len " << out.rec.len
                                         << ", capacity " << out.rec.capacity << ", owned "
                                         << out.rec.owned;
        } else {
            if (c.after.value != nullptr) {
                EXPECT_EQ(to_hex(&out.rec), c.after.value);
            } else {
                EXPECT_EQ(bit_count(out.rec), c.after.bits);
            }
            EXPECT_EQ(out.rec.len, c.after.len);
            EXPECT_EQ(out.rec.sign, 1);
            EXPECT_EQ(out.rec.capacity, c.after.capacity);
            EXPECT_EQ(out.rec.owned, c.after.owned);
        }
        for (std::size_t i = 0; i < operands.size(); ++i)
            EXPECT_TRUE(operands[i]->unchanged()) << "operand " << i << " was changed";
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        run(c, false);
        if (c.after.untouched && testsupport::alloc_hook_available()) {
            SCOPED_TRACE("with every allocation failing");
            run(c, true);
        }
    }
}

// A record without room whose growth fails: randombignum reports it and
// writes nothing; zel2bignum, which cannot, leaves the record reading as
// zero with its words and storage as they were.
TEST(Misuse, FailedGrowthOfARecordWithoutRoom) {
    REQUIRE_ALLOC_HOOK();
    uint32_t words[2] = {kStale, kStale};
    bignum r{1, 1, -1, 0, words};
    {
        testsupport::AllocTracker t;
        t.fail_at(1);
        EXPECT_EQ(randombignum(&r, 64), BIG_OUTOFMEM);
        EXPECT_TRUE(t.failed());
    }
    EXPECT_TRUE(r.capacity == 1 && r.len == 1 && r.sign == -1 && r.owned == 0 && r.words == words);
    EXPECT_EQ(words[0], kStale);
    {
        testsupport::AllocTracker t;
        t.fail_at(1);
        zel2bignum(&r, kFiveBytes, 5);
        EXPECT_TRUE(t.failed());
    }
    EXPECT_TRUE(r.capacity == 1 && r.len == 0 && r.sign == -1 && r.owned == 0 && r.words == words);
    EXPECT_TRUE(words[0] == kStale && words[1] == kStale);
}

// A failed init leaves every number empty and owning nothing, so that the
// usual clean-up of C code, the finish after it, releases nothing (under
// AddressSanitizer a second release of a block stops the test). The sizes
// are such that malloc refuses one number's block: a negative word count
// asks for nearly 2^64 bytes.
template <typename Key, int N>
void expect_every_number_empty(const Key &key, bignum Key::*const (&numbers)[N]) {
    for (int i = 0; i < N; ++i) {
        const bignum &n = key.*numbers[i];
        EXPECT_TRUE(n.words == nullptr && n.owned == 0 && n.capacity == 0 && n.len == 0 &&
                    n.sign == 1)
            << "number " << i << ": capacity " << n.capacity << ", len " << n.len << ", sign "
            << n.sign << ", owned " << n.owned;
    }
}

TEST(Misuse, FinishAfterAFailedKeyInitReleasesNothing) {
    constexpr bignum rsa_key::*kRsa[] = {
        &rsa_key::prime_p, &rsa_key::prime_q, &rsa_key::wide1, &rsa_key::wide2,
        &rsa_key::wide3,   &rsa_key::exp_p,   &rsa_key::exp_q, &rsa_key::coefficient,
        &rsa_key::rr_p,    &rsa_key::rr_q,    &rsa_key::wide4};
    constexpr bignum dsa_key::*kDsa[] = {
        &dsa_key::short1, &dsa_key::long1,  &dsa_key::long2,  &dsa_key::short2, &dsa_key::long3,
        &dsa_key::short3, &dsa_key::short4, &dsa_key::short5, &dsa_key::short6};

    rsa_key rsa;
    std::memset(&rsa, 0x77, sizeof rsa);
    // prime_p gets 16 words; prime_q's block of -1 words cannot be had.
    ASSERT_EQ(RSA_key_init(&rsa, 512, -64), BIG_OUTOFMEM);
    expect_every_number_empty(rsa, kRsa);
    RSA_key_finish(&rsa);

    dsa_key dsa;
    std::memset(&dsa, 0x77, sizeof dsa);
    // short1 gets 5 words; long1's block of -2 words cannot be had.
    ASSERT_EQ(DSA_key_init(&dsa, -64), BIG_OUTOFMEM);
    expect_every_number_empty(dsa, kDsa);
    DSA_key_finish(&dsa);
}

// The numbers a failed init leaves (words null, capacity 0, owned 0) are
// records without storage that callers may still write: each grows into a
// block of its own, from nothing, and the finish releases those blocks.
// (Growth copies no word out of a record of capacity 0: a copy from the
// null pointer, even of no bytes, is undefined.)
TEST(Misuse, NumbersAFailedKeyInitLeftGrowFromNothing) {
    rsa_key rsa;
    ASSERT_EQ(RSA_key_init(&rsa, 512, -64), BIG_OUTOFMEM);
    Operand x("123456789");
    EXPECT_EQ(big_extend(&rsa.prime_q, 3), BIG_SUCCESS);
    zel2bignum(&rsa.wide1, kFiveBytes, 5);
    EXPECT_EQ(randombignum(&rsa.wide2, 64), BIG_SUCCESS);
    EXPECT_EQ(big_copy(&rsa.wide3, &x.rec), BIG_SUCCESS);
    EXPECT_EQ(big_mul(&rsa.exp_p, &x.rec, &x.rec), BIG_SUCCESS);
    struct Row {
        const bignum *n;
        const char *value;
        int32_t len, capacity;
    } rows[] = {{&rsa.prime_q, nullptr, 0, 3},
                {&rsa.wide1, "102030405", 2, 2},
                {&rsa.wide2, nullptr, 2, 2},
                {&rsa.wide3, "123456789", 2, 2},
                {&rsa.exp_p, "14b66dc326fb98751", 3, 4}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.value ? r.value : "no value");
        EXPECT_NE(r.n->words, nullptr);
        EXPECT_EQ(r.n->owned, 1);
        EXPECT_EQ(r.n->len, r.len);
        EXPECT_EQ(r.n->capacity, r.capacity);
        if (r.value != nullptr) {
            EXPECT_EQ(to_hex(r.n), r.value);
        }
    }
    EXPECT_EQ(bit_count(rsa.wide2), 64);
    RSA_key_finish(&rsa);
}

}  // namespace
