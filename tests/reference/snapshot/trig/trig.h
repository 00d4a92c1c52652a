// Core routines of the trigonometric functions, for the other parts of the
// library.
#ifndef DECIMA_TRIG_TRIG_H
#define DECIMA_TRIG_TRIG_H

#include "decima.h"

namespace decima {

bcdnum sincore(const bcdnum& x);   // sin x
bcdnum coscore(const bcdnum& x);   // cos x = sin(x + pi/2)
bcdnum tancore(const bcdnum& x);   // tan x
bcdnum atancore(const bcdnum& x);  // atan x, in [-pi/2, pi/2]
bcdnum asincore(const bcdnum& x);  // asin x; |x| > 1: zero with BCD_ERR

}  // namespace decima

#endif
