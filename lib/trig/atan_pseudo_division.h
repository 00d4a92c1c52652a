// Trigonometric functions.
// The arctangent's pseudo-division, for atancore.
#ifndef DECIMA_TRIG_ATAN_PSEUDO_DIVISION_H
#define DECIMA_TRIG_ATAN_PSEUDO_DIVISION_H

#include "arith/config.h"
#include "core/loop_form.h"
#include "core/operand.h"

DECIMA_INTERNAL_BEGIN

// atan x for 10^-2 <= x < 10 (and x = 0), cut to 58 digits, flag byte 0
// (BCD_EXPNEG as the exponent says); see atan_pseudo_division.cpp.
Operand atandiv(const Operand& x, LoopForm form = LoopForm::fast);

DECIMA_INTERNAL_END

#endif
