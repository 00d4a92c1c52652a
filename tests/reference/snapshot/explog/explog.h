// Core routines of the logarithm, the exponential and the power, for the
// other parts of the library.
#ifndef DECIMA_EXPLOG_EXPLOG_H
#define DECIMA_EXPLOG_EXPLOG_H

#include "decima.h"

namespace decima {

// ln x. Negative x (a zero with BCD_NEG included): zero with BCD_ERR;
// zero: kmmax; exactly kp1: canonical zero.
bcdnum lncore(const bcdnum& x);

// e^x. Zero: kp1; overflow: kpmax; underflow: canonical zero.
bcdnum expcore(const bcdnum& x);

// x^y through e^(y ln |x|).
bcdnum powcore(const bcdnum& x, const bcdnum& y);

// c[0] + c[1] x + ... + c[n] x^n by Horner's rule; reads only c[0..n].
// n = 0 gives c[0]; n < 0 gives canonical zero.
bcdnum polycore(const bcdnum& x, const bcdnum* c, int n);

}  // namespace decima

#endif
