// The kernel table of x86-64: cpuid and xgetbv asked once, the answer
// turned into one of a few constant tables.
#include <cpuid.h>
#include <immintrin.h>

#include <atomic>

#include "kernels_amd64.h"
#include "mont64_sizes.h"

namespace numora::amd64 {

namespace {

// xgetbv needs the xsave target; it runs only after OSXSAVE was seen.
__attribute__((target("xsave"))) uint64_t read_xcr0() { return _xgetbv(0); }

// The x86-64 kernels, family by family, in order of preference.
constexpr Limb64Kernel kLimb64[] = {
    {kNeedsAdx, &kAdxRows, &kMontAdx, kFixedMont},
    {kNeedsAdx, &kAdxRows, &kMontAdxLooped, {}},
    kPortableLimb64,
};
constexpr Digit52Kernels kDigit52[] = {
    {"ifma", kNeedsIfma, false, digit52::kIfmaKernels.data()},
    kModelDigit52,
};
constexpr Registry kRegistry{kLimb64, kDigit52, kFloatKernels};

constexpr Table make_table(Allowed a) {
    Table t{};
    t.allowed = a;
    t.rows_adx = a.adx ? &kAdxRows : nullptr;
    t.mont_adx = a.adx ? &kMontAdx : nullptr;
    t.mont_adx_looped = a.adx ? &kMontAdxLooped : nullptr;
    t.ifma = a.ifma ? digit52::kIfmaKernels.data() : nullptr;
    t.use = choose(kRegistry, granted(a), kForced);
    return t;
}

// Indexed by adx + 2 ifma.
constexpr Table kTables[] = {make_table({false, false}), make_table({true, false}),
                             make_table({false, true}), make_table({true, true})};

Allowed processor_allows() {
    // A build for valgrind does not ask: valgrind runs mulx, adcx and adox
    // but hides ADX from cpuid (and runs no AVX-512 code at all).
    if (kForced == Forced::Adx) return Allowed{true, false};
    Allowed a = allowed_kernels(read_cpuid());
    // Nor does a build that forces the IFMA kernels (an emulator's).
    if (kForced == Forced::Ifma) a.ifma = true;
    return a;
}

}  // namespace

const Table &table_for(const Allowed &a) { return kTables[(a.adx ? 1 : 0) + (a.ifma ? 2 : 0)]; }

CpuidWords read_cpuid() {
    CpuidWords w{};
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (__get_cpuid(1, &eax, &ebx, &ecx, &edx)) w.leaf1_ecx = ecx;
    if (__get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx)) w.leaf7_ebx = ebx;
    if ((w.leaf1_ecx & (1u << 27)) != 0) w.xcr0 = read_xcr0();
    return w;
}

// Threads that race to the first call store the same pointer; the plain
// atomic needs no guard from the C++ runtime (libnumora links libc only).
const Table &table() {
    static std::atomic<const Table *> chosen{nullptr};
    const Table *t = chosen.load(std::memory_order_relaxed);
    if (t == nullptr) {
        t = &table_for(processor_allows());
        chosen.store(t, std::memory_order_relaxed);
    }
    return *t;
}

}  // namespace numora::amd64

const numora::Registry &numora::registry() { return amd64::kRegistry; }
numora::Needs numora::granted_needs() { return amd64::granted(amd64::table().allowed); }
const numora::Kernels &numora::kernels() { return amd64::table().use; }
