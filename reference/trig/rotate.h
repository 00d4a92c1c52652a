// The decimal pseudo-rotation shared by the sine and the tangent.
#ifndef DECIMA_REFERENCE_TRIG_ROTATE_H
#define DECIMA_REFERENCE_TRIG_ROTATE_H

#include "reference/include/decima_reference.h"

DECIMA_REFERENCE_BEGIN_NAMESPACE

// tan theta for 10^-3 <= theta <= kpio2, as the quotient Y / X of a vector
// rotated from (1, 0) by the angles atan(10^-k) that make up theta.
bcdnum rottan(const bcdnum& theta);

DECIMA_REFERENCE_END_NAMESPACE

#endif
