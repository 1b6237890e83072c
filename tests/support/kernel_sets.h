// The limb rows this machine runs, for the tests that hold them all to the
// same answers: those of every limb kernel of the registry that the
// processor runs, the portable ones first.
#ifndef NUMORA_TEST_KERNEL_SETS_H
#define NUMORA_TEST_KERNEL_SETS_H

#include <algorithm>
#include <vector>

#include "registry.h"

namespace testsupport {

#if NUMORA_LIMB64
inline std::vector<const numora::limb64::LimbRows *> limb_row_sets() {
    std::vector<const numora::limb64::LimbRows *> sets{&numora::limb64::limb_rows_portable()};
    for (const numora::Limb64Kernel &e : numora::registry().limb64)
        if (numora::runs_here(e.needs) && std::find(sets.begin(), sets.end(), e.rows) == sets.end())
            sets.push_back(e.rows);
    return sets;
}
#endif

}  // namespace testsupport

#endif  // NUMORA_TEST_KERNEL_SETS_H
