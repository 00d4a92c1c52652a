// Trigonometric functions.
// The decimal pseudo-rotation shared by the sine and the tangent.
#ifndef DECIMA_TRIG_ROTATE_H
#define DECIMA_TRIG_ROTATE_H

#include "core/loop_form.h"
#include "core/operand.h"
#include "decima.h"

DECIMA_INTERNAL_BEGIN

// tan theta for 10^-3 <= theta <= kpio2, as the quotient Y / X of a vector
// rotated from (1, 0) by the angles atan(10^-k) that make up theta. The
// step-by-step form turns the vector one rotation at a time; the fast form
// (the library's) gives the same bytes with its shortcuts.
Operand rottan(const Operand& theta, LoopForm form = LoopForm::fast);

namespace rotation {

struct Counts;
struct Pair;

// Whether the fast form takes its shortcuts for theta: 10^-3 <= theta <=
// kpio2 with a normalised mantissa.
bool takes_shortcuts(const Operand& theta);

// The pair at the start of level 18 (kTailLevel) as the fast form forms it
// (levels 0..3 as one product, 4..17 a turn at a time), for the counts of an
// angle that takes the shortcuts.
Pair pair_before_tail(const Counts& counts);

}  // namespace rotation

DECIMA_INTERNAL_END

#endif
