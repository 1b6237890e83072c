// The kernel's last step on a made-up state, over the scalar model.
#include "mont52_finish.h"

#include <cstdint>

#include "digit52/mont52.h"
#include "digit52/mont52_kernel.h"
#include "digit52/mont52_model.h"

namespace testsupport {

namespace {
#include "mont52_finish_lanes.inc"
}  // namespace

void finish_on_model(int32_t D, uint64_t *r, const uint64_t *lanes, uint64_t d0, uint64_t d1) {
    using numora::digit52::ModelOps;
    if (D == 20) finish_lanes<ModelOps, 20>(r, lanes, d0, d1);
    if (D == 79) finish_lanes<ModelOps, 79>(r, lanes, d0, d1);
}

}  // namespace testsupport
