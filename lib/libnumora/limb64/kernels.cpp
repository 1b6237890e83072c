// The kernel table of a processor whose folder brings no kernels of its
// own: the portable rows and Montgomery kernel, or the floating-point kernel
// for big_modexp when the build asks for it (NUMORA_MONT_KERNEL=float).
#include "kernels.h"

namespace numora {

namespace {

#if defined(NUMORA_MONT_KERNEL_FLOAT)
constexpr ScanKind kScan = ScanKind::Float;
#else
constexpr ScanKind kScan = ScanKind::Limb64;
#endif
constexpr Kernels kPortable{&limb64::kPortableRows, &limb64::kMontPortable, kScan};

}  // namespace

const Kernels &kernels() { return kPortable; }

}  // namespace numora
