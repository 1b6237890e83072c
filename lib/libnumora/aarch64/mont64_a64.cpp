// Entries of the AArch64 Montgomery kernel: the fixed sizes by limb count
// (mont64_a64_fixed.S), the portable kernel otherwise. The sizes come from
// the table kFixedMont (mont64_sizes.h), which gen_aarch64.py writes with
// their code, so a size has a case exactly when it has code.
#include <iterator>
#include <utility>

#include "kernels_aarch64.h"
#include "mont64_sizes.h"

namespace numora::aarch64 {

using limb64::MontKernel;

namespace {

// One comparison per entry of the table; the compiler makes of them the
// search a switch over the sizes would be.
template <std::size_t... I>
void fixed_or_portable_mul(std::index_sequence<I...>, uint64_t *r, const uint64_t *a,
                           const uint64_t *b, const uint64_t *n, uint64_t n0, int32_t limbs,
                           uint64_t *scratch) {
    if (!((limbs == kFixedMont[I].limbs && (kFixedMont[I].mul(r, a, b, n, n0, limbs, scratch), true)) ||
          ...))
        limb64::kMontPortable.mul(r, a, b, n, n0, limbs, scratch);
}

template <std::size_t... I>
void fixed_or_portable_sqr(std::index_sequence<I...>, uint64_t *r, const uint64_t *a,
                           const uint64_t *n, uint64_t n0, int32_t limbs, uint64_t *scratch) {
    if (!((limbs == kFixedMont[I].limbs && (kFixedMont[I].sqr(r, a, n, n0, limbs, scratch), true)) ||
          ...))
        limb64::kMontPortable.sqr(r, a, n, n0, limbs, scratch);
}

constexpr auto kEntries = std::make_index_sequence<std::size(kFixedMont)>{};

void a64_mul(uint64_t *r, const uint64_t *a, const uint64_t *b, const uint64_t *n, uint64_t n0,
             int32_t limbs, uint64_t *scratch) {
    fixed_or_portable_mul(kEntries, r, a, b, n, n0, limbs, scratch);
}

void a64_sqr(uint64_t *r, const uint64_t *a, const uint64_t *n, uint64_t n0, int32_t limbs,
             uint64_t *scratch) {
    fixed_or_portable_sqr(kEntries, r, a, n, n0, limbs, scratch);
}

}  // namespace

extern constexpr MontKernel kMontA64{a64_mul, a64_sqr, "a64"};

}  // namespace numora::aarch64
