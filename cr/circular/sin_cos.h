// The sine and cosine of a reduced angle, in two forms: the first stage on
// fixed-point balls of four limbs (sin_cos_fast.cpp), and the generic one
// on the balls of ball/ball.h at any working precision (sin_cos_ball.cpp),
// which the retry ladder climbs. Both take x = k pi/2 + r with |r| <= pi/4
// (a hair more after a reduction) and evaluate sin |r| and cos |r| the
// same way:
//
//   |r| = a + h with a = j/100 (j the first two digits of |r|) and
//   0 <= h < 1/100; sin h = h S(h^2) and cos h = C(h^2) from their series
//     S(w) = sum (-w)^n / (2n + 1)!,  C(w) = sum (-w)^n / (2n)!,
//   whose terms decrease and alternate for w < 10^-4, so that the sum
//   stops at a term below the working precision and the rest is bounded by
//   that term; then sin |r| = sin a cos h + cos a sin h and
//   cos |r| = cos a cos h - sin a sin h from the table of sin(j/100),
//   cos(j/100) (both terms of the second are positive: no cancellation).
//
// Below 1/100 (j = 0) the sine is h S(h^2) with h = |r| kept with its own
// exponent, so that it stays relatively exact however small |r| is (the
// reduction gives |r| with its digits, and no zero of the sine lies
// between).
#ifndef DECIMA_CR_CIRCULAR_SIN_COS_H
#define DECIMA_CR_CIRCULAR_SIN_COS_H

#include <stdint.h>

#include "ball/ball.h"
#include "circular/fixed_ball.h"
#include "record/record.h"

namespace decima::internal::cr::circular {

// |x| may exceed pi/4, so that x needs the reduction (a finite x; a few x
// just below pi/4 are reduced too, which is as good).
bool needs_reduction(const Operand& x);

// x = k pi/2 + r for the magnitude of x: k mod 4 and the sign of r.
struct Quadrant {
    int k = 0;
    bool r_negative = false;
};

// --- The generic form --------------------------------------------------------

// |r| as a ball at `work` significant digits, and its quadrant.
struct AngleBall {
    Quadrant quadrant;
    Ball magnitude;
};
AngleBall angle_ball(const Operand& x, int work);

struct SinCosBalls {
    Ball sin;
    Ball cos;
};
// sin |r| and cos |r| at `work` digits (those asked for; the other stays
// the exact zero).
SinCosBalls sin_cos_ball(const Ball& r, int work, bool need_sin, bool need_cos);

// --- The first stage ---------------------------------------------------------

inline constexpr int kFastLimbs = 4;  // 72 digits after the point
using Fast = FixedBall<kFastLimbs>;

// |r| = mantissa 10^-scale with the mantissa in [1/10, 1].
struct FastAngle {
    Quadrant quadrant;
    Fast mantissa;
    int64_t scale = 0;
};
FastAngle fast_angle(const Operand& x);

// sin |r| = sin 10^-sin_scale and cos |r| = cos (those asked for).
struct FastSinCos {
    Fast sin;
    int64_t sin_scale = 0;
    Fast cos;
};
FastSinCos fast_sin_cos(const FastAngle& r, bool need_sin, bool need_cos);

}  // namespace decima::internal::cr::circular

#endif
