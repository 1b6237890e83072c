// The bound of watchdog.h: a listener arms a deadline as each test starts
// and clears it as the test ends; a thread of its own waits for it.
#include "watchdog.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace testsupport {

namespace {

// A few times what the slowest of the bounded tests needs in this build,
// and below the test driver's time-out for it (tests/CMakeLists.txt).
constexpr std::chrono::seconds kBound{NUMORA_TEST_BOUND_SECONDS};

// The deadline and the thread that waits for it. Never destroyed: the
// thread waits on it until the process ends, after every destructor.
class Deadline {
public:
    Deadline() { std::thread([this] { watch(); }).detach(); }

    void arm(std::string name) {
        std::lock_guard<std::mutex> hold(lock_);
        name_ = std::move(name);
        when_ = std::chrono::steady_clock::now() + kBound;
        armed_ = true;
        wake_.notify_one();
    }
    void clear() {
        std::lock_guard<std::mutex> hold(lock_);
        armed_ = false;
    }

private:
    [[noreturn]] void watch() {
        std::unique_lock<std::mutex> hold(lock_);
        for (;;) {
            if (!armed_) {
                wake_.wait(hold);
            } else if (wake_.wait_until(hold, when_) == std::cv_status::timeout && armed_ &&
                       std::chrono::steady_clock::now() >= when_) {
                std::fprintf(stderr,
                             "\n%s has not finished after %lld s: stopped as hung (a broken "
                             "probable-prime test can make a search run forever)\n",
                             name_.c_str(), static_cast<long long>(kBound.count()));
                std::fflush(stderr);
                std::_Exit(1);
            }
        }
    }

    std::mutex lock_;
    std::condition_variable wake_;
    bool armed_ = false;
    std::chrono::steady_clock::time_point when_;
    std::string name_;
};

class Bound : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo &test) override {
        deadline_.arm(std::string(test.test_suite_name()) + "." + test.name());
    }
    void OnTestEnd(const testing::TestInfo &) override { deadline_.clear(); }

private:
    Deadline &deadline_ = *new Deadline;
};

}  // namespace

BoundEveryTest::BoundEveryTest() {
    // The listener list owns the listener.
    testing::UnitTest::GetInstance()->listeners().Append(new Bound);
}

}  // namespace testsupport
