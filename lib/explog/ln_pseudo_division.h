// Exponential and logarithm.
// The logarithm's pseudo-division, for lncore.
#ifndef DECIMA_EXPLOG_LN_PSEUDO_DIVISION_H
#define DECIMA_EXPLOG_LN_PSEUDO_DIVISION_H

#include "core/loop_form.h"
#include "core/operand.h"

DECIMA_INTERNAL_BEGIN

// -ln(10 / m) for the mantissa m of x (1.1 <= m < 9.9; exponent and sign
// ignored), cut to 58 digits; see ln_pseudo_division.cpp.
Operand minus_ln_ten_over(const Operand& x, LoopForm form = LoopForm::fast);

DECIMA_INTERNAL_END

#endif
