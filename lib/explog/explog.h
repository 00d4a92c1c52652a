// Exponential and logarithm.
// The routines of the logarithm, the exponential and the power, for the
// other parts of the library.
#ifndef DECIMA_EXPLOG_EXPLOG_H
#define DECIMA_EXPLOG_EXPLOG_H

#include "core/operand.h"
#include "decima.h"

DECIMA_INTERNAL_BEGIN

// c[0] + c[1] x + ... + c[n] x^n by Horner's rule, the coefficients records
// decoded where they are used; reads only c[0..n]. n = 0 gives c[0]; n < 0
// gives canonical zero.
Operand polycore(const Operand& x, const bcdnum* c, int n);

// ln x. Negative x (a zero with BCD_NEG included): zero with BCD_ERR;
// zero: kmmax; exactly kp1: canonical zero.
Operand lncore(const Operand& x);

// e^x. Zero: kp1; overflow: kpmax; underflow: canonical zero.
Operand expcore(const Operand& x);

// x^y through e^(y ln |x|).
Operand powcore(const Operand& x, const Operand& y);

// e^|x| and e^-|x| from one reduction and one pseudo-multiplication:
// `up` is expcore(|x|) and `down` the reciprocal that expcore(-|x|) takes of
// that same value (canonical zero where its exponent is 9999, kpmax
// included), so that each is exactly what expcore gives for its sign.
struct ExponentialPair {
    Operand up;    // expcore(|x|)
    Operand down;  // expcore(-|x|)
};
ExponentialPair exponential_pair(const Operand& x);

DECIMA_INTERNAL_END

#endif
