// The choice of Montgomery kernel for big_modexp on x86-64: made at the
// first call; threads that race to it store the same pointer.
#include <atomic>

#include "mont64.h"

namespace numora::amd64 {

const MontKernel &mont_kernel() {
#if defined(NUMORA_MONT_KERNEL_PORTABLE)
    return mont_kernel_portable();
#else
    static std::atomic<const MontKernel *> chosen{nullptr};
    const MontKernel *k = chosen.load(std::memory_order_relaxed);
    if (k == nullptr) {
        k = mont_kernel_adx();
        if (k == nullptr) k = &mont_kernel_portable();
        chosen.store(k, std::memory_order_relaxed);
    }
    return *k;
#endif
}

}  // namespace numora::amd64
