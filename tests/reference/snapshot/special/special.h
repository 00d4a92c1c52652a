// Core routines of the hyperbolic functions, the hypotenuse and log-gamma.
// Each is a fixed sequence of core arithmetic calls; operand order at every
// step follows the working registers (first parameter A, second B) because
// the flag byte of a sum and the last digit of a product depend on it.
#ifndef DECIMA_SPECIAL_SPECIAL_H
#define DECIMA_SPECIAL_SPECIAL_H

#include "decima.h"

namespace decima {

// sinh x = (e^x - e^-x) / 2, no small-argument path.
bcdnum sinhcore(const bcdnum& x);

// cosh x = (e^-x + e^x) / 2.
bcdnum coshcore(const bcdnum& x);

// tanh x = (e^x - e^-x) / (e^-x + e^x).
bcdnum tanhcore(const bcdnum& x);

// sqrt(a^2 + b^2), the operands not scaled.
bcdnum hypotcore(const bcdnum& a, const bcdnum& b);

// ln Gamma(x) by 28 terms of Stirling's series, no shift or reflection.
bcdnum lgamcore(const bcdnum& x);

}  // namespace decima

#endif
