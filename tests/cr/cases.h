// Texts shared by the tables of cases.
#ifndef DECIMA_TESTS_CR_CASES_H
#define DECIMA_TESTS_CR_CASES_H

#include <string>

#include "bcd_text.h"
#include "cr_case_runner.h"

namespace decima_cr_test {

using decima_test::rep;

// 9.99...9E+9999 (58 nines), the largest record, and its negative.
inline const std::string kMax = "9." + rep('9', 57) + "e9999";
inline const std::string kMinusMax = "-" + kMax;
// 1 + 1E-57 and 1 - 1E-58: the neighbours of 1.
inline const std::string kOneUp = "1." + rep('0', 56) + "1";
inline const std::string kOneDown = "0." + rep('9', 58);

inline constexpr int kBelow = DECIMA_BELOW;
inline constexpr int kAbove = DECIMA_ABOVE;
inline constexpr int kOverflow = DECIMA_OVERFLOW;
inline constexpr int kUnderflow = DECIMA_UNDERFLOW;
inline constexpr int kInvalid = DECIMA_INVALID;
inline constexpr int kPole = DECIMA_POLE;

// kpmax with BCD_OVF (the saturation value), its negative, and zero with
// BCD_ERR.
inline Arg saturated(bool negative) { return Arg(negative ? kMinusMax : kMax, (negative ? BCD_NEG : 0) | BCD_OVF); }
inline Arg invalid_zero() { return Arg("0", BCD_ERR); }

}  // namespace decima_cr_test

#endif
