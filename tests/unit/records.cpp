// Number records: creation, growth, copying, trimming, temporaries.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <vector>

#include "alloc_hook.h"
#include "bignumimpl.h"
#include "numtest.h"

using namespace numora;
using testsupport::AllocTracker;
using testsupport::Num;

namespace {

// Copies just the len words in use; words between len and capacity stay out of the comparison.
std::vector<uint32_t> words_of(const bignum &n) { return {n.words, n.words + n.len}; }

TEST(Records, InitGivesEmptyOwnedRecord) {
    // Left uninitialised on purpose, so the checks below hold only if big_init sets each of these
    // fields itself.
    bignum n;
    ASSERT_EQ(big_init(&n, 4), BIG_SUCCESS);
    EXPECT_EQ(n.capacity, 4);
    EXPECT_EQ(n.len, 0);
    EXPECT_EQ(n.sign, 1);
    EXPECT_EQ(n.owned, 1);
    big_finish(&n);
}

// The exported One and Two and the library's own copies, which it reads.
TEST(Records, ConstantsAreTrimmedForeignOneWordNumbers) {
    // The :: and numora:: qualifiers are needed because the using-directive makes a plain One or
    // Two ambiguous between the two sets.
    struct Row { const bignum *n; uint32_t value; };
    for (Row r : {Row{&::One, 1}, Row{&::Two, 2}, Row{&numora::One, 1}, Row{&numora::Two, 2},
                  Row{&Four, 4}}) {
        EXPECT_EQ(r.n->capacity, 1);
        EXPECT_EQ(r.n->len, 1);
        EXPECT_EQ(r.n->sign, 1);
        EXPECT_EQ(r.n->owned, 0);
        EXPECT_EQ(r.n->words[0], r.value);
    }
}

TEST(Records, FinishReleasesOnlyOwnedStorage) {
    REQUIRE_ALLOC_HOOK();
    AllocTracker t;
    bignum owned;
    ASSERT_EQ(big_init(&owned, 3), BIG_SUCCESS);
    EXPECT_EQ(t.live_blocks(), 1);
    big_finish(&owned);
    EXPECT_EQ(t.live_blocks(), 0);
    uint32_t caller[2] = {7, 8};
    // The initialiser order is capacity, len, sign, owned, words; the 0 marks the storage as the
    // caller's.
    bignum foreign{2, 2, 1, 0, caller};
    big_finish(&foreign);  // a free() of caller storage would crash or corrupt
    EXPECT_EQ(caller[0], 7u);
    // A plain struct copy shares the constant's word pointer, so owned being 0 is what keeps
    // big_finish from freeing it.
    bignum constant = ::One;
    big_finish(&constant);
}

TEST(Records, IsZeroExaminesEveryWordInUse) {
    struct Row { std::vector<uint32_t> words; int expected; };
    // The last two rows put the nonzero word at the top and then below a zero top word, so testing
    // len or one end alone would not pass.
    const Row rows[] = {{{}, 1}, {{0}, 1}, {{0, 0, 0}, 1}, {{0, 0, 1}, 0}, {{1, 0}, 0}};
    for (const auto &r : rows) {
        Num n(r.words);
        EXPECT_EQ(big_is_zero(n.get()), r.expected) << "len " << r.words.size();
    }
}

TEST(Records, CopyTrimsSourceAndCarriesSign) {
    // Trimming happens in the source record itself, taking len from 3 to 1, and that is why a
    // destination of one word is enough.
    Num src({5, 0, 0}, -1);
    Num dst(1);
    ASSERT_EQ(big_copy(dst.get(), src.get()), BIG_SUCCESS);
    EXPECT_EQ(src.rec.len, 1);
    EXPECT_EQ(words_of(dst.rec), (std::vector<uint32_t>{5}));
    EXPECT_EQ(dst.rec.sign, -1);
    EXPECT_EQ(dst.rec.capacity, 1);  // no growth needed
}

TEST(Records, CopyOfEmptyRecordGivesEmptyRecord) {
    Num src(std::vector<uint32_t>{}, -1);
    // Starts with two words and the other sign, so both len and sign have to be overwritten
    // although there is no word to copy.
    Num dst({9, 9});
    ASSERT_EQ(big_copy(dst.get(), src.get()), BIG_SUCCESS);
    EXPECT_EQ(dst.rec.len, 0);
    EXPECT_EQ(dst.rec.sign, -1);
}

TEST(Records, CopyIntoItselfOnlyTrims) {
    Num n({4, 0, 0}, -1);
    uint32_t *before = n.rec.words;
    ASSERT_EQ(big_copy(n.get(), n.get()), BIG_SUCCESS);
    EXPECT_EQ(n.rec.len, 1);
    EXPECT_EQ(n.rec.words, before);
    EXPECT_EQ(n.rec.sign, -1);
}

TEST(Records, CopyIntoShortCallerStorageMovesToExactHeapBlock) {
    uint32_t caller[3] = {0xAAAA, 0xBBBB, 0xCCCC};  // [2] is a guard word
    // Capacity is given as 2 although the array has 3 words: a third word written without growing
    // would land in the guard.
    bignum dst{2, 0, 1, 0, caller};
    Num src({1, 2, 3});
    ASSERT_EQ(big_copy(&dst, src.get()), BIG_SUCCESS);
    EXPECT_NE(dst.words, caller);
    EXPECT_EQ(dst.capacity, 3);
    EXPECT_EQ(dst.owned, 1);
    EXPECT_EQ(words_of(dst), (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_EQ(caller[0], 0xAAAAu);
    EXPECT_EQ(caller[1], 0xBBBBu);
    EXPECT_EQ(caller[2], 0xCCCCu);
    // The record now owns a heap block that nothing else releases.
    big_finish(&dst);
}

TEST(Records, ExtendWithinCapacityChangesNothing) {
    // Capacity 5 makes the first request the exact boundary, where no growth is due; the request
    // for 0 shows that storage is never shrunk here.
    Num n({1, 2}, -1, 5);
    uint32_t *before = n.rec.words;
    EXPECT_EQ(big_extend(n.get(), 5), BIG_SUCCESS);
    EXPECT_EQ(big_extend(n.get(), 0), BIG_SUCCESS);
    EXPECT_EQ(n.rec.words, before);
    EXPECT_EQ(n.rec.capacity, 5);
}

TEST(Records, ExtendOfCallerStorageCarriesEveryOldWord) {
    // Words beyond len are carried too: all of the old capacity comes along.
    uint32_t caller[3] = {10, 20, 30};
    // With len 1 and capacity 3, a growth that moved only the words in use would lose 20 and 30.
    bignum n{3, 1, -1, 0, caller};
    ASSERT_EQ(big_extend(&n, 10), BIG_SUCCESS);
    EXPECT_NE(n.words, caller);
    EXPECT_EQ(n.capacity, 10);
    EXPECT_EQ(n.owned, 1);
    EXPECT_EQ(n.len, 1);
    EXPECT_EQ(n.sign, -1);
    EXPECT_EQ(n.words[0], 10u);
    EXPECT_EQ(n.words[1], 20u);
    EXPECT_EQ(n.words[2], 30u);
    EXPECT_EQ(caller[2], 30u);
    big_finish(&n);
}

TEST(Records, ExtendOfOwnedStorageGrowsToExactCount) {
    Num n({1, 2, 3}, 1, 3);
    // The address is not compared, since a grown block may stay in place or move; capacity must be
    // exactly 7, with no rounding up.
    ASSERT_EQ(big_extend(n.get(), 7), BIG_SUCCESS);
    EXPECT_EQ(n.rec.capacity, 7);
    EXPECT_EQ(n.rec.owned, 1);
    EXPECT_EQ(n.words(), (std::vector<uint32_t>{1, 2, 3}));
}

// A failed growth leaves storage, capacity, owned, len, sign and words as
// they were, for owned and for foreign storage, through both growth paths.
TEST(Records, FailedGrowthLeavesRecordExactlyAsItWas) {
    REQUIRE_ALLOC_HOOK();
    uint32_t caller[2] = {1, 2};
    struct Row { const char *what; bool owned; bool via_copy; };
    // Both storage kinds are crossed with both growth paths. The copy needs 4 words and the
    // extension 8, so each exceeds the capacity of 2 and has to allocate.
    for (Row r : {Row{"extend owned", true, false}, Row{"extend foreign", false, false},
                  Row{"copy into owned", true, true}, Row{"copy into foreign", false, true}}) {
        SCOPED_TRACE(r.what);
        bignum n;
        if (r.owned) {
            ASSERT_EQ(big_init(&n, 2), BIG_SUCCESS);
            n.words[0] = 1;
            n.words[1] = 2;
            n.len = 2;
            n.sign = -1;
        } else {
            n = bignum{2, 2, -1, 0, caller};
        }
        // The snapshot copies the pointer and not the words behind it, so the words are checked
        // against the literals 1 and 2 further down.
        bignum before = n;
        Num big({9, 9, 9, 9});
        int status;
        {
            // The tracker starts after n and big have their storage, so the first allocation it
            // can fail is the growth under test.
            AllocTracker t;
            t.fail_at(1);
            status = r.via_copy ? big_copy(&n, big.get()) : big_extend(&n, 8);
            EXPECT_TRUE(t.failed());
        }
        EXPECT_EQ(status, BIG_OUTOFMEM);
        EXPECT_EQ(n.words, before.words);
        EXPECT_EQ(n.capacity, before.capacity);
        EXPECT_EQ(n.owned, before.owned);
        EXPECT_EQ(n.len, before.len);
        EXPECT_EQ(n.sign, before.sign);
        EXPECT_EQ(n.words[0], 1u);
        EXPECT_EQ(n.words[1], 2u);
        // After the failure the record must still be usable: an owned block is released here once,
        // caller storage is left alone.
        big_finish(&n);
    }
}

TEST(Records, InitFailureReportsOutOfMemory) {
    REQUIRE_ALLOC_HOOK();
    bignum n{};
    // 77 is a marker that a request for 4 words would not produce, so it reveals a capacity stored
    // before the allocation succeeded.
    n.capacity = 77;
    AllocTracker t;
    t.fail_at(1);
    EXPECT_EQ(big_init(&n, 4), BIG_OUTOFMEM);
    EXPECT_EQ(n.words, nullptr);
    EXPECT_EQ(n.capacity, 77);  // nothing else is set
}

TEST(Temporaries, Init1UsesBufferUpToItsLength) {
    uint32_t buffer[BIG_STACK_WORDS];
    struct Row { int32_t count; bool in_buffer; };
    // 65 is the last count that fits the buffer and 66 the first that needs the heap. A request
    // for 1 word still reports the whole buffer as capacity, leaving room to grow without
    // allocating.
    for (Row r : {Row{1, true}, Row{65, true}, Row{66, false}}) {
        bignum n;
        ASSERT_EQ(big_init1(&n, r.count, buffer, BIG_STACK_WORDS), BIG_SUCCESS);
        EXPECT_EQ(n.len, 0);
        EXPECT_EQ(n.sign, 1);
        if (r.in_buffer) {
            EXPECT_EQ(n.words, buffer) << r.count;
            EXPECT_EQ(n.capacity, BIG_STACK_WORDS) << r.count;  // the whole buffer
            EXPECT_EQ(n.owned, 0);
        } else {
            EXPECT_NE(n.words, buffer);
            EXPECT_EQ(n.capacity, r.count);
            EXPECT_EQ(n.owned, 1);
        }
        big_finish(&n);
    }
    bignum heap;
    // With no buffer its length is 0, so even 3 words go to the heap.
    ASSERT_EQ(big_init1(&heap, 3, nullptr, 0), BIG_SUCCESS);
    EXPECT_EQ(heap.capacity, 3);
    EXPECT_EQ(heap.owned, 1);
    big_finish(&heap);
}

TEST(Temporaries, FrameUpTo65WordsHeapBeyondReleasedOnEveryWayOut) {
    REQUIRE_ALLOC_HOOK();
    struct Row { int32_t count; long heap_blocks; };
    // heap_blocks serves both as the expected allocation count and as the flag for which kind of
    // storage to expect.
    for (Row r : {Row{65, 0}, Row{66, 1}}) {
        AllocTracker t;
        {
            // The inner scope ends the temporary before the counts are read, so live_blocks shows
            // what its destructor released.
            Temp tmp;
            ASSERT_EQ(tmp.init(r.count), BIG_SUCCESS);
            EXPECT_EQ(tmp->owned, r.heap_blocks ? 1 : 0);
            EXPECT_EQ(tmp->capacity, r.heap_blocks ? r.count : BIG_STACK_WORDS);
        }
        EXPECT_EQ(t.allocations(), r.heap_blocks) << r.count << " words";
        EXPECT_EQ(t.live_blocks(), 0) << r.count << " words";
    }
    // A frame temporary grown past its array on the way is released too.
    AllocTracker t;
    {
        Temp tmp;
        ASSERT_EQ(tmp.init(10), BIG_SUCCESS);
        // 100 words exceed the frame array, so the storage moves to the heap. The destructor must
        // go by owned as it stands at the end, not by where init placed the words.
        ASSERT_EQ(big_extend(tmp.get(), 100), BIG_SUCCESS);
        EXPECT_EQ(tmp->owned, 1);
    }
    EXPECT_EQ(t.live_blocks(), 0);
    // A failed creation owns nothing.
    {
        Temp tmp;
        // The tracker has already seen the allocation from big_extend, so 1 here counts from this
        // call. 70 words are requested because a count up to 65 would not allocate and could not
        // fail.
        t.fail_at(1);
        EXPECT_EQ(tmp.init(70), BIG_OUTOFMEM);
    }
    EXPECT_EQ(t.live_blocks(), 0);
}

// Trimming an already trimmed operand must not store its len: the shared
// constants are read by every thread at once. A record on a read-only page
// faults on any store.
TEST(Trimming, TrimmedOperandsAreNeverWritten) {
    // Protection applies to whole pages, so the record gets a page to itself.
    long page = sysconf(_SC_PAGESIZE);
    void *mem = mmap(nullptr, size_t(page), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(mem, MAP_FAILED);
    auto *ro = static_cast<bignum *>(mem);
    // The words follow the record on the same page, so a store to either one faults.
    auto *words = reinterpret_cast<uint32_t *>(ro + 1);
    words[0] = 0x1234;
    words[1] = 0x5678;
    *ro = bignum{2, 2, 1, 0, words};
    // The record must be complete before this call; afterwards a store ends the test process
    // instead of failing an expectation.
    ASSERT_EQ(mprotect(mem, size_t(page), PROT_READ), 0);

    Num r(1);
    EXPECT_EQ(big_copy(r.get(), ro), BIG_SUCCESS);
    // The same read-only record serves as both operands. Its top word 0x5678 is nonzero, so it is
    // already trimmed and len has no reason to change.
    EXPECT_EQ(big_add(r.get(), ro, ro), BIG_SUCCESS);
    EXPECT_EQ(big_sub(r.get(), ro, &::One), BIG_SUCCESS);
    // The record has two words against one for Two, so its absolute value is larger and the result
    // is 1.
    EXPECT_EQ(big_cmp_abs(ro, &::Two), 1);
    // Overwrites the earlier results in r, so the final check sees the constant's single word.
    EXPECT_EQ(big_copy(r.get(), &::One), BIG_SUCCESS);
    EXPECT_EQ(r.words(), (std::vector<uint32_t>{1}));
    munmap(mem, size_t(page));
}

}  // namespace
