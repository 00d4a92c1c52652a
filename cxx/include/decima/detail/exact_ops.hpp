// Operations that libdecima lacks or that the C++ layer defines itself, on
// records, in the shape of decima_cr's functions (a result and its bits):
// rounding to an integer and to decimal places on decima_round, the
// integer power by squaring of rounding::library, and atan2 with
// <cmath>'s range from bcdatan2's angle.
#ifndef DECIMA_DETAIL_EXACT_OPS_HPP
#define DECIMA_DETAIL_EXACT_OPS_HPP

#include <cstdint>

#include "decima/cr.h"
#include "decima/detail/calls.hpp"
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

// The magnitude and sign of an integral record of at most 20 digits (every
// value of a standard integer type), or false.
struct IntegerParts {
    std::uint64_t magnitude = 0;
    bool negative = false;
};
constexpr bool integer_parts(const bcdnum& n, IntegerParts& out) {
    const Decoded d = decode(n);
    if (d.zero) {
        out = {};
        return true;
    }
    if (!is_integral(d) || d.exponent > 19) return false;
    std::uint64_t m = 0;
    for (int i = 0; i <= d.exponent; ++i) {
        const auto digit = static_cast<std::uint64_t>(d.digits[i] - '0');
        if (m > (UINT64_MAX - digit) / 10) return false;
        m = m * 10 + digit;
    }
    out = {m, d.negative};
    return true;
}

// base^n by squaring from the leading bit of n down, each step a bcdmul.
// Every partial power lies between 1 and the final power in magnitude, so
// no step overflows or underflows unless the final power does.
inline bcdnum power_by_squaring(const bcdnum& base, std::uint64_t n) {
    if (n == 0) return kp1;
    int top = 63;
    while (((n >> top) & 1u) == 0) --top;
    bcdnum r = base;
    for (int bit = top - 1; bit >= 0; --bit) {
        bcdmul(&r, &r, &r);
        if (((n >> bit) & 1u) != 0) bcdmul(&r, &base, &r);
    }
    return r;
}

// *r = base^n for an integral record n (of a standard integer type), with
// libdecima's multiplication and division. A positive power is the power
// by squaring; a negative one divides 1 by that power where it is a number
// in the range, and otherwise (the power overflowed, so the result
// underflows, or underflowed, so the result may overflow) is the power of
// 1/base, which overflows or underflows itself. 0 to a negative power is
// bcdpow's (kpmax with BCD_OVF).
inline void library_integer_power(const bcdnum* base, const bcdnum* n, bcdnum* r) {
    IntegerParts p;
    if (!integer_parts(*n, p)) {
        bcdpow(base, n, r);
        return;
    }
    if (p.negative && is_zero_record(*base)) {
        bcdpow(base, n, r);
        return;
    }
    const bcdnum power = power_by_squaring(*base, p.magnitude);
    if (!p.negative) {
        *r = power;
        return;
    }
    if (!has_flag(power, BCD_OVF) && !is_zero_record(power)) {
        bcddiv(&kp1, &power, r);
        return;
    }
    bcdnum reciprocal{};
    bcddiv(&kp1, base, &reciprocal);
    *r = power_by_squaring(reciprocal, p.magnitude);
}

// The conditions of the integer power: those of a power, and underflow
// where a non-zero base gave zero.
constexpr int integer_power_conditions(const bcdnum& base, const bcdnum& n, const bcdnum& r) {
    const int bits = pole_of_power(base, n, r);
    if (bits == 0 && is_zero_record(r) && !is_zero_record(base)) return DECIMA_UNDERFLOW;
    return bits;
}

// atan2(y, x) in (-pi, pi] from bcdatan2(x, y) in [0, 2pi]: an angle above
// pi less k2pi by one bcdsub; atan2(0, 0) = 0.
inline void library_atan2(const bcdnum* y, const bcdnum* x, bcdnum* r) {
    if (is_zero_record(*y) && is_zero_record(*x)) {
        *r = bcdnum{};
        return;
    }
    bcdnum angle{};
    bcdatan2(x, y, &angle);
    if (compare_exact(angle, kpi) > 0) bcdsub(&angle, &k2pi, &angle);
    *r = angle;
}

}  // namespace decima::detail

#endif
