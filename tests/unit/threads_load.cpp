// Sixteen threads under load for a bounded time: each runs big_modexp,
// big_modexp_crt, big_nextprime_pos, big_ext_gcd_pos and randombignum over
// and over on records of its own, all of them sharing the constants One and
// Two (as operands here, and inside the library), and checks every result
// against the one computed before the threads started, on one thread. Run
// under ThreadSanitizer as well, where it must report nothing.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <latch>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bignumimpl.h"
#include "numtest.h"

using namespace numora;
using testsupport::Num;
using testsupport::to_hex;
using testsupport::WordRng;
using W = std::vector<uint32_t>;

namespace {

constexpr int kThreads = 16;
constexpr auto kDuration = std::chrono::milliseconds(2000);
constexpr int32_t kRandomBits = 777;

W random_words(WordRng &rng, size_t n, bool odd) {
    W w(n);
    for (auto &x : w) x = rng.next();
    w.back() |= 0x80000000u;
    if (odd) w[0] |= 1;
    return w;
}

// One thread's operands and the results a single thread computed for them.
struct Work {
    WordRng rng;
    Num base, exponent, modulus;                     // big_modexp, 16 words
    Num crt_base, exp_p, exp_q, p{1}, q{1}, coefficient{1};  // big_modexp_crt, 8-word p, q
    Num start;                                       // big_nextprime_pos, 3 words
    Num m, e;                                        // big_ext_gcd_pos, 12 words
    std::string modexp, square, crt, next, g, u, v;

    explicit Work(uint64_t seed)
        : rng(seed), base(random_words(rng, 16, false)), exponent(random_words(rng, 16, false)),
          modulus(random_words(rng, 16, true)), crt_base(random_words(rng, 16, false)),
          exp_p(random_words(rng, 8, false)), exp_q(random_words(rng, 8, false)),
          start(random_words(rng, 3, false)), m(random_words(rng, 12, false)),
          e(random_words(rng, 12, false)) {
        // Coprime odd p and q, and p^-1 mod q from the library itself.
        for (;;) {
            Num pp(random_words(rng, 8, true)), qq(random_words(rng, 8, true)), g(1), u(1), v(1);
            EXPECT_EQ(big_ext_gcd_pos(g.get(), u.get(), v.get(), qq.get(), pp.get()), BIG_SUCCESS);
            if (to_hex(g.get()) != "1") continue;
            // 1 = u q + v p: v is p^-1 mod q, once brought into [0, q).
            if (v.rec.sign < 0) EXPECT_EQ(big_add(coefficient.get(), v.get(), qq.get()), BIG_SUCCESS);
            else EXPECT_EQ(big_copy(coefficient.get(), v.get()), BIG_SUCCESS);
            EXPECT_EQ(big_copy(p.get(), pp.get()), BIG_SUCCESS);
            EXPECT_EQ(big_copy(q.get(), qq.get()), BIG_SUCCESS);
            break;
        }
    }
};

// Each operation once; on the single thread the results are recorded, on
// the loaded ones compared. Returns the number of mismatches.
int run_once(Work &w, bool record) {
    int bad = 0;
    auto result = [&](std::string &expected, const bignum *got, int status) {
        std::string h = status == BIG_SUCCESS ? to_hex(got) : "status " + std::to_string(status);
        if (record) expected = h;
        else if (h != expected) ++bad;
    };
    Num r(1), s(1), c(1), n(1), g(1), u(1), v(1), x(1);
    result(w.modexp, r.get(), big_modexp(r.get(), w.base.get(), w.exponent.get(), w.modulus.get(), nullptr));
    // The shared constants as operands: base^2 and 1^e.
    result(w.square, s.get(), big_modexp(s.get(), w.base.get(), &::Two, w.modulus.get(), nullptr));
    result(w.crt, c.get(),
           big_modexp_crt(c.get(), w.crt_base.get(), w.exp_p.get(), w.exp_q.get(), w.p.get(),
                          w.q.get(), w.coefficient.get(), nullptr, nullptr));
    result(w.next, n.get(), big_nextprime_pos(n.get(), w.start.get()));
    const int gs = big_ext_gcd_pos(g.get(), u.get(), v.get(), w.m.get(), w.e.get());
    result(w.g, g.get(), gs);
    result(w.u, u.get(), gs);
    result(w.v, v.get(), gs);
    // gcd(m, 1) = 1 = 0 m + 1 1.
    if (big_ext_gcd_pos(g.get(), u.get(), v.get(), w.m.get(), &::One) != BIG_SUCCESS ||
        to_hex(g.get()) != "1" || to_hex(v.get()) != "1")
        ++bad;
    // A random number of exactly kRandomBits bits.
    Num rnd(W(size_t(kRandomBits + 31) / 32, 0));
    if (randombignum(rnd.get(), kRandomBits) != BIG_SUCCESS || big_numbits(rnd.get()) != kRandomBits)
        ++bad;
    return bad;
}

TEST(ThreadsUnderLoad, SixteenThreadsAgreeWithOneThread) {
    std::vector<std::unique_ptr<Work>> work;
    for (int i = 0; i < kThreads; ++i) {
        work.push_back(std::make_unique<Work>(0x7468726561647300ull + uint64_t(i)));
        ASSERT_EQ(run_once(*work.back(), true), 0) << "thread " << i << "'s records, single-threaded";
    }
    std::vector<int> rounds(kThreads, 0), mismatches(kThreads, 0);
    std::latch go(kThreads);
    std::vector<std::thread> threads;
    const auto deadline_from = [] { return std::chrono::steady_clock::now() + kDuration; };
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([&, i] {
            go.arrive_and_wait();
            const auto deadline = deadline_from();
            do {
                mismatches[size_t(i)] += run_once(*work[size_t(i)], false);
                ++rounds[size_t(i)];
            } while (std::chrono::steady_clock::now() < deadline);
        });
    for (std::thread &t : threads) t.join();
    int total = 0;
    for (int i = 0; i < kThreads; ++i) {
        EXPECT_EQ(mismatches[size_t(i)], 0) << "thread " << i << " over " << rounds[size_t(i)] << " rounds";
        total += rounds[size_t(i)];
    }
    std::printf("%d threads, %d rounds of all five operations in %lld ms\n", kThreads, total,
                static_cast<long long>(kDuration.count()));
    // The callers' constants, and the library's own, which every thread read.
    EXPECT_EQ(to_hex(&::One), "1");
    EXPECT_EQ(to_hex(&::Two), "2");
    EXPECT_EQ(to_hex(&numora::One), "1");
    EXPECT_EQ(to_hex(&numora::Two), "2");
}

}  // namespace
