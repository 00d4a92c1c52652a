// Trigonometric functions.
// Cheap bounds on a reduced angle, for the reductions and the series tests
// that want only the sign of a difference with pi or pi/2.
#ifndef DECIMA_TRIG_ANGLE_BOUNDS_H
#define DECIMA_TRIG_ANGLE_BOUNDS_H

#include <stdint.h>

#include "core/operand.h"

DECIMA_INTERNAL_BEGIN

// Whether a non-negative r with canonical digits lies below the number
// d0.d1...d15 whose sixteen digits are packed in `lead`: its exponent is
// negative, or zero with a smaller first mantissa word. Where r is below a
// bound that is itself below a constant c, r - c is negative and, being
// non-zero, stays negative when rounded: the subtraction is not needed for
// its sign.
inline bool below_leading(const Operand& r, uint64_t lead) {
    return r.exponent < 0 || (r.exponent == 0 && r.digits.w[0] < lead);
}

// 3.141592653589793 < pi, 1.570796326794896 < pi/2, and 1.569796326794896,
// below which pi/2 - r exceeds 10^-3 (by 6.1 10^-16 at least), so that it
// rounds to no less than 10^-3 and the series beside pi/2 is not taken.
constexpr uint64_t kBelowPi = 0x3141592653589793u;
constexpr uint64_t kBelowHalfPi = 0x1570796326794896u;
constexpr uint64_t kBelowHalfPiSeries = 0x1569796326794896u;

DECIMA_INTERNAL_END

#endif
