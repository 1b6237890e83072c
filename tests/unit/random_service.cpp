// The host random service itself (libnumora_random): opening, filling
// buffers, refusing other mechanisms, and requests longer than the kernel
// hands out in one call, with signals interrupting them.
#include <gtest/gtest.h>

#include <pthread.h>
#include <signal.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "numora_random.h"

namespace {

void *open_service() {
    void *handle = nullptr;
    EXPECT_EQ(crypto_init(&handle), 0);
    EXPECT_NE(handle, nullptr);
    return handle;
}

// Index of the first 32-byte block of buf[0, n) that is all zero, or -1.
// A block the service filled is all zero with probability 2^-256.
long first_zero_block(const std::vector<unsigned char> &buf, std::size_t n) {
    static const unsigned char zeros[32] = {};
    for (std::size_t at = 0; at + 32 <= n; at += 32)
        if (std::memcmp(buf.data() + at, zeros, 32) == 0) return long(at / 32);
    return -1;
}

TEST(RandomService, OpensToOneLastingHandle) {
    void *first = open_service();
    void *again = open_service();
    EXPECT_EQ(first, again) << "every opening hands out the same process-wide handle";
}

TEST(RandomService, FillsExactlyTheCountBytes) {
    void *handle = open_service();
    for (std::size_t n : {std::size_t(1), std::size_t(4), std::size_t(64), std::size_t(4096)}) {
        SCOPED_TRACE("count " + std::to_string(n));
        std::vector<unsigned char> buf(n + 32, 0), other(n + 32, 0);
        uint64_t count = n;
        ASSERT_EQ(crypto_random(handle, NUMORA_RANDOM_MECHANISM, 0, buf.data(), &count, nullptr), 0);
        EXPECT_EQ(count, n) << "the count is left as given";
        count = n;
        ASSERT_EQ(crypto_random(handle, NUMORA_RANDOM_MECHANISM, 0, other.data(), &count, nullptr), 0);
        for (std::size_t i = n; i < n + 32; ++i) ASSERT_EQ(buf[i], 0) << "byte " << i << " past the count";
        if (n >= 32) {
            EXPECT_EQ(first_zero_block(buf, n), -1) << "a block left unfilled";
            EXPECT_NE(std::memcmp(buf.data(), other.data(), n), 0) << "two requests gave the same bytes";
        }
    }
    uint64_t none = 0;
    EXPECT_EQ(crypto_random(handle, NUMORA_RANDOM_MECHANISM, 0, nullptr, &none, nullptr), 0)
        << "an empty request succeeds without touching the buffer";
}

TEST(RandomService, RefusesOtherMechanismsAndWritesNothing) {
    void *handle = open_service();
    for (int mechanism : {0, 1, 48, 50, -49, 49 + 256, 0x10031}) {
        unsigned char buf[16] = {};
        uint64_t count = sizeof buf;
        EXPECT_NE(crypto_random(handle, mechanism, 0, buf, &count, nullptr), 0)
            << "mechanism " << mechanism;
        for (unsigned char b : buf) ASSERT_EQ(b, 0) << "mechanism " << mechanism << " wrote bytes";
    }
}

std::atomic<long> signals_caught{0};
void count_signal(int) { signals_caught.fetch_add(1, std::memory_order_relaxed); }

// 40 MiB is more than getrandom returns in one call; a second thread keeps
// signalling the caller with a handler installed without SA_RESTART, so the
// kernel also cuts requests short or fails them with EINTR. Every byte must
// still be filled.
TEST(RandomService, FillsLargeRequestsAcrossShortReadsAndInterruptions) {
    void *handle = open_service();
    constexpr std::size_t kBytes = std::size_t(40) << 20;
    std::vector<unsigned char> buf(kBytes, 0);

    struct sigaction action{}, previous{};
    action.sa_handler = count_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    ASSERT_EQ(sigaction(SIGUSR1, &action, &previous), 0);

    std::atomic<bool> done{false};
    pthread_t caller = pthread_self();
    std::thread pester([&] {
        while (!done.load()) {
            pthread_kill(caller, SIGUSR1);
            std::this_thread::sleep_for(std::chrono::microseconds(20));
        }
    });
    bool failed = false;
    for (int round = 0; round < 2 && !failed; ++round) {
        std::fill(buf.begin(), buf.end(), 0);
        uint64_t count = kBytes;
        int status = crypto_random(handle, NUMORA_RANDOM_MECHANISM, 0, buf.data(), &count, nullptr);
        EXPECT_EQ(status, 0) << "round " << round << ": a request failed under signals";
        EXPECT_EQ(first_zero_block(buf, kBytes), -1) << "round " << round << ": a block left unfilled";
        failed = status != 0;
    }
    done.store(true);
    pester.join();
    sigaction(SIGUSR1, &previous, nullptr);
    RecordProperty("signals_caught", std::to_string(signals_caught.load()));
}

}  // namespace
