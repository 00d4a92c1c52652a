// Core routines of the logarithm, the exponential and the power, for the
// other parts of the library.
#ifndef DECIMA_REFERENCE_EXPLOG_EXPLOG_H
#define DECIMA_REFERENCE_EXPLOG_EXPLOG_H

#include "reference/include/decima_reference.h"

DECIMA_REFERENCE_BEGIN_NAMESPACE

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

// The digit loops inside lncore and expcore (see ln.cpp and exp.cpp):
// -ln(10 / m) for the mantissa m of x, 1.1 <= m < 9.9, by pseudo-division;
// e^r with exponent n for 0 <= r < ln 10, by pseudo-multiplication.
bcdnum minus_ln_ten_over(const bcdnum& x);
bcdnum pseudo_multiply(const bcdnum& r, int n);

DECIMA_REFERENCE_END_NAMESPACE

#endif
