// The angle theta = atan(y / x) in [0, pi/2] of two magnitudes y, x > 0
// given as balls, which every inverse circular function reduces to
// (arc_family.cpp).
//
// With lo, hi the smaller and the larger of y and x and c = j/100 the
// hundredth nearest lo/hi (0 <= j <= 100),
//   atan(lo/hi) = atan(c) + atan(t),  t = (lo - c hi) / (hi + c lo),
// |t| <= 0.0051 (exact numerator and denominator when y and x are exact), and
// theta is that, or pi/2 minus it when y is the larger. The table gives
// atan(c); atan t = t A(t^2) with A(w) = sum (-w)^n / (2n + 1), whose terms
// decrease and alternate for w < 1: the sum stops at a term below the
// working precision and the rest lies within it. For j = 0, t = lo/hi keeps
// its own exponent, so that a tiny theta is relatively exact. No
// cancellation: atan(c) >= 0.0099 against |atan t| <= 0.0051, and
// pi/2 - (at most pi/4 + 0.0051) >= 0.78.
//
// The series has two forms, like the sine's: on the first stage's
// fixed-point balls (the whole evaluation stays on balls at 76 digits, the
// series being nearly all of its cost), and on the generic balls at the
// working precision.
#ifndef DECIMA_CR_CIRCULAR_ARC_TANGENT_H
#define DECIMA_CR_CIRCULAR_ARC_TANGENT_H

#include "ball/ball.h"

namespace decima::internal::cr::circular {

enum class SeriesForm { first_stage, generic };

// atan(y / x) for y, x > 0 (every value of both balls), at `work` digits.
Ball arc_angle(const Ball& y, const Ball& x, int work, SeriesForm form);

// atan t for |t| <= 0.006 (every value of the ball).
Ball atan_series_ball(const Ball& t, int work);
Ball atan_series_fast(const Ball& t);

}  // namespace decima::internal::cr::circular

#endif
