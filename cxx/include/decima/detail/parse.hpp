// Numeric text to a record, usable at compile time: the one parser behind
// from_chars, the string constructor, the stream input and the literals.
#ifndef DECIMA_DETAIL_PARSE_HPP
#define DECIMA_DETAIL_PARSE_HPP

#include <cstdint>
#include <system_error>

#include "decima/detail/record.hpp"

namespace decima::detail {

struct ParseResult {
    const char* ptr;  // one past the number read, or first when there is none
    std::errc ec;     // {}, invalid_argument or result_out_of_range
    bcdnum value;     // the number when ec is {}
    bool tiny;        // out of range below 1E-9999 (rather than above the largest)
    bool rounded = false;  // digits that are not all zero were dropped
};

// Reads the longest prefix of [first, last) that is a number: an optional
// sign ('+' or '-'), digits with at most one decimal point and at least one
// digit, and an optional exponent ('e' or 'E', an optional sign, digits; it
// belongs to the number only when at least one digit follows). Reads no
// character outside [first, last) and allocates nothing.
// More than 58 significant digits are rounded to 58 to nearest, ties away
// from zero or (ties_to_even) to the even digit; a carry past the leading
// digit raises the exponent. Every zero gives 32 zero
// bytes whatever its sign and exponent. After rounding, a magnitude above
// 9.99...9E+9999 or a non-zero one below 1E-9999 is result_out_of_range, with
// ptr past the number. An exponent text of any length is read: its value
// saturates far outside the range, where it can no longer come back in.
constexpr ParseResult parse_number(const char* first, const char* last, bool ties_to_even = false) {
    // Large enough to hold any exponent that matters, small enough that the
    // exponent and a digit count of any text add up without overflow.
    constexpr std::int64_t kSaturated = std::int64_t{1} << 60;

    ParseResult fail{first, std::errc::invalid_argument, bcdnum{}, false};
    const char* p = first;
    bool negative = false;
    if (p != last && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }

    char digits[kDigits] = {};
    int kept = 0;              // significant digits kept (at most 58)
    char rounding_digit = '0';  // the 59th significant digit
    bool sticky = false;       // a non-zero digit after the 59th
    bool any_digit = false;
    bool significant = false;  // a non-zero digit has been seen
    // Decimal exponent of the first significant digit, before the exponent
    // part: the integer digits from it on, less one; or, when it lies in the
    // fraction, minus its position after the point.
    std::int64_t lead_exponent = -1;
    auto take = [&](char c) {
        any_digit = true;
        if (!significant) {
            if (c == '0') return false;
            significant = true;
        }
        if (kept < kDigits) {
            digits[kept++] = c;
        } else if (kept == kDigits) {
            rounding_digit = c;
            ++kept;
        } else if (c != '0') {
            sticky = true;
        }
        return true;
    };

    for (; p != last && is_digit(*p); ++p) {
        if (take(*p)) ++lead_exponent;
    }
    if (p != last && *p == '.') {
        std::int64_t fraction_zeros = 0;  // zeros between the point and the first significant digit
        const bool integer_part_significant = significant;
        for (++p; p != last && is_digit(*p); ++p) {
            const bool was_significant = significant;
            take(*p);
            if (!was_significant && !significant) ++fraction_zeros;
        }
        if (!any_digit) return fail;  // "." or "+." alone
        if (!integer_part_significant && significant) lead_exponent = -(fraction_zeros + 1);
    }
    if (!any_digit) return fail;

    std::int64_t exponent_part = 0;
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        bool exponent_negative = false;
        if (q != last && (*q == '+' || *q == '-')) {
            exponent_negative = *q == '-';
            ++q;
        }
        if (q != last && is_digit(*q)) {
            for (; q != last && is_digit(*q); ++q) {
                if (exponent_part < kSaturated / 10) exponent_part = exponent_part * 10 + (*q - '0');
            }
            if (exponent_negative) exponent_part = -exponent_part;
            p = q;
        }
    }

    if (!significant) return {p, std::errc{}, bcdnum{}, false};

    std::int64_t exponent = lead_exponent + exponent_part;
    const bool dropped = kept > kDigits && (rounding_digit != '0' || sticky);
    const bool odd = kept > kDigits && (digits[kDigits - 1] - '0') % 2 == 1;
    const bool round_up = ties_to_even
                              ? rounding_digit > '5' || (rounding_digit == '5' && (sticky || odd))
                              : rounding_digit >= '5';
    if (round_up) {
        int i = kDigits - 1;
        while (i >= 0 && digits[i] == '9') digits[i--] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            digits[0] = '1';  // 9.99...9 + 1 unit in the last place
            ++exponent;
        }
    }
    if (kept > kDigits) kept = kDigits;
    while (kept > 1 && digits[kept - 1] == '0') --kept;
    if (exponent > kMaxExponent || exponent < -kMaxExponent) {
        return {p, std::errc::result_out_of_range, bcdnum{}, exponent < 0};
    }
    return {p, std::errc{}, encode(negative, static_cast<int>(exponent), digits, kept), false, dropped};
}

}  // namespace decima::detail

#endif
