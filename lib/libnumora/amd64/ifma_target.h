// The code built for AVX-512 IFMA in a library built for every x86-64
// processor: the functions defined between NUMORA_IFMA_TARGET_BEGIN and
// NUMORA_IFMA_TARGET_END are built for AVX-512F/IFMA and BMI2 (the IFMA
// kernels, and the test of their last step). Begin after every header the
// file shares with other files, so that none of their inline functions is
// built for those instructions.
#ifndef NUMORA_IFMA_TARGET_H
#define NUMORA_IFMA_TARGET_H

#if defined(__clang__)
// (_Pragma takes one string literal, so the line is long.)
#define NUMORA_IFMA_TARGET_BEGIN \
    _Pragma("clang attribute push(__attribute__((target(\"avx512f,avx512ifma,bmi2\"))), apply_to = function)")
#define NUMORA_IFMA_TARGET_END _Pragma("clang attribute pop")
#else
// GCC 12's own intrinsics fill unused lanes from a self-initialised
// "undefined" vector, which its -Wuninitialized reports once inlined, where
// the kernels are compiled (so to the end of the file).
#define NUMORA_IFMA_TARGET_BEGIN                                                              \
    _Pragma("GCC diagnostic ignored \"-Wuninitialized\"")                                     \
        _Pragma("GCC diagnostic ignored \"-Wmaybe-uninitialized\"")                          \
            _Pragma("GCC push_options") _Pragma("GCC target(\"avx512f,avx512ifma,bmi2\")")
#define NUMORA_IFMA_TARGET_END _Pragma("GCC pop_options")
#endif

#endif  // NUMORA_IFMA_TARGET_H
