// Exponential and logarithm.
// e^|x| and e^-|x| together, for the hyperbolic functions.
#include "core/core.h"
#include "core/decoded_constants.h"
#include "core/operand_values.h"
#include "explog/explog.h"

DECIMA_INTERNAL_BEGIN

// expcore reduces |x| alone, whatever the sign, and takes the reciprocal by
// divcore at the end for a negative x, giving canonical zero instead where
// e^|x| has exponent 9999 (n = 9999, and kpmax from n >= 10000). Both
// values of the pair come from the one e^|x|; a zero x gives kp1 twice (its
// reciprocal is kp1 exactly).
// Literal form: reference/explog/exp.cpp, expcore (called for each sign).
ExponentialPair exponential_pair(const Operand& x) {
    const Operand up = expcore(magnitude(x));
    if (up.exponent == kMaxExponent) return {up, zero_operand()};
    return {up, divcore(up, decoded::kp1)};
}

DECIMA_INTERNAL_END
