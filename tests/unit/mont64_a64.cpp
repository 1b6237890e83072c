// The AArch64 Montgomery kernel of generated assembly against the portable
// kernel (which tests/gmp/mont64.cpp holds to GMP): every limb count from 1
// to 20 and each fixed size with both its neighbours (the dispatcher's
// table, so a case sent to the wrong size fails), moduli and operands that
// carry through every limb, each aliasing of the result, and guard limbs
// after the result and the scratch. The kernel table's own kernel is the
// generated one unless the build forced the portable one.
#include <gtest/gtest.h>

#if defined(__aarch64__)

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "kernels_aarch64.h"
#include "mont64_sizes.h"
#include "numtest.h"
#include "registry.h"

using namespace numora::limb64;
using testsupport::WordRng;
using Limbs = std::vector<uint64_t>;

namespace {

constexpr uint64_t kGuard = 0x5A5A5A5A5A5A5A5Aull;
constexpr uint64_t kSeed = 0x613634;

std::vector<int32_t> limb_counts() {
    std::vector<int32_t> counts;
    for (int32_t l = 1; l <= 20; ++l) counts.push_back(l);
    for (const FixedMont &fixed : numora::aarch64::kFixedMont)
        for (int32_t l : {fixed.limbs - 1, fixed.limbs, fixed.limbs + 1})
            if (std::find(counts.begin(), counts.end(), l) == counts.end()) counts.push_back(l);
    return counts;
}

std::string hex(const Limbs &v) {
    std::ostringstream out;
    out << std::hex;
    for (size_t i = v.size(); i-- > 0;) out << v[i] << (i ? ":" : "");
    return out.str();
}

Limbs random_limbs(WordRng &rng, int32_t limbs) {
    Limbs v(static_cast<size_t>(limbs));
    for (auto &w : v) w = rng.next64();
    return v;
}

// Odd moduli of `limbs` limbs: random with the top bit set, all ones, 2^k - 1
// below the radix, a top limb of 1, 2^(64 limbs - 1) + 1 (t's carries run
// the length of the product), and a top limb of 0 (n far below R').
Limbs make_modulus(int kind, int32_t limbs, WordRng &rng) {
    Limbs n = random_limbs(rng, limbs);
    switch (kind) {
    case 0: n.back() |= uint64_t(1) << 63; break;
    case 1: n.assign(n.size(), ~uint64_t(0)); break;
    case 2: n.assign(n.size(), ~uint64_t(0)); n.back() >>= 5; break;
    case 3: n.back() = 1; break;
    case 4: n.assign(n.size(), 0); n.back() = uint64_t(1) << 63; break;
    case 5: n.back() = 0; if (limbs == 1) n[0] = 0xFFFF; break;
    }
    n[0] |= 1;
    if (limbs == 1 && n[0] == 1) n[0] = 3;
    return n;
}
constexpr int kModulusKinds = 6;

// A value below n: n's limbs below a lowered top limb, or n - 1 itself.
Limbs below(const Limbs &n, WordRng &rng) {
    Limbs v = random_limbs(rng, int32_t(n.size()));
    size_t top = n.size() - 1;
    while (top > 0 && n[top] == 0) v[top--] = 0;
    v[top] = n[top] == 0 ? 0 : v[top] % n[top];
    return v;
}

// Operand pairs: random, n - 1 twice (every limb's products at their
// largest for n all ones), n - 1 and 1, 0 and random, 1 and 1.
std::pair<Limbs, Limbs> make_operands(int kind, const Limbs &n, WordRng &rng) {
    Limbs nm1 = n, one(n.size(), 0), zero(n.size(), 0);
    nm1[0] -= 1;  // n is odd
    one[0] = 1;
    switch (kind) {
    case 0: return {below(n, rng), below(n, rng)};
    case 1: return {nm1, nm1};
    case 2: return {nm1, one};
    case 3: return {zero, below(n, rng)};
    default: return {one, one};
    }
}
constexpr int kOperandKinds = 5;

uint64_t n0_of(const Limbs &n) {
    uint64_t inv = 1;  // Newton: 6 steps give 64 correct bits
    for (int i = 0; i < 6; ++i) inv *= 2 - n[0] * inv;
    return uint64_t(0) - inv;
}

enum class Alias { None, ResultIsA, ResultIsB };

// One product (b == nullptr: the square) with the aliasing asked for; the
// result and the scratch carry guard limbs after their ends.
Limbs run(const MontKernel &k, Alias alias, const Limbs &a, const Limbs *b, const Limbs &n,
          uint64_t n0, std::string *damage) {
    const size_t l = n.size();
    Limbs out(l + 1, kGuard), scratch(2 * l + 3, ~uint64_t(0)), aa = a, bb = b ? *b : a;
    scratch.back() = kGuard;
    const Limbs *ap = &aa, *bp = &bb;
    if (alias == Alias::ResultIsA) {
        std::copy(a.begin(), a.end(), out.begin());
        ap = &out;
    } else if (alias == Alias::ResultIsB) {
        std::copy(bb.begin(), bb.end(), out.begin());
        bp = &out;
    }
    if (b)
        k.mul(out.data(), ap->data(), bp->data(), n.data(), n0, int32_t(l), scratch.data());
    else
        k.sqr(out.data(), ap->data(), n.data(), n0, int32_t(l), scratch.data());
    if (out[l] != kGuard) *damage += " result guard overwritten;";
    if (scratch.back() != kGuard) *damage += " scratch overrun;";
    out.resize(l);
    return out;
}

TEST(Mont64A64, TheTableRunsTheGeneratedKernelUnlessForced) {
    const bool portable = numora::kForced == numora::Forced::Portable;
    EXPECT_EQ(numora::kernels().mont, portable ? &kMontPortable : &numora::aarch64::kMontA64);
    EXPECT_EQ(numora::kernels().rows,
              portable ? &numora::limb64::kPortableRows : &numora::aarch64::kRowsA64);
}

TEST(Mont64A64, ProductsAndSquaresMatchThePortableKernel) {
    WordRng rng(kSeed);
    const MontKernel &k = numora::aarch64::kMontA64;
    for (int32_t limbs : limb_counts()) {
        for (int mk = 0; mk < kModulusKinds; ++mk) {
            const Limbs n = make_modulus(mk, limbs, rng);
            const uint64_t n0 = n0_of(n);
            for (int ok = 0; ok < kOperandKinds; ++ok) {
                auto [a, b] = make_operands(ok, n, rng);
                std::string none;
                const Limbs want_mul = run(kMontPortable, Alias::None, a, &b, n, n0, &none);
                const Limbs want_sqr = run(kMontPortable, Alias::None, a, nullptr, n, n0, &none);
                ASSERT_EQ(none, "");
                const std::string where = std::to_string(limbs) + " limbs, modulus kind " +
                                          std::to_string(mk) + ", operands kind " +
                                          std::to_string(ok) + ", n=" + hex(n) + " a=" +
                                          hex(a) + " b=" + hex(b);
                for (Alias al : {Alias::None, Alias::ResultIsA, Alias::ResultIsB}) {
                    std::string damage;
                    EXPECT_EQ(hex(run(k, al, a, &b, n, n0, &damage)), hex(want_mul))
                        << "product, alias " << int(al) << ", " << where;
                    EXPECT_EQ(damage, "") << where;
                }
                for (Alias al : {Alias::None, Alias::ResultIsA}) {
                    std::string damage;
                    EXPECT_EQ(hex(run(k, al, a, nullptr, n, n0, &damage)), hex(want_sqr))
                        << "square, alias " << int(al) << ", " << where;
                    EXPECT_EQ(damage, "") << where;
                }
            }
        }
    }
}

// Many random operands at the fixed sizes alone, where t's carries, the
// square's doubling and the final subtraction's choice all vary.
TEST(Mont64A64, RandomProductsAndSquaresAtTheFixedSizes) {
    WordRng rng(kSeed + 1);
    const MontKernel &k = numora::aarch64::kMontA64;
    for (const FixedMont &fixed : numora::aarch64::kFixedMont) {
        const int32_t limbs = fixed.limbs;
        for (int trial = 0; trial < 40; ++trial) {
            const Limbs n = make_modulus(trial % 2, limbs, rng);
            const uint64_t n0 = n0_of(n);
            const Limbs a = below(n, rng), b = below(n, rng);
            std::string damage;
            EXPECT_EQ(hex(run(k, Alias::None, a, &b, n, n0, &damage)),
                      hex(run(kMontPortable, Alias::None, a, &b, n, n0, &damage)))
                << limbs << " limbs, n=" << hex(n) << " a=" << hex(a) << " b=" << hex(b);
            EXPECT_EQ(hex(run(k, Alias::None, a, nullptr, n, n0, &damage)),
                      hex(run(kMontPortable, Alias::None, a, nullptr, n, n0, &damage)))
                << limbs << " limbs, square, n=" << hex(n) << " a=" << hex(a);
            EXPECT_EQ(damage, "");
        }
    }
}

}  // namespace

#endif  // __aarch64__
