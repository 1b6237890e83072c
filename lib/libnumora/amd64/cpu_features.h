// What the processor offers the x86-64 kernels, asked of cpuid once.
#ifndef NUMORA_CPU_FEATURES_H
#define NUMORA_CPU_FEATURES_H

#include <cpuid.h>

#include <atomic>

namespace numora::amd64 {

// BMI2 (mulx) and ADX (adcx, adox): leaf 7 of cpuid, EBX bits 8 and 19,
// asked of cpuid itself (clang 14's __builtin_cpu_supports knows no "adx").
// cpuid is slow where a hypervisor traps it, so the answer is kept; threads
// that race to the first call store the same value, and the plain atomic
// needs no guard from the C++ runtime (libnumora links libc only).
// A build for valgrind (NUMORA_MONT_KERNEL=adx) does not ask: valgrind runs
// mulx, adcx and adox but hides ADX from cpuid.
inline bool cpu_has_bmi2_adx() {
#if defined(NUMORA_MONT_KERNEL_ADX)
    return true;
#else
    static std::atomic<int> known{0};  // 0 not asked yet, 1 no, 2 yes
    int k = known.load(std::memory_order_relaxed);
    if (k == 0) {
        unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
        bool has = __get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx) &&
                   (ebx & (1u << 8)) != 0 && (ebx & (1u << 19)) != 0;
        k = has ? 2 : 1;
        known.store(k, std::memory_order_relaxed);
    }
    return k == 2;
#endif
}

}  // namespace numora::amd64

#endif  // NUMORA_CPU_FEATURES_H
