// Core routines of the trigonometric functions, for the other parts of the
// library.
#ifndef DECIMA_REFERENCE_TRIG_TRIG_H
#define DECIMA_REFERENCE_TRIG_TRIG_H

#include "reference/include/decima_reference.h"

DECIMA_REFERENCE_BEGIN_NAMESPACE

bcdnum sincore(const bcdnum& x);   // sin x
bcdnum coscore(const bcdnum& x);   // cos x = sin(x + pi/2)
bcdnum tancore(const bcdnum& x);   // tan x
bcdnum atancore(const bcdnum& x);  // atan x, in [-pi/2, pi/2]
bcdnum asincore(const bcdnum& x);  // asin x; |x| > 1: zero with BCD_ERR

// The digit loop inside atancore (see atan.cpp): atan x for
// 10^-2 <= x < 10 (and x = 0) by pseudo-division.
bcdnum atandiv(const bcdnum& x);

DECIMA_REFERENCE_END_NAMESPACE

#endif
