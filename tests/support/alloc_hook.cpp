// Interposed malloc, realloc and free, forwarding to glibc.
#include "alloc_hook.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>

extern "C" {
void *__libc_malloc(std::size_t);
void *__libc_realloc(void *, std::size_t);
void __libc_free(void *);
}

namespace {

constexpr int kMaxTracked = 1 << 14;

std::atomic<bool> tracking{false};
std::atomic_flag table_lock = ATOMIC_FLAG_INIT;
long allocations = 0;
long fail_countdown = 0;  // > 0: the allocation that brings it to 0 fails
bool fired = false;
void *tracked[kMaxTracked];
int tracked_count = 0;
std::size_t sizes[kMaxTracked];  // of the first kMaxTracked allocations

struct Lock {
    // Spins instead of using anything that might allocate. It is not recursive: code that holds it
    // must not reach the malloc, realloc or free below while tracking is on, or the thread waits
    // on itself forever.
    Lock() { while (table_lock.test_and_set(std::memory_order_acquire)) {} }
    ~Lock() { table_lock.clear(std::memory_order_release); }
};

// Called for every allocation attempt while tracking; true means fail it.
bool next_allocation_fails(std::size_t n) {
    // Failed attempts are recorded too. The index is the count before this attempt, so the first
    // size lands in slot 0.
    if (allocations < kMaxTracked) sizes[allocations] = n;
    ++allocations;
    // After fail_at(3) two attempts pass, the third takes the countdown from 1 to 0 and fails, and
    // later ones pass because it stays at 0.
    if (fail_countdown > 0 && --fail_countdown == 0) {
        fired = true;
        return true;
    }
    return false;
}

void remember(void *p) {
    if (p && tracked_count < kMaxTracked) tracked[tracked_count++] = p;
}

void forget(void *p) {
    for (int i = 0; i < tracked_count; ++i)
        if (tracked[i] == p) {
            tracked[i] = tracked[--tracked_count];
            return;
        }
}

}  // namespace

extern "C" void *malloc(std::size_t n) {
    if (!tracking.load(std::memory_order_relaxed)) return __libc_malloc(n);
    Lock lock;
    if (next_allocation_fails(n)) return nullptr;
    void *p = __libc_malloc(n);
    remember(p);
    return p;
}

extern "C" void *realloc(void *old, std::size_t n) {
    if (!tracking.load(std::memory_order_relaxed)) return __libc_realloc(old, n);
    Lock lock;
    if (next_allocation_fails(n)) return nullptr;
    void *p = __libc_realloc(old, n);
    // A failed realloc leaves the old block allocated, so it stays tracked; a null result for size
    // 0 means it was freed. A block resized in place is forgotten and then remembered again, so it
    // counts once.
    if (old && (p || n == 0)) forget(old);
    remember(p);
    return p;
}

extern "C" void free(void *p) {
    if (p && tracking.load(std::memory_order_relaxed)) {
        Lock lock;
        // The entry goes before the memory does: once released, the address may be handed to
        // another thread, whose new entry this must not remove.
        forget(p);
    }
    __libc_free(p);
}

namespace testsupport {

bool alloc_hook_available() { return true; }

AllocTracker::AllocTracker() {
    Lock lock;
    ::allocations = 0;
    fail_countdown = 0;
    fired = false;
    tracked_count = 0;
    tracking.store(true);
}

AllocTracker::~AllocTracker() { tracking.store(false); }

long AllocTracker::allocations() const { Lock lock; return ::allocations; }
long AllocTracker::live_blocks() const { Lock lock; return tracked_count; }
bool AllocTracker::failed() const { Lock lock; return fired; }
void AllocTracker::fail_at(long k) {
    Lock lock;
    fail_countdown = k;
    if (k > 0) fired = false;
}

long sweep_allocation_failures(const SweepCase &c, long max_k) {
    for (long k = 1; k <= max_k; ++k) {
        SCOPED_TRACE("allocation " + std::to_string(k) + " fails");
        AllocTracker t;
        c.setup();
        long before = t.allocations();
        // Armed after setup, so k counts only from the start of run. If run makes 3 allocations, k
        // = 1 to 3 hit, k = 4 does not, and the sweep returns 3.
        t.fail_at(k);
        int status = c.run();
        bool hit = t.failed();
        long made = t.allocations() - before;
        // Disarmed before the checks and teardown, whose own allocations would otherwise use up a
        // countdown that run did not finish.
        t.fail_at(0);
        if (hit) {
            c.check_failed(status);
        } else if (c.check_success) {
            c.check_success(status);
        }
        c.teardown();
        EXPECT_EQ(t.live_blocks(), 0) << "blocks leaked";
        if (!hit) return made;
        if (::testing::Test::HasFatalFailure()) return -1;
    }
    ADD_FAILURE() << "operation kept allocating beyond " << max_k << " attempts";
    return -1;
}

long count_allocations(const std::function<void()> &run) {
    AllocTracker t;
    run();
    return t.allocations();
}

std::vector<std::size_t> allocation_sizes(const std::function<void()> &run) {
    long made;
    {
        AllocTracker t;
        run();
        made = t.allocations();
    }
    // Built after the tracker is gone, so the vector's own allocation cannot overwrite sizes.
    return std::vector<std::size_t>(sizes, sizes + (made < kMaxTracked ? made : kMaxTracked));
}

}  // namespace testsupport
