// Building a result record from a digit window, with the exponent checked
// against the range of the four-digit exponent field.
#ifndef DECIMA_REFERENCE_CORE_RESULT_H
#define DECIMA_REFERENCE_CORE_RESULT_H

#include "core.h"
#include "digit_window.h"

DECIMA_REFERENCE_BEGIN_NAMESPACE

// The record with flag byte `flags` (BCD_EXPNEG recomputed), exponent e and
// the 58 digits of w from position pos. An exponent above +9999 gives the
// saturation value of the sign in `flags`; one below -9999 gives canonical
// zero.
inline bcdnum make_result(unsigned char flags, int e, const DigitWindow& w, int pos) {
    if (e > kMaxExponent) return exponent_overflow((flags & BCD_NEG) != 0);
    if (e < -kMaxExponent) return zero_record();
    bcdnum r{};
    r.flags = flags;
    set_exponent(r, e);
    w.store_mantissa(r, pos);
    return r;
}

DECIMA_REFERENCE_END_NAMESPACE

#endif
