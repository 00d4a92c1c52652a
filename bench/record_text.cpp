/*
 * Converts decimal text to a packed BCD record and back. Reading gathers the digits without their
 * point, folds the point's place and the written exponent into one normalised exponent, then packs
 * two digits to a byte; writing unpacks the same layout. Leading and trailing zeros are dropped,
 * so 1.50 and 1.5 give the same record, and input that would need rounding is refused.
 */
#include "record_text.h"

#include <cstddef>

namespace decima_bench {

namespace {

constexpr int kDigits = 58;
constexpr int kMaxExponent = 9999;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Even positions lie in the high half of a byte and odd ones in the low half, so digit 5 is the
// low half of byte 2. i must be within 0..kDigits - 1.
int digit_at(const bcdnum& x, int i) {
    const unsigned byte = x.mantissa[i / 2];
    return static_cast<int>(i % 2 == 0 ? byte >> 4 : byte & 0x0F);
}

}  // namespace

std::optional<bcdnum> record_from_text(std::string_view text) {
    std::size_t pos = 0;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';

    // Digits without the point; `before_point` of them stand before it.
    std::string digits;
    int before_point = -1;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (is_digit(c)) {
            digits += c;
        } else if (c == '.' && before_point < 0) {
            before_point = static_cast<int>(digits.size());
        } else {
            break;
        }
    }
    if (digits.empty()) return std::nullopt;
    if (before_point < 0) before_point = static_cast<int>(digits.size());

    long exponent = 0;
    if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
        ++pos;
        bool exponent_negative = false;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) exponent_negative = text[pos++] == '-';
        if (pos == text.size()) return std::nullopt;
        for (; pos < text.size() && is_digit(text[pos]); ++pos) {
            exponent = exponent * 10 + (text[pos] - '0');
            // Keeps a long run of exponent digits from overflowing. The bound is far above
            // kMaxExponent because the point's place can still bring the total back into range.
            if (exponent > 100000) return std::nullopt;
        }
        if (exponent_negative) exponent = -exponent;
    }
    if (pos != text.size()) return std::nullopt;

    bcdnum x{};
    const std::size_t first = digits.find_first_not_of('0');
    // No digit but 0: returning before the flags are set gives -0 the same record as 0.
    if (first == std::string::npos) return x;
    const std::size_t last = digits.find_last_not_of('0');
    if (last - first + 1 > static_cast<std::size_t>(kDigits)) return std::nullopt;

    // The first significant digit has the value 10^e.
    const long e = exponent + before_point - static_cast<long>(first) - 1;
    // For 0.00123 the digits are 000123, one of them before the point, and first is 3, so e = 0 +
    // 1 - 3 - 1 = -3, as in 1.23E-3.
    if (e < -kMaxExponent || e > kMaxExponent) return std::nullopt;

    for (std::size_t i = first; i <= last; ++i) {
        const std::size_t k = i - first;
        const auto d = static_cast<unsigned>(digits[i] - '0');
        x.mantissa[k / 2] = static_cast<unsigned char>(x.mantissa[k / 2] | (k % 2 == 0 ? d << 4 : d));
    }
    const auto magnitude = static_cast<unsigned>(e < 0 ? -e : e);
    x.exponent[0] = static_cast<unsigned char>((magnitude / 1000) << 4 | (magnitude / 100 % 10));
    x.exponent[1] = static_cast<unsigned char>((magnitude / 10 % 10) << 4 | (magnitude % 10));
    x.flags = static_cast<unsigned char>((negative ? BCD_NEG : 0) | (e < 0 ? BCD_EXPNEG : 0));
    return x;
}

std::string text_from_record(const bcdnum& x) {
    // A nonzero record starts with a nonzero digit, so an empty first byte is enough to recognise
    // zero.
    if (x.mantissa[0] == 0) return "0";
    std::string s;
    if (x.flags & BCD_NEG) s += '-';
    for (int i = 0; i < kDigits; ++i) {
        s += static_cast<char>('0' + digit_at(x, i));
        if (i == 0) s += '.';
    }
    s += (x.flags & BCD_EXPNEG) ? "E-" : "E+";
    for (int i = 0; i < 2; ++i) {
        s += static_cast<char>('0' + (x.exponent[i] >> 4));
        s += static_cast<char>('0' + (x.exponent[i] & 0x0F));
    }
    return s;
}

}  // namespace decima_bench
