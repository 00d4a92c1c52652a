// Core routines: the multiplication kernel as a function, for the callers
// in other files (its body is mul_kernel.h).
#include "core/mul_kernel.h"

#include "core/kernels.h"

DECIMA_INTERNAL_BEGIN

// Literal form: reference/core/multiply.cpp, mulcore (its digit window).
KernelDigits mul_kernel(const PackedDigits& a, const PackedDigits& b, KernelPath path) {
    return mul_detail::MulKernel<WideLimbs>::run(a, b, path);
}

DECIMA_INTERNAL_END
