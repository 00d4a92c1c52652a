// How results are shown.
#ifndef DECIMA_CALC_FORMAT_H
#define DECIMA_CALC_FORMAT_H

#include <string>
#include <string_view>

#include <decima/decimal.hpp>

namespace decima_calc {

enum class Notation {
    shortest,    // plain for decimal exponents -6 .. 57, scientific otherwise
    scientific,  // d.ddd...e+XX always
    fixed,       // plain always
    raw,         // the 66-character record form and the flag byte in hex
};

inline constexpr int kAllDigits = 58;

struct Settings {
    int digits = kAllDigits;  // significant digits shown, 1..58
    Notation notation = Notation::shortest;
    decima::rounding rounding = decima::rounding::nearest_even;
};

// The names of the rounding modes on the command line and in :rounding:
// even, away, zero, up, down, library.
const char* rounding_name(decima::rounding mode);
// The mode of a name, or false.
bool rounding_from_name(std::string_view name, decima::rounding& mode);
inline constexpr const char* kRoundingNames = "even, away, zero, up, down or library";

// x rounded to settings.digits significant digits in the thread's rounding
// mode (round_digits: under library halves away from zero, as bcdround
// rounds). Where the rounding carries past 9.99...9E+9999, the largest
// value of that many digits (9.99E+9999 for three) with the sign of x:
// never more digits than asked.
decima::Decimal shown_value(const decima::Decimal& x, const Settings& settings);

// The rounding of shown_value carries past the top of the range for a value
// that is not the saturated value of an overflow already: the calculator
// warns "overflow" for the value shown.
bool display_overflows(const decima::Decimal& x, const Settings& settings);

// x as the settings show it: shown_value(x), then every remaining digit
// without trailing zeros in the chosen notation; raw shows the bytes of
// shown_value's record.
std::string format_value(const decima::Decimal& x, const Settings& settings);

}  // namespace decima_calc

#endif
