// What the calculator reads directly from a value's record: its decimal
// exponent, its count of significant digits, and its value as a 64-bit
// integer where it is one.
#ifndef DECIMA_CALC_RECORD_DIGITS_H
#define DECIMA_CALC_RECORD_DIGITS_H

#include <cstdint>
#include <optional>

#include <decima/decimal.hpp>

namespace decima_calc {

// Mantissa digit i (0..57) of the record: d0.d1...d57.
unsigned mantissa_digit(const bcdnum& x, int i);

// The signed decimal exponent of a non-zero record: value = d0.d1... * 10^e.
int decimal_exponent(const bcdnum& x);

// The number of mantissa digits up to the last non-zero one (1..58); 0 for
// a zero.
int significant_digits(const bcdnum& x);

// x as an integer when x is one (a zero, or a fraction-free value) of
// magnitude at most 2^63 - 1; otherwise nothing.
std::optional<std::int64_t> exact_int64(const decima::Decimal& x);

}  // namespace decima_calc

#endif
