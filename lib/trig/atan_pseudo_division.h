// The arctangent's pseudo-division, for atancore.
#ifndef DECIMA_TRIG_ATAN_PSEUDO_DIVISION_H
#define DECIMA_TRIG_ATAN_PSEUDO_DIVISION_H

#include "core/loop_form.h"
#include "decima.h"

DECIMA_INTERNAL_BEGIN

// atan x for 10^-2 <= x < 10 (and x = 0), cut to 58 digits; see
// atan_pseudo_division.cpp.
bcdnum atandiv(const bcdnum& x);
bcdnum atandiv(const bcdnum& x, LoopForm form);

DECIMA_INTERNAL_END

#endif
