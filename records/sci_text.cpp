#include "sci_text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace decima_records {
namespace {

// Every conversion starts from this text: positive zero, exponent zero.
constexpr char kTemplate[] = "+0.000000000000000000000000000000000000000000000000000000000E+0000";
static_assert(sizeof kTemplate == kSciLength + 1);

constexpr std::size_t kSignPos = 0;
constexpr std::size_t kMarkerPos = 60;  // the letter E
constexpr std::size_t kExpSignPos = 61;
constexpr std::size_t kExpDigitPos = 62;  // four exponent digits, 62..65
constexpr std::size_t kMantissaDigits = 58;
constexpr std::size_t kExponentDigits = 4;

// Digits str2sci collects: one more than the record holds; the extra one
// lands on the marker position.
constexpr std::size_t kCollectedDigits = 59;
constexpr long long kMaxExponent = 9999;
// strtol's value is cut to this before the point offset is added, so the sum
// cannot overflow; text positions stay far below it, so the clamp to
// +-kMaxExponent gives the same result as exact arithmetic would.
constexpr long long kExponentTextLimit = 1'000'000'000'000'000LL;

// Position in the form of mantissa digit i, counted from 1: the units digit
// before the point, the others after it.
constexpr std::size_t mantissa_pos(std::size_t i) { return i == 1 ? 1 : i + 1; }
static_assert(mantissa_pos(kMantissaDigits) + 1 == kMarkerPos);

char digit_char(unsigned digit) { return static_cast<char>('0' + digit); }

// (c1 - '0') * 16 + (c2 - '0') in byte arithmetic, characters unchecked.
unsigned char pack_pair(char high, char low) { return static_cast<unsigned char>((high - '0') * 16 + (low - '0')); }

}  // namespace

// Contract in sci_text.h. The scan keeps positions as character positions of
// the text, so signs or points in odd places shift the exponent the way the
// position arithmetic says, not the way a stricter grammar would.
void str2sci(const char* text, std::size_t length, char* out) {
    bool negative = false;
    char digits[kCollectedDigits];
    std::size_t collected = 0;
    std::optional<std::size_t> first_digit;  // position of the first non-zero digit
    std::optional<std::size_t> point;        // position of the last point

    std::size_t pos = 0;
    for (; pos < length; ++pos) {
        const char c = text[pos];
        if (c >= '1' && c <= '9') {
            if (!first_digit) first_digit = pos;
            if (collected < kCollectedDigits) digits[collected++] = c;
        } else if (c == '0') {
            // Leading zeros, also those after the point, are not significant.
            if (first_digit && collected < kCollectedDigits) digits[collected++] = c;
        } else if (c == 'e' || c == 'E') {
            break;
        } else if (c == '.') {
            point = pos;
        } else if (c == '-') {
            negative = true;
        }
        // '+' and anything else: no effect.
    }
    // pos is the exponent marker's position, or length when there is none.

    std::memcpy(out, kTemplate, sizeof kTemplate);
    if (!first_digit) return;

    std::size_t point_pos = point ? *point : pos;
    long long exponent_value = 0;
    if (pos + 1 < length) {
        const std::string exponent_text(text + pos + 1, length - pos - 1);
        exponent_value = std::strtol(exponent_text.c_str(), nullptr, 10);
        if (exponent_value > kExponentTextLimit) exponent_value = kExponentTextLimit;
        if (exponent_value < -kExponentTextLimit) exponent_value = -kExponentTextLimit;
    }
    // The point sits between digits: one to the left of a point that follows
    // the first digit is the units position.
    if (point_pos > *first_digit) --point_pos;
    long long exponent = exponent_value + static_cast<long long>(point_pos) - static_cast<long long>(*first_digit);
    if (exponent > kMaxExponent) exponent = kMaxExponent;
    if (exponent < -kMaxExponent) exponent = -kMaxExponent;
    // -9999 <= exponent <= 9999: sign and four digits fill positions 61..65.

    std::snprintf(out + kExpSignPos, kSciLength + 1 - kExpSignPos, "%+05d", static_cast<int>(exponent));
    if (negative) out[kSignPos] = '-';
    for (std::size_t i = 1; i <= collected; ++i) out[mantissa_pos(i)] = digits[i - 1];
}

void str2bcd(const char* text, bcdnum* out) {
    const std::size_t length = std::strspn(text, kNumberChars);
    char sci[kSciBufferSize];
    str2sci(text, length, sci);
    sci2bcd(sci, out);
}

void sci2bcd(const char* sci, bcdnum* out) {
    out->flags = 0;
    if (sci[kSignPos] == '-') out->flags = BCD_NEG;
    if (sci[kExpSignPos] == '-') out->flags = static_cast<unsigned char>(out->flags + BCD_EXPNEG);
    for (std::size_t j = 0; j < kExponentDigits / 2; ++j) {
        out->exponent[j] = pack_pair(sci[kExpDigitPos + 2 * j], sci[kExpDigitPos + 2 * j + 1]);
    }
    // Mantissa byte j holds digits 2j+1 and 2j+2.
    for (std::size_t j = 0; j < kMantissaDigits / 2; ++j) {
        out->mantissa[j] = pack_pair(sci[mantissa_pos(2 * j + 1)], sci[mantissa_pos(2 * j + 2)]);
    }
}

void bcd2sci(const bcdnum* x, char* out) {
    std::memcpy(out, kTemplate, sizeof kTemplate);
    if (x->flags & BCD_NEG) out[kSignPos] = '-';
    if (x->flags & BCD_EXPNEG) out[kExpSignPos] = '-';
    for (std::size_t j = 0; j < kExponentDigits / 2; ++j) {
        out[kExpDigitPos + 2 * j] = digit_char(x->exponent[j] >> 4);
        out[kExpDigitPos + 2 * j + 1] = digit_char(x->exponent[j] & 0x0Fu);
    }
    for (std::size_t j = 0; j < kMantissaDigits / 2; ++j) {
        out[mantissa_pos(2 * j + 1)] = digit_char(x->mantissa[j] >> 4);
        out[mantissa_pos(2 * j + 2)] = digit_char(x->mantissa[j] & 0x0Fu);
    }
}

void dbl2bcd(const double* d, bcdnum* out) {
    char text[kSciBufferSize];
    std::snprintf(text, sizeof text, "%lg", *d);
    str2bcd(text, out);
}

double bcd2dbl(const bcdnum* x) {
    char sci[kSciBufferSize];
    bcd2sci(x, sci);
    double value = 0.0;
    if (std::sscanf(sci, "%lf", &value) != 1) return 0.0;
    return value;
}

}  // namespace decima_records
