// The choice of Montgomery kernel for big_modexp on x86-64.
#include "mont64.h"

namespace numora::amd64 {

const MontKernel &mont_kernel() { return mont_kernel_portable(); }

}  // namespace numora::amd64
