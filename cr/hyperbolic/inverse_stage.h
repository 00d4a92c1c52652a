// The two evaluations of asinh, acosh, atanh, acoth, asech and acsch that
// the retry ladder climbs: the first stage at about 89 digits (logarithms
// and square roots of balls from first_kernels.h, short series next to the
// zeros), and the ball evaluation at any rung, where every function is
// ln(1 + z) for a z that keeps its relative precision (log1p_ball). Both
// give a ball that holds the function's value at |x|: the caller applies
// the sign of the odd functions.
#ifndef DECIMA_CR_HYPERBOLIC_INVERSE_STAGE_H
#define DECIMA_CR_HYPERBOLIC_INVERSE_STAGE_H

#include "ball/ball.h"
#include "hyperbolic/hyperbolic.h"
#include "record/record.h"

namespace decima::internal::cr::hyperbolic {

// For a finite x inside the function's domain and away from the values
// that the exports round without evaluation (|x| >= 10^-30 for asinh and
// atanh, |x| < 10^60 for acoth and acsch, x != 1 for acosh and asech,
// |x| != 1): a relative radius below about 10^-80.
Ball inverse_first_stage(Inverse f, const Operand& x);

// The same at `digits` digits, by one Newton step from the first stage's
// value `first` (its midpoint).
Ball inverse_ball(Inverse f, const Operand& x, const Ball& first, int digits);

// ln(1 + z) for every value of the ball z (all above -1) at `digits`
// digits, relatively exact as z nears 0, from any approximation y0 of it:
// ln(1 + z) = y0 + ln(1 + u) with u = (z - E) / (1 + E), E = e^y0 - 1, or u
// = (1 + z) e^-y0 - 1 when |y0| > 1.2.
Ball log1p_ball(const Ball& z, const Ball& y0, int digits);

// ln v for every value of the ball v (all positive), in the same way.
Ball log_ball(const Ball& v, const Ball& y0, int digits);

}  // namespace decima::internal::cr::hyperbolic

#endif
