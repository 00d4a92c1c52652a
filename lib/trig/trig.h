// Trigonometric functions.
// The routines of the trigonometric functions, for the other parts of the
// library. Each works on decoded operands, for chains of core calls, and
// gives exactly the operand that decoding its record result gives.
#ifndef DECIMA_TRIG_TRIG_H
#define DECIMA_TRIG_TRIG_H

#include "arith/config.h"
#include "core/operand.h"

DECIMA_INTERNAL_BEGIN

Operand sincore(const Operand& x);   // sin x
Operand coscore(const Operand& x);   // cos x = sin(x + pi/2)
Operand tancore(const Operand& x);   // tan x
Operand atancore(const Operand& x);  // atan x, in [-pi/2, pi/2]
Operand asincore(const Operand& x);  // asin x; |x| > 1: zero with BCD_ERR

DECIMA_INTERNAL_END

#endif
