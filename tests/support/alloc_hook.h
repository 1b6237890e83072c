// Allocation-failure injection and heap accounting for tests.
//
// Non-sanitizer test binaries interpose malloc, realloc and free (forwarding
// to glibc). While a Tracker is alive, every block allocated is remembered
// until freed, and the k-th allocation (malloc or realloc) can be made to
// fail. Sanitizer builds keep their own allocator: available() is false and
// the tests that need the hook skip.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace testsupport {

bool alloc_hook_available();

// Counts allocations and tracks blocks from construction to destruction.
class AllocTracker {
public:
    AllocTracker();
    ~AllocTracker();
    AllocTracker(const AllocTracker &) = delete;
    AllocTracker &operator=(const AllocTracker &) = delete;

    // Allocations (successful or failed) made while tracking.
    long allocations() const;
    // Blocks allocated while tracking and not yet freed.
    long live_blocks() const;
    // Make the k-th allocation from now fail (k >= 1); 0 disarms.
    void fail_at(long k);
    // True once the armed failure has fired.
    bool failed() const;
};

// One allocation-failure sweep: for k = 1, 2, ... it builds fresh records
// (setup), runs the operation with the k-th allocation inside it failing,
// checks the outcome, releases everything (teardown) and expects no block
// of the attempt to be left. It stops after the first attempt in which the
// failure did not fire, which must succeed. Returns the number of
// allocations the operation makes on success.
struct SweepCase {
    std::function<void()> setup;
    std::function<int()> run;
    std::function<void(int status)> check_failed;   // status and unchanged outputs
    std::function<void(int status)> check_success;  // may be empty
    std::function<void()> teardown;
};
long sweep_allocation_failures(const SweepCase &c, long max_k = 100000);

// Heap allocations that `run` makes (with nothing failing).
long count_allocations(const std::function<void()> &run);
// The byte sizes those allocations (malloc or realloc) ask for, in order.
std::vector<std::size_t> allocation_sizes(const std::function<void()> &run);

}  // namespace testsupport

// Skip the current test when the hook is not built in.
#define REQUIRE_ALLOC_HOOK()                                                   \
    do {                                                                       \
        if (!testsupport::alloc_hook_available())                              \
            GTEST_SKIP() << "allocation hook not available in this build";     \
    } while (0)
