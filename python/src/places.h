// Rounding to a decimal place (round(x, n), floor, ceil, trunc, //) on
// decima_round, in the shape of decima_cr's functions: a result and its
// returned bits.
#ifndef DECIMA_PYTHON_PLACES_H
#define DECIMA_PYTHON_PLACES_H

#include <stdint.h>

#include "decima/cr.h"

namespace decima_python {

// *r = x rounded to a multiple of 10^-places in the mode; exact (no
// DECIMA_BELOW or DECIMA_ABOVE) where x is such a multiple. A unit of the
// place above 9.99...9E+9999 is an overflow where the mode rounds to it.
int round_to_place(const bcdnum* x, bcdnum* r, int64_t places, decima_rounding mode);

// x to `places` digits after the point, as Python's Decimal.quantize: a
// result that would need more than 58 digits is invalid.
int quantize(const bcdnum* x, bcdnum* r, int64_t places, decima_rounding mode);

}  // namespace decima_python

#endif
