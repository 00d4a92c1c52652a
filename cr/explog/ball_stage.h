// The later stages of the exponentials and logarithms: the same functions
// evaluated in ball arithmetic (ball/ball.h) at any working precision of the
// retry ladder, so that their error bounds come from the balls themselves
// and only the truncations of the series are argued here.
#ifndef DECIMA_CR_EXPLOG_BALL_STAGE_H
#define DECIMA_CR_EXPLOG_BALL_STAGE_H

#include "ball/ball.h"
#include "explog/ln_stage.h"

namespace decima::internal::cr::explog {

// e^v - 1 for every v of the ball r (|r| <= 1.2 in all of it), with a
// relative error of about 10^-digits beyond r's own spread.
Ball expm1_ball(const Ball& r, int digits);

// ln(1 + v) for every v of the ball u (|u| < 1/2 in all of it), by its
// series to a term below 10^-(w + 2) relative.
Ball log1p_series_ball(const Ball& u, int w);

// e^v for every v of t (|t| < 24000 in all of it).
Ball exp_ball(const Ball& t, int digits);

// 10^x for a finite x with |x| < 10000.
Ball exp10_ball(const Operand& x, int digits);

// ln x from what a fixed-point stage found (its exact m' and e', and its
// value of ln m' as the starting point of one Newton step), for the x it
// was run on.
Ball ln_ball(const LnStage& stage, int digits);

// log10 x = ln x log10 e.
Ball log10_ball(const LnStage& stage, int digits);

}  // namespace decima::internal::cr::explog

#endif
