// The two evaluations of sinh, cosh, tanh, coth, sech and csch that the
// retry ladder climbs: the first stage at 89 digits on Fixed<5>, from the
// exponential's own first stage (explog/exp_stage.h), and the ball
// evaluation at any rung, from the exponential's ball stage
// (explog/ball_stage.h). Both give a ball that holds the function's value
// at |x|: the caller applies the sign of the odd functions.
#ifndef DECIMA_CR_HYPERBOLIC_FORWARD_STAGE_H
#define DECIMA_CR_HYPERBOLIC_FORWARD_STAGE_H

#include "ball/ball.h"
#include "hyperbolic/hyperbolic.h"
#include "record/record.h"

namespace decima::internal::cr::hyperbolic {

// For a finite x with 10^-31 <= |x| < 23100 (10^-61 for coth and csch),
// and |x| < 71 for tanh and coth: a relative radius below 10^-80.
Ball forward_first_stage(Forward f, const Operand& x);

// The same at `digits` digits: a relative radius of about 10^-digits.
Ball forward_ball(Forward f, const Operand& x, int digits);

}  // namespace decima::internal::cr::hyperbolic

#endif
