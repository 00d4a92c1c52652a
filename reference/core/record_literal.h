// Compile-time conversion of readable digit text to records, so that the
// library's constants and tables are written in the same scientific text form
// that their definitions use.
#ifndef DECIMA_REFERENCE_CORE_RECORD_LITERAL_H
#define DECIMA_REFERENCE_CORE_RECORD_LITERAL_H

#include "digit_window.h"

DECIMA_REFERENCE_BEGIN_NAMESPACE

// Not constexpr: reaching it during constant evaluation stops the build.
void malformed_literal();

// The 66-character form "+d.ddd…dE+eeee" (sign, units digit, point, 57
// digits, E, exponent sign, four digits) as a record. Its flag byte is
// BCD_NEG and BCD_EXPNEG as the two signs say, plus the given extra bits.
consteval bcdnum bcd_literal(const char (&text)[67], unsigned char extra = 0) {
    bcdnum x{};
    int digits[62] = {};
    int n = 0;
    for (int i = 0; i < 66; ++i) {
        if (text[i] >= '0' && text[i] <= '9') digits[n++] = text[i] - '0';
    }
    if (n != 62 || text[2] != '.' || text[60] != 'E') malformed_literal();
    x.flags = extra;
    if (text[0] == '-') x.flags |= BCD_NEG;
    if (text[61] == '-') x.flags |= BCD_EXPNEG;
    x.exponent[0] = static_cast<unsigned char>(digits[58] << 4 | digits[59]);
    x.exponent[1] = static_cast<unsigned char>(digits[60] << 4 | digits[61]);
    for (int j = 0; j < 29; ++j) {
        x.mantissa[j] = static_cast<unsigned char>(digits[2 * j] << 4 | digits[2 * j + 1]);
    }
    return x;
}

// Exactly 64 digits (a point among them is skipped) as a fixed-point record.
template <int N>
consteval fixed64 fixed_literal(const char (&text)[N]) {
    fixed64 f{};
    int digits[64] = {};
    int n = 0;
    for (int i = 0; i < N - 1; ++i) {
        if (text[i] == '.') continue;
        if (text[i] < '0' || text[i] > '9' || n == 64) malformed_literal();
        digits[n++] = text[i] - '0';
    }
    if (n != 64) malformed_literal();
    for (int j = 0; j < 32; ++j) {
        f.digits[j] = static_cast<unsigned char>(digits[2 * j] << 4 | digits[2 * j + 1]);
    }
    return f;
}

DECIMA_REFERENCE_END_NAMESPACE

#endif
