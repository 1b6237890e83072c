// The choice of x86-64 kernels from the words of cpuid and xgetbv: each
// feature the ADX and IFMA kernels need, present or missing, and the kernel
// table that follows from it.
#include <gtest/gtest.h>

#if defined(__x86_64__)

#include "kernels_amd64.h"

using namespace numora;
using namespace numora::amd64;

namespace {

constexpr uint32_t kBmi2 = 1u << 8, kAdx = 1u << 19;
constexpr uint32_t kAvx512f = 1u << 16, kIfma = 1u << 21, kAvx512vl = 1u << 31;
constexpr uint32_t kOsxsave = 1u << 27;
constexpr uint64_t kZmmState = 0xE7;  // x87, SSE, AVX, opmask, ZMM_Hi256, Hi16_ZMM
constexpr uint32_t kIfmaSet = kAvx512f | kIfma | kAvx512vl | kBmi2;

struct Case {
    const char *what;
    CpuidWords words;  // leaf1_ecx, leaf7_ebx, xcr0
    bool adx, ifma;
};

const Case kCases[] = {
    {"nothing", {0, 0, 0}, false, false},
    {"BMI2 and ADX", {0, kBmi2 | kAdx, 0}, true, false},
    {"ADX without BMI2", {0, kAdx, 0}, false, false},
    {"BMI2 without ADX", {0, kBmi2, 0}, false, false},
    {"ADX bits in the wrong word", {kBmi2 | kAdx, 0, 0}, false, false},
    {"IFMA with the zmm state", {kOsxsave, kIfmaSet, kZmmState}, false, true},
    {"everything", {~0u, ~0u, ~uint64_t(0)}, true, true},
    {"IFMA without OSXSAVE", {0, kIfmaSet, kZmmState}, false, false},
    {"IFMA, the OS saving AVX but not zmm", {kOsxsave, kIfmaSet, 0x07}, false, false},
    {"IFMA, the OS saving no Hi16_ZMM", {kOsxsave, kIfmaSet, 0x67}, false, false},
    {"IFMA, the OS saving no ZMM_Hi256", {kOsxsave, kIfmaSet, 0xA7}, false, false},
    {"IFMA, the OS saving no opmask", {kOsxsave, kIfmaSet, 0xC7}, false, false},
    {"IFMA, the OS saving no AVX", {kOsxsave, kIfmaSet, 0xE3}, false, false},
    {"IFMA, the OS saving no SSE", {kOsxsave, kIfmaSet, 0xE5}, false, false},
    {"IFMA, the OS saving all but x87", {kOsxsave, kIfmaSet, 0xE6}, false, true},
    {"IFMA without AVX512VL", {kOsxsave, kBmi2 | kAvx512f | kIfma, kZmmState}, false, false},
    {"IFMA without AVX512F", {kOsxsave, kBmi2 | kIfma | kAvx512vl, kZmmState}, false, false},
    {"AVX512F and VL without IFMA", {kOsxsave, kBmi2 | kAvx512f | kAvx512vl, kZmmState}, false, false},
    {"IFMA without BMI2", {kOsxsave, kAvx512f | kIfma | kAvx512vl, kZmmState}, false, false},
};

TEST(CpuFeatures, EachFeatureDecides) {
    for (const Case &c : kCases) {
        const Allowed a = allowed_kernels(c.words);
        EXPECT_EQ(a.adx, c.adx) << c.what;
        EXPECT_EQ(a.ifma, c.ifma) << c.what;
    }
}

// The table for each decision offers the ADX code exactly where it is
// allowed, and runs on the portable kernels where it is not (whatever the
// build chose: a forced kernel never takes code the processor lacks).
TEST(CpuFeatures, TableFollowsTheDecision) {
    for (const Case &c : kCases) {
        const Table &t = table_for(allowed_kernels(c.words));
        EXPECT_EQ(t.rows_adx, c.adx ? &kAdxRows : nullptr) << c.what;
        EXPECT_EQ(t.mont_adx, c.adx ? &kMontAdx : nullptr) << c.what;
        EXPECT_EQ(t.mont_adx_looped, c.adx ? &kMontAdxLooped : nullptr) << c.what;
        if (!c.adx) {
            EXPECT_EQ(t.use.rows, &limb64::kPortableRows) << c.what;
            EXPECT_EQ(t.use.mont, &limb64::kMontPortable) << c.what;
        } else {
            EXPECT_TRUE(t.use.mont == &kMontAdx || t.use.mont == &limb64::kMontPortable) << c.what;
        }
    }
}

// This processor's table is the one for what it allows (a build for
// valgrind may allow ADX that cpuid hides, never less than cpuid shows), and
// the integer code runs on that table.
TEST(CpuFeatures, ThisProcessor) {
    const Allowed a = allowed_kernels(read_cpuid());
    EXPECT_EQ(&table(), &table_for(table().allowed));
    EXPECT_TRUE(table().allowed.adx || !a.adx);
    EXPECT_EQ(&kernels(), &table().use);
}

}  // namespace

#endif  // __x86_64__
