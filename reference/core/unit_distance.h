// Exact comparison of a magnitude with 1 and the exact distance 1 - |x|:
// the domain tests and the cancelling differences near 1 decide on the
// exact value, where cmpcore and addcore see only a 58-digit subtraction.
#ifndef DECIMA_REFERENCE_CORE_UNIT_DISTANCE_H
#define DECIMA_REFERENCE_CORE_UNIT_DISTANCE_H

#include "reference/include/decima_reference.h"

DECIMA_REFERENCE_BEGIN_NAMESPACE

// -1, 0 or +1 as |x| <, =, > 1, on the exact value of the digits (a zero
// counts as below 1). Markers other than the exponent sign are not read.
int compare_magnitude_with_one(const bcdnum& x);

// 1 - |x| for 0 < |x| < 1, cut to 58 digits: exact for 0.1 <= |x| < 1
// (exponent -1), where it has at most 58 digits; for smaller |x| it starts
// with 0.9 and its digits past 1E-58 are dropped (10^-58 below 1 for any
// |x| < 1E-58). Never zero.
bcdnum one_minus_magnitude(const bcdnum& x);

// x's value alone: its flag byte reduced to BCD_NEG and BCD_EXPNEG, so that
// markers of an argument do not reach a result that is the argument itself.
inline bcdnum plain_value(bcdnum x) {
    x.flags = static_cast<unsigned char>(x.flags & (BCD_NEG | BCD_EXPNEG));
    return x;
}

DECIMA_REFERENCE_END_NAMESPACE

#endif
