// What every function of the library does before computing: read its
// records, refuse an invalid argument or mode, and find the markers that a
// non-zero result carries.
#ifndef DECIMA_CR_ARITH_FRAME_H
#define DECIMA_CR_ARITH_FRAME_H

#include "decima/cr.h"
#include "record/record.h"
#include "round/round_exact.h"

namespace decima::internal::cr {

// The invalid result: zero with BCD_ERR, DECIMA_INVALID.
inline int invalid_result(bcdnum* r) {
    write_invalid(r);
    return DECIMA_INVALID;
}

// The mode is not one of the five, or an operand makes the result invalid.
template <class... Operands>
constexpr bool refused(decima_rounding mode, const Operands&... x) {
    return !valid_mode(static_cast<int>(mode)) || (x.invalid() || ...);
}

// BCD_OVF when an operand carries it: a non-zero result carries it too.
template <class... Operands>
constexpr unsigned char carried_markers(const Operands&... x) {
    return static_cast<unsigned char>((x.markers | ...) & BCD_OVF);
}

// The saturation value of a pole, with the sign given.
inline int pole_result(bcdnum* r, bool negative) {
    write_largest(r, negative, BCD_OVF);
    return DECIMA_POLE;
}

}  // namespace decima::internal::cr

#endif
