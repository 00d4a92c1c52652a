// Ball: midpoint-radius arithmetic at a working precision, the way the
// correctly rounded library evaluates what it cannot compute exactly.
//
// A ball holds every value v with |v - mid| <= rad: the midpoint an exact
// decimal of at most `digits` significant digits (the working precision the
// caller passes to each operation, at most kBallDigits), the radius an upper
// bound (a Radius, rounded up at every step). Every operation returns a ball
// that holds the exact result of the operation for every pair of values its
// operands hold: its radius adds the operands' propagated radii and the
// error of cutting the exact midpoint result to `digits` digits. So the
// error of a composite evaluation is bounded by construction, and a function
// has only to add the truncation bounds of its own series or iterations
// (widen()). A radius that says nothing (a divisor or a square root whose
// ball reaches zero) is infinite, and stays so.
//
// round_ball() then decides the rounding, or says that the ball is too wide
// to decide it; round_or_retry (retry/round_or_retry.h) re-evaluates with a
// higher precision until it can.
#ifndef DECIMA_CR_BALL_BALL_H
#define DECIMA_CR_BALL_BALL_H

#include <stdint.h>

#include "ball/radius.h"
#include "decima/cr.h"
#include "exact/decimal.h"

namespace decima::internal::cr {

// Largest working precision, in digits, and the midpoint's limbs.
inline constexpr int kBallLimbs = 18;
inline constexpr int kBallDigits = limb::kDigits * kBallLimbs;  // 324

using BallMid = Decimal<kBallLimbs>;

struct Ball {
    BallMid mid;
    Radius rad;

    constexpr bool is_exact() const { return rad.is_zero(); }
};

namespace ball {

// A ball holding exactly x (x has at most kBallDigits digits).
template <int N>
constexpr Ball exact(const Decimal<N>& x) {
    Ball b;
    b.mid.negative = x.negative;
    b.mid.coefficient = wide::resized<kBallLimbs>(x.coefficient);
    b.mid.exponent = x.exponent;
    return b;
}
Ball of_operand(const Operand& x);
Ball of_integer(int64_t v);

// Operations at `digits` significant digits (1 <= digits <= kBallDigits).
Ball add(const Ball& x, const Ball& y, int digits);
Ball sub(const Ball& x, const Ball& y, int digits);
Ball mul(const Ball& x, const Ball& y, int digits);
Ball div(const Ball& x, const Ball& y, int digits);
Ball sqrt(const Ball& x, int digits);
// x k and x / k for a non-zero integer k.
Ball mul_int(const Ball& x, int64_t k, int digits);
Ball div_int(const Ball& x, int64_t k, int digits);
// x 10^k, exactly.
Ball scaled(Ball x, int64_t k);
Ball negated(Ball x);
Ball abs(Ball x);
// x with its radius grown by e (a truncation bound of the caller's).
Ball widen(Ball x, Radius e);
// x with its midpoint cut to `digits` digits (the radius grows by the cut).
Ball cut(const Ball& x, int digits);

// The sign every value of the ball has: -1 or +1, or 0 when the ball
// reaches zero.
int sign(const Ball& x);

// Sentinel of round_ball: the rounding is not decided by this ball.
inline constexpr int kUndecided = -1;

// The rounding of every value of the ball in the mode, when it is the same
// record with the same bits for all of them (with the marker bits given for
// a non-zero result): writes it to r and returns the bits. Otherwise
// returns kUndecided and leaves r alone: the ball straddles a rounding
// boundary, or holds a representable value so that the direction is not
// known (an exact ball, radius zero, is rounded as its exact midpoint).
//
// Why the endpoints decide: rounding to a record is monotone in the value,
// with the overflow and underflow results in their places, so when both
// endpoints give the same record, every value between does; and the same
// non-zero direction bit at both endpoints says that the record lies
// beyond the whole ball on one side.
int round_ball(const Ball& x, decima_rounding mode, unsigned char markers, bcdnum* r);

// The rounding of the midpoint alone, as if it were exact: what remains
// when the precision is exhausted.
int round_midpoint(const Ball& x, decima_rounding mode, unsigned char markers, bcdnum* r);

}  // namespace ball
}  // namespace decima::internal::cr

#endif
