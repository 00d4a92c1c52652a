// A cheap bound on a reduced angle, for the reductions that want only the
// sign of a difference with pi or pi/2.
#ifndef DECIMA_TRIG_ANGLE_BOUNDS_H
#define DECIMA_TRIG_ANGLE_BOUNDS_H

#include <stdint.h>

#include "core/operand.h"

namespace decima {

// Whether a non-negative r with canonical digits lies below d0.d1d2 (the
// three digits packed in `lead`, as 0x150 for 1.50): its exponent is
// negative, or zero with smaller leading digits. Where r is below a bound
// that is itself below a constant c, r - c is negative and, being non-zero,
// stays negative when rounded: the subtraction is not needed for its sign.
inline bool below_leading(const Operand& r, uint64_t lead) {
    return r.exponent < 0 || (r.exponent == 0 && (r.digits.w[0] >> 52) < lead);
}

}  // namespace decima

#endif
