// How many leading significant digits of a result agree with a reference
// value written out to more digits than a record holds.
#ifndef DECIMA_TESTS_SPECIAL_AGREEMENT_H
#define DECIMA_TESTS_SPECIAL_AGREEMENT_H

#include <string>

#include "bcd_text.h"

namespace decima_test {

// `reference` is in the scientific form of sci() with any number of mantissa
// digits ("+7.12570389...E+0001"). A different sign or exponent agrees in no
// digit.
inline int agreeing_digits(const bcdnum& got, const std::string& reference) {
    const std::string s = sci(got);
    const std::size_t e_got = s.find('E');
    const std::size_t e_ref = reference.find('E');
    if (s[0] != reference[0] || s.substr(e_got) != reference.substr(e_ref)) return 0;
    const std::string a = s.substr(1, 1) + s.substr(3, e_got - 3);
    const std::string b = reference.substr(1, 1) + reference.substr(3, e_ref - 3);
    std::size_t n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n]) ++n;
    return static_cast<int>(n);
}

}  // namespace decima_test

#endif
