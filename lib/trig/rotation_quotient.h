// Trigonometric functions.
// The quotient Y / X that ends the fast form of rottan.
#ifndef DECIMA_TRIG_ROTATION_QUOTIENT_H
#define DECIMA_TRIG_ROTATION_QUOTIENT_H

#include "arith/decimal_limbs.h"
#include "core/operand.h"
#include "trig/rotation_registers.h"

DECIMA_INTERNAL_BEGIN

namespace rotation {

// divcore(x_operand(x, rotations), Y's operand) for the pair that the
// closed-form tail leaves: Y in units of 10^-75 with its first digit at
// weight 10^y_top (71 <= y_top <= 75) and the 58 digits from there as its
// mantissa. Where X is at least 10^-5 (58 of its digits in the window), the
// mantissas go to the division kernel as limbs of eight digits, read from
// the registers' limbs without being packed into digits and read back.
Operand rotation_quotient(const Vector& x, int rotations, const DecimalLimbs<5>& y, int y_top);

}  // namespace rotation

DECIMA_INTERNAL_END

#endif
