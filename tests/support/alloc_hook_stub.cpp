// Sanitizer builds keep the sanitizer's allocator: no interposition.
#include "alloc_hook.h"

#include <gtest/gtest.h>

namespace testsupport {

// Makes REQUIRE_ALLOC_HOOK skip the calling test, so the inert tracker below is not mistaken for a
// measurement.
bool alloc_hook_available() { return false; }
AllocTracker::AllocTracker() {}
AllocTracker::~AllocTracker() {}
long AllocTracker::allocations() const { return 0; }
long AllocTracker::live_blocks() const { return 0; }
bool AllocTracker::failed() const { return false; }
void AllocTracker::fail_at(long) {}
// A test that gets here without REQUIRE_ALLOC_HOOK fails visibly instead of passing with nothing
// measured; -1 is no possible count.
long sweep_allocation_failures(const SweepCase &, long) {
    ADD_FAILURE() << "allocation hook not available";
    return -1;
}
long count_allocations(const std::function<void()> &) {
    ADD_FAILURE() << "allocation hook not available";
    return -1;
}
std::vector<std::size_t> allocation_sizes(const std::function<void()> &) {
    ADD_FAILURE() << "allocation hook not available";
    return {};
}

}  // namespace testsupport
