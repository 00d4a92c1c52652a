// Core routines.
// Library constants that are not exported.
#ifndef DECIMA_CORE_CONSTANTS_H
#define DECIMA_CORE_CONSTANTS_H

#include "arith/config.h"
#include "decima.h"

DECIMA_INTERNAL_BEGIN

extern const bcdnum kmmax;         // -9.99...9E+9999, flag byte BCD_NEG | BCD_OVF
extern const bcdnum klnsqrt2pi;    // ln sqrt(2 pi)
extern const bcdnum oddrecip[20];  // 1/(2k + 1), k = 0..19

DECIMA_INTERNAL_END

#endif
