// Storage of the RSA and DSA key records: sizes, the state after init, the
// unwinding of a failed init, and release by finish.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "alloc_hook.h"
#include "bignumimpl.h"

namespace {

using testsupport::alloc_hook_available;
using testsupport::AllocTracker;

// The embedded numbers of a key record in record order, with their names.
template <typename Key>
struct Member {
    const char *name;
    bignum Key::*field;
};
const std::vector<Member<rsa_key>> kRsaMembers = {
    {"prime_p", &rsa_key::prime_p}, {"prime_q", &rsa_key::prime_q},
    {"wide1", &rsa_key::wide1},     {"wide2", &rsa_key::wide2},
    {"wide3", &rsa_key::wide3},     {"exp_p", &rsa_key::exp_p},
    {"exp_q", &rsa_key::exp_q},     {"coefficient", &rsa_key::coefficient},
    {"rr_p", &rsa_key::rr_p},       {"rr_q", &rsa_key::rr_q},
    {"wide4", &rsa_key::wide4}};
const std::vector<Member<dsa_key>> kDsaMembers = {
    {"short1", &dsa_key::short1}, {"long1", &dsa_key::long1},   {"long2", &dsa_key::long2},
    {"short2", &dsa_key::short2}, {"long3", &dsa_key::long3},   {"short3", &dsa_key::short3},
    {"short4", &dsa_key::short4}, {"short5", &dsa_key::short5}, {"short6", &dsa_key::short6}};

const std::vector<Member<rsa_key>> &members(const rsa_key *) { return kRsaMembers; }
const std::vector<Member<dsa_key>> &members(const dsa_key *) { return kDsaMembers; }

// Fields that every init, successful or failed, must overwrite: none of
// them may be left standing in any number.
constexpr int32_t kSentinel = -77;
uint32_t sentinel_words[1];
template <typename Key>
void fill_with_sentinels(Key *key) {
    key->size = kSentinel;
    for (const auto &m : members(key))
        key->*m.field = bignum{kSentinel, kSentinel, kSentinel, kSentinel, sentinel_words};
}

// Every number as big_init leaves it, with its own block of the listed
// number of words (all writable), and the size field.
template <typename Key>
void expect_initialised(Key *key, int32_t size, const std::vector<int32_t> &capacities) {
    EXPECT_EQ(key->size, size);
    std::set<uint32_t *> blocks;
    for (std::size_t i = 0; i < capacities.size(); ++i) {
        const bignum &n = key->*members(key)[i].field;
        SCOPED_TRACE(members(key)[i].name);
        EXPECT_EQ(n.capacity, capacities[i]);
        EXPECT_EQ(n.len, 0);
        EXPECT_EQ(n.sign, 1);
        EXPECT_EQ(n.owned, 1);
        ASSERT_NE(n.words, nullptr);
        EXPECT_TRUE(blocks.insert(n.words).second) << "storage shared with an earlier number";
        // A sanitizer build catches a block shorter than its capacity here.
        for (int32_t w = 0; w < n.capacity; ++w) n.words[w] = uint32_t(w);
    }
}

struct RsaCase {
    int32_t psize, qsize;
    int32_t size;
    std::vector<int32_t> capacities;  // record order
};

TEST(RsaKey, InitGivesEveryNumberItsOwnStorageOfTheFactorSizes) {
    const RsaCase cases[] = {
        {512, 512, 1024, {16, 16, 32, 32, 32, 16, 16, 16, 16, 16, 32}},
        // cp = 16, cq = 17: the q-sized numbers are told apart from the p-sized.
        {500, 524, 1024, {16, 17, 33, 33, 33, 16, 17, 17, 16, 17, 33}},
        {1, 33, 34, {1, 2, 3, 3, 3, 1, 2, 2, 1, 2, 3}},
    };
    for (const RsaCase &c : cases) {
        SCOPED_TRACE("psize " + std::to_string(c.psize) + ", qsize " + std::to_string(c.qsize));
        rsa_key key;
        fill_with_sentinels(&key);
        long allocations = 0;
        {
            AllocTracker t;
            ASSERT_EQ(RSA_key_init(&key, c.psize, c.qsize), BIG_SUCCESS);
            allocations = t.allocations();
        }
        expect_initialised(&key, c.size, c.capacities);
        if (alloc_hook_available()) {
            EXPECT_EQ(allocations, 11);
        }
        RSA_key_finish(&key);
    }
}

struct DsaCase {
    int32_t size;
    std::vector<int32_t> capacities;
};

TEST(DsaKey, InitGivesLongNumbersTruncatedWordsAndShortOnesFive) {
    const DsaCase cases[] = {
        {1024, {5, 32, 32, 5, 32, 5, 5, 5, 5}},
        {512, {5, 16, 16, 5, 16, 5, 5, 5, 5}},
        {1000, {5, 31, 31, 5, 31, 5, 5, 5, 5}},  // 992 bits of room, not 1024
        {2048, {5, 64, 64, 5, 64, 5, 5, 5, 5}},
    };
    for (const DsaCase &c : cases) {
        SCOPED_TRACE("size " + std::to_string(c.size));
        dsa_key key;
        fill_with_sentinels(&key);
        long allocations = 0;
        {
            AllocTracker t;
            ASSERT_EQ(DSA_key_init(&key, c.size), BIG_SUCCESS);
            allocations = t.allocations();
        }
        expect_initialised(&key, c.size, c.capacities);
        if (alloc_hook_available()) {
            EXPECT_EQ(allocations, 9);
        }
        DSA_key_finish(&key);
    }
}

// A failure at the n-th allocation: BIG_OUTOFMEM, the n - 1 numbers before
// it released, and every number of the record an empty record that owns
// nothing (words null, owned 0), so that the usual clean-up of C code, the
// key's finish after the failed init, releases nothing a second time.
template <typename Key, typename Init, typename Finish>
void sweep_init(Key *key, Init init, Finish finish, int32_t size) {
    const auto &all = members(key);
    long made = testsupport::sweep_allocation_failures({
        [&] { fill_with_sentinels(key); },
        [&] { return init(key); },
        [&](int s) {
            ASSERT_EQ(s, BIG_OUTOFMEM);
            EXPECT_EQ(key->size, size);
            for (const auto &m : all) {
                const bignum &n = key->*m.field;
                EXPECT_TRUE(n.words == nullptr && n.owned == 0 && n.capacity == 0 &&
                            n.len == 0 && n.sign == 1)
                    << m.name << " is {capacity " << n.capacity << ", len " << n.len
                    << ", sign " << n.sign << ", owned " << n.owned << ", words "
                    << static_cast<const void *>(n.words) << "}";
            }
        },
        [&](int s) { EXPECT_EQ(s, BIG_SUCCESS); },
        // Finish follows every init, failed or not: the sweep's leak check
        // then shows that all n - 1 earlier blocks were freed, and a second
        // release of one of them would not go unnoticed.
        [&] { finish(key); },
    });
    EXPECT_EQ(made, long(all.size())) << "one allocation per number";
}

TEST(RsaKey, FailedInitReleasesTheNumbersBeforeTheFailingOne) {
    REQUIRE_ALLOC_HOOK();
    rsa_key key;
    sweep_init(&key, [](rsa_key *k) { return RSA_key_init(k, 500, 524); }, RSA_key_finish, 1024);
}

TEST(DsaKey, FailedInitReleasesTheNumbersBeforeTheFailingOne) {
    REQUIRE_ALLOC_HOOK();
    dsa_key key;
    sweep_init(&key, [](dsa_key *k) { return DSA_key_init(k, 1000); }, DSA_key_finish, 1000);
}

// Finish releases each number's storage where it is now: a number grown to
// a new block is freed there, one switched to caller storage (owned 0) is
// left alone, and no field changes. Sanitizer builds catch a double or
// foreign free and a leak; the allocation hook counts what stays live.
template <typename Key, typename Init, typename Finish>
void finish_follows_owned(Key *key, Init init, Finish finish) {
    const auto &all = members(key);
    uint32_t caller_words[4] = {1, 2, 3, 4};
    AllocTracker t;
    ASSERT_EQ(init(key), BIG_SUCCESS);

    bignum &grown = key->*all[1].field;
    ASSERT_EQ(big_extend(&grown, grown.capacity + 4096), BIG_SUCCESS);
    bignum &swapped = key->*all[2].field;
    std::free(swapped.words);  // the caller takes over this number's storage
    swapped.words = caller_words;
    swapped.capacity = 4;
    swapped.owned = 0;
    bignum &emptied = key->*all[3].field;  // a caller-owned heap block, owned 0
    std::free(emptied.words);
    emptied.words = static_cast<uint32_t *>(std::malloc(16));
    emptied.owned = 0;
    uint32_t *kept = emptied.words;

    Key before;
    std::memcpy(&before, key, sizeof before);
    finish(key);
    EXPECT_EQ(std::memcmp(&before, key, sizeof before), 0) << "finish changed a field";
    if (alloc_hook_available()) {
        EXPECT_EQ(t.live_blocks(), 1) << "only the caller's own block stays live";
    }
    EXPECT_EQ(caller_words[0], 1u);
    std::free(kept);
    EXPECT_EQ(t.live_blocks(), 0);
}

TEST(RsaKey, FinishReleasesByOwnedAsItStands) {
    rsa_key key;
    std::memset(&key, 0, sizeof key);  // the padding too: the test compares whole records
    finish_follows_owned(&key, [](rsa_key *k) { return RSA_key_init(k, 512, 512); },
                         RSA_key_finish);
}

TEST(DsaKey, FinishReleasesByOwnedAsItStands) {
    dsa_key key;
    std::memset(&key, 0, sizeof key);
    finish_follows_owned(&key, [](dsa_key *k) { return DSA_key_init(k, 1024); }, DSA_key_finish);
}

}  // namespace
