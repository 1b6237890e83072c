// The kernel table of a processor whose folder brings no kernels of its
// own: the portable rows and Montgomery kernel, the floating-point kernel
// for big_modexp when the build asks for it (NUMORA_MONT_KERNEL=float), or
// the model of the radix-2^52 kernels (ifma-model).
#include "registry.h"

namespace numora {

namespace {

constexpr Limb64Kernel kLimb64[] = {kPortableLimb64};
constexpr Digit52Kernels kDigit52[] = {kModelDigit52};
constexpr Registry kRegistry{kLimb64, kDigit52, kFloatKernels};
constexpr Kernels kChosen = choose(kRegistry, 0, kForced);

}  // namespace

const Registry &registry() { return kRegistry; }
Needs granted_needs() { return 0; }
const Kernels &kernels() { return kChosen; }

}  // namespace numora
