// The rows of the limb products with mulx and two carry chains, for
// processors with BMI2 and ADX.

#include <cstring>

#include "kernels_amd64.h"

namespace numora::amd64 {

using limb64::LimbRows;
using limb64::load;
using limb64::store;

namespace {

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

// The rows of one product in one block: the first row is mul_1, every
// later one addmul_1 one limb further up, and each row's carry limb is
// stored just above it. All rows share the split of un into un mod 4
// single limbs and un / 4 blocks of four.
void adx_basecase(uint32_t *r, const uint32_t *u, int32_t un, const uint32_t *v, int32_t vn) {
    int64_t later_rows = vn - 1;
    const int64_t blocks = un >> 2, singles = un & 3;
    uint64_t vi = load(v);
    asm volatile(
        // First row.
        "xor %%r8d, %%r8d\n\t"
        "xor %%r9d, %%r9d\n\t"
        "mov %[singles], %%rcx\n\t"
        "jrcxz 2f\n"
        "1:\n\t"
        NUMORA_MUL_LIMB("0", "%%r9", "%%rax")
        "mov %%rax, %%r9\n\t"
        "lea 8(%%r8), %%r8\n\t"
        "lea -1(%%rcx), %%rcx\n\t"
        "jrcxz 2f\n\t"
        "jmp 1b\n"
        "2:\n\t"
        "mov %[blocks], %%rcx\n\t"
        "jrcxz 4f\n"
        "3:\n\t"
        NUMORA_MUL_LIMB("0", "%%r9", "%%rax")
        NUMORA_MUL_LIMB("8", "%%rax", "%%r9")
        NUMORA_MUL_LIMB("16", "%%r9", "%%rax")
        NUMORA_MUL_LIMB("24", "%%rax", "%%r9")
        "lea 32(%%r8), %%r8\n\t"
        "lea -1(%%rcx), %%rcx\n\t"
        "jrcxz 4f\n\t"
        "jmp 3b\n"
        "4:\n\t"
        "mov $0, %%eax\n\t"
        "adcx %%rax, %%r9\n\t"
        "mov %%r9, (%[r],%%r8)\n\t"
        "test %[rows], %[rows]\n\t"
        "jz 9f\n"
        // Every later row.
        "5:\n\t"
        "lea 8(%[v]), %[v]\n\t"
        "lea 8(%[r]), %[r]\n\t"
        "mov (%[v]), %%rdx\n\t"
        "xor %%r8d, %%r8d\n\t"
        "xor %%r9d, %%r9d\n\t"
        "mov %[singles], %%rcx\n\t"
        "jrcxz 7f\n"
        "6:\n\t"
        NUMORA_ADDMUL_LIMB("0", "%%r9", "%%rax")
        "mov %%rax, %%r9\n\t"
        "lea 8(%%r8), %%r8\n\t"
        "lea -1(%%rcx), %%rcx\n\t"
        "jrcxz 7f\n\t"
        "jmp 6b\n"
        "7:\n\t"
        "mov %[blocks], %%rcx\n\t"
        "jrcxz 11f\n"
        "10:\n\t"
        NUMORA_ADDMUL_LIMB("0", "%%r9", "%%rax")
        NUMORA_ADDMUL_LIMB("8", "%%rax", "%%r9")
        NUMORA_ADDMUL_LIMB("16", "%%r9", "%%rax")
        NUMORA_ADDMUL_LIMB("24", "%%rax", "%%r9")
        "lea 32(%%r8), %%r8\n\t"
        "lea -1(%%rcx), %%rcx\n\t"
        "jrcxz 11f\n\t"
        "jmp 10b\n"
        "11:\n\t"
        "mov $0, %%eax\n\t"
        "adox %%rax, %%r9\n\t"
        "adcx %%rax, %%r9\n\t"
        "mov %%r9, (%[r],%%r8)\n\t"
        "dec %[rows]\n\t"
        "jnz 5b\n"
        "9:\n\t"
        : [r] "+r"(r), [v] "+r"(v), [rows] "+r"(later_rows), "+d"(vi)
        : [u] "r"(u), [blocks] "r"(blocks), [singles] "r"(singles)
        : "rax", "rcx", "r8", "r9", "r10", "cc", "memory");
}

// Products with a short factor held as a window of accumulators:
// r[0 .. un + w) = u v[0 .. w) for w = 8 or 4, un >= 1. Row i adds u_i
// v[0 .. w) into the window of positions i .. i + w, the low halves on the
// CF chain and the high halves on the OF chain, then the window's lowest
// limb is final and stored, and the window moves up by one. No partial sum
// goes through memory. The window is r8 .. r15 (or r8 .. r11); its top
// limb, which a row fills last, is rdx, free once the row's last mulx has
// read the multiplier.
#define NUMORA_WINDOW_STEP(off, acc, next)     \
    "mulx " off "(%[v]), %%rax, %%rcx\n\t"    \
    "adcx %%rax, " acc "\n\t"                  \
    "adox %%rcx, " next "\n\t"

#define NUMORA_WINDOW_TOP(off, acc)             \
    "mulx " off "(%[v]), %%rax, %%rcx\n\t"    \
    "adcx %%rax, " acc "\n\t"                  \
    "mov $0, %%edx\n\t"                       \
    "adox %%rcx, %%rdx\n\t"                    \
    "mov $0, %%eax\n\t"                       \
    "adcx %%rax, %%rdx\n\t"

void adx_window8(uint32_t *r, const uint32_t *u, int32_t un, const uint32_t *v) {
    // The rows end where u does; the bound is read from memory, since
    // every spare register holds the window.
    const uint32_t *const end = u + 2 * un;
    asm volatile(
        "xor %%r8d, %%r8d\n\t"
        "xor %%r9d, %%r9d\n\t"
        "xor %%r10d, %%r10d\n\t"
        "xor %%r11d, %%r11d\n\t"
        "xor %%r12d, %%r12d\n\t"
        "xor %%r13d, %%r13d\n\t"
        "xor %%r14d, %%r14d\n\t"
        "xor %%r15d, %%r15d\n"
        "1:\n\t"
        "mov (%[u]), %%rdx\n\t"
        "xor %%eax, %%eax\n\t" /* CF = OF = 0 */
        NUMORA_WINDOW_STEP("0", "%%r8", "%%r9")
        NUMORA_WINDOW_STEP("8", "%%r9", "%%r10")
        NUMORA_WINDOW_STEP("16", "%%r10", "%%r11")
        NUMORA_WINDOW_STEP("24", "%%r11", "%%r12")
        NUMORA_WINDOW_STEP("32", "%%r12", "%%r13")
        NUMORA_WINDOW_STEP("40", "%%r13", "%%r14")
        NUMORA_WINDOW_STEP("48", "%%r14", "%%r15")
        NUMORA_WINDOW_TOP("56", "%%r15")
        "mov %%r8, (%[r])\n\t"
        "mov %%r9, %%r8\n\t"
        "mov %%r10, %%r9\n\t"
        "mov %%r11, %%r10\n\t"
        "mov %%r12, %%r11\n\t"
        "mov %%r13, %%r12\n\t"
        "mov %%r14, %%r13\n\t"
        "mov %%r15, %%r14\n\t"
        "mov %%rdx, %%r15\n\t"
        "lea 8(%[r]), %[r]\n\t"
        "lea 8(%[u]), %[u]\n\t"
        "cmp %[end], %[u]\n\t"
        "jne 1b\n\t"
        "mov %%r8, (%[r])\n\t"
        "mov %%r9, 8(%[r])\n\t"
        "mov %%r10, 16(%[r])\n\t"
        "mov %%r11, 24(%[r])\n\t"
        "mov %%r12, 32(%[r])\n\t"
        "mov %%r13, 40(%[r])\n\t"
        "mov %%r14, 48(%[r])\n\t"
        "mov %%r15, 56(%[r])\n\t"
        : [r] "+r"(r), [u] "+r"(u)
        : [v] "r"(v), [end] "m"(end)
        : "rax", "rcx", "rdx", "r8", "r9", "r10", "r11", "r12", "r13", "r14", "r15", "cc",
          "memory");
}

void adx_window4(uint32_t *r, const uint32_t *u, int32_t un, const uint32_t *v) {
    // The rows end where u does; the bound is read from memory, since
    // every spare register holds the window.
    const uint32_t *const end = u + 2 * un;
    asm volatile(
        "xor %%r8d, %%r8d\n\t"
        "xor %%r9d, %%r9d\n\t"
        "xor %%r10d, %%r10d\n\t"
        "xor %%r11d, %%r11d\n"
        "1:\n\t"
        "mov (%[u]), %%rdx\n\t"
        "xor %%eax, %%eax\n\t"
        NUMORA_WINDOW_STEP("0", "%%r8", "%%r9")
        NUMORA_WINDOW_STEP("8", "%%r9", "%%r10")
        NUMORA_WINDOW_STEP("16", "%%r10", "%%r11")
        NUMORA_WINDOW_TOP("24", "%%r11")
        "mov %%r8, (%[r])\n\t"
        "mov %%r9, %%r8\n\t"
        "mov %%r10, %%r9\n\t"
        "mov %%r11, %%r10\n\t"
        "mov %%rdx, %%r11\n\t"
        "lea 8(%[r]), %[r]\n\t"
        "lea 8(%[u]), %[u]\n\t"
        "cmp %[end], %[u]\n\t"
        "jne 1b\n\t"
        "mov %%r8, (%[r])\n\t"
        "mov %%r9, 8(%[r])\n\t"
        "mov %%r10, 16(%[r])\n\t"
        "mov %%r11, 24(%[r])\n\t"
        : [r] "+r"(r), [u] "+r"(u)
        : [v] "r"(v), [end] "m"(end)
        : "rax", "rcx", "rdx", "r8", "r9", "r10", "r11", "cc", "memory");
}

}  // namespace

// The rows with mulx and two carry chains; the kernel table (kernels.cpp)
// offers them where the processor has BMI2 and ADX.
extern constexpr LimbRows kAdxRows{adx_mul_1,   adx_addmul_1, adx_submul_1, adx_basecase,
                                   adx_window8, adx_window4,  false,        "bmi2-adx"};

}  // namespace numora::amd64
