// The floating-point Montgomery kernel's own routines (mont_mulf.cpp). The
// library calls only the exported mont_mulf_noconv; these are reachable for
// tests through the static archive.
#ifndef NUMORA_MONT_MULF_H
#define NUMORA_MONT_MULF_H

#include <cstdint>

namespace numora::kernel {

// Renormalisation schedule of the general path: after digit step j for
// j = 30, 60, ... (every kRenormalisePeriod steps) the accumulator is
// renormalised from word renormalise_from(j) up, that is from element
// j + kRenormaliseFirst (j even); element j + 1 holds the running x. The
// bound test's model reads these same definitions, so the schedule cannot
// drift from the model that shows every value stays below 2^53.
inline constexpr int32_t kRenormalisePeriod = 30;
inline constexpr int32_t kRenormaliseFirst = 2;
constexpr int32_t renormalise_from(int32_t j) { return (j + kRenormaliseFirst) / 2; }

// mont_mulf_noconv's work: the dedicated path for 16 words, the general one
// for every other length.
void montgomery_product(uint32_t *result, const double *a32, double *b16, double *work,
                        const double *mod32, const uint32_t *modwords, int32_t nwords,
                        double n0_low16);
// The general path at any length, 16 included (renormalising after step 30
// there): the reference the dedicated path is compared with.
void general_product(uint32_t *result, const double *a32, double *b16, double *work,
                     const double *mod32, const uint32_t *modwords, int32_t nwords,
                     double n0_low16);

// out[0..len) = sum of in[i] 2^(16 i) over i < 2 len, mod 2^(32 len); the
// carry out of the top word is dropped. in holds integer-valued doubles below
// 2^63 in magnitude; len >= 1.
void conv_d16_to_i32(uint32_t *out, const double *in, int32_t len);

// Renormalises acc[2 from .. 2 to): each element keeps its low 32 bits plus
// the part from 2^32 up of the element two places lower (same weight); the
// two carries out of the top pair are dropped. Elements are non-negative
// integers below 2^53 on entry and below 2^32 + 2^21 on exit. from >= to:
// nothing happens.
void cleanup(double *acc, int32_t from, int32_t to);

// r[0..len) -= m once when r[0..len] >= m (any non-zero r[len] counts);
// r[len] is never written. len >= 1.
void adjust_montf_result(uint32_t *r, const uint32_t *m, int32_t len);

}  // namespace numora::kernel

#endif  // NUMORA_MONT_MULF_H
