// Library constants that are not exported.
#ifndef DECIMA_CORE_CONSTANTS_H
#define DECIMA_CORE_CONSTANTS_H

#include "decima.h"

namespace decima {

extern const bcdnum kmmax;         // -9.99...9E+9999, flag byte BCD_NEG | BCD_OVF
extern const bcdnum klnsqrt2pi;    // ln sqrt(2 pi)
extern const bcdnum oddrecip[20];  // 1/(2k + 1), k = 0..19

}  // namespace decima

#endif
