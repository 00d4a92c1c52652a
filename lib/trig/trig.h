// Core routines of the trigonometric functions, for the other parts of the
// library.
#ifndef DECIMA_TRIG_TRIG_H
#define DECIMA_TRIG_TRIG_H

#include "core/operand.h"
#include "decima.h"

DECIMA_INTERNAL_BEGIN

bcdnum sincore(const bcdnum& x);   // sin x
bcdnum coscore(const bcdnum& x);   // cos x = sin(x + pi/2)
bcdnum tancore(const bcdnum& x);   // tan x
bcdnum atancore(const bcdnum& x);  // atan x, in [-pi/2, pi/2]
bcdnum asincore(const bcdnum& x);  // asin x; |x| > 1: zero with BCD_ERR

// The same over decoded operands, for chains of core calls: each gives
// exactly the operand that decoding the record routine's result gives.
Operand sincore(const Operand& x);
Operand coscore(const Operand& x);
Operand tancore(const Operand& x);
Operand atancore(const Operand& x);
Operand asincore(const Operand& x);

// rottan (rotate.h) over a decoded angle, for sincore and tancore.
Operand rottan(const Operand& theta);

DECIMA_INTERNAL_END

#endif
