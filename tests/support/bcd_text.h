// Test support: records from readable decimal text and back.
#ifndef DECIMA_TESTS_BCD_TEXT_H
#define DECIMA_TESTS_BCD_TEXT_H

#include <string>
#include <string_view>

#include "decima.h"

namespace decima_test {

// The exact value of a decimal text ("1.5", "-5E-3", "+9.99E+9999", the
// 66-character scientific form, "0") as a normalised record with flag byte
// BCD_NEG / BCD_EXPNEG. At most 58 significant digits; zero gives 32 zero
// bytes. A malformed text fails the current test.
bcdnum num(std::string_view text);

// The same, with the whole flag byte replaced by `flags`.
bcdnum num(std::string_view text, unsigned flags);

// n copies of the character c.
std::string rep(char c, int n);

// The 66-character scientific form of x ("+d.ddd...E+eeee"), digits as stored.
std::string sci(const bcdnum& x);

// Readable form for failure messages: flag byte in hex and the scientific form.
std::string show(const bcdnum& x);

bool same_bytes(const bcdnum& a, const bcdnum& b);

}  // namespace decima_test

#endif
