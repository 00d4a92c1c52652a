// The core routines of the arithmetic: what every other part of the library
// is built from. Each takes its operands by value or const reference and
// returns its result; none keeps state between calls.
//
// Operand order follows the working registers of the design: the first
// parameter is operand A, the second operand B. The order matters beyond the
// mathematics: addcore keeps the flag byte of the operand it takes first,
// mulcore builds its multiples table from A, divcore divides B by A.
#ifndef DECIMA_REFERENCE_CORE_CORE_H
#define DECIMA_REFERENCE_CORE_CORE_H

#include "bcd_format.h"

DECIMA_REFERENCE_BEGIN_NAMESPACE

// a + b, truncated to 58 digits in a 62-digit window (see add.cpp).
bcdnum addcore(const bcdnum& a, const bcdnum& b);

// -1, 0 or +1 by the sign of the difference a - b formed by addcore.
int cmpcore(const bcdnum& a, const bcdnum& b);

// a * b, rounded half up on the 59th digit; fresh flag byte.
bcdnum mulcore(const bcdnum& a, const bcdnum& b);

// dividend / divisor, rounded half up on the 59th quotient digit when the
// first quotient digit is non-zero, truncated otherwise.
bcdnum divcore(const bcdnum& divisor, const bcdnum& dividend);

// sqrt(a), truncated; zero with BCD_ERR for a negative a.
bcdnum sqrtcore(const bcdnum& a);

// Integer part of a, toward zero.
bcdnum intcore(const bcdnum& a);

// Fractional part of a, with a's sign.
bcdnum fraccore(const bcdnum& a);

// a rounded to n significant digits, halves away from zero.
bcdnum roundcore(const bcdnum& a, int n);

// The signed decimal exponent of a as a value.
bcdnum e2fcore(const bcdnum& a);

// A result of magnitude 10^e or more that would not fit the exponent field:
// kpmax or kmmax by the sign; one that falls below 10^-9999: canonical zero.
bcdnum exponent_overflow(bool negative);

DECIMA_REFERENCE_END_NAMESPACE

#endif
