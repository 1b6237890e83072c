// Sixteen threads making the process's first randombignum calls at once:
// the random service is opened exactly once and every thread gets its bytes
// through that handle. Run under ThreadSanitizer as well.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <latch>
#include <thread>
#include <vector>

#include "bignumimpl.h"
#include "numtest.h"

namespace {

std::atomic<int> init_calls{0};
std::atomic<int> random_calls_with_other_handle{0};
char service_handle;

// A service whose opening is slow, so that every thread arrives while the
// first one is still inside it.
int slow_init(void **handle) {
    init_calls.fetch_add(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    *handle = &service_handle;
    return 0;
}

int pattern_random(void *handle, int, int, void *buffer, uint64_t *count, void *) {
    if (handle != &service_handle) random_calls_with_other_handle.fetch_add(1);
    auto *out = static_cast<unsigned char *>(buffer);
    for (uint64_t i = 0; i < *count; ++i) out[i] = 0xa5;
    return 0;
}

TEST(RandomThreads, FirstCallsOpenTheServiceOnce) {
    constexpr int kThreads = 16;
    constexpr int32_t kBits = 80;
    numora::big_use_random_service({slow_init, pattern_random});
    ASSERT_EQ(init_calls.load(), 0) << "the service must still be closed";

    std::vector<testsupport::Num> results;
    for (int i = 0; i < kThreads; ++i) results.emplace_back(3);
    int status[kThreads];
    std::latch start(kThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([&, i] {
            start.arrive_and_wait();
            status[i] = randombignum(&results[i].rec, kBits);
        });
    for (std::thread &t : threads) t.join();

    EXPECT_EQ(init_calls.load(), 1) << "crypto_init calls for " << kThreads << " first calls";
    EXPECT_EQ(random_calls_with_other_handle.load(), 0)
        << "every thread reads the handle the one opening stored";
    for (int i = 0; i < kThreads; ++i) {
        EXPECT_EQ(status[i], BIG_SUCCESS) << "thread " << i;
        EXPECT_EQ(testsupport::to_hex(&results[i].rec), "a5a5a5a5a5a5a5a5a5a5") << "thread " << i;
    }
}

}  // namespace
