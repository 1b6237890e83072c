// The x86-64 kernels and the table that chooses among them (kernels.cpp).
#ifndef NUMORA_KERNELS_AMD64_H
#define NUMORA_KERNELS_AMD64_H

#include "cpu_features.h"
#include "kernels.h"
#include "registry.h"

namespace numora::amd64 {

// What the x86-64 kernels need of the processor (registry.h's Needs), and
// what a decision of allowed_kernels grants.
inline constexpr Needs kNeedsAdx = 1;   // BMI2 and ADX
inline constexpr Needs kNeedsIfma = 2;  // AVX-512 F, VL and IFMA, BMI2, the zmm state
constexpr Needs granted(const Allowed &a) {
    return (a.adx ? kNeedsAdx : 0) | (a.ifma ? kNeedsIfma : 0);
}

// mulx with two carry chains (adcx, adox): the rows (limb64_rows.cpp) and
// the Montgomery kernel (mont64_adx.cpp, assembly): code for each fixed
// size of kFixedMont (mont64_sizes.h; their double-length value lives in
// their own stack frame, at most 1.8 KB; scratch stays untouched), a looped
// product and square for every other count, and the looped code alone at
// every count, for tests and benchmarks.
extern const limb64::LimbRows kAdxRows;
extern const limb64::MontKernel kMontAdx;
extern const limb64::MontKernel kMontAdxLooped;

// Everything x86-64 decides at run time, filled once, at the first call,
// from cpuid, xgetbv and the build's choice (kForced, registry.h).
struct Table {
    Kernels use;  // what the integer code runs on: kernels()
    Allowed allowed;
    // The BMI2/ADX code, or null where the processor lacks it.
    const limb64::LimbRows *rows_adx;
    const limb64::MontKernel *mont_adx, *mont_adx_looped;
    // The AVX-512 IFMA kernels (digit52::find), or null where the
    // processor lacks them.
    const digit52::MontKernel *ifma;
};
const Table &table();
// The table for what a processor allows (table() is the one for this one).
const Table &table_for(const Allowed &allowed);

inline const limb64::LimbRows *limb_rows_adx() { return table().rows_adx; }
inline const limb64::MontKernel *mont_kernel_adx() { return table().mont_adx; }
inline const limb64::MontKernel *mont_kernel_adx_looped() { return table().mont_adx_looped; }

}  // namespace numora::amd64

#endif  // NUMORA_KERNELS_AMD64_H
