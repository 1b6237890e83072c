// The choice of kernels from a registry: every combination of what the
// processor allows and what the build forces, on a registry of made-up
// kernels, and this build's table as the same choice over its own registry.
#include <gtest/gtest.h>

#include "registry.h"

#if NUMORA_LIMB64

#include <string>

using namespace numora;

namespace {

constexpr limb64::LimbRows kFastRows{nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, true,
                                     "fast"};
constexpr limb64::MontKernel kFastMont{nullptr, nullptr, "fast"};
constexpr digit52::MontKernel kVector[] = {{nullptr, nullptr, nullptr, 0, "vector"}};
constexpr digit52::MontKernel kModel[] = {{nullptr, nullptr, nullptr, 0, "model"}};

// A limb kernel that needs feature 1 and a radix-2^52 one that needs 2.
constexpr Limb64Kernel kLimb64[] = {{1, &kFastRows, &kFastMont, {}}, kPortableLimb64};
constexpr Digit52Kernels kDigit52[] = {{"vector", 2, false, kVector},
                                       {"model", 0, true, kModel}};
constexpr Registry kMadeUp{kLimb64, kDigit52, kFloatKernels};

struct Case {
    Needs allowed;
    Forced forced;
    const char *limbs;  // the rows' and the Montgomery kernel's name
    ScanKind scan;
    const char *digit52;  // "" for none
};

constexpr ScanKind F = ScanKind::Float, L = ScanKind::Limb64, D = ScanKind::Digit52;

// clang-format off
const Case kCases[] = {
    {0, Forced::Auto,      "portable", L, ""},
    {0, Forced::Portable,  "portable", L, ""},
    {0, Forced::Float,     "portable", F, ""},
    {0, Forced::Adx,       "portable", L, ""},
    {0, Forced::Ifma,      "portable", L, ""},
    {0, Forced::IfmaModel, "portable", D, "model"},
    {1, Forced::Auto,      "fast",     L, ""},
    {1, Forced::Portable,  "portable", L, ""},
    {1, Forced::Float,     "fast",     F, ""},
    {1, Forced::Adx,       "fast",     L, ""},
    {1, Forced::Ifma,      "fast",     L, ""},
    {1, Forced::IfmaModel, "fast",     D, "model"},
    {2, Forced::Auto,      "portable", D, "vector"},
    {2, Forced::Portable,  "portable", L, ""},
    {2, Forced::Float,     "portable", F, ""},
    {2, Forced::Adx,       "portable", L, ""},
    {2, Forced::Ifma,      "portable", D, "vector"},
    {2, Forced::IfmaModel, "portable", D, "model"},
    {3, Forced::Auto,      "fast",     D, "vector"},
    {3, Forced::Portable,  "portable", L, ""},
    {3, Forced::Float,     "fast",     F, ""},
    {3, Forced::Adx,       "fast",     L, ""},
    {3, Forced::Ifma,      "fast",     D, "vector"},
    {3, Forced::IfmaModel, "fast",     D, "model"},
};
// clang-format on

// The choice is made while compiling.
static_assert(choose(kMadeUp, 3, Forced::Auto).digit52 == kVector);

TEST(KernelChoice, EveryAllowedSetAndForcedKind) {
    for (const Case &c : kCases) {
        const Kernels k = choose(kMadeUp, c.allowed, c.forced);
        const std::string what =
            "allowed " + std::to_string(c.allowed) + ", forced " + std::to_string(int(c.forced));
        EXPECT_STREQ(k.rows->name, c.limbs) << what;
        EXPECT_STREQ(k.mont->name, c.limbs) << what;
        EXPECT_EQ(k.scan, c.scan) << what;
        EXPECT_STREQ(k.digit52 ? k.digit52->name : "", c.digit52) << what;
    }
}

// The registry's families as the choice needs them: each limb kernel with
// rows and a Montgomery kernel, the portable one last and needing nothing,
// fixed sizes increasing; each radix-2^52 list one kernel for each size.
TEST(KernelChoice, ThisBuildsRegistry) {
    const Registry &r = registry();
    ASSERT_FALSE(r.limb64.empty());
    EXPECT_EQ(r.limb64.back().needs, 0u);
    EXPECT_EQ(r.limb64.back().mont, &limb64::kMontPortable);
    for (const Limb64Kernel &e : r.limb64) {
        EXPECT_NE(e.rows, nullptr) << e.mont->name;
        for (size_t i = 1; i < e.fixed.size(); ++i)
            EXPECT_LT(e.fixed[i - 1].limbs, e.fixed[i].limbs) << e.mont->name;
    }
    for (const Digit52Kernels &e : r.digit52) {
        const digit52::MontKernel *k = e.kernels;
        for (int32_t D : digit52::kSizes) {
            EXPECT_EQ(k->digits, D) << e.name;
            ++k;
        }
        EXPECT_EQ(k->digits, 0) << e.name;
    }
    ASSERT_EQ(r.floating.size(), 1u);
}

// The table in use is the choice over this build's registry, for what this
// processor allows and what the build forces.
TEST(KernelChoice, ThisBuildsTable) {
    const Kernels chosen = choose(registry(), granted_needs(), kForced);
    EXPECT_EQ(kernels().rows, chosen.rows);
    EXPECT_EQ(kernels().mont, chosen.mont);
    EXPECT_EQ(kernels().mont_fixed.data(), chosen.mont_fixed.data());
    EXPECT_EQ(kernels().mont_fixed.size(), chosen.mont_fixed.size());
    EXPECT_EQ(kernels().scan, chosen.scan);
    EXPECT_EQ(kernels().digit52, chosen.digit52);
}

}  // namespace

#endif
