// The rows of the limb products: plain C++ over unsigned __int128, and mulx
// with two carry chains for processors with BMI2 and ADX.
#include <atomic>
#include <cstring>

#include "limbs64.h"

namespace numora::amd64 {

namespace {

using u128 = unsigned __int128;

inline uint64_t load(const uint32_t *p) {
    uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
inline void store(uint32_t *p, uint64_t v) { std::memcpy(p, &v, sizeof v); }

// (2^64 - 1)^2 + 2 (2^64 - 1) = 2^128 - 1: product, limb and carry fit.
uint64_t portable_mul_1(uint32_t *r, const uint32_t *u, int32_t n, uint64_t v) {
    uint64_t carry = 0;
    for (int32_t i = 0; i < n; ++i) {
        u128 t = u128(load(u + 2 * i)) * v + carry;
        store(r + 2 * i, uint64_t(t));
        carry = uint64_t(t >> 64);
    }
    return carry;
}

uint64_t portable_addmul_1(uint32_t *r, const uint32_t *u, int32_t n, uint64_t v) {
    uint64_t carry = 0;
    for (int32_t i = 0; i < n; ++i) {
        u128 t = u128(load(u + 2 * i)) * v + load(r + 2 * i) + carry;
        store(r + 2 * i, uint64_t(t));
        carry = uint64_t(t >> 64);
    }
    return carry;
}

uint64_t portable_submul_1(uint32_t *r, const uint32_t *u, int32_t n, uint64_t v) {
    uint64_t borrow = 0;
    for (int32_t i = 0; i < n; ++i) {
        u128 p = u128(load(u + 2 * i)) * v + borrow;
        uint64_t low = uint64_t(p), ri = load(r + 2 * i);
        store(r + 2 * i, ri - low);
        borrow = uint64_t(p >> 64) + (ri < low);
    }
    return borrow;
}

// The mulx rows. mulx leaves the flags alone, adox carries through OF only
// and adcx through CF only, so the sum of each product's low half with the
// previous high half runs on one chain and the addition into r on the
// other. Loop control uses lea and jrcxz, which keep both flags. The first
// n mod 4 limbs go one at a time, the rest four at a time.
//
// submul_1 subtracts by adding the complement: r + ~p + 1 = r - p + 2^(64 n)
// over the low limbs p of u v, with the + 1 as the initial carry (stc), so
// CF at the end is 1 exactly when nothing was borrowed.
#define NUMORA_ROW_PROLOGUE                 \
    "mov %[n], %%rcx\n\t"                   \
    "mov %%rcx, %%r11\n\t"                  \
    "shr $2, %%r11\n\t"                     \
    "and $3, %%ecx\n\t"                     \
    "xor %%r8d, %%r8d\n\t"                  \
    "xor %%r9d, %%r9d\n\t" /* CF = OF = 0 */

// One limb at byte offset `off`: lo = u v low + previous high (in `prev`),
// high half to `next`.
#define NUMORA_ADDMUL_LIMB(off, prev, next)           \
    "mulx " off "(%[u],%%r8), %%r10, " next "\n\t"    \
    "adox " prev ", %%r10\n\t"                        \
    "adcx " off "(%[r],%%r8), %%r10\n\t"              \
    "mov %%r10, " off "(%[r],%%r8)\n\t"

#define NUMORA_SUBMUL_LIMB(off, prev, next)           \
    "mulx " off "(%[u],%%r8), %%r10, " next "\n\t"    \
    "adox " prev ", %%r10\n\t"                        \
    "not %%r10\n\t"                                   \
    "adcx " off "(%[r],%%r8), %%r10\n\t"              \
    "mov %%r10, " off "(%[r],%%r8)\n\t"

#define NUMORA_MUL_LIMB(off, prev, next)              \
    "mulx " off "(%[u],%%r8), %%r10, " next "\n\t"    \
    "adcx " prev ", %%r10\n\t"                        \
    "mov %%r10, " off "(%[r],%%r8)\n\t"

#define NUMORA_ROW_LOOPS(LIMB)                        \
    "jrcxz 2f\n"                                      \
    "1:\n\t"                                          \
    LIMB("0", "%%r9", "%%rax")                        \
    "mov %%rax, %%r9\n\t"                             \
    "lea 8(%%r8), %%r8\n\t"                           \
    "lea -1(%%rcx), %%rcx\n\t"                        \
    "jrcxz 2f\n\t"                                    \
    "jmp 1b\n"                                        \
    "2:\n\t"                                          \
    "mov %%r11, %%rcx\n\t"                            \
    "jrcxz 4f\n"                                      \
    "3:\n\t"                                          \
    LIMB("0", "%%r9", "%%rax")                        \
    LIMB("8", "%%rax", "%%r9")                        \
    LIMB("16", "%%r9", "%%rax")                       \
    LIMB("24", "%%rax", "%%r9")                       \
    "lea 32(%%r8), %%r8\n\t"                          \
    "lea -1(%%rcx), %%rcx\n\t"                        \
    "jrcxz 4f\n\t"                                    \
    "jmp 3b\n"                                        \
    "4:\n\t"

uint64_t adx_mul_1(uint32_t *r, const uint32_t *u, int32_t n, uint64_t v) {
    uint64_t c;
    asm volatile(NUMORA_ROW_PROLOGUE NUMORA_ROW_LOOPS(NUMORA_MUL_LIMB)
                 "mov $0, %%eax\n\t"
                 "adcx %%rax, %%r9\n\t"
                 "mov %%r9, %[c]\n\t"
                 : [c] "=r"(c)
                 : [r] "r"(r), [u] "r"(u), [n] "r"(int64_t(n)), "d"(v)
                 : "rax", "rcx", "r8", "r9", "r10", "r11", "cc", "memory");
    return c;
}

uint64_t adx_addmul_1(uint32_t *r, const uint32_t *u, int32_t n, uint64_t v) {
    uint64_t c;
    asm volatile(NUMORA_ROW_PROLOGUE NUMORA_ROW_LOOPS(NUMORA_ADDMUL_LIMB)
                 "mov $0, %%eax\n\t"
                 "adox %%rax, %%r9\n\t"
                 "adcx %%rax, %%r9\n\t"
                 "mov %%r9, %[c]\n\t"
                 : [c] "=r"(c)
                 : [r] "r"(r), [u] "r"(u), [n] "r"(int64_t(n)), "d"(v)
                 : "rax", "rcx", "r8", "r9", "r10", "r11", "cc", "memory");
    return c;
}

uint64_t adx_submul_1(uint32_t *r, const uint32_t *u, int32_t n, uint64_t v) {
    uint64_t b;
    // The high limb of u v is the last high half plus OF; the borrow out of
    // the low limbs is 1 - CF.
    asm volatile(NUMORA_ROW_PROLOGUE "stc\n\t" NUMORA_ROW_LOOPS(NUMORA_SUBMUL_LIMB)
                 "mov $0, %%eax\n\t"
                 "adox %%rax, %%r9\n\t"
                 "adcx %%rax, %%rax\n\t"
                 "xor $1, %%eax\n\t"
                 "add %%rax, %%r9\n\t"
                 "mov %%r9, %[b]\n\t"
                 : [b] "=r"(b)
                 : [r] "r"(r), [u] "r"(u), [n] "r"(int64_t(n)), "d"(v)
                 : "rax", "rcx", "r8", "r9", "r10", "r11", "cc", "memory");
    return b;
}

constexpr LimbRows kPortable{portable_mul_1, portable_addmul_1, portable_submul_1, "portable"};
constexpr LimbRows kAdx{adx_mul_1, adx_addmul_1, adx_submul_1, "bmi2-adx"};

bool has_adx() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("adx");
}

// Every thread that races to the first call stores the same pointer.
std::atomic<const LimbRows *> chosen{nullptr};

}  // namespace

const LimbRows &limb_rows_portable() { return kPortable; }

const LimbRows *limb_rows_adx() { return has_adx() ? &kAdx : nullptr; }

const LimbRows &limb_rows() {
    const LimbRows *rows = chosen.load(std::memory_order_relaxed);
    if (rows == nullptr) {
#if defined(NUMORA_MONT_KERNEL_PORTABLE)
        rows = &kPortable;
#else
        rows = has_adx() ? &kAdx : &kPortable;
#endif
        chosen.store(rows, std::memory_order_relaxed);
    }
    return *rows;
}

}  // namespace numora::amd64
