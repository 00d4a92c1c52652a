// ln |Gamma(x)| as a ball, in the two forms that the retry ladder climbs:
// the first stage at about 89 digits (Fixed<5> series and products, the
// logarithms of hyperbolic/first_kernels.h) and the ball evaluation at any
// working precision. Both take the same route for an argument:
//
//   |x| < 10^-6           ln Gamma(1 + x) - ln |x|, the first by Taylor;
//   |x - 1|, |x - 2| < 10^-6   Taylor's series at 1 and 2 in t = x - 1, x - 2:
//                         ln Gamma(1 + t) = -gamma t + sum_k>=2 (-1)^k zeta(k)/k t^k,
//                         ln Gamma(2 + t) = (1 - gamma) t + sum (-1)^k (zeta(k) - 1)/k t^k,
//                         relatively exact however close x is to 1 or 2;
//   other x > 0           Stirling's series at y = x + N >= Y with the
//                         product P = x (x + 1) ... (x + N - 1):
//                         (y - 1/2) ln y - y + ln(2 pi)/2 + sum_k c_k / y^(2k-1) - ln P,
//                         c_k = B_2k / (2k (2k - 1)), whose remainder after K
//                         terms is below the first term left out (y > 0);
//   other x < 0           the reflection ln pi - ln |sin(pi x)| - ln Gamma(1 - x),
//                         sin(pi x) from x's exact distance to the nearest
//                         integer (circular/sin_cos.h).
//
// The error of the last two is absolute (a few units of the working
// precision's last digit times the size of the largest term): next to a zero
// of ln |Gamma| the caller raises the precision by the digits the value
// lacks (gamma.cpp).
#ifndef DECIMA_CR_GAMMA_GAMMA_STAGE_H
#define DECIMA_CR_GAMMA_GAMMA_STAGE_H

#include "ball/ball.h"
#include "exact/decimal.h"

namespace decima::internal::cr::gamma {

// An argument: an exact decimal, a record or 1 - x for one (at most 64
// digits), neither zero nor a negative integer.
using Argument = Decimal<5>;

// The first stage: a radius of about 10^-84 times the largest term.
Ball lgamma_first_stage(const Argument& x);

// The ball evaluation with `digits` working digits (at most the ladder's cap
// plus 8, which leaves room for the guard digits of the logarithms and
// exponentials inside).
Ball lgamma_ball(const Argument& x, int digits);

}  // namespace decima::internal::cr::gamma

#endif
