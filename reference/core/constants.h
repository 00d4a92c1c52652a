// Library constants that are not exported.
#ifndef DECIMA_REFERENCE_CORE_CONSTANTS_H
#define DECIMA_REFERENCE_CORE_CONSTANTS_H

#include "reference/include/decima_reference.h"

DECIMA_REFERENCE_BEGIN_NAMESPACE

extern const bcdnum kmmax;         // -9.99...9E+9999, flag byte BCD_NEG | BCD_OVF
extern const bcdnum klnsqrt2pi;    // ln sqrt(2 pi)
extern const bcdnum oddrecip[20];  // 1/(2k + 1), k = 0..19

DECIMA_REFERENCE_END_NAMESPACE

#endif
