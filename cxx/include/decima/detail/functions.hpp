// The functions of Decimal: free functions found by argument-dependent
// lookup, under the <cmath> name wherever there is one, in three forms:
//   decima::sin(x)             in the thread's rounding mode
//   decima::cr::sin(x, mode)   decima_cr's correctly rounded function, in mode
//   decima::library::sin(x)    libdecima's function, byte for byte
// Each reports what it raised to the thread's conditions (and throws where a
// trap_scope asks). Which decima_cr function is each one's twin is in
// detail/twins.hpp; where decima_cr has none yet, the library's serves in
// every mode.
#ifndef DECIMA_DETAIL_FUNCTIONS_HPP
#define DECIMA_DETAIL_FUNCTIONS_HPP

#include <compare>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <stdexcept>

#include "decima.h"
#include "decima/cr.h"
#include "decima/detail/calls.hpp"
#include "decima/detail/environment.hpp"
#include "decima/detail/exact_ops.hpp"
#include "decima/detail/twins.hpp"
#include "decima/detail/value.hpp"

namespace decima {

namespace detail {

// An operation of the layer's own on one record, with its bits reported.
template <class Operation>
Decimal exact_call(const char* name, Operation operation) {
    bcdnum r{};
    report(conditions_of_bits(operation(r)), name);
    return Decimal(r);
}

}  // namespace detail

// --- libdecima's functions, byte for byte -----------------------------------
// The conditions come from the result's flags: BCD_ERR invalid, a BCD_OVF
// that no operand carried an overflow, or a pole where the argument is one
// (x / 0, ln 0, cot 0, atanh 1, lgamma 0, 0^-1, ...); the library cannot see
// inexact or underflow.
namespace library {

// a + b, truncated to 58 digits (bcdadd).
inline Decimal add(const Decimal& a, const Decimal& b) {
    return Decimal(detail::call_library(detail::rows::add(), a.record(), b.record()));
}
// a - b, truncated (bcdsub).
inline Decimal sub(const Decimal& a, const Decimal& b) {
    return Decimal(detail::call_library(detail::rows::sub(), a.record(), b.record()));
}
// a b, half up on the 59th digit (bcdmul).
inline Decimal mul(const Decimal& a, const Decimal& b) {
    return Decimal(detail::call_library(detail::rows::mul(), a.record(), b.record()));
}
// a / b, half up on the 59th digit (bcddiv); x / 0 is kpmax with
// BCD_OVF|BCD_ERR.
inline Decimal div(const Decimal& a, const Decimal& b) {
    return Decimal(detail::call_library(detail::rows::div(), a.record(), b.record()));
}
// the square root; x < 0 is invalid (bcdsqrt).
inline Decimal sqrt(const Decimal& x) { return Decimal(detail::call_library(detail::rows::sqrt(), x.record())); }
// e^x (bcdexp).
inline Decimal exp(const Decimal& x) { return Decimal(detail::call_library(detail::rows::exp(), x.record())); }
// 10^x (bcdten2x).
inline Decimal exp10(const Decimal& x) { return Decimal(detail::call_library(detail::rows::exp10(), x.record())); }
// ln x; x = 0 is a pole (-kpmax), x < 0 invalid (bcdlog).
inline Decimal log(const Decimal& x) { return Decimal(detail::call_library(detail::rows::log(), x.record())); }
// log10 x; the poles and domain of log (bcdlog10).
inline Decimal log10(const Decimal& x) { return Decimal(detail::call_library(detail::rows::log10(), x.record())); }
// sin x (radians) (bcdsin).
inline Decimal sin(const Decimal& x) { return Decimal(detail::call_library(detail::rows::sin(), x.record())); }
// cos x (bcdcos).
inline Decimal cos(const Decimal& x) { return Decimal(detail::call_library(detail::rows::cos(), x.record())); }
// tan x (bcdtan).
inline Decimal tan(const Decimal& x) { return Decimal(detail::call_library(detail::rows::tan(), x.record())); }
// 1 / tan x; a pole at 0 (bcdcot).
inline Decimal cot(const Decimal& x) { return Decimal(detail::call_library(detail::rows::cot(), x.record())); }
// 1 / cos x (bcdsec).
inline Decimal sec(const Decimal& x) { return Decimal(detail::call_library(detail::rows::sec(), x.record())); }
// 1 / sin x; a pole at 0 (bcdcsc).
inline Decimal csc(const Decimal& x) { return Decimal(detail::call_library(detail::rows::csc(), x.record())); }
// |sin x| (bcdsin2).
inline Decimal sin2(const Decimal& x) { return Decimal(detail::call_library(detail::rows::sin2(), x.record())); }
// asin x; |x| > 1 is invalid (bcdasin).
inline Decimal asin(const Decimal& x) { return Decimal(detail::call_library(detail::rows::asin(), x.record())); }
// acos x; |x| > 1 is invalid (bcdacos).
inline Decimal acos(const Decimal& x) { return Decimal(detail::call_library(detail::rows::acos(), x.record())); }
// atan x, in [-pi/2, pi/2] (bcdatan).
inline Decimal atan(const Decimal& x) { return Decimal(detail::call_library(detail::rows::atan(), x.record())); }
// pi/2 - atan x, in [0, pi] (bcdacot).
inline Decimal acot(const Decimal& x) { return Decimal(detail::call_library(detail::rows::acot(), x.record())); }
// acos(1/x); |x| < 1 is invalid (bcdasec).
inline Decimal asec(const Decimal& x) { return Decimal(detail::call_library(detail::rows::asec(), x.record())); }
// asin(1/x); |x| < 1 is invalid (bcdacsc).
inline Decimal acsc(const Decimal& x) { return Decimal(detail::call_library(detail::rows::acsc(), x.record())); }
// sinh x (bcdsinh).
inline Decimal sinh(const Decimal& x) { return Decimal(detail::call_library(detail::rows::sinh(), x.record())); }
// cosh x (bcdcosh).
inline Decimal cosh(const Decimal& x) { return Decimal(detail::call_library(detail::rows::cosh(), x.record())); }
// tanh x (bcdtanh).
inline Decimal tanh(const Decimal& x) { return Decimal(detail::call_library(detail::rows::tanh(), x.record())); }
// coth x; a pole at 0 (bcdcoth).
inline Decimal coth(const Decimal& x) { return Decimal(detail::call_library(detail::rows::coth(), x.record())); }
// sech x (bcdsech).
inline Decimal sech(const Decimal& x) { return Decimal(detail::call_library(detail::rows::sech(), x.record())); }
// csch x; a pole at 0 (bcdcsch).
inline Decimal csch(const Decimal& x) { return Decimal(detail::call_library(detail::rows::csch(), x.record())); }
// asinh x (bcdasinh).
inline Decimal asinh(const Decimal& x) { return Decimal(detail::call_library(detail::rows::asinh(), x.record())); }
// acosh x; x < 1 is invalid (bcdacosh).
inline Decimal acosh(const Decimal& x) { return Decimal(detail::call_library(detail::rows::acosh(), x.record())); }
// atanh x; poles at +-1, |x| > 1 invalid (bcdatanh).
inline Decimal atanh(const Decimal& x) { return Decimal(detail::call_library(detail::rows::atanh(), x.record())); }
// acoth x; poles at +-1, |x| < 1 invalid (bcdacoth).
inline Decimal acoth(const Decimal& x) { return Decimal(detail::call_library(detail::rows::acoth(), x.record())); }
// asech x; x <= 0 or x > 1 is invalid (bcdasech).
inline Decimal asech(const Decimal& x) { return Decimal(detail::call_library(detail::rows::asech(), x.record())); }
// acsch x; a pole at 0 (bcdacsch).
inline Decimal acsch(const Decimal& x) { return Decimal(detail::call_library(detail::rows::acsch(), x.record())); }
// ln |Gamma(x)|; poles at 0, -1, -2, ... (bcdlgamma).
inline Decimal lgamma(const Decimal& x) { return Decimal(detail::call_library(detail::rows::lgamma(), x.record())); }
// x^y as e^(y ln|x|) (bcdpow; no integer path: pow(2, 3) is 8.000...007).
inline Decimal pow(const Decimal& x, const Decimal& y) {
    return Decimal(detail::call_library(detail::rows::pow(), x.record(), y.record()));
}
// x^n by squaring with bcdmul (a negative n divides 1 by the power, or takes
// the power of 1/x where the power leaves the range), as the calculator's ^
// computes it: exact while every partial product has at most 58 digits.
// Underflow where a non-zero x gives zero.
template <detail::implicit_integer I>
Decimal pow(const Decimal& x, I n) {
    return Decimal(detail::call_library(detail::rows::ipow(), x.record(), Decimal(n).record()));
}
// sqrt(a^2 + b^2) (bcdhypot).
inline Decimal hypot(const Decimal& a, const Decimal& b) {
    return Decimal(detail::call_library(detail::rows::hypot(), a.record(), b.record()));
}
// Gamma(x), the gamma function decprobe computes from libdecima's tables
// and functions (see detail/library_gamma.hpp); poles at 0, -1, -2, ...
inline Decimal tgamma(const Decimal& x) { return Decimal(detail::call_library(detail::rows::tgamma(), x.record())); }
// atan2(y, x) in (-pi, pi]: bcdatan2's angle, less k2pi by one bcdsub where
// it exceeds pi; atan2(0, 0) = 0.
inline Decimal atan2(const Decimal& y, const Decimal& x) {
    return Decimal(detail::call_library(detail::rows::atan2(), y.record(), x.record()));
}
// The polar angle of the point (x, y), x first, in [0, 2pi], with
// atan2(0, 0) = pi/2 (bcdatan2).
inline Decimal polar_angle(const Decimal& x, const Decimal& y) {
    bcdnum r{};
    bcdatan2(&x.record(), &y.record(), &r);
    detail::report(detail::conditions_of_bits(detail::no_pole2(x.record(), y.record(), r)), "polar_angle");
    return Decimal(r);
}
// The integer part, toward zero (bcdint).
inline Decimal trunc(const Decimal& x) { return Decimal(detail::call_library(detail::rows::trunc(), x.record())); }
// The fractional part, with x's sign (bcdfrac).
inline Decimal frac(const Decimal& x) { return Decimal(detail::call_library(detail::rows::frac(), x.record())); }
// x to n significant digits, halves away from zero (bcdround): n <= 0 keeps
// no digit, n >= 58 changes nothing; a value with BCD_OVF comes back
// unchanged.
inline Decimal round_digits(const Decimal& x, int n) {
    return Decimal(detail::call_library(detail::rows::round_digits(), x.record(), n));
}

}  // namespace library

// --- decima_cr's functions, in a mode given ---------------------------------
// Each is the exact value rounded once in `mode` (see decima/cr.h);
// rounding::library is not one of its modes and gives an invalid result.
// Where decima_cr lacks the function yet (detail/twins.hpp), the library's
// digits, with an invalid operand kept invalid.
namespace cr {

inline Decimal add(const Decimal& a, const Decimal& b, rounding mode) {
    return Decimal(detail::call_twin(detail::rows::add(), a.record(), b.record(), detail::as_mode(mode)));
}
inline Decimal sub(const Decimal& a, const Decimal& b, rounding mode) {
    return Decimal(detail::call_twin(detail::rows::sub(), a.record(), b.record(), detail::as_mode(mode)));
}
inline Decimal mul(const Decimal& a, const Decimal& b, rounding mode) {
    return Decimal(detail::call_twin(detail::rows::mul(), a.record(), b.record(), detail::as_mode(mode)));
}
inline Decimal div(const Decimal& a, const Decimal& b, rounding mode) {
    return Decimal(detail::call_twin(detail::rows::div(), a.record(), b.record(), detail::as_mode(mode)));
}
// a b + c, rounded once (decima_fma).
inline Decimal fma(const Decimal& a, const Decimal& b, const Decimal& c, rounding mode) {
    return detail::exact_call("fma", [&](bcdnum& r) {
        return decima_fma(&a.record(), &b.record(), &c.record(), &r, static_cast<decima_rounding>(mode));
    });
}
// x to n significant digits (decima_round): n >= 58 gives x, n < 1 is invalid.
inline Decimal round_digits(const Decimal& x, int n, rounding mode) {
    return Decimal(detail::call_twin(detail::rows::round_digits(), x.record(), n, detail::as_mode(mode)));
}
// a - t b, t = a / b truncated (decima_fmod), exact; b = 0 is invalid.
inline Decimal fmod(const Decimal& a, const Decimal& b, rounding mode) {
    return Decimal(detail::call_twin(detail::rows::fmod(), a.record(), b.record(), detail::as_mode(mode)));
}
// a - t b, t = a / b to nearest, ties to even (decima_remainder), exact;
// b = 0 is invalid.
inline Decimal remainder(const Decimal& a, const Decimal& b, rounding mode) {
    return Decimal(detail::call_twin(detail::rows::remainder(), a.record(), b.record(), detail::as_mode(mode)));
}
inline Decimal hypot(const Decimal& a, const Decimal& b, rounding mode) {
    return Decimal(detail::call_twin(detail::rows::hypot(), a.record(), b.record(), detail::as_mode(mode)));
}
inline Decimal pow(const Decimal& x, const Decimal& y, rounding mode) {
    return Decimal(detail::call_twin(detail::rows::pow(), x.record(), y.record(), detail::as_mode(mode)));
}
// atan2(y, x) in (-pi, pi], atan2(0, 0) = 0.
inline Decimal atan2(const Decimal& y, const Decimal& x, rounding mode) {
    return Decimal(detail::call_twin(detail::rows::atan2(), y.record(), x.record(), detail::as_mode(mode)));
}
inline Decimal tgamma(const Decimal& x, rounding mode) {
    return Decimal(detail::call_twin(detail::rows::tgamma(), x.record(), detail::as_mode(mode)));
}
inline Decimal sqrt(const Decimal& x, rounding mode) {
    return Decimal(detail::call_twin(detail::rows::sqrt(), x.record(), detail::as_mode(mode)));
}
inline Decimal exp(const Decimal& x, rounding mode) {
    return Decimal(detail::call_twin(detail::rows::exp(), x.record(), detail::as_mode(mode)));
}
inline Decimal exp10(const Decimal& x, rounding mode) {
    return Decimal(detail::call_twin(detail::rows::exp10(), x.record(), detail::as_mode(mode)));
}
inline Decimal log(const Decimal& x, rounding mode) {
    return Decimal(detail::call_twin(detail::rows::log(), x.record(), detail::as_mode(mode)));
}
inline Decimal log10(const Decimal& x, rounding mode) {
    return Decimal(detail::call_twin(detail::rows::log10(), x.record(), detail::as_mode(mode)));
}
inline Decimal sin(const Decimal& x, rounding mode) {
    return Decimal(detail::call_twin(detail::rows::sin(), x.record(), detail::as_mode(mode)));
}
inline Decimal cos(const Decimal& x, rounding mode) {
    return Decimal(detail::call_twin(detail::rows::cos(), x.record(), detail::as_mode(mode)));
}
inline Decimal tan(const Decimal& x, rounding mode) {
    return Decimal(detail::call_twin(detail::rows::tan(), x.record(), detail::as_mode(mode)));
}
inline Decimal cot(const Decimal& x, rounding mode) {
    return Decimal(detail::call_twin(detail::rows::cot(), x.record(), detail::as_mode(mode)));
}
inline Decimal sec(const Decimal& x, rounding mode) {
    return Decimal(detail::call_twin(detail::rows::sec(), x.record(), detail::as_mode(mode)));
}
inline Decimal csc(const Decimal& x, rounding mode) {
    return Decimal(detail::call_twin(detail::rows::csc(), x.record(), detail::as_mode(mode)));
}
inline Decimal sin2(const Decimal& x, rounding mode) {
    return Decimal(detail::call_twin(detail::rows::sin2(), x.record(), detail::as_mode(mode)));
}
inline Decimal asin(const Decimal& x, rounding mode) {
    return Decimal(detail::call_twin(detail::rows::asin(), x.record(), detail::as_mode(mode)));
}
inline Decimal acos(const Decimal& x, rounding mode) {
    return Decimal(detail::call_twin(detail::rows::acos(), x.record(), detail::as_mode(mode)));
}
inline Decimal atan(const Decimal& x, rounding mode) {
    return Decimal(detail::call_twin(detail::rows::atan(), x.record(), detail::as_mode(mode)));
}
inline Decimal acot(const Decimal& x, rounding mode) {
    return Decimal(detail::call_twin(detail::rows::acot(), x.record(), detail::as_mode(mode)));
}
inline Decimal asec(const Decimal& x, rounding mode) {
    return Decimal(detail::call_twin(detail::rows::asec(), x.record(), detail::as_mode(mode)));
}
inline Decimal acsc(const Decimal& x, rounding mode) {
    return Decimal(detail::call_twin(detail::rows::acsc(), x.record(), detail::as_mode(mode)));
}
inline Decimal sinh(const Decimal& x, rounding mode) {
    return Decimal(detail::call_twin(detail::rows::sinh(), x.record(), detail::as_mode(mode)));
}
inline Decimal cosh(const Decimal& x, rounding mode) {
    return Decimal(detail::call_twin(detail::rows::cosh(), x.record(), detail::as_mode(mode)));
}
inline Decimal tanh(const Decimal& x, rounding mode) {
    return Decimal(detail::call_twin(detail::rows::tanh(), x.record(), detail::as_mode(mode)));
}
inline Decimal coth(const Decimal& x, rounding mode) {
    return Decimal(detail::call_twin(detail::rows::coth(), x.record(), detail::as_mode(mode)));
}
inline Decimal sech(const Decimal& x, rounding mode) {
    return Decimal(detail::call_twin(detail::rows::sech(), x.record(), detail::as_mode(mode)));
}
inline Decimal csch(const Decimal& x, rounding mode) {
    return Decimal(detail::call_twin(detail::rows::csch(), x.record(), detail::as_mode(mode)));
}
inline Decimal asinh(const Decimal& x, rounding mode) {
    return Decimal(detail::call_twin(detail::rows::asinh(), x.record(), detail::as_mode(mode)));
}
inline Decimal acosh(const Decimal& x, rounding mode) {
    return Decimal(detail::call_twin(detail::rows::acosh(), x.record(), detail::as_mode(mode)));
}
inline Decimal atanh(const Decimal& x, rounding mode) {
    return Decimal(detail::call_twin(detail::rows::atanh(), x.record(), detail::as_mode(mode)));
}
inline Decimal acoth(const Decimal& x, rounding mode) {
    return Decimal(detail::call_twin(detail::rows::acoth(), x.record(), detail::as_mode(mode)));
}
inline Decimal asech(const Decimal& x, rounding mode) {
    return Decimal(detail::call_twin(detail::rows::asech(), x.record(), detail::as_mode(mode)));
}
inline Decimal acsch(const Decimal& x, rounding mode) {
    return Decimal(detail::call_twin(detail::rows::acsch(), x.record(), detail::as_mode(mode)));
}
inline Decimal lgamma(const Decimal& x, rounding mode) {
    return Decimal(detail::call_twin(detail::rows::lgamma(), x.record(), detail::as_mode(mode)));
}
// The order of the exact values (decima_cmp): unordered when either
// carries BCD_ERR or is not a number.
inline std::partial_ordering cmp(const Decimal& a, const Decimal& b) noexcept {
    const int c = decima_cmp(&a.record(), &b.record());
    if (c == DECIMA_INVALID) return std::partial_ordering::unordered;
    return c < 0 ? std::partial_ordering::less : c > 0 ? std::partial_ordering::greater
                                                       : std::partial_ordering::equivalent;
}
// The exact binary value of d rounded once (decima_from_double); NaN is
// invalid, +-infinity an overflow (kpmax).
inline Decimal from_double(double d, rounding mode) {
    return detail::exact_call("from_double", [&](bcdnum& r) {
        return decima_from_double(d, &r, static_cast<decima_rounding>(mode));
    });
}
// The nearest double, ties to even (decima_to_double), as Decimal::to_double.
inline double to_double(const Decimal& x) { return x.to_double(); }
// decima::from_chars with the number rounded in `mode` (decima_from_chars);
// rounding::library, not one of its modes, reads no number.
inline std::from_chars_result from_chars(const char* first, const char* last, Decimal& out, rounding mode) noexcept {
    if (mode == rounding::library) return {first, std::errc::invalid_argument};
    const detail::ParseResult r = detail::parse_in_mode(first, last, mode);
    if (r.ec == std::errc{}) out = Decimal(r.value);
    return {r.ptr, r.ec};
}
// The shortest exact text of x (decima_to_chars), as decima::to_chars
// writes it; a record that is not a number is "nan".
inline std::to_chars_result to_chars(char* first, char* last, const Decimal& x) noexcept {
    char* end = first;
    if (decima_to_chars(first, last, &x.record(), &end) != 0) return {last, std::errc::value_too_large};
    return {end, std::errc{}};
}

}  // namespace cr

// --- In the thread's rounding mode -------------------------------------------
// decima_cr's function in the five modes of decima::rounding, libdecima's
// under rounding::library (see library:: for its bits).

// |x|: the sign cleared, also of a zero (bcdabs); exact in every mode.
inline Decimal abs(const Decimal& x) noexcept {
    bcdnum r{};
    bcdabs(&x.record(), &r);
    return Decimal(r);
}
// the square root; x < 0 is invalid.
inline Decimal sqrt(const Decimal& x) { return Decimal(detail::call(detail::rows::sqrt(), x.record())); }
// e^x.
inline Decimal exp(const Decimal& x) { return Decimal(detail::call(detail::rows::exp(), x.record())); }
// 10^x.
inline Decimal exp10(const Decimal& x) { return Decimal(detail::call(detail::rows::exp10(), x.record())); }
// ln x; x = 0 is a pole (-kpmax), x < 0 invalid.
inline Decimal log(const Decimal& x) { return Decimal(detail::call(detail::rows::log(), x.record())); }
// log10 x; the poles and domain of log.
inline Decimal log10(const Decimal& x) { return Decimal(detail::call(detail::rows::log10(), x.record())); }
// sin x (radians).
inline Decimal sin(const Decimal& x) { return Decimal(detail::call(detail::rows::sin(), x.record())); }
// cos x.
inline Decimal cos(const Decimal& x) { return Decimal(detail::call(detail::rows::cos(), x.record())); }
// tan x.
inline Decimal tan(const Decimal& x) { return Decimal(detail::call(detail::rows::tan(), x.record())); }
// 1 / tan x; a pole at 0.
inline Decimal cot(const Decimal& x) { return Decimal(detail::call(detail::rows::cot(), x.record())); }
// 1 / cos x.
inline Decimal sec(const Decimal& x) { return Decimal(detail::call(detail::rows::sec(), x.record())); }
// 1 / sin x; a pole at 0.
inline Decimal csc(const Decimal& x) { return Decimal(detail::call(detail::rows::csc(), x.record())); }
// |sin x|.
inline Decimal sin2(const Decimal& x) { return Decimal(detail::call(detail::rows::sin2(), x.record())); }
// asin x; |x| > 1 is invalid.
inline Decimal asin(const Decimal& x) { return Decimal(detail::call(detail::rows::asin(), x.record())); }
// acos x; |x| > 1 is invalid.
inline Decimal acos(const Decimal& x) { return Decimal(detail::call(detail::rows::acos(), x.record())); }
// atan x, in [-pi/2, pi/2].
inline Decimal atan(const Decimal& x) { return Decimal(detail::call(detail::rows::atan(), x.record())); }
// pi/2 - atan x, in [0, pi].
inline Decimal acot(const Decimal& x) { return Decimal(detail::call(detail::rows::acot(), x.record())); }
// acos(1/x); |x| < 1 is invalid.
inline Decimal asec(const Decimal& x) { return Decimal(detail::call(detail::rows::asec(), x.record())); }
// asin(1/x); |x| < 1 is invalid.
inline Decimal acsc(const Decimal& x) { return Decimal(detail::call(detail::rows::acsc(), x.record())); }
// sinh x.
inline Decimal sinh(const Decimal& x) { return Decimal(detail::call(detail::rows::sinh(), x.record())); }
// cosh x.
inline Decimal cosh(const Decimal& x) { return Decimal(detail::call(detail::rows::cosh(), x.record())); }
// tanh x.
inline Decimal tanh(const Decimal& x) { return Decimal(detail::call(detail::rows::tanh(), x.record())); }
// coth x; a pole at 0.
inline Decimal coth(const Decimal& x) { return Decimal(detail::call(detail::rows::coth(), x.record())); }
// sech x.
inline Decimal sech(const Decimal& x) { return Decimal(detail::call(detail::rows::sech(), x.record())); }
// csch x; a pole at 0.
inline Decimal csch(const Decimal& x) { return Decimal(detail::call(detail::rows::csch(), x.record())); }
// asinh x.
inline Decimal asinh(const Decimal& x) { return Decimal(detail::call(detail::rows::asinh(), x.record())); }
// acosh x; x < 1 is invalid.
inline Decimal acosh(const Decimal& x) { return Decimal(detail::call(detail::rows::acosh(), x.record())); }
// atanh x; poles at +-1, |x| > 1 invalid.
inline Decimal atanh(const Decimal& x) { return Decimal(detail::call(detail::rows::atanh(), x.record())); }
// acoth x; poles at +-1, |x| < 1 invalid.
inline Decimal acoth(const Decimal& x) { return Decimal(detail::call(detail::rows::acoth(), x.record())); }
// asech x; x < 0 or x > 1 is invalid, x = 0 a pole (invalid, as bcdasech, in
// rounding::library).
inline Decimal asech(const Decimal& x) { return Decimal(detail::call(detail::rows::asech(), x.record())); }
// acsch x; a pole at 0.
inline Decimal acsch(const Decimal& x) { return Decimal(detail::call(detail::rows::acsch(), x.record())); }
// ln |Gamma(x)|; poles at 0, -1, -2, ....
inline Decimal lgamma(const Decimal& x) { return Decimal(detail::call(detail::rows::lgamma(), x.record())); }
// x^y. x < 0 with a non-integer y is invalid, 0 to a negative power a pole.
inline Decimal pow(const Decimal& x, const Decimal& y) {
    return Decimal(detail::call(detail::rows::pow(), x.record(), y.record()));
}
// x^n for an integer n: decima_pow, exact whenever the power is
// representable; under rounding::library the power by squaring of
// library::pow(x, n).
template <detail::implicit_integer I>
Decimal pow(const Decimal& x, I n) {
    return Decimal(detail::call(detail::rows::ipow(), x.record(), Decimal(n).record()));
}
// c[0] + c[1] x + ... + c[n] x^n by Horner's rule (bcdpoly, in every mode:
// decima_cr has no polynomial), n = size - 1; no coefficient gives zero.
// At most INT_MAX + 1 coefficients.
inline Decimal poly(const Decimal& x, std::span<const Decimal> coefficients) {
    bcdnum r{};
    // Decimal is standard-layout with its record as only member: an array of
    // Decimal is laid out as the array of records bcdpoly reads.
    bcdpoly(reinterpret_cast<const bcdnum*>(coefficients.data()), &x.record(), &r,
            static_cast<int>(coefficients.size()) - 1);
    bool operands_overflow = x.is_overflow();
    for (const Decimal& c : coefficients) operands_overflow = operands_overflow || c.is_overflow();
    detail::report(detail::conditions_of_bits(detail::library_bits(r, operands_overflow, false)), "poly");
    return Decimal(r);
}
// sqrt(x^2 + y^2), without overflow of the squares.
inline Decimal hypot(const Decimal& x, const Decimal& y) {
    return Decimal(detail::call(detail::rows::hypot(), x.record(), y.record()));
}
// Gamma(x), with its sign; poles at 0, -1, -2, ...; under rounding::library
// the gamma function decprobe computes (library::tgamma).
inline Decimal tgamma(const Decimal& x) { return Decimal(detail::call(detail::rows::tgamma(), x.record())); }
// The angle of the point (x, y), y first, in (-pi, pi] as std::atan2's;
// atan2(0, 0) = 0, atan2(0, x < 0) = pi.
inline Decimal atan2(const Decimal& y, const Decimal& x) {
    return Decimal(detail::call(detail::rows::atan2(), y.record(), x.record()));
}
// The polar angle of the point (x, y), x first as bcdatan2 takes it, in
// [0, 2pi]. Under rounding::library bcdatan2's bytes (atan2(0, 0) = pi/2);
// otherwise atan2(y, x) where that is not negative, and atan2(y, x) + 2pi
// (k2pi, one more rounding in the mode) below the x axis.
inline Decimal polar_angle(const Decimal& x, const Decimal& y) {
    const rounding mode = current_rounding();
    if (mode == rounding::library) return library::polar_angle(x, y);
    const Decimal angle = atan2(y, x);
    if (!angle.is_negative()) return angle;
    return cr::add(angle, Decimal(k2pi), mode);
}

// --- Rounding to integers and places -----------------------------------------
// Exact: an integral value is always representable, and these raise no
// inexact (as std::floor); a BCD_ERR argument gives an invalid result.

// The integer part, toward zero (bcdint under rounding::library).
inline Decimal trunc(const Decimal& x) { return Decimal(detail::call(detail::rows::trunc(), x.record())); }
// The fractional part x - trunc(x), with x's sign (bcdfrac under
// rounding::library).
inline Decimal frac(const Decimal& x) { return Decimal(detail::call(detail::rows::frac(), x.record())); }
// The largest integer not above x.
inline Decimal floor(const Decimal& x) {
    return detail::exact_call("floor", [&](bcdnum& r) {
        return detail::integer_bits(detail::round_to_integer(&x.record(), &r, DECIMA_DOWNWARD));
    });
}
// The smallest integer not below x.
inline Decimal ceil(const Decimal& x) {
    return detail::exact_call("ceil", [&](bcdnum& r) {
        return detail::integer_bits(detail::round_to_integer(&x.record(), &r, DECIMA_UPWARD));
    });
}
// The nearest integer, halves away from zero, as std::round.
inline Decimal round(const Decimal& x) {
    return detail::exact_call("round", [&](bcdnum& r) {
        return detail::integer_bits(detail::round_to_integer(&x.record(), &r, DECIMA_NEAREST_AWAY));
    });
}
// x rounded to `places` digits after the point (a negative count rounds to
// tens, hundreds, ...) in the thread's mode, halves away from zero under
// rounding::library: quantize(1234.5678, 2) = 1234.57. As Python's
// Decimal.quantize, a result that would need more than 58 digits with that
// many places (1E+50 to 10 places) is invalid. Inexact where it rounded.
inline Decimal quantize(const Decimal& x, int places) {
    return detail::exact_call("quantize", [&](bcdnum& r) {
        return detail::quantize_twin(&x.record(), &r, places, detail::mode_without_library());
    });
}
// x rounded to n significant digits: decima_round (n < 1 is invalid), or
// bcdround under rounding::library (n <= 0 keeps no digit, halves away from
// zero).
inline Decimal round_digits(const Decimal& x, int n) {
    return Decimal(detail::call(detail::rows::round_digits(), x.record(), n));
}
// x - t y, t = x / y truncated, as std::fmod: exact; y = 0 is invalid.
inline Decimal fmod(const Decimal& x, const Decimal& y) {
    return Decimal(detail::call(detail::rows::fmod(), x.record(), y.record()));
}
// x - t y, t = x / y to nearest, ties to even, as std::remainder: exact;
// y = 0 is invalid.
inline Decimal remainder(const Decimal& x, const Decimal& y) {
    return Decimal(detail::call(detail::rows::remainder(), x.record(), y.record()));
}
// x y + z rounded once (decima_fma; halves away from zero under
// rounding::library, which has no fused operation).
inline Decimal fma(const Decimal& x, const Decimal& y, const Decimal& z) {
    return detail::exact_call("fma", [&](bcdnum& r) {
        return decima_fma(&x.record(), &y.record(), &z.record(), &r,
                          static_cast<decima_rounding>(detail::mode_without_library()));
    });
}

// The signed decimal exponent of x as a value (bcde2f, in every mode):
// 1.5E-12 gives -12.
inline Decimal exponent_of(const Decimal& x) {
    bcdnum r{};
    bcde2f(&x.record(), &r);
    return Decimal(r);
}

// bcdcmp: -1, 0 or +1 by the sign of the 58-digit difference a - b. Coarser
// than ==, < and <=>: 1 and 0.99...9 (58 nines) compare equal here, and
// operands 58 or more decades apart are decided by the larger exponent.
inline int coarse_compare(const Decimal& a, const Decimal& b) noexcept { return bcdcmp(&a.record(), &b.record()); }

// --- Out of a value ------------------------------------------------------------

// The nearest double (see Decimal::to_double).
inline double to_double(const Decimal& x) { return x.to_double(); }

// x as the integer type T, when x is an integer in T's range and carries no
// marker (BCD_OVF, BCD_ERR); otherwise nothing.
template <detail::implicit_integer T>
constexpr std::optional<T> try_to_integer(const Decimal& x) noexcept {
    detail::IntegerParts p;
    if ((x.record().flags & (BCD_OVF | BCD_ERR)) != 0 || !detail::integer_parts(x.record(), p)) return std::nullopt;
    using U = std::make_unsigned_t<T>;
    constexpr auto max = static_cast<std::uint64_t>(std::numeric_limits<T>::max());
    if (!p.negative) {
        if (p.magnitude > max) return std::nullopt;
        return static_cast<T>(p.magnitude);
    }
    if constexpr (std::is_unsigned_v<T>) {
        return std::nullopt;  // p.magnitude != 0: a zero is never negative
    } else {
        if (p.magnitude > max + 1) return std::nullopt;
        return static_cast<T>(U{0} - static_cast<U>(p.magnitude));
    }
}

// x as the integer type T, exactly; throws std::out_of_range when x is not
// an integer in T's range (or carries a marker).
template <detail::implicit_integer T>
constexpr T to_integer(const Decimal& x) {
    const std::optional<T> v = try_to_integer<T>(x);
    if (!v) throw std::out_of_range("decima::to_integer: the value is not an integer of the type's range");
    return *v;
}

}  // namespace decima

#endif
