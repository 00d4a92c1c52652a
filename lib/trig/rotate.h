// The decimal pseudo-rotation shared by the sine and the tangent.
#ifndef DECIMA_TRIG_ROTATE_H
#define DECIMA_TRIG_ROTATE_H

#include "core/loop_form.h"
#include "decima.h"

namespace decima {

// tan theta for 10^-3 <= theta <= kpio2, as the quotient Y / X of a vector
// rotated from (1, 0) by the angles atan(10^-k) that make up theta.
bcdnum rottan(const bcdnum& theta);
bcdnum rottan(const bcdnum& theta, LoopForm form);

}  // namespace decima

#endif
