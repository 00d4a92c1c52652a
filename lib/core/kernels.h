// Core routines: the word-level kernels of multiplication, division and
// square root, pure functions from mantissas to mantissas. They know nothing
// of flag bytes, exponents or the exponent range; the core routines
// (mulcore, divcore, sqrtcore) wrap them with those rules.
//
// A mantissa m is the integer d0 d1 ... d57 of a PackedDigits value (so
// 10^57 <= m < 10^58 when d0 != 0). Every kernel gives, for well-formed
// mantissas (decimal digits, d0 != 0), exactly the digits of the digit-window
// algorithm of its literal form (reference/core/multiply.cpp, divide.cpp,
// sqrt.cpp). Other inputs (nibbles A..F, d0 = 0) still give decimal digits
// in bounded time, without undefined behaviour.
#ifndef DECIMA_CORE_KERNELS_H
#define DECIMA_CORE_KERNELS_H

#include "arith/packed_digits.h"

DECIMA_INTERNAL_BEGIN

// The 58 digits of a result and the exponent adjustment that goes with them.
struct KernelDigits {
    PackedDigits digits;  // low 24 bits of word 3 zero
    int adjust;
};

// Which branch a kernel takes where a shortcut stands beside the exact
// computation: the product rounded directly or the window formed (mul), the
// last remainder judged by its leading digits or carried (div), the last root
// chunk taken from its estimate or subtracted (sqrt). Only tests ask for
// `exact`; both give the same digits.
enum class KernelPath { shortcut, exact };

// The product a * b as mulcore forms it: the 70-digit window of its two
// passes over the even and the odd digits of b, rounded half up on the 59th
// digit. The result's exponent is ea + eb + adjust (adjust 0, 1 or 2).
KernelDigits mul_kernel(const PackedDigits& a, const PackedDigits& b, KernelPath path = KernelPath::shortcut);

// The quotient dividend / divisor as divcore forms it: 59 quotient digits
// floor(dividend * 10^58 / divisor), rounded half up on the 59th when the
// first is non-zero (adjust 0), else the 58 digits after it, truncated
// (adjust 1). The result's exponent is e_dividend - e_divisor - adjust. A
// divisor with d0 = 0 is taken with its digits moved up to d0 and adjust
// lowered by the places moved (a zero divisor gives all nines).
KernelDigits div_kernel(const PackedDigits& divisor, const PackedDigits& dividend,
                        KernelPath path = KernelPath::shortcut);
// The same from the operands already in limbs of eight digits, most
// significant first: a32 the divisor's mantissa times 10^4 (d0 != 0), b32
// the dividend's times 10^6, for callers that hold the digits in binary.
KernelDigits div_kernel_limbs(const uint32_t* a32, const uint32_t* b32, KernelPath path = KernelPath::shortcut);

// The square root of the mantissa as sqrtcore forms it, 58 digits truncated:
// floor(sqrt(m * 10^57)) for an even exponent, floor(sqrt(m * 10^58)) for an
// odd one. The result's exponent is floor(e / 2).
PackedDigits sqrt_kernel(const PackedDigits& m, bool odd_exponent, KernelPath path = KernelPath::shortcut);

DECIMA_INTERNAL_END

#endif
