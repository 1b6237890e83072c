// Entries of the BMI2/ADX kernel: the fixed sizes by limb count, the looped
// code otherwise (mont64_adx.S). The sizes come from the table kFixedMont
// (mont64_sizes.h), which gen_adx.py writes with their code, so a size has a
// case exactly when it has code.
#include <iterator>
#include <utility>

#include "kernels_amd64.h"
#include "mont64_sizes.h"

extern "C" {
void numora_mont64_mul_adx(uint64_t *r, const uint64_t *a, const uint64_t *b, const uint64_t *n,
                           uint64_t n0, int32_t limbs, uint64_t *scratch);
void numora_mont64_sqr_adx(uint64_t *r, const uint64_t *a, const uint64_t *n, uint64_t n0,
                           int32_t limbs, uint64_t *scratch);
}

namespace numora::amd64 {

using limb64::MontKernel;

namespace {

// One comparison per entry of the table; the compiler makes of them the
// search a switch over the sizes would be.
template <std::size_t... I>
void fixed_or_looped_mul(std::index_sequence<I...>, uint64_t *r, const uint64_t *a,
                         const uint64_t *b, const uint64_t *n, uint64_t n0, int32_t limbs,
                         uint64_t *scratch) {
    if (!((limbs == kFixedMont[I].limbs && (kFixedMont[I].mul(r, a, b, n, n0, limbs, scratch), true)) ||
          ...))
        numora_mont64_mul_adx(r, a, b, n, n0, limbs, scratch);
}

template <std::size_t... I>
void fixed_or_looped_sqr(std::index_sequence<I...>, uint64_t *r, const uint64_t *a,
                         const uint64_t *n, uint64_t n0, int32_t limbs, uint64_t *scratch) {
    if (!((limbs == kFixedMont[I].limbs && (kFixedMont[I].sqr(r, a, n, n0, limbs, scratch), true)) ||
          ...))
        numora_mont64_sqr_adx(r, a, n, n0, limbs, scratch);
}

constexpr auto kEntries = std::make_index_sequence<std::size(kFixedMont)>{};

void adx_mul(uint64_t *r, const uint64_t *a, const uint64_t *b, const uint64_t *n, uint64_t n0,
             int32_t limbs, uint64_t *scratch) {
    fixed_or_looped_mul(kEntries, r, a, b, n, n0, limbs, scratch);
}

void adx_sqr(uint64_t *r, const uint64_t *a, const uint64_t *n, uint64_t n0, int32_t limbs,
             uint64_t *scratch) {
    fixed_or_looped_sqr(kEntries, r, a, n, n0, limbs, scratch);
}

}  // namespace

// Offered by the kernel table (kernels.cpp) where the processor has BMI2 and ADX.
extern constexpr MontKernel kMontAdx{adx_mul, adx_sqr, "adx"};
extern constexpr MontKernel kMontAdxLooped{numora_mont64_mul_adx, numora_mont64_sqr_adx,
                                           "adx looped"};

}  // namespace numora::amd64
