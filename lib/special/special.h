// Hyperbolic and special functions.
// The routines of the hyperbolic functions, the hypotenuse and log-gamma.
// Each is a fixed sequence of core arithmetic calls; operand order at every
// step follows the working registers (first parameter A, second B) because
// the flag byte of a sum and the last digit of a product depend on it. The
// operand forms pass decoded values between their core calls; the record
// forms decode and encode once around them.
#ifndef DECIMA_SPECIAL_SPECIAL_H
#define DECIMA_SPECIAL_SPECIAL_H

#include "core/operand.h"
#include "decima.h"

DECIMA_INTERNAL_BEGIN

// sinh x = (e^x - e^-x) / 2; x itself below 1E-29, e^(|x| - ln 2) with the
// sign where e^|x| saturates.
Operand sinhcore(const Operand& x);

// cosh x = (e^-x + e^x) / 2; e^(|x| - ln 2) where e^|x| saturates.
Operand coshcore(const Operand& x);

// tanh x = (e^x - e^-x) / (e^-x + e^x); x itself below 1E-29.
Operand tanhcore(const Operand& x);

// sqrt(a^2 + b^2), the operands not scaled unless a square would leave the
// exponent range.
Operand hypotcore(const Operand& a, const Operand& b);

// ln |Gamma(x)|: Stirling's series from 30 up, the recurrence, the Taylor
// series about 1 and 2 and the reflection below.
Operand lgamcore(const Operand& x);

DECIMA_INTERNAL_END

#endif
