// The limb rows this machine runs, for the tests that hold them all to the
// same answers: the portable ones first, then the processor's own where it
// has them.
#ifndef NUMORA_TEST_KERNEL_SETS_H
#define NUMORA_TEST_KERNEL_SETS_H

#include <vector>

#include "kernels.h"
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
#endif

}  // namespace testsupport

#endif  // NUMORA_TEST_KERNEL_SETS_H
