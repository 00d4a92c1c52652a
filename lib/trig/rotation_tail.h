// Trigonometric functions.
// The last levels of the rotation behind rottan (k = 18..58) in closed
// form.
#ifndef DECIMA_TRIG_ROTATION_TAIL_H
#define DECIMA_TRIG_ROTATION_TAIL_H

#include "core/operand.h"
#include "trig/rotation_counts.h"
#include "trig/rotation_registers.h"

DECIMA_INTERNAL_BEGIN

namespace rotation {

constexpr int kTailLevel = 18;

// What the rotations of levels 18..58 leave, when the closed form decides
// it: X (in units of 10^-62) and Y in units of 10^-75, exact in its digits
// from weight 10^y_top (its first) down to 10^(y_top - 57), 71 <= y_top <=
// 75; the digits below are not Y's.
struct Tail {
    bool decided;
    Vector x;
    DecimalLimbs<5> y;
    int y_top;
};

// The pair after levels 18..58 from the pair at the start of level 18, for
// the pair of an angle from 10^-3 to pi/2 (X positive, Y at least 10^-4);
// `decided` false leaves it to the rotations one at a time. The argument is
// in rotation_tail.cpp.
Tail close_tail(const Pair& start, const Counts& counts);

}  // namespace rotation

DECIMA_INTERNAL_END

#endif
