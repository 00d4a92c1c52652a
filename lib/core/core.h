// Core routines: the arithmetic every other part of the library is built
// from, over decoded operands (core/operand.h). Each takes its operands by
// const reference and returns its result; none keeps state between calls.
// The exports decode their records, call these and encode the result once.
//
// Operand order follows the working registers of the design: the first
// parameter is operand A, the second operand B. The order matters beyond the
// mathematics: addcore keeps the flag byte of the operand it takes first,
// mulcore's window splits B into its even and odd digits (the literal form
// builds its multiples table from A), divcore divides B by A.
#ifndef DECIMA_CORE_CORE_H
#define DECIMA_CORE_CORE_H

#include "core/bcd_format.h"
#include "core/kernels.h"
#include "core/operand.h"

DECIMA_INTERNAL_BEGIN

// a + b, truncated to 58 digits in a 62-digit window (see add.cpp).
Operand addcore(const Operand& a, const Operand& b);

// -1, 0 or +1 by the sign of the difference a - b formed by addcore.
int cmpcore(const Operand& a, const Operand& b, KernelPath path = KernelPath::shortcut);

// a * b, rounded half up on the 59th digit; fresh flag byte.
Operand mulcore(const Operand& a, const Operand& b);

// dividend / divisor, rounded half up on the 59th quotient digit when the
// first quotient digit is non-zero, truncated otherwise.
Operand divcore(const Operand& divisor, const Operand& dividend);

// sqrt(a), truncated; zero with BCD_ERR for a negative a.
Operand sqrtcore(const Operand& a);

// Integer part of a, toward zero.
Operand intcore(const Operand& a);

// Fractional part of a, with a's sign.
Operand fraccore(const Operand& a);

// a rounded to n significant digits, halves away from zero.
Operand roundcore(const Operand& a, int n);

// The signed decimal exponent of a as a value.
Operand e2fcore(const Operand& a);

DECIMA_INTERNAL_END

#endif
