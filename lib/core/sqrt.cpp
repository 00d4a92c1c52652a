// Core routines.
// Square root: sqrtcore and bcdsqrt.
#include "core/core.h"
#include "core/kernels.h"

DECIMA_INTERNAL_BEGIN

// sqrtcore: sqrt(a), 58 digits truncated.
// The odd-number method applied to half the radicand: each term is the root
// so far followed by the trial digit and a 5. Even-numbered digits subtract
// terms until the remainder goes negative; odd-numbered digits add them back
// until it turns non-negative, so no remainder is ever restored. The
// exponent is floor(e / 2), the radicand taken as 10 m for odd e.
// Zero (of either sign) gives canonical zero; a negative a gives zero with
// BCD_ERR.
// Literal form: reference/core/sqrt.cpp, sqrtcore.
Operand sqrtcore(const Operand& a) {
    if (is_zero(a)) return zero_operand();
    if (is_negative(a)) return Operand{BCD_ERR, 0, {{0, 0, 0, 0}}};

    const int e = a.exponent;
    const PackedDigits root = sqrt_kernel(a.digits, e % 2 != 0);
    const int half = e >= 0 ? e / 2 : -((-e + 1) / 2);  // floor(e / 2)
    return finished(0, half, root);
}

DECIMA_INTERNAL_END

using namespace decima::internal;

// The kernel's digits are decimal whatever the operand's nibbles.
extern "C" void bcdsqrt(const bcdnum* a, bcdnum* r) { encode_decimal_to(r, sqrtcore(decode(*a))); }
