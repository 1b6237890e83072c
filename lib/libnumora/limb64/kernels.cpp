// The kernel table of a processor whose folder brings no kernels of its
// own: the portable rows and Montgomery kernel, or the floating-point kernel
// for big_modexp when the build asks for it (NUMORA_MONT_KERNEL=float), or
// the model of the radix-2^52 kernels (ifma-model).
#include "kernels.h"

namespace numora {

namespace {

#if defined(NUMORA_MONT_KERNEL_FLOAT)
constexpr Kernels kPortable{&limb64::kPortableRows, &limb64::kMontPortable, ScanKind::Float, nullptr};
#elif defined(NUMORA_MONT_KERNEL_IFMA_MODEL)
constexpr Kernels kPortable{&limb64::kPortableRows, &limb64::kMontPortable, ScanKind::Digit52,
                            digit52::kModelKernels};
#else
constexpr Kernels kPortable{&limb64::kPortableRows, &limb64::kMontPortable, ScanKind::Limb64, nullptr};
#endif

}  // namespace

const Kernels &kernels() { return kPortable; }

}  // namespace numora
