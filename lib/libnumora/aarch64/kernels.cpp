// The kernel table of AArch64: one constant table, since every kernel here
// runs on the base instruction set. The portable rows; the Montgomery
// kernel of generated assembly unless the build forces the portable one
// (NUMORA_MONT_KERNEL=portable), the floating-point kernel for big_modexp
// (float), or the model of the radix-2^52 kernels (ifma-model).
#include "kernels_aarch64.h"

namespace numora {

namespace {

#if defined(NUMORA_MONT_KERNEL_PORTABLE)
constexpr const limb64::MontKernel *kMont = &limb64::kMontPortable;
#else
constexpr const limb64::MontKernel *kMont = &aarch64::kMontA64;
#endif

#if defined(NUMORA_MONT_KERNEL_FLOAT)
constexpr Kernels kTable{&limb64::kPortableRows, kMont, ScanKind::Float, nullptr};
#elif defined(NUMORA_MONT_KERNEL_IFMA_MODEL)
constexpr Kernels kTable{&limb64::kPortableRows, kMont, ScanKind::Digit52, digit52::kModelKernels};
#else
constexpr Kernels kTable{&limb64::kPortableRows, kMont, ScanKind::Limb64, nullptr};
#endif

}  // namespace

const Kernels &kernels() { return kTable; }

}  // namespace numora
