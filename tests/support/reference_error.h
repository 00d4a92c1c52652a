// How far a result lies from a reference value written out to more digits
// than a record holds, in units of a chosen power of ten: exact decimal
// arithmetic on the digits, so that a result of 1.000...0 against a
// reference of 9.999...9E-1 counts as the small difference it is.
#ifndef DECIMA_TESTS_REFERENCE_ERROR_H
#define DECIMA_TESTS_REFERENCE_ERROR_H

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "bcd_text.h"

namespace decima_test {

namespace reference_detail {

// A decimal value as sign, digits (most significant first) and the power of
// ten of the last digit.
struct Decimal {
    bool negative = false;
    std::vector<int> digits;
    int last_power = 0;
};

// The scientific form "+d.ddd...E+eeee" (any number of digits; sci() gives
// the 58 of a record).
inline Decimal parse_scientific(const std::string& text) {
    Decimal d;
    d.negative = text[0] == '-';
    const std::size_t e = text.find('E');
    for (std::size_t i = 1; i < e; ++i) {
        if (text[i] != '.') d.digits.push_back(text[i] - '0');
    }
    d.last_power = std::atoi(text.c_str() + e + 1) - static_cast<int>(d.digits.size()) + 1;
    return d;
}

// The digits moved to end at power p <= last_power, least significant first.
inline std::vector<int> aligned(const Decimal& d, int p) {
    std::vector<int> r(static_cast<std::size_t>(d.last_power - p), 0);
    r.insert(r.end(), d.digits.rbegin(), d.digits.rend());
    return r;
}

// |a| >= |b|, both least significant first and of equal length.
inline bool not_smaller(const std::vector<int>& a, const std::vector<int>& b) {
    for (std::size_t i = a.size(); i-- > 0;) {
        if (a[i] != b[i]) return a[i] > b[i];
    }
    return true;
}

}  // namespace reference_detail

// |got - reference| / 10^unit_power. `reference` is in sci()'s form with
// any number of mantissa digits.
inline double error_in_units(const bcdnum& got, const std::string& reference, int unit_power) {
    using namespace reference_detail;
    const Decimal a = parse_scientific(sci(got));
    const Decimal b = parse_scientific(reference);
    const int p = std::min(a.last_power, b.last_power);
    std::vector<int> x = aligned(a, p);
    std::vector<int> y = aligned(b, p);
    const std::size_t n = std::max(x.size(), y.size());
    x.resize(n, 0);
    y.resize(n, 0);
    // |a - b|: the magnitudes subtracted or added as the signs say.
    const bool a_zero = std::all_of(x.begin(), x.end(), [](int v) { return v == 0; });
    std::vector<int> r(n + 1, 0);
    if (a.negative != b.negative && !a_zero) {
        int carry = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const int s = x[i] + y[i] + carry;
            r[i] = s % 10;
            carry = s / 10;
        }
        r[n] = carry;
    } else {
        if (!not_smaller(x, y)) std::swap(x, y);
        int borrow = 0;
        for (std::size_t i = 0; i < n; ++i) {
            int s = x[i] - y[i] - borrow;
            borrow = s < 0;
            r[i] = borrow ? s + 10 : s;
        }
    }
    // The leading 17 digits and their power are enough for a double.
    std::size_t top = r.size();
    while (top > 0 && r[top - 1] == 0) --top;
    if (top == 0) return 0.0;
    std::string text;
    const std::size_t first = top - 1;
    const std::size_t last = first >= 16 ? first - 16 : 0;
    for (std::size_t i = first + 1; i-- > last;) text += static_cast<char>('0' + r[i]);
    text += "E" + std::to_string(p + static_cast<int>(last) - unit_power);
    return std::strtod(text.c_str(), nullptr);
}

// The same in units of the 58th significant digit of the reference.
inline double error_in_last_digits(const bcdnum& got, const std::string& reference) {
    const int e = std::atoi(reference.c_str() + reference.find('E') + 1);
    return error_in_units(got, reference, e - 57);
}

}  // namespace decima_test

#endif
