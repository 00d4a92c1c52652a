/*
 * Converts between decimal text and packed records that hold two digits per byte. num() collects
 * the digits, strips leading and trailing zeros, then packs mantissa and exponent. sci() walks the
 * same nibbles in the same order to print them, and show() puts the flag byte in front.
 */
#include "bcd_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

namespace decima_test {

bcdnum num(std::string_view text) {
    bcdnum x{};
    bool negative = false;
    std::string digits;
    int point = -1;  // digits seen before the point
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    for (; i < text.size() && text[i] != 'E' && text[i] != 'e'; ++i) {
        if (text[i] == '.') {
            point = static_cast<int>(digits.size());
        } else if (text[i] >= '0' && text[i] <= '9') {
            digits += text[i];
        } else {
            ADD_FAILURE() << "bad number text: " << text;
            return x;
        }
    }
    if (point < 0) point = static_cast<int>(digits.size());
    int exp = 0;
    if (i < text.size()) exp = std::stoi(std::string(text.substr(i + 1)));
    const size_t lead = digits.find_first_not_of('0');
    // Returning before the sign and exponent are applied makes "-0" and "0E+5" the same all-zero
    // record as "0".
    if (lead == std::string::npos) return x;
    // Moves the point to just after the first non-zero digit: "0.05" has point 1 and lead 2,
    // giving -2, while "123.4" has point 3 and lead 0, giving 2.
    exp += point - static_cast<int>(lead) - 1;
    std::string mant = digits.substr(lead);
    while (mant.size() > 1 && mant.back() == '0') mant.pop_back();
    if (mant.size() > 58) ADD_FAILURE() << "more than 58 digits: " << text;
    // ADD_FAILURE does not stop the function, so this also cuts an overlong mantissa to the 58
    // digits packed below.
    mant.resize(58, '0');
    if (exp > 9999 || exp < -9999) ADD_FAILURE() << "exponent out of range: " << text;
    if (negative) x.flags |= BCD_NEG;
    if (exp < 0) x.flags |= BCD_EXPNEG;
    const int m = exp < 0 ? -exp : exp;
    x.exponent[0] = static_cast<unsigned char>((m / 1000) << 4 | (m / 100 % 10));
    x.exponent[1] = static_cast<unsigned char>((m / 10 % 10) << 4 | (m % 10));
    for (size_t j = 0; j < 29; ++j) {
        x.mantissa[j] = static_cast<unsigned char>((mant[2 * j] - '0') << 4 | (mant[2 * j + 1] - '0'));
    }
    return x;
}

bcdnum num(std::string_view text, unsigned flags) {
    bcdnum x = num(text);
    // The exponent's magnitude stays as parsed, so a text such as "1E-5" keeps its negative
    // exponent only if flags includes BCD_EXPNEG.
    x.flags = static_cast<unsigned char>(flags);
    return x;
}

std::string rep(char c, int n) { return std::string(static_cast<size_t>(n), c); }

std::string sci(const bcdnum& x) {
    // Nibbles above 9 print as A to F, so records of arbitrary bytes stay readable.
    auto hex = [](unsigned v) { return static_cast<char>(v < 10 ? '0' + v : 'A' + v - 10); };
    std::string s;
    s += (x.flags & BCD_NEG) ? '-' : '+';
    for (int i = 0; i < 58; ++i) {
        const unsigned byte = x.mantissa[i / 2];
        s += hex(i % 2 == 0 ? byte >> 4 : byte & 0x0F);
        if (i == 0) s += '.';
    }
    s += 'E';
    s += (x.flags & BCD_EXPNEG) ? '-' : '+';
    s += hex(x.exponent[0] >> 4);
    s += hex(x.exponent[0] & 0x0F);
    s += hex(x.exponent[1] >> 4);
    s += hex(x.exponent[1] & 0x0F);
    return s;
}

std::string show(const bcdnum& x) {
    char flags[8];
    std::snprintf(flags, sizeof flags, "0x%02X", x.flags);
    return std::string("[") + flags + " " + sci(x) + "]";
}

bool same_bytes(const bcdnum& a, const bcdnum& b) { return std::memcmp(&a, &b, sizeof(bcdnum)) == 0; }

}  // namespace decima_test
