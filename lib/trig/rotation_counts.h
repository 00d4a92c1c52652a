// Trigonometric functions.
// How often the rotation behind rottan turns by each atan(10^-k): the
// counts, taken greedily from the angle before any turn is made.
#ifndef DECIMA_TRIG_ROTATION_COUNTS_H
#define DECIMA_TRIG_ROTATION_COUNTS_H

#include "arith/decimal_limbs.h"
#include "core/loop_form.h"
#include "core/operand.h"
#include "trig/rotation_registers.h"

DECIMA_INTERNAL_BEGIN

namespace rotation {

// A: the angle not yet rotated away, in units of 10^-63, the unit of the
// table entries (the two further digits the digit loop carries below them
// never decide a comparison). A < 10 (the exponent is taken as 0 at most),
// and A < T_(k-1) < 10^(1 - k) at level k >= 1: at most 65 - k digits.
using Angle = DecimalLimbs<4>;
constexpr int kEntryUnitsWeight = 63;
// Entry k is below 10^-k; from k = 21 on it is exactly 10^-k (the generator
// checks this).
constexpr int kFirstPowerEntry = 21;

struct Counts {
    int count[kSteps];
    int rotations;  // the sum of the counts
    // A before level 21 (fast form only), below 10^43: its digits of
    // weights 10^-21 .. 10^-58 are the counts of those levels.
    Angle rest;
};

// A = theta with its exponent taken in -3..0. For k = 0..58 the entry
// T_k = atan(10^-k) is taken from A as often as A stays non-negative (at
// most 20 times; a valid angle takes T_0 at most once and each later entry
// at most nine times). The step-by-step form subtracts the entries one at a
// time.
void count_rotations(const Operand& theta, LoopForm form, Counts& out);

}  // namespace rotation

DECIMA_INTERNAL_END

#endif
