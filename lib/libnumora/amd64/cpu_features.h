// What the processor offers the x86-64 kernels, asked of cpuid once.
#ifndef NUMORA_CPU_FEATURES_H
#define NUMORA_CPU_FEATURES_H

#include <cpuid.h>
#include <immintrin.h>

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

// AVX-512 IFMA with the operating system's support for the ZMM state:
// leaf 7 EBX bits 16 (AVX512F) and 21 (AVX512IFMA), with BMI2 (bit 8) for
// the scalar side of the radix-2^52 kernels; leaf 1 ECX bit 27 (OSXSAVE),
// then XGETBV(0) with the SSE, AVX, opmask and both ZMM halves enabled
// (bits 1, 2, 5, 6, 7). Decided from the words alone, so it can be tested.
constexpr bool ifma_usable(unsigned leaf1_ecx, unsigned leaf7_ebx, unsigned long long xcr0) {
    const unsigned need7 = (1u << 8) | (1u << 16) | (1u << 21);
    const unsigned long long need_xcr0 = 0xE6;
    return (leaf1_ecx & (1u << 27)) != 0 && (leaf7_ebx & need7) == need7 &&
           (xcr0 & need_xcr0) == need_xcr0;
}

// XGETBV(0); only called once OSXSAVE says the instruction is there.
__attribute__((target("xsave"))) inline unsigned long long xcr0() { return _xgetbv(0); }

inline bool cpu_has_ifma() {
    static std::atomic<int> known{0};  // 0 not asked yet, 1 no, 2 yes
    int k = known.load(std::memory_order_relaxed);
    if (k == 0) {
        unsigned eax = 0, ebx = 0, ecx1 = 0, edx = 0, ecx = 0;
        bool has = false;
        if (__get_cpuid(1, &eax, &ebx, &ecx1, &edx) && (ecx1 & (1u << 27)) != 0 &&
            __get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx)) {
            has = ifma_usable(ecx1, ebx, xcr0());
        }
        k = has ? 2 : 1;
        known.store(k, std::memory_order_relaxed);
    }
    return k == 2;
}

}  // namespace numora::amd64

#endif  // NUMORA_CPU_FEATURES_H
