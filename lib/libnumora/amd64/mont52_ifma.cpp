// The radix-2^52 kernels on AVX-512 IFMA: the arithmetic of
// digit52/mont52_kernel.h over the real instructions (mont52_ifma_ops.h).
// Only this file is compiled for AVX-512 (from NUMORA_IFMA_TARGET_BEGIN,
// after every header), so one library build runs on every x86-64
// processor; the kernels are handed out only where the processor and the
// operating system support them.
#include <immintrin.h>

#include <cstdint>

#include "digit52/mont52.h"
#include "ifma_target.h"
#include "kernels_amd64.h"

NUMORA_IFMA_TARGET_BEGIN

#include "digit52/mont52_kernel.h"
#include "mont52_ifma_ops.h"

namespace numora::digit52 {

const KernelList kIfmaKernels = kernels_for_sizes<IfmaOps>("ifma");

}  // namespace numora::digit52

NUMORA_IFMA_TARGET_END

const numora::digit52::MontKernel *numora::digit52::mont_kernel_ifma(int32_t digits) {
    return find(amd64::table().ifma, digits);
}
