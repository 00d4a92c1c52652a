// Operations that libdecima lacks or that the C++ layer defines itself, on
// records, in the shape of decima_cr's functions (a result and its bits):
// rounding to an integer and to decimal places on decima_round, and the
// conditions of rounding::library's integer power.
#ifndef DECIMA_DETAIL_EXACT_OPS_HPP
#define DECIMA_DETAIL_EXACT_OPS_HPP

#include <cstdint>

#include "decima/cr.h"
#include "decima/detail/calls.hpp"
#include "decima/detail/library_compositions.hpp"
#include "decima/detail/record.hpp"

namespace decima::detail {

// Whether rounding a magnitude below one unit (0 < |x| < 1 units of the
// target place) goes away from zero: above_half / exactly_half tell where
// |x| lies against half a unit.
constexpr bool rounds_away(int mode, bool negative, bool above_half, bool exactly_half) {
    switch (mode) {
        case DECIMA_TOWARD_ZERO: return false;
        case DECIMA_UPWARD: return !negative;
        case DECIMA_DOWNWARD: return negative;
        case DECIMA_NEAREST_AWAY: return above_half || exactly_half;
        default: return above_half;  // ties to even: the even neighbour is zero
    }
}

// *r = x rounded to a multiple of 10^-places in the mode; the result would
// need `digits` significant digits (the integer digits and the places). An
// exact operation but for the rounding: its bits are decima_round's.
inline int round_to_place(const bcdnum* x, bcdnum* r, std::int64_t places, decima_rounding mode) {
    const Decoded d = decode(*x);
    if (!is_mode(mode) || has_flag(*x, BCD_ERR) || d.zero) return decima_round(x, r, kDigits, mode);
    const std::int64_t digits = std::int64_t{d.exponent} + 1 + places;
    if (digits >= kDigits) return decima_round(x, r, kDigits, mode);  // nothing to drop
    if (digits >= 1) return decima_round(x, r, static_cast<int>(digits), mode);
    // 0 < |x| < 10^-places: the result is zero or one unit of the place.
    const bool half_place = digits == 0;  // |x| lies in [0.1, 1) units
    bool above_half = false;
    bool exactly_half = false;
    if (half_place) {
        above_half = d.digits[0] > '5' || (d.digits[0] == '5' && d.count > 1);
        exactly_half = d.digits[0] == '5' && d.count == 1;
    }
    const bool negative = d.negative;
    if (!rounds_away(mode, negative, above_half, exactly_half)) {
        *r = bcdnum{};
        return negative ? DECIMA_ABOVE : DECIMA_BELOW;
    }
    // One unit of the place: 1E-places, above 1E-9999 since |x| is; beyond
    // the top of the range for places below -9999, an overflow in a mode
    // that rounds away from zero.
    if (-places > kMaxExponent) {
        *r = kpmax;
        if (negative) r->flags = static_cast<unsigned char>(r->flags | BCD_NEG);
        return DECIMA_OVERFLOW | (negative ? DECIMA_BELOW : DECIMA_ABOVE);
    }
    const char one = '1';
    *r = encode(negative, static_cast<int>(-places), &one, 1);
    return negative ? DECIMA_BELOW : DECIMA_ABOVE;
}

// The integer that x rounds to in the mode (exact results keep no
// DECIMA_BELOW or DECIMA_ABOVE).
inline int round_to_integer(const bcdnum* x, bcdnum* r, decima_rounding mode) {
    return round_to_place(x, r, 0, mode);
}

// x to `places` digits after the point in the mode; as Python's quantize, a
// result that would need more than 58 digits with that many places is
// invalid.
inline int quantize_twin(const bcdnum* x, bcdnum* r, int places, int mode) {
    const Decoded d = decode(*x);
    if (!d.zero && !has_flag(*x, BCD_ERR) && std::int64_t{d.exponent} + 1 + places > kDigits) {
        *r = invalid_record();
        return DECIMA_INVALID;
    }
    return round_to_place(x, r, places, static_cast<decima_rounding>(mode));
}

// Rounding to an integer is exact in the sense of C's floor: the returned
// bits leave out inexact.
inline int integer_bits(int bits) { return bits & ~(DECIMA_BELOW | DECIMA_ABOVE); }

inline int trunc_twin(const bcdnum* x, bcdnum* r, decima_rounding) {
    return integer_bits(round_to_integer(x, r, DECIMA_TOWARD_ZERO));
}

// x - trunc(x), exact, with x's sign or zero.
inline int frac_twin(const bcdnum* x, bcdnum* r, decima_rounding mode) {
    bcdnum whole{};
    const int bits = trunc_twin(x, &whole, mode);
    if ((bits & DECIMA_INVALID) != 0) {
        *r = whole;
        return bits;
    }
    return decima_sub(x, &whole, r, DECIMA_NEAREST_EVEN);
}

// The conditions of the integer power: those of a power, and underflow
// where a non-zero base gave zero.
constexpr int integer_power_conditions(const bcdnum& base, const bcdnum& n, const bcdnum& r) {
    const int bits = pole_of_power(base, n, r);
    if (bits == 0 && is_zero_record(r) && !is_zero_record(base)) return DECIMA_UNDERFLOW;
    return bits;
}

}  // namespace decima::detail

#endif
