// The choice of Montgomery kernel for big_modexp on x86-64: made once, at
// the first call (a function-local static, so threads agree on it).
#include "mont64.h"

namespace numora::amd64 {

const MontKernel &mont_kernel() {
#if defined(NUMORA_MONT_KERNEL_PORTABLE)
    return mont_kernel_portable();
#else
    static const MontKernel &chosen = mont_kernel_adx() ? *mont_kernel_adx() : mont_kernel_portable();
    return chosen;
#endif
}

}  // namespace numora::amd64
