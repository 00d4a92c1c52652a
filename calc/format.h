// How results are shown.
#ifndef DECIMA_CALC_FORMAT_H
#define DECIMA_CALC_FORMAT_H

#include <string>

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
};

// x as the settings show it: rounded to settings.digits significant digits
// (halves away from zero, as bcdround rounds), then every remaining digit
// without trailing zeros in the chosen notation; raw shows the rounded
// record's bytes.
std::string format_value(const decima::Decimal& x, const Settings& settings);

}  // namespace decima_calc

#endif
