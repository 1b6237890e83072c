// What the integer code may ask of the kernels: the one table of them,
// filled once from the processor's features and the build's choice, and the
// 64-bit-limb layer the table's entries belong to. This is the only kernel
// header the integer code includes; a processor folder implements the table
// (kernels(), chosen from its registry of kernels: registry.h) or leaves it
// to limb64/kernels.cpp.
//
// NUMORA_LIMB64 is 1 where the build carries the 64-bit-limb layer (the
// 64-bit little-endian processors: x86-64, AArch64), else 0 (SPARC keeps the
// floating-point kernel and the half-word division it was designed with).
#ifndef NUMORA_KERNELS_H
#define NUMORA_KERNELS_H

#include <cstdint>
#include <span>

#ifndef NUMORA_LIMB64
#define NUMORA_LIMB64 0
#endif

#include "digit52/mont52.h"
#if NUMORA_LIMB64
#include "limb64/limb64.h"
#include "limb64/mont64.h"
#endif

namespace numora {

// The kinds of Montgomery kernel the exponentiation's scan runs on; each
// lays its operands out in the scan's arrays in its own way (modexp_kernels.h).
enum class ScanKind : uint8_t {
    Float,    // 16- and 32-bit digits in doubles: mont_mulf_noconv
    Limb64,   // 64-bit limbs: Kernels::mont
    Digit52,  // 52-bit digits in 64-bit lanes: Kernels::digit52 for the sizes
              // it has, Kernels::mont for the others
};

#if NUMORA_LIMB64
struct Kernels {
    // Products and quotients over limbs (big_mul, big_div_pos, the
    // reduction of big_mont_mul).
    const limb64::LimbRows *rows;
    // Montgomery products over limbs (the Lucas ladder, and big_modexp
    // when scan is Limb64).
    const limb64::MontKernel *mont;
    // The limb counts mont has code of its own for, each with that code:
    // what mont runs at those counts, without its search (empty: one code).
    std::span<const limb64::FixedMont> mont_fixed;
    ScanKind scan;
    // The radix-2^52 kernels when scan is Digit52 (digit52::find), else null.
    const digit52::MontKernel *digit52;
};

// The table in use. Threads that race to the first call get the same one.
const Kernels &kernels();
#endif

}  // namespace numora

#endif  // NUMORA_KERNELS_H
