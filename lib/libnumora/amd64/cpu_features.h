// What the processor offers the x86-64 kernels: the words of cpuid and
// xgetbv that decide it, and the decision itself as a pure function of them,
// so that every combination can be tried on any machine.
#ifndef NUMORA_CPU_FEATURES_H
#define NUMORA_CPU_FEATURES_H

#include <cstdint>

namespace numora::amd64 {

struct CpuidWords {
    uint32_t leaf1_ecx;  // leaf 1
    uint32_t leaf7_ebx;  // leaf 7, sub-leaf 0 (0 where absent)
    uint64_t xcr0;       // xgetbv(0), 0 when OSXSAVE is clear
};

// The kernels the processor and its operating system allow.
struct Allowed {
    bool adx;   // the mulx rows and Montgomery kernel
    bool ifma;  // 52-bit digits in zmm lanes (vpmadd52luq, vpmadd52huq)
};

// ADX rows and kernel: BMI2 (mulx, leaf 7 EBX bit 8) and ADX (adcx, adox,
// bit 19), both. IFMA: AVX512F (EBX bit 16), AVX512IFMA (bit 21),
// AVX512VL (bit 31) and BMI2, and the operating system saving the vector state:
// OSXSAVE (leaf 1 ECX bit 27) and XCR0's SSE, AVX, opmask, ZMM_Hi256 and
// Hi16_ZMM bits (1, 2, 5, 6, 7) all set. A processor with the instructions
// but an operating system that does not save the zmm registers is refused.
constexpr Allowed allowed_kernels(const CpuidWords &w) {
    auto all = [](uint64_t word, uint64_t bits) { return (word & bits) == bits; };
    const bool adx = all(w.leaf7_ebx, 1u << 8 | 1u << 19);
    // The radix-2^52 kernels' scalar side uses mulx as well.
    const bool avx512 = all(w.leaf7_ebx, 1u << 8 | 1u << 16 | 1u << 21 | 1u << 31);
    const bool zmm_state = all(w.leaf1_ecx, 1u << 27) && all(w.xcr0, 0xE6);
    return Allowed{adx, avx512 && zmm_state};
}

// The words of this processor, asked of cpuid and xgetbv (slow where a
// hypervisor traps them: the kernel table asks once).
CpuidWords read_cpuid();

}  // namespace numora::amd64

#endif  // NUMORA_CPU_FEATURES_H
