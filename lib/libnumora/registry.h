// The kernel families as data. Each family (64-bit limbs, radix-2^52
// digits, floating point) is one constexpr table of its kernels: their entry
// points, the sizes they have code of their own for, and what each needs of
// the processor. A processor folder's kernel table (kernels()) is one
// Registry of those tables and the choice below; the tests and benchmarks
// walk the same tables, so a kernel or a size added to a table reaches them
// all.
#ifndef NUMORA_REGISTRY_H
#define NUMORA_REGISTRY_H

#include <cstdint>
#include <span>

#include "kernels.h"
#include "float/mont_mulf.h"

namespace numora {

// What a kernel needs of the processor: bits that the processor folder
// defines and grants from what it reads of the processor (amd64:
// cpu_features.h); 0 runs on every processor the build is for.
using Needs = uint32_t;

// The build's choice of Montgomery kernel (NUMORA_MONT_KERNEL), carried by
// the one compile definition NUMORA_FORCED_KERNEL as an enumerator name.
enum class Forced : uint8_t {
    Auto,       // the fastest kernels the processor allows
    Portable,   // the portable limb kernels everywhere
    Float,      // big_modexp on the floating-point kernel, the rest as Auto
    Adx,        // as Auto without the radix-2^52 kernels; the processor
                // folder grants the limb kernels without asking
    Ifma,       // as Auto; the processor folder grants the radix-2^52
                // kernels without asking
    IfmaModel,  // big_modexp on the radix-2^52 kernels' exact scalar model
};

#if !defined(NUMORA_FORCED_KERNEL)
#define NUMORA_FORCED_KERNEL Auto
#endif
inline constexpr Forced kForced = Forced::NUMORA_FORCED_KERNEL;

// The floating-point kernel (float/mont_mulf.h): the product behind the
// exported mont_mulf_noconv, at every word count with code of its own for
// fixed_words, and its general path alone; it needs nothing but IEEE
// doubles.
struct FloatKernel {
    const char *name;
    Needs needs;
    decltype(&kernel::montgomery_product) mont;
    decltype(&kernel::general_product) general;
    int32_t fixed_words;
};
inline constexpr FloatKernel kFloatKernels[] = {
    {"mont_mulf", 0, kernel::montgomery_product, kernel::general_product, 16}};

#if NUMORA_LIMB64
// 64-bit limbs: the rows of big_mul and big_div_pos with a Montgomery
// kernel, in order of preference (the portable one, which needs nothing,
// last). fixed lists the limb counts the kernel has code of its own for
// (none: every count runs the same code).
struct Limb64Kernel {
    Needs needs;
    const limb64::LimbRows *rows;
    const limb64::MontKernel *mont;
    std::span<const limb64::FixedMont> fixed;
};
inline constexpr Limb64Kernel kPortableLimb64{0, &limb64::kPortableRows, &limb64::kMontPortable,
                                              {}};

// 52-bit digits in 64-bit lanes: a list of kernels, one for each size of
// digit52::kSizes (digit52::find), in order of preference. The exact scalar
// model of the instructions runs only where the build asks for it
// (Forced::IfmaModel).
struct Digit52Kernels {
    const char *name;
    Needs needs;
    bool model;
    const digit52::MontKernel *kernels;
};
inline constexpr Digit52Kernels kModelDigit52{"ifma model", 0, true, digit52::kModelKernels.data()};

// A processor's kernels, family by family.
struct Registry {
    std::span<const Limb64Kernel> limb64;
    std::span<const Digit52Kernels> digit52;
    std::span<const FloatKernel> floating;
};

// The kernel table for a processor that allows the kernels whose needs are
// in allowed, under the build's choice: the first allowed kernel of each
// family (the last, portable, limb kernel where forced), the model only
// where forced, and the scan's kind from what is chosen.
constexpr Kernels choose(const Registry &registry, Needs allowed, Forced forced) {
    auto runs = [allowed](Needs needs) { return (needs & ~allowed) == 0; };
    Kernels k{nullptr, nullptr, {}, ScanKind::Limb64, nullptr};
    for (const Limb64Kernel &e : registry.limb64) {
        if (!runs(e.needs)) continue;
        k.rows = e.rows;
        k.mont = e.mont;
        k.mont_fixed = e.fixed;
        break;
    }
    if (forced == Forced::Portable) {
        k.rows = registry.limb64.back().rows;
        k.mont = registry.limb64.back().mont;
        k.mont_fixed = registry.limb64.back().fixed;
    }
    for (const Digit52Kernels &e : registry.digit52) {
        const bool wanted = forced == Forced::IfmaModel
                                ? e.model
                                : (forced == Forced::Auto || forced == Forced::Ifma) && !e.model &&
                                      runs(e.needs);
        if (!wanted) continue;
        k.digit52 = e.kernels;
        k.scan = ScanKind::Digit52;
        break;
    }
    if (forced == Forced::Float) k.scan = ScanKind::Float;
    return k;
}

// This build's registry (the processor folder's, or limb64/kernels.cpp's),
// and the needs this processor meets (what its table was chosen for).
const Registry &registry();
Needs granted_needs();
inline bool runs_here(Needs needs) { return (needs & ~granted_needs()) == 0; }
#endif

}  // namespace numora

#endif  // NUMORA_REGISTRY_H
