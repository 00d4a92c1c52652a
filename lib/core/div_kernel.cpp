// Core routines: the division kernel as functions, for the callers in other
// files (its body is div_kernel.h).
#include "core/div_kernel.h"

#include "core/kernels.h"

DECIMA_INTERNAL_BEGIN

// Literal form: reference/core/divide.cpp, divcore (its digit loop).
KernelDigits div_kernel(const PackedDigits& divisor, const PackedDigits& dividend, KernelPath path) {
    return div_detail::packed_quotient(divisor, dividend, path);
}

KernelDigits div_kernel_limbs(const uint32_t* a32, const uint32_t* b32, KernelPath path) {
    return div_detail::quotient_from_limbs(a32, b32, path);
}

DECIMA_INTERNAL_END
