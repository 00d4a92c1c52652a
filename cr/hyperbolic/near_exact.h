// Results that lie, by a bound of the caller's, within a tiny relative
// distance of a value that the library can name exactly: the argument
// itself (sinh x = x (1 + x^2/6 + ...)) or its reciprocal (coth x = (1/x)
// (1 + x^2/3 - ...)), with the sign of the distance known. They are rounded
// without evaluation, as a value with a sticky digit that lies on the right
// side of the named value and nearer to it than any rounding boundary
// beyond it; the loop could not decide them at any fixed precision when the
// named value is itself a boundary.
#ifndef DECIMA_CR_HYPERBOLIC_NEAR_EXACT_H
#define DECIMA_CR_HYPERBOLIC_NEAR_EXACT_H

#include "decima/cr.h"
#include "record/record.h"

namespace decima::internal::cr::hyperbolic {

// x (1 + e) for a finite x and 0 < |e| < 10^-60, e above zero when `above`.
int round_near_argument(const Operand& x, bool above, decima_rounding mode, unsigned char markers, bcdnum* r);

// (1/x) (1 + e) for a finite x and 0 < |e| < 10^-119, e above zero when
// `above`.
int round_near_reciprocal(const Operand& x, bool above, decima_rounding mode, unsigned char markers, bcdnum* r);

}  // namespace decima::internal::cr::hyperbolic

#endif
