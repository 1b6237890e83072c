// The AArch64 kernels and the table that offers them (kernels.cpp).
#ifndef NUMORA_KERNELS_AARCH64_H
#define NUMORA_KERNELS_AARCH64_H

#include "kernels.h"

namespace numora::aarch64 {

// The rows of big_mul and big_div_pos in generated assembly
// (limb64_rows.cpp): mul_1, addmul_1, submul_1 and the basecase product;
// no windows, so every product below the Karatsuba split is the
// basecase's. Base instruction set only.
extern const limb64::LimbRows kRowsA64;

// The Montgomery kernel of generated assembly (mont64_a64.cpp): code for
// each fixed size of kFixedMont (mont64_sizes.h; t and the quotients live
// in its own frame, at most 1.2 KB; scratch stays untouched), the portable
// kernel for every other count. Every AArch64 processor runs it: it needs
// nothing beyond the base instruction set.
extern const limb64::MontKernel kMontA64;

}  // namespace numora::aarch64

#endif  // NUMORA_KERNELS_AARCH64_H
