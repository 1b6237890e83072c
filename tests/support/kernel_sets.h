// The kernels this machine runs, for the tests that hold them all to the same
// answers: the portable ones first, then the processor's own where it has
// them.
#ifndef NUMORA_TEST_KERNEL_SETS_H
#define NUMORA_TEST_KERNEL_SETS_H

#include <vector>

#include "kernels.h"
#if NUMORA_LIMB64
#include "limbs64.h"
#include "mont64.h"
#endif
#if defined(__x86_64__)
#include "kernels_amd64.h"
#endif

namespace testsupport {

#if NUMORA_LIMB64
inline std::vector<const numora::limb64::LimbRows *> limb_row_sets() {
    std::vector<const numora::limb64::LimbRows *> sets{&numora::limb64::limb_rows_portable()};
#if defined(__x86_64__)
    if (const numora::limb64::LimbRows *adx = numora::amd64::limb_rows_adx()) sets.push_back(adx);
#endif
    return sets;
}

inline std::vector<const numora::limb64::MontKernel *> mont_kernel_sets() {
    std::vector<const numora::limb64::MontKernel *> sets{&numora::limb64::mont_kernel_portable()};
#if defined(__x86_64__)
    for (const numora::limb64::MontKernel *k :
         {numora::amd64::mont_kernel_adx(), numora::amd64::mont_kernel_adx_looped()})
        if (k != nullptr) sets.push_back(k);
#endif
    return sets;
}
#endif

}  // namespace testsupport

#endif  // NUMORA_TEST_KERNEL_SETS_H
