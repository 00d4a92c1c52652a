// Records to Python ints and to exact integer ratios.
#ifndef DECIMA_PYTHON_INTEGERS_H
#define DECIMA_PYTHON_INTEGERS_H

#include "decima/cr.h"
#include "python_api.h"

namespace decima_python {

// The integer x rounds to in the mode (DECIMA_TOWARD_ZERO for int() and
// math.trunc, DECIMA_DOWNWARD for math.floor, DECIMA_UPWARD for math.ceil,
// DECIMA_NEAREST_EVEN for round(x)), as a Python int. NaN: ValueError.
PyObject* integer_of(const bcdnum& x, decima_rounding mode);

// (numerator, denominator) in lowest terms with a positive denominator, as
// int.as_integer_ratio; NaN: ValueError.
PyObject* integer_ratio_of(const bcdnum& x);

}  // namespace decima_python

#endif
