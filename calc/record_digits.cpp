/*
 * Decodes a record's packed decimal digits, two to a byte, into plain integers. The mantissa is
 * read through mantissa_digit, high half of the byte first.
 */
#include "record_digits.h"

#include <limits>

namespace decima_calc {
namespace {

constexpr int kMantissaDigits = 58;
constexpr int kInt64Digits = 19;  // 2^63 - 1 has 19 digits

// Looks at the first two digits only, which is enough as long as a non-zero mantissa starts with a
// non-zero digit.
bool is_zero(const bcdnum& x) { return x.mantissa[0] == 0; }

}  // namespace

unsigned mantissa_digit(const bcdnum& x, int i) {
    const unsigned byte = x.mantissa[i / 2];
    return (i % 2 == 0) ? byte >> 4 : byte & 0x0Fu;
}

int decimal_exponent(const bcdnum& x) {
    // The bytes 0x01 0x23 give 0 + 100 + 20 + 3 = 123.
    const int magnitude = (x.exponent[0] >> 4) * 1000 + (x.exponent[0] & 0x0F) * 100 +
                          (x.exponent[1] >> 4) * 10 + (x.exponent[1] & 0x0F);
    return (x.flags & BCD_EXPNEG) ? -magnitude : magnitude;
}

int significant_digits(const bcdnum& x) {
    if (is_zero(x)) return 0;
    int n = kMantissaDigits;
    while (n > 1 && mantissa_digit(x, n - 1) == 0) --n;
    return n;
}

std::optional<std::int64_t> exact_int64(const decima::Decimal& value) {
    const bcdnum& x = value.record();
    if (is_zero(x)) return 0;
    const int e = decimal_exponent(x);
    // Digits d0..de are the integer part; every later one must be zero.
    if (e < 0 || e >= kInt64Digits || significant_digits(x) > e + 1) return std::nullopt;
    std::uint64_t magnitude = 0;
    // 1200 is 1.2E3: its two digits fit in e + 1 = 4 places, and the loop gives 1, 12, 120, 1200.
    // 1.5 needs two digits where e allows one, so it was refused above.
    for (int i = 0; i <= e; ++i) magnitude = magnitude * 10 + mantissa_digit(x, i);
    // 19 digits stay below 10^19 < 2^64, so the sum above cannot wrap.
    constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    // -2^63 is refused too, so the negation below cannot overflow.
    if (magnitude > kMax) return std::nullopt;
    const auto n = static_cast<std::int64_t>(magnitude);
    return (x.flags & BCD_NEG) ? -n : n;
}

}  // namespace decima_calc
