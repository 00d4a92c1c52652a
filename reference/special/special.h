// Core routines of the hyperbolic functions, the hypotenuse and log-gamma.
// Each is a fixed sequence of core arithmetic calls; operand order at every
// step follows the working registers (first parameter A, second B) because
// the flag byte of a sum and the last digit of a product depend on it.
#ifndef DECIMA_REFERENCE_SPECIAL_SPECIAL_H
#define DECIMA_REFERENCE_SPECIAL_SPECIAL_H

#include "reference/include/decima_reference.h"

DECIMA_REFERENCE_BEGIN_NAMESPACE

// sinh x = (e^x - e^-x) / 2; x itself below 1E-29, e^(|x| - ln 2) with the
// sign where e^|x| saturates.
bcdnum sinhcore(const bcdnum& x);

// cosh x = (e^-x + e^x) / 2; e^(|x| - ln 2) where e^|x| saturates.
bcdnum coshcore(const bcdnum& x);

// tanh x = (e^x - e^-x) / (e^-x + e^x); x itself below 1E-29.
bcdnum tanhcore(const bcdnum& x);

// sqrt(a^2 + b^2), the operands not scaled unless a square would leave the
// exponent range.
bcdnum hypotcore(const bcdnum& a, const bcdnum& b);

// ln |Gamma(x)|: Stirling's series from 30 up, the recurrence, the Taylor
// series about 1 and 2 and the reflection below.
bcdnum lgamcore(const bcdnum& x);

DECIMA_REFERENCE_END_NAMESPACE

#endif
