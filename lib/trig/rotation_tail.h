// The last levels of the rotation behind rottan (k = 18..58) in closed
// form.
#ifndef DECIMA_TRIG_ROTATION_TAIL_H
#define DECIMA_TRIG_ROTATION_TAIL_H

#include "core/operand.h"
#include "trig/rotation_counts.h"
#include "trig/rotation_registers.h"

namespace decima {

namespace rotation {

constexpr int kTailLevel = 18;

// What the rotations of levels 18..58 leave: X (in units of 10^-62) and the
// operand of Y's first 58 digits, when the closed form decides them.
struct Tail {
    bool decided;
    Vector x;
    Operand y;
};

// The pair after levels 18..58 from the pair at the start of level 18, for
// the pair of an angle from 10^-3 to pi/2 (X positive, Y at least 10^-4);
// `decided` false leaves it to the rotations one at a time. The argument is
// in rotation_tail.cpp.
Tail close_tail(const Pair& start, const Counts& counts);

}  // namespace rotation

}  // namespace decima

#endif
