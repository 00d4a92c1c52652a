// The pieces of the hyperbolic functions' first stage: fixed-point forms
// of balls, the short series below 10^-7, and a square root and a logarithm
// of a ball at about 89 digits, on the exponential's and logarithm's
// Fixed<5> (explog/fixed_point.h: units of 10^-89, values below 10).
//
// Every function states its error in units of 10^-89; the balls it returns
// hold the exact result for every value of the balls it takes.
#ifndef DECIMA_CR_HYPERBOLIC_FIRST_KERNELS_H
#define DECIMA_CR_HYPERBOLIC_FIRST_KERNELS_H

#include <stdint.h>

#include "ball/ball.h"
#include "explog/fixed_point.h"
#include "record/record.h"

namespace decima::internal::cr::hyperbolic::first {

using explog::Fixed;

// The working precision of the first stage's ball operations, in digits.
inline constexpr int kDigits = 95;
// Errors at or above this many units make a result useless (an infinite
// ball: the rounding is then left to the next rung).
inline constexpr uint64_t kErrorLimit = uint64_t{1} << 40;

// |v| 10^-scale, for |v| 10^-scale below 10 over the ball, cut to Fixed<5>;
// *err receives v's radius in units of 10^-89 (rounded up) plus one for
// the cut, or kErrorLimit when that is no less.
Fixed<5> fixed_of(const Ball& v, int64_t scale, uint64_t* err);

// A ball of (-1)^negative f 10^scale with err units of 10^(scale - 89), or
// an infinite ball when err >= kErrorLimit.
Ball ball_of(bool negative, const Fixed<5>& f, int64_t scale, uint64_t err);

// x 10^-k cut toward zero (by less than one unit).
Fixed<5> shifted_down(const Fixed<5>& x, int k);

// b / 2, exactly (5 b 10^-1).
Ball half(Ball b);

// x^2 cut to Fixed<5> (less than one unit), for a finite x with |x| < 10^-7.
Fixed<5> square_of(const Operand& x);

// sum u^k / (2k + (odd ? 1 : 0))! for k <= 5 (the series of sinh x / x and
// cosh x in u = x^2), for u <= 10^-14 within 5 units (u itself exact).
Fixed<5> even_series(const Fixed<5>& u, bool odd);
// sum (-1)^k a_k u^k (asinh y / y in u = y^2) for k <= 6 and u <= 10^-13,
// and sum u^k / (2k + 1) (atanh y / y) for k <= 6 and u <= 10^-14: within
// 5 units for an exact u, each unit of u moving them by less than 1/3 more.
Fixed<5> asinh_series(const Fixed<5>& u);
Fixed<5> atanh_series(const Fixed<5>& u);

// sqrt(v) and ln v for a ball v whose values are all positive: relative
// radii below 10^-85 or so for a v known to 10^-90 (both add their own few
// units of 10^-89 of the mantissa to what v's radius gives).
Ball sqrt_first(const Ball& v);
Ball ln_first(const Ball& v);

}  // namespace decima::internal::cr::hyperbolic::first

#endif
