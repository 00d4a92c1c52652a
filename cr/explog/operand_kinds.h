// Small facts about operands that the exponentials and the power test.
#ifndef DECIMA_CR_EXPLOG_OPERAND_KINDS_H
#define DECIMA_CR_EXPLOG_OPERAND_KINDS_H

#include "record/record.h"

namespace decima::internal::cr::explog {

// A finite x is an integer: no non-zero digit below its units digit.
inline bool is_integer(const Operand& x) {
    if (x.exponent >= kDigits - 1) return true;
    if (x.exponent < 0) return false;
    return wide::divisible_by_power_of_ten(x.digits, kDigits - 1 - x.exponent);
}

// An integer x is odd: its units digit (one of 58 digits or more is a
// multiple of ten).
inline bool is_odd_integer(const Operand& x) {
    if (x.exponent >= kDigits) return false;
    return wide::digit(x.digits, kDigits - 1 - x.exponent) % 2 != 0;
}

// |x| is a power of ten: the mantissa is 1.000...0.
inline bool is_power_of_ten(const Operand& x) {
    return x.digits.limb[3] == 1000 && x.digits.limb[2] == 0 && x.digits.limb[1] == 0 && x.digits.limb[0] == 0;
}

// |x| = 1.
inline bool is_unit(const Operand& x) { return x.exponent == 0 && is_power_of_ten(x); }

// |x| >= d 10^e for a finite x, given the leading four digits d of a
// 58-digit mantissa (1000 <= d <= 9999): |x| >= 23100 is (4, 2310).
inline bool magnitude_at_least(const Operand& x, int e, uint64_t d) {
    return x.exponent > e || (x.exponent == e && x.digits.limb[3] >= d);
}

}  // namespace decima::internal::cr::explog

#endif
