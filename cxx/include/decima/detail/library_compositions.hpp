// Compositions of libdecima's functions that stand for functions it lacks,
// in the shape of a library function (no rounding mode, no bits): the
// integer power by squaring and atan2 with <cmath>'s range. The C++ layer's
// rounding::library and the Python package's ROUND_LIBRARY both use them;
// this header needs nothing but decima.h and the record helpers.
#ifndef DECIMA_DETAIL_LIBRARY_COMPOSITIONS_HPP
#define DECIMA_DETAIL_LIBRARY_COMPOSITIONS_HPP

#include <cstdint>

#include "decima.h"
#include "decima/detail/record.hpp"

namespace decima::detail {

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
