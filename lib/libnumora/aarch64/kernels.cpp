// The kernel table of AArch64: one constant table, since every kernel here
// runs on the base instruction set. The rows and the Montgomery kernel of
// generated assembly unless the build forces the portable ones
// (NUMORA_MONT_KERNEL=portable), the floating-point kernel for big_modexp
// (float), or the model of the radix-2^52 kernels (ifma-model).
#include "kernels_aarch64.h"
#include "mont64_sizes.h"
#include "registry.h"

namespace numora {

namespace {

constexpr Limb64Kernel kLimb64[] = {
    {0, &aarch64::kRowsA64, &aarch64::kMontA64, aarch64::kFixedMont},
    kPortableLimb64,
};
constexpr Digit52Kernels kDigit52[] = {kModelDigit52};
constexpr Registry kRegistry{kLimb64, kDigit52, kFloatKernels};
constexpr Kernels kTable = choose(kRegistry, 0, kForced);

}  // namespace

const Registry &registry() { return kRegistry; }
Needs granted_needs() { return 0; }
const Kernels &kernels() { return kTable; }

}  // namespace numora
