// The limb layer's replaceable primitives (limbs64.h) in x86-64 instructions:
// the adc and sbb carry chains of the Karatsuba sums, and divq for the
// reciprocal of each long division's divisor.
#include "limb64/limbs64.h"

namespace numora::limb64 {

// r = a +- b over n >= 1 limbs (r may be a or b), returns the carry or the
// borrow. One adc (sbb) chain: inc, dec and lea leave CF alone, so the loop
// control does not break it; n mod 4 limbs singly, then four at a time.
// Plain x86-64, no extension needed: every x86-64 processor runs them.
#define NUMORA_CARRY_CHAIN(OP)                                     \
    uint64_t c;                                                    \
    int64_t i = 0, singles = n & 3, blocks = n >> 2;               \
    asm volatile("clc\n\t"                                         \
                 "inc %[singles]\n\t"                              \
                 "jmp 2f\n"                                        \
                 "1:\n\t"                                          \
                 "mov (%[a],%[i],8), %%rax\n\t"                    \
                 OP " (%[b],%[i],8), %%rax\n\t"                     \
                 "mov %%rax, (%[r],%[i],8)\n\t"                    \
                 "inc %[i]\n"                                      \
                 "2:\n\t"                                          \
                 "dec %[singles]\n\t"                              \
                 "jnz 1b\n\t"                                      \
                 "inc %[blocks]\n\t"                               \
                 "jmp 4f\n"                                        \
                 "3:\n\t"                                          \
                 "mov (%[a],%[i],8), %%rax\n\t"                    \
                 "mov 8(%[a],%[i],8), %%rdx\n\t"                   \
                 OP " (%[b],%[i],8), %%rax\n\t"                     \
                 OP " 8(%[b],%[i],8), %%rdx\n\t"                    \
                 "mov %%rax, (%[r],%[i],8)\n\t"                    \
                 "mov %%rdx, 8(%[r],%[i],8)\n\t"                   \
                 "mov 16(%[a],%[i],8), %%rax\n\t"                  \
                 "mov 24(%[a],%[i],8), %%rdx\n\t"                  \
                 OP " 16(%[b],%[i],8), %%rax\n\t"                   \
                 OP " 24(%[b],%[i],8), %%rdx\n\t"                   \
                 "mov %%rax, 16(%[r],%[i],8)\n\t"                  \
                 "mov %%rdx, 24(%[r],%[i],8)\n\t"                  \
                 "lea 4(%[i]), %[i]\n"                             \
                 "4:\n\t"                                          \
                 "dec %[blocks]\n\t"                               \
                 "jnz 3b\n\t"                                      \
                 "mov $0, %%eax\n\t"                               \
                 "adc %%rax, %%rax\n\t"                            \
                 "mov %%rax, %[c]\n\t"                             \
                 : [c] "=r"(c), [i] "+r"(i), [singles] "+r"(singles), \
                   [blocks] "+r"(blocks)                           \
                 : [r] "r"(r), [a] "r"(a), [b] "r"(b)                \
                 : "rax", "rdx", "cc", "memory");                  \
    return c;

uint64_t add_n(uint32_t *r, const uint32_t *a, const uint32_t *b, int32_t n) {
    NUMORA_CARRY_CHAIN("adc")
}

uint64_t sub_n(uint32_t *r, const uint32_t *a, const uint32_t *b, int32_t n) {
    NUMORA_CARRY_CHAIN("sbb")
}

#undef NUMORA_CARRY_CHAIN

uint64_t divide_2by1(uint64_t hi, uint64_t lo, uint64_t d, uint64_t *rem) {
    uint64_t q, r;
    asm("divq %[d]" : "=a"(q), "=d"(r) : "a"(lo), "d"(hi), [d] "r"(d) : "cc");
    *rem = r;
    return q;
}

}  // namespace numora::limb64
