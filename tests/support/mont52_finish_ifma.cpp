// The kernel's last step on a made-up state, over the real instructions:
// built for AVX-512 after every other header, as the library's own IFMA
// kernels are (lib/libnumora/amd64/mont52_ifma.cpp), and run only where
// the processor and the operating system have them.
#include "mont52_finish.h"

#include <cstdint>

#include "digit52/mont52.h"

#if defined(__x86_64__)
#include <immintrin.h>

#include "ifma_target.h"

NUMORA_IFMA_TARGET_BEGIN

#include "digit52/mont52_kernel.h"
#include "mont52_ifma_ops.h"

namespace testsupport {

namespace {
#include "mont52_finish_lanes.inc"

void finish_ifma(int32_t D, uint64_t *r, const uint64_t *lanes, uint64_t d0, uint64_t d1) {
    using numora::digit52::IfmaOps;
    if (D == 20) finish_lanes<IfmaOps, 20>(r, lanes, d0, d1);
    if (D == 79) finish_lanes<IfmaOps, 79>(r, lanes, d0, d1);
}

}  // namespace

}  // namespace testsupport

NUMORA_IFMA_TARGET_END

namespace testsupport {

bool finish_on_ifma(int32_t D, uint64_t *r, const uint64_t *lanes, uint64_t d0, uint64_t d1) {
    if (numora::digit52::mont_kernel_ifma(D) == nullptr) return false;
    finish_ifma(D, r, lanes, d0, d1);
    return true;
}

}  // namespace testsupport

#else

bool testsupport::finish_on_ifma(int32_t, uint64_t *, const uint64_t *, uint64_t, uint64_t) {
    return false;
}

#endif
