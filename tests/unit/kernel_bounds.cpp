// How large the floating-point kernel's values get. The kernel's product,
// instantiated here with a trace, records every value an accumulator
// element, t or x takes; it runs on the largest digits and on random
// operands at every length. A second test carries upper bounds, valid for all inputs,
// through the kernel's schedule.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "bignumimpl.h"
#include "mont_mulf_product.h"
#include "numtest.h"

namespace {

double largest_seen = 0.0;
double smallest_seen = 0.0;

// The kernel's trace: every value an accumulator element, t or x takes.
struct Record {
    void operator()(double value) const {
        largest_seen = std::max(largest_seen, value);
        smallest_seen = std::min(smallest_seen, value);
    }
};

}  // namespace

namespace {

using Words = std::vector<uint32_t>;
using testsupport::WordRng;

constexpr uint64_t kSeed = 0x626f756e6473ULL;
constexpr double kTwo53 = 9007199254740992.0;

std::string hex(const Words &w) {
    std::string s;
    char buf[12];
    for (size_t i = w.size(); i-- > 0;) {
        std::snprintf(buf, sizeof buf, i ? "%x:" : "%x", w[i]);
        s += buf;
    }
    return s;
}

// Largest traced value of one product; the traced product must give what the
// library gives.
double traced_largest(const Words &a, const Words &b, const Words &n) {
    const int32_t L = int32_t(n.size());
    const size_t l = n.size();
    std::vector<double> a32(l), b16(2 * l + 1), mod32(l), work(4 * l + 2);
    conv_i32_to_d32(a32.data(), a.data(), L);
    conv_i32_to_d16(b16.data(), b.data(), L);
    conv_i32_to_d32(mod32.data(), n.data(), L);
    const double n0_low16 = double(numora::big_n0(n[0]) & 0xFFFF);
    Words traced_result(l + 1), library_result(l + 1);

    largest_seen = 0.0;
    smallest_seen = 0.0;
    // The library's choice of path, with the trace.
    if (L == 16)
        numora::kernel::product<16>(traced_result.data(), a32.data(), b16.data(), work.data(),
                                    mod32.data(), n.data(), L, n0_low16, Record{});
    else
        numora::kernel::product<0>(traced_result.data(), a32.data(), b16.data(), work.data(),
                                   mod32.data(), n.data(), L, n0_low16, Record{});
    const double largest = largest_seen;
    EXPECT_EQ(smallest_seen, 0.0) << "a negative value, L=" << L;
    mont_mulf_noconv(library_result.data(), a32.data(), b16.data(), work.data(), mod32.data(),
                     n.data(), L, n0_low16);
    EXPECT_EQ(hex(traced_result), hex(library_result)) << "traced product differs, L=" << L;
    return largest;
}

std::string margin(double largest) {
    return "2^53 - " + std::to_string(uint64_t(kTwo53 - largest)) + " (2^" +
           std::to_string(std::log2(largest)) + ")";
}

Words random_words(WordRng &rng, size_t count) {
    Words w(count);
    for (auto &x : w) x = rng.next();
    return w;
}

// n = 2^(32 L) - 1 and a = b = n - 1 at every length: each digit of a and n
// at its largest, and every b digit but the lowest.
TEST(KernelBounds, LargestDigitsStayBelowTwoTo53AtEveryLength) {
    double overall = 0.0;
    int32_t at = 0;
    for (size_t L = 1; L <= 70; ++L) {
        const Words n(L, 0xFFFFFFFF);
        Words a = n;
        a[0] = 0xFFFFFFFE;
        const double largest = traced_largest(a, a, n);
        ASSERT_LT(largest, kTwo53) << "L=" << L << ": " << margin(largest);
        if (largest > overall) overall = largest, at = int32_t(L);
    }
    std::cout << "largest digits, lengths 1..70: largest value " << margin(overall) << " at L=" << at
              << "\n";
    RecordProperty("largest_digits_margin", std::to_string(uint64_t(kTwo53 - overall)));
}

TEST(KernelBounds, RandomOperandsStayBelowTwoTo53AtEveryLength) {
    WordRng rng(kSeed);
    double overall = 0.0;
    for (size_t L = 1; L <= 70; ++L) {
        for (int trial = 0; trial < 24; ++trial) {
            Words n = random_words(rng, L);
            n[0] |= 1;
            n.back() |= 0x80000000;
            Words a = random_words(rng, L), b = random_words(rng, L);
            if (trial % 3 == 0) {
                a = n, b = n;  // the largest operands below this n
                a[0] -= 1, b[0] -= 1;
            } else if (trial % 3 == 1) {
                a.back() &= 0x7FFFFFFF, b.back() &= 0x7FFFFFFF;
            } else {
                // Mostly all-ones digits under an all-ones modulus whose low
                // word varies: large products and Montgomery digits spread
                // over 0 .. 65535 (n = R - 1 makes them small). This family
                // comes closest to the bound.
                n.assign(L, 0xFFFFFFFF);
                n[0] = rng.next() | 1;
                for (auto *w : {&a, &b}) {
                    for (auto &x : *w) x = rng.below(4) == 0 ? x : 0xFFFFFFFF;
                    (*w)[0] = std::min((*w)[0], n[0] - 1);
                    w->back() = std::min(w->back(), 0xFFFFFFFEu);
                }
            }
            const double largest = traced_largest(a, b, n);
            ASSERT_LT(largest, kTwo53) << "L=" << L << " a=" << hex(a) << " b=" << hex(b)
                                       << " n=" << hex(n) << " (seed " << kSeed << ")";
            overall = std::max(overall, largest);
        }
    }
    std::cout << "random operands, lengths 1..70: largest value " << margin(overall) << "\n";
    RecordProperty("random_margin", std::to_string(uint64_t(kTwo53 - overall)));
}

// Upper bounds for any inputs: a product a32[k] b16[j] or mod32[k] m is at
// most P; t is a multiple of 2^16; a renormalised element is below
// 2^32 + 2^21. Largest bound of the kernel's schedule (the period and the
// first renormalised element are the kernel's own definitions) when it
// renormalises every `period` steps (0: never).
namespace schedule = numora::kernel;

uint64_t schedule_bound(int32_t L, int32_t period) {
    constexpr uint64_t P = uint64_t(0xFFFFFFFF) * 0xFFFF;
    constexpr uint64_t renormalised = (uint64_t(1) << 32) + (uint64_t(1) << 21) - 2;
    std::vector<uint64_t> work(4 * size_t(L) + 2, 0);
    work[0] = P;
    uint64_t largest = P;
    for (int32_t j = 0; j < 2 * L; ++j) {
        const uint64_t t = (work[size_t(j)] + P) / 65536 * 65536;
        work[size_t(j) + 1] += P + t / 65536;
        largest = std::max({largest, t, work[size_t(j) + 1]});
        for (int32_t k = 1; k < L; ++k) {
            work[size_t(j + 2 * k)] += 2 * P;
            largest = std::max(largest, work[size_t(j + 2 * k)]);
        }
        if (period > 0 && j > 0 && j % period == 0)
            for (size_t i = 2 * size_t(schedule::renormalise_from(j)); i < work.size(); ++i)
                work[i] = std::min(work[i], renormalised);
    }
    return largest;
}

TEST(KernelBounds, TheKernelsRenormalisationScheduleBoundsEveryInput) {
    constexpr uint64_t two53 = uint64_t(1) << 53;
    constexpr int32_t period = schedule::kRenormalisePeriod;
    uint64_t overall = 0;
    for (int32_t L = 1; L <= 200; ++L) {
        const uint64_t bound = schedule_bound(L, L == 16 ? 0 : period);
        ASSERT_LT(bound, two53) << "L=" << L << ", period " << period << ", first element j + "
                                << schedule::kRenormaliseFirst << ": bound 2^53 + "
                                << (bound - two53);
        overall = std::max(overall, bound);
    }
    std::cout << "bound over all inputs, lengths 1..200: 2^53 - " << (two53 - overall) << "\n";
    // The period is as long as it can be, and 16 words is the longest
    // length that can go without renormalising.
    EXPECT_GE(schedule_bound(17, period + 1), two53);
    EXPECT_GE(schedule_bound(17, 0), two53);
}

}  // namespace
