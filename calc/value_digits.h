// What the calculator reads from a value's digits (through Decimal's
// digits() and exponent()): how many of them are significant, and the value
// as a 64-bit integer where it is one.
#ifndef DECIMA_CALC_VALUE_DIGITS_H
#define DECIMA_CALC_VALUE_DIGITS_H

#include <cstdint>
#include <optional>

#include <decima/decimal.hpp>

namespace decima_calc {

// The number of mantissa digits up to the last non-zero one (1..58); 0 for
// a zero.
int significant_digits(const decima::Decimal& x);

// x as an integer when x is one (a zero, or a fraction-free value) of
// magnitude at most 2^63 - 1; otherwise nothing.
std::optional<std::int64_t> exact_int64(const decima::Decimal& x);

}  // namespace decima_calc

#endif
