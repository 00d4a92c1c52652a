/*
 * Turns a decimal value into the text shown for it, and maps rounding modes to and from their
 * names. format_value rounds through shown_value first, then counts the digits of the rounded
 * value to set the precision, so the notation step drops nothing further. Rounding follows the
 * thread's mode; settings.rounding is not read here, so a caller has to set that mode beforehand.
 */
#include "format.h"

#include <charconv>
#include <cstdio>
#include <string>

#include "sci_text.h"
#include "value_digits.h"

namespace decima_calc {
namespace {

// Room for the longest text: a fixed form of 9.99...9E+9999 has 10000
// digits, one of 1E-9999 a point and 9999 more digits, plus the sign.
constexpr std::size_t kTextRoom = 10'100;

// to_chars writes no terminator, so the string is cut to what was written; a failed conversion
// yields an empty string.
std::string formatted(const decima::Decimal& x, std::chars_format format, int precision) {
    std::string text(kTextRoom, '\0');
    const auto [end, ec] = decima::to_chars(text.data(), text.data() + text.size(), x, format, precision);
    text.resize(ec == std::errc{} ? static_cast<std::size_t>(end - text.data()) : 0);
    return text;
}

std::string raw_form(const decima::Decimal& x) {
    char sci[decima_records::kSciBufferSize];
    decima_records::bcd2sci(&x.record(), sci);
    char flags[8];
    std::snprintf(flags, sizeof flags, " 0x%02X", static_cast<unsigned>(x.record().flags));
    return std::string(sci) + flags;
}

constexpr int kTopExponent = 9999;

// The largest magnitude there is: 58 nines at the top exponent.
bool is_largest_magnitude(const decima::Decimal& x) {
    if (x.exponent() != kTopExponent) return false;
    for (const unsigned char d : x.digits()) {
        if (d != 9) return false;
    }
    return true;
}

struct RoundingName {
    const char* name;
    decima::rounding mode;
};
// Serves lookups in both directions. A mode without an entry would be reported as "even" by
// rounding_name, and kRoundingNames repeats these names by hand.
constexpr RoundingName kRoundings[] = {
    {"even", decima::rounding::nearest_even}, {"away", decima::rounding::nearest_away},
    {"zero", decima::rounding::toward_zero},  {"up", decima::rounding::upward},
    {"down", decima::rounding::downward},     {"library", decima::rounding::library},
};

}  // namespace

const char* rounding_name(decima::rounding mode) {
    for (const RoundingName& r : kRoundings) {
        if (r.mode == mode) return r.name;
    }
    return "even";
}

bool rounding_from_name(std::string_view name, decima::rounding& mode) {
    for (const RoundingName& r : kRoundings) {
        if (name == r.name) {
            mode = r.mode;
            return true;
        }
    }
    return false;
}

decima::Decimal shown_value(const decima::Decimal& value, const Settings& settings) {
    if (settings.digits >= kAllDigits) return value;
    const decima::Decimal r = round_digits(value, settings.digits);
    // Rounded to fewer digits than 58, only a carry past the top of the range
    // saturates to 58 nines: show the largest value with the digits asked.
    if (!is_largest_magnitude(r)) return r;
    // With three digits asked, 9.996E+9999 rounded to nearest carries out of range and becomes
    // 9.99e9999; with one digit the text is 9e9999, without a point.
    std::string text(r.is_negative() ? "-9" : "9");
    if (settings.digits > 1) {
        text.push_back('.');
        text.append(static_cast<std::size_t>(settings.digits - 1), '9');
    }
    text.push_back('e');
    text.append(std::to_string(kTopExponent));
    return decima::Decimal(text);
}

// Rounds anew instead of testing shown_value's result, where the 58 nines have already been
// swapped for fewer and would not be recognised.
bool display_overflows(const decima::Decimal& value, const Settings& settings) {
    return settings.digits < kAllDigits && !value.is_overflow() &&
           is_largest_magnitude(round_digits(value, settings.digits));
}

std::string format_value(const decima::Decimal& value, const Settings& settings) {
    const decima::Decimal x = shown_value(value, settings);
    const int digits = significant_digits(x);
    switch (settings.notation) {
        case Notation::raw: return raw_form(x);
        // Precision counts places after the point, one fewer than the digits; a count of 0 must
        // not turn into -1.
        case Notation::scientific: return formatted(x, std::chars_format::scientific, digits > 0 ? digits - 1 : 0);
        case Notation::fixed: {
            // 123.45 has 5 digits and exponent 2, giving 5 - 1 - 2 = 2 places; 1200 has 2 digits
            // and exponent 3, giving -2, which is raised to 0.
            const int after_point = digits > 0 ? digits - 1 - x.exponent() : 0;
            return formatted(x, std::chars_format::fixed, after_point > 0 ? after_point : 0);
        }
        case Notation::shortest: break;
    }
    return decima::to_string(x);
}

}  // namespace decima_calc
