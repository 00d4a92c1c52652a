// Exponential and logarithm.
// The exponential's pseudo-multiplication, for expcore.
#ifndef DECIMA_EXPLOG_EXP_PSEUDO_MULTIPLICATION_H
#define DECIMA_EXPLOG_EXP_PSEUDO_MULTIPLICATION_H

#include "core/loop_form.h"
#include "core/operand.h"

DECIMA_INTERNAL_BEGIN

// e^r for 0 <= r < ln 10 with exponent n and flag byte 0, P rounded half up
// to 58 digits; see exp_pseudo_multiplication.cpp.
Operand pseudo_multiply(const Operand& r, int n, LoopForm form = LoopForm::fast);

DECIMA_INTERNAL_END

#endif
