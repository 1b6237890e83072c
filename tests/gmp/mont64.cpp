// The 64-bit-limb Montgomery kernels against GMP: every kernel of the
// registry the processor runs (the portable one; on x86-64 ADX looped and
// ADX with its fixed sizes; on AArch64 the generated assembly of its fixed
// sizes), every limb count from 1 to 40 and each fixed size
// of the registry with both its neighbours (the dispatchers' tables, so a
// case sent to the wrong size fails), adversarial
// moduli and operands, each aliasing of the result, and guard limbs after
// the result and the scratch.
#include <gtest/gtest.h>

#include "registry.h"

#if NUMORA_LIMB64

#include <algorithm>
#include <string>
#include <vector>

#include "gmp_bridge.h"

using namespace testsupport;
using namespace numora::limb64;
using Limbs = std::vector<uint64_t>;

namespace {

constexpr uint64_t kGuard = 0x5A5A5A5A5A5A5A5Aull;

// Every Montgomery kernel of the registry that this processor runs.
std::vector<const MontKernel *> kernels() {
    std::vector<const MontKernel *> all;
    for (const numora::Limb64Kernel &e : numora::registry().limb64)
        if (numora::runs_here(e.needs)) all.push_back(e.mont);
    return all;
}

std::vector<int32_t> limb_counts() {
    std::vector<int32_t> counts;
    for (int32_t l = 1; l <= 40; ++l) counts.push_back(l);
    for (const numora::Limb64Kernel &e : numora::registry().limb64)
        for (const FixedMont &fixed : e.fixed)
            for (int32_t l : {fixed.limbs - 1, fixed.limbs, fixed.limbs + 1})
                if (std::find(counts.begin(), counts.end(), l) == counts.end()) counts.push_back(l);
    return counts;
}

// Limbs are stored least significant first, each in the machine's own byte order; from_mpz uses
// the same layout.
void to_mpz(mpz_t x, const Limbs &v) { mpz_import(x, v.size(), -1, 8, 0, 0, v.data()); }

// mpz_export writes only the limbs the value needs, so the zero fill supplies the upper ones. The
// value must fit in the given number of limbs, or the export would write past the vector; the
// callers pass values below n.
Limbs from_mpz(mpz_srcptr x, int32_t limbs) {
    Limbs v(size_t(limbs), 0);
    mpz_export(v.data(), nullptr, -1, 8, 0, 0, x);
    return v;
}

std::string hex(const Limbs &v) {
    Mpz x;
    to_mpz(x, v);
    return x.hex();
}

Limbs random_limbs(WordRng &rng, int32_t limbs) {
    Limbs v(static_cast<size_t>(limbs));
    for (auto &w : v) w = rng.next64();
    return v;
}

// Moduli of `limbs` limbs, all odd.
enum class Modulus { Random, AllOnes, TwoPowMinusOne, TopLimbOne, TopLimbZero, PowerPlusOne };
const Modulus kModuli[] = {Modulus::Random,     Modulus::AllOnes,     Modulus::TwoPowMinusOne,
                           Modulus::TopLimbOne, Modulus::TopLimbZero, Modulus::PowerPlusOne};

// Starts from random limbs, bends them to the kind asked for, then forces the result odd and above
// 1. Montgomery reduction needs the odd modulus, and the operand 1 used later must lie below n.
Limbs make_modulus(Modulus kind, int32_t limbs, WordRng &rng) {
    Limbs n = random_limbs(rng, limbs);
    switch (kind) {
    case Modulus::Random: n.back() |= uint64_t(1) << 63; break;
    case Modulus::AllOnes: n.assign(n.size(), ~uint64_t(0)); break;
    case Modulus::TwoPowMinusOne:  // 2^(64 limbs - 5) - 1
        n.assign(n.size(), ~uint64_t(0));
        n.back() >>= 5;
        break;
    case Modulus::TopLimbOne: n.back() = 1; break;
    case Modulus::TopLimbZero:  // n far below R': the radix still has every limb
        n.back() = 0;
        // With a single limb, clearing the top limb would clear the whole modulus, so a short
        // non-zero value takes its place.
        if (limbs == 1) n[0] = 0xFFFF;
        break;
    case Modulus::PowerPlusOne:
        n.assign(n.size(), 0);
        n[0] = 1;
        n.back() |= uint64_t(1) << 63;
        break;
    }
    n[0] |= 1;
    // TopLimbOne with one limb gives n = 1, where every residue is 0; 3 is used instead.
    if (limbs == 1 && n[0] == 1) n[0] = 3;
    return n;
}

// Operand pairs below n. The Halves kinds are built from the halves
// a = a_lo + 2^(64h) a_hi, h = limbs / 2, as a product of three half
// products sees them: a_lo = a_hi (a zero difference); |a_lo - a_hi| and
// |b_lo - b_hi| all ones with opposite signs; both differences negative
// with all-ones high halves, so that a_lo b_hi + a_hi b_lo carries past
// 2^(128h). Under the all-ones modulus they stay as built.
enum class Operands {
    Random,
    BothNMinusOne,
    NMinusOneAndOne,
    ZeroAndRandom,
    OneAndOne,
    Dense,
    HalvesEqual,
    HalvesOppositeSigns,
    HalvesBothNegative
};
const Operands kOperands[] = {Operands::Random,          Operands::BothNMinusOne,
                              Operands::NMinusOneAndOne, Operands::ZeroAndRandom,
                              Operands::OneAndOne,       Operands::Dense,
                              Operands::HalvesEqual,     Operands::HalvesOppositeSigns,
                              Operands::HalvesBothNegative};

Limbs below(mpz_srcptr n, const Limbs &raw, int32_t limbs) {
    Mpz x;
    to_mpz(x, raw);
    mpz_mod(x, x, n);
    return from_mpz(x, limbs);
}

std::pair<Limbs, Limbs> make_operands(Operands kind, mpz_srcptr n, int32_t limbs, WordRng &rng) {
    Mpz nm1;
    mpz_sub_ui(nm1, n, 1);
    Limbs n_minus_1 = from_mpz(nm1, limbs), one(size_t(limbs), 0), zero(size_t(limbs), 0);
    one[0] = 1;
    Limbs r1 = below(n, random_limbs(rng, limbs), limbs);
    Limbs r2 = below(n, random_limbs(rng, limbs), limbs);
    switch (kind) {
    case Operands::Random: return {r1, r2};
    case Operands::BothNMinusOne: return {n_minus_1, n_minus_1};
    case Operands::NMinusOneAndOne: return {n_minus_1, one};
    case Operands::ZeroAndRandom: return {zero, r1};
    case Operands::OneAndOne: return {one, one};
    case Operands::Dense: {
        // Long runs of all-ones limbs, reduced: carries cross every limb.
        Limbs d(size_t(limbs), ~uint64_t(0));
        for (int32_t i = 0; i < limbs; i += 3) d[size_t(i)] = r1[size_t(i)];
        return {below(n, d, limbs), n_minus_1};
    }
    case Operands::HalvesEqual:
    case Operands::HalvesOppositeSigns:
    case Operands::HalvesBothNegative: {
        const size_t h = size_t(limbs) / 2;
        const uint64_t ones = ~uint64_t(0);
        Limbs x = random_limbs(rng, limbs), y = random_limbs(rng, limbs);
        for (size_t i = h; i < size_t(limbs); ++i) {
            if (kind == Operands::HalvesEqual) {
                x[i] = x[i - h];
            } else if (kind == Operands::HalvesOppositeSigns) {
                x[i - h] = ones, x[i] = 0;  // a_lo > a_hi
                y[i - h] = 0, y[i] = ones;  // b_lo < b_hi
            } else {
                x[i] = y[i] = ones;  // a_lo < a_hi, b_lo < b_hi
                if (i > h) x[i - h] = y[i - h] = ones;
            }
        }
        return {below(n, x, limbs), below(n, y, limbs)};
    }
    }
    return {r1, r2};
}

// a b R'^-1 mod n.
Limbs expected_product(const Limbs &a, const Limbs &b, mpz_srcptr n, int32_t limbs) {
    // Works straight from the definition with R' = 2^(64 limbs), whose inverse exists because n is
    // odd. For one limb and n = 7, R' leaves 2 and its inverse is 4, so a = b = 3 gives 9 * 4 =
    // 36, which leaves 1.
    Mpz x, y, rinv;
    to_mpz(x, a);
    to_mpz(y, b);
    mpz_mul(x, x, y);
    mpz_setbit(rinv, mp_bitcnt_t(64 * limbs));
    EXPECT_NE(mpz_invert(rinv, rinv, n), 0);
    mpz_mul(x, x, rinv);
    mpz_mod(x, x, n);
    return from_mpz(x, limbs);
}

enum class Alias { None, ResultIsA, ResultIsB, ResultIsBoth };

// Runs one product (b == nullptr: the square) with the aliasing asked for;
// the result array and the scratch carry guard limbs after their ends.
Limbs run(const MontKernel &k, Alias alias, const Limbs &a, const Limbs *b, const Limbs &n,
          uint64_t n0, int32_t limbs, std::string *damage) {
    const size_t l = size_t(limbs);
    // The scratch has 2 * limbs + 2 usable limbs and one guard. It is filled with ones, so a
    // kernel that counts on zeroed scratch gives a wrong result.
    Limbs out(l + 1, kGuard), scratch(2 * l + 2 + 1, ~uint64_t(0)), bb = b ? *b : a;
    scratch.back() = kGuard;
    // The pointers start out set for ResultIsA: out already holds a copy of a, and b sits in an
    // array of its own. The other cases move one or both pointers.
    Limbs *ap = &out, *bp = &bb;
    std::copy(a.begin(), a.end(), out.begin());
    Limbs aa = a;
    switch (alias) {
    case Alias::None: ap = &aa; break;
    case Alias::ResultIsA: break;
    case Alias::ResultIsB:
        ap = &aa;
        std::copy(bb.begin(), bb.end(), out.begin());
        bp = &out;
        break;
    // out holds a here and serves as both factors, so the product is right only if the caller
    // passes a b equal to a.
    case Alias::ResultIsBoth: bp = &out; break;
    }
    if (b)
        k.mul(out.data(), ap->data(), bp->data(), n.data(), n0, limbs, scratch.data());
    else
        k.sqr(out.data(), ap->data(), n.data(), n0, limbs, scratch.data());
    // Damage is appended, not assigned, so one string can gather the reports of several runs.
    if (out[l] != kGuard) *damage += " result guard overwritten;";
    if (scratch.back() != kGuard) *damage += " scratch overrun;";
    out.resize(l);
    return out;
}

// Returns -n^-1 mod 2^64, which makes n[0] * n0 + 1 vanish mod 2^64. For odd n the start value 1
// is right in the lowest bit, and each step doubles the correct bits: 1, 2, 4, up to 64. For n[0]
// = 3 the first three steps give -1, -5 and -85, and 3 * -85 = -255 is 1 mod 256.
uint64_t n0_of(const Limbs &n) {
    uint64_t inv = 1;  // Newton: 6 steps give 64 correct bits
    for (int i = 0; i < 6; ++i) inv *= 2 - n[0] * inv;
    return uint64_t(0) - inv;
}

// Every kernel gets the same operands and is compared with the GMP value without a reduction in
// between, so a result that is congruent but not below n fails. This is stricter than the
// radix-2^52 test, which allows results up to 2n.
TEST(Mont64, ProductsAndSquaresMatchGmp) {
    WordRng rng(test_seed() + 90);
    for (int32_t limbs : limb_counts()) {
        for (Modulus mk : kModuli) {
            const Limbs n = make_modulus(mk, limbs, rng);
            const uint64_t n0 = n0_of(n);
            Mpz nz;
            to_mpz(nz, n);
            for (Operands ok : kOperands) {
                auto [a, b] = make_operands(ok, nz, limbs, rng);
                const Limbs want_mul = expected_product(a, b, nz, limbs);
                const Limbs want_sqr = expected_product(a, a, nz, limbs);
                const Limbs want_aa = want_sqr;
                for (const MontKernel *k : kernels()) {
                    std::string where = std::string(k->name) + ", " + std::to_string(limbs) +
                                        " limbs, modulus kind " + std::to_string(int(mk)) +
                                        ", operand kind " + std::to_string(int(ok)) +
                                        ", n=" + hex(n) + " a=" + hex(a) + " b=" + hex(b) +
                                        " (" + seed_note() + ")";
                    for (Alias al : {Alias::None, Alias::ResultIsA, Alias::ResultIsB}) {
                        std::string damage;
                        Limbs got = run(*k, al, a, &b, n, n0, limbs, &damage);
                        ASSERT_EQ(hex(got), hex(want_mul))
                            << "mul, alias " << int(al) << ", " << where;
                        ASSERT_EQ(damage, "") << "mul, " << where;
                    }
                    // This string collects the guard reports of the r = a = b product and of both
                    // squares, and is checked once after them.
                    std::string damage;
                    Limbs got = run(*k, Alias::ResultIsBoth, a, &a, n, n0, limbs, &damage);
                    ASSERT_EQ(hex(got), hex(want_aa)) << "mul r=a=b, " << where;
                    for (Alias al : {Alias::None, Alias::ResultIsA}) {
                        got = run(*k, al, a, nullptr, n, n0, limbs, &damage);
                        ASSERT_EQ(hex(got), hex(want_sqr)) << "sqr, alias " << int(al) << ", "
                                                          << where;
                    }
                    ASSERT_EQ(damage, "") << where;
                }
            }
        }
    }
}

// Long chains of squares and products, each fed the last result, as an
// exponentiation runs them: every kernel must stay on the same values.
TEST(Mont64, KernelsAgreeAlongChains) {
    WordRng rng(test_seed() + 91);
    for (int32_t limbs : limb_counts()) {
        const Limbs n = make_modulus(Modulus::Random, limbs, rng);
        const uint64_t n0 = n0_of(n);
        Mpz nz;
        to_mpz(nz, n);
        const Limbs base = below(nz, random_limbs(rng, limbs), limbs);
        std::vector<Limbs> finals;
        // Each kernel starts from the same base and works in place for 200 steps: 160 squares and,
        // at every fifth step, 40 products by the base. Only the final values are compared, as an
        // early error carries through the rest of the chain.
        for (const MontKernel *k : kernels()) {
            Limbs x = base, scratch(2 * size_t(limbs) + 2);
            for (int step = 0; step < 200; ++step) {
                if (step % 5 == 4)
                    k->mul(x.data(), x.data(), base.data(), n.data(), n0, limbs, scratch.data());
                else
                    k->sqr(x.data(), x.data(), n.data(), n0, limbs, scratch.data());
            }
            finals.push_back(x);
        }
        // finals follows the order of kernels(), which is the same on each call, so index i names
        // the right kernel in the message.
        for (size_t i = 1; i < finals.size(); ++i)
            ASSERT_EQ(hex(finals[i]), hex(finals[0]))
                << kernels()[i]->name << " against " << kernels()[0]->name << ", " << limbs
                << " limbs, n=" << hex(n) << " (" << seed_note() << ")";
    }
}

}  // namespace

#endif  // NUMORA_LIMB64
