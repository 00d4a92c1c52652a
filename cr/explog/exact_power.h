// The powers x^y that are rounding boundaries or representable, found
// before the round-or-retry loop (which could not decide them: their balls
// always hold a boundary).
//
// Write x = 2^A 5^B c' with c' an integer prime to 10, and y = p/q in lowest
// terms (q divides a power of ten). Then x^y is rational exactly when
// x^(1/q) is (with u p + v q = 1, x^(1/q) = (x^(p/q))^u x^v), that is when q
// divides A and B and c' = s^q for an integer s; it is then 2^(pA/q)
// 5^(pB/q) s^p, a terminating decimal unless p < 0 and s > 1. Otherwise
// x^y is irrational. A rounding boundary, a representable record or a
// midpoint between two, is a terminating decimal of at most 59 significant
// digits: exact_power finds every x^y of that kind (and the powers of ten
// beyond the range), and every other x^y lies off the boundaries, so that
// the loop ends for it.
#ifndef DECIMA_CR_EXPLOG_EXACT_POWER_H
#define DECIMA_CR_EXPLOG_EXACT_POWER_H

#include "exact/decimal.h"
#include "record/record.h"

namespace decima::internal::cr::explog {

// For a finite x > 0 other than 1 and a finite non-zero y other than 1:
// when x^y is a terminating decimal of at most 59 significant digits, or a
// power of ten, sets power to its exact magnitude (a power of ten whose
// exponent lies beyond +-20000 is given as 10^+-20000, which rounds alike)
// and returns true.
bool exact_power(const Operand& x, const Operand& y, Decimal<4>& power);

}  // namespace decima::internal::cr::explog

#endif
