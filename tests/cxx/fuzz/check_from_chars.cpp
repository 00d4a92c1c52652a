#include "check_from_chars.h"

#include <cstring>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "decima/decimal.hpp"

namespace decima_cxx_fuzz {

namespace {

using decima::Decimal;

std::string hex(const bcdnum& r) {
    static const char digits[] = "0123456789ABCDEF";
    std::string s;
    const auto* p = reinterpret_cast<const unsigned char*>(&r);
    for (std::size_t i = 0; i < sizeof r; ++i) {
        s += digits[p[i] >> 4];
        s += digits[p[i] & 0x0F];
    }
    return s;
}

bool same(const bcdnum& a, const bcdnum& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The record of (-1)^negative * 0.digits * 10^exponent10 written plainly:
// strip leading zeros, round the 59th digit half away from zero (or to
// nearest, ties to even, with decima_cr's range rule below 1E-9999: from
// 0.5E-9999 up the value is 1E-9999), check the range. Returns the error or
// errc{}.
std::errc reference_value(bool negative, std::string digits, long long exponent10, bool ties_to_even,
                          bcdnum& out) {
    const std::size_t lead = digits.find_first_not_of('0');
    if (lead == std::string::npos) {
        out = bcdnum{};
        return std::errc{};
    }
    digits.erase(0, lead);
    // value = 0.00..0d1d2... * 10^exponent10 (lead zeros) = d1.d2... * 10^(exponent10 - lead - 1)
    long long e = exponent10 - static_cast<long long>(lead) - 1;
    if (ties_to_even && e == -10000 && digits[0] >= '5') {
        digits = "1";
        e = -9999;
    }
    if (digits.size() > 58) {
        const bool rest = digits.find_first_not_of('0', 59) != std::string::npos;
        const bool odd = (digits[57] - '0') % 2 == 1;
        const bool up = ties_to_even ? digits[58] > '5' || (digits[58] == '5' && (rest || odd)) : digits[58] >= '5';
        digits.resize(58);
        if (up) {
            std::size_t i = 58;
            while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
            if (i == 0) {
                digits.insert(digits.begin(), '1');
                digits.resize(58);
                ++e;
            } else {
                ++digits[i - 1];
            }
        }
    }
    if (e > 9999 || e < -9999) return std::errc::result_out_of_range;
    digits.resize(58, '0');
    bcdnum r{};
    r.flags = static_cast<unsigned char>((negative ? BCD_NEG : 0) | (e < 0 ? BCD_EXPNEG : 0));
    const long long m = e < 0 ? -e : e;
    r.exponent[0] = static_cast<unsigned char>((m / 1000) << 4 | (m / 100 % 10));
    r.exponent[1] = static_cast<unsigned char>((m / 10 % 10) << 4 | (m % 10));
    for (std::size_t i = 0; i < 29; ++i) {
        r.mantissa[i] = static_cast<unsigned char>((digits[2 * i] - '0') << 4 | (digits[2 * i + 1] - '0'));
    }
    out = r;
    return std::errc{};
}

struct Reference {
    std::size_t consumed = 0;  // 0: no number
    std::errc ec = std::errc::invalid_argument;
    bcdnum value{};
};

// The grammar read character by character into a digit string, the position
// of the point and the exponent, all kept whole (the exponent saturates at a
// magnitude no text of this size can bring back into range).
Reference reference_parse(std::string_view s, bool ties_to_even) {
    Reference ref;
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    std::string digits;
    long long integer_digits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        digits += s[i++];
        ++integer_digits;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') digits += s[i++];
    }
    if (digits.empty()) return ref;
    long long exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        bool exponent_negative = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponent_negative = s[j++] == '-';
        if (j < s.size() && s[j] >= '0' && s[j] <= '9') {
            while (j < s.size() && s[j] >= '0' && s[j] <= '9') {
                if (exponent < 1000000000000LL) exponent = exponent * 10 + (s[j] - '0');
                ++j;
            }
            if (exponent_negative) exponent = -exponent;
            i = j;
        }
    }
    ref.consumed = i;
    ref.ec = reference_value(negative, digits, integer_digits + exponent, ties_to_even, ref.value);
    return ref;
}

// What a successful parse may give: 32 zero bytes, or a normalised record of
// decimal digits whose flag byte holds only the two signs and whose exponent
// zero is positive.
std::string malformed(const bcdnum& x) {
    if (same(x, bcdnum{})) return {};
    auto decimal = [](unsigned char b) { return (b >> 4) <= 9 && (b & 0x0F) <= 9; };
    if ((x.flags & ~(BCD_NEG | BCD_EXPNEG)) != 0) return "flag bits besides the signs";
    if (!decimal(x.exponent[0]) || !decimal(x.exponent[1])) return "a non-decimal exponent digit";
    if (x.exponent[0] == 0 && x.exponent[1] == 0 && (x.flags & BCD_EXPNEG) != 0) return "exponent zero with BCD_EXPNEG";
    if ((x.mantissa[0] >> 4) == 0) return "not normalised";
    for (unsigned char b : x.mantissa) {
        if (!decimal(b)) return "a non-decimal mantissa digit";
    }
    return {};
}

// from_chars over an exactly-sized heap copy of [data, data + size), so that a
// read outside it is an AddressSanitizer report.
struct Result {
    std::errc ec;
    std::size_t consumed;
    bcdnum value;
    bool inside;
};
Result parse_copy(const char* data, std::size_t size, const bcdnum& before) {
    std::unique_ptr<char[]> copy(new char[size == 0 ? 1 : size]);
    if (size != 0) std::memcpy(copy.get(), data, size);
    Decimal out(before);
    const std::from_chars_result r = decima::from_chars(copy.get(), copy.get() + size, out);
    const bool inside = r.ptr >= copy.get() && r.ptr <= copy.get() + size;
    return {r.ec, inside ? static_cast<std::size_t>(r.ptr - copy.get()) : 0, out.record(), inside};
}

}  // namespace

namespace {

std::string check_in_mode(const char* text, size_t size, decima::rounding mode) {
    const decima::rounding_scope scope{mode};
    const std::string shown(text, size < 80 ? size : 80);
    const std::string what = std::string(mode == decima::rounding::library ? "library " : "") + "from_chars(\"" +
                             shown + (size > 80 ? "...\")" : "\")");
    const bcdnum sentinel{BCD_OVF | BCD_ERR | 0x01, {0xAB, 0xCD}, {0x12, 0x34, 0x56}};

    const Result r = parse_copy(text, size, sentinel);
    if (!r.inside) return what + ": ptr outside the text";
    const Reference ref = reference_parse(std::string_view(text, size), mode != decima::rounding::library);
    if (r.ec != ref.ec) return what + ": error " + std::to_string(static_cast<int>(r.ec)) + ", reference " +
                               std::to_string(static_cast<int>(ref.ec));
    if (r.consumed != ref.consumed) {
        return what + ": consumed " + std::to_string(r.consumed) + ", reference " + std::to_string(ref.consumed);
    }
    if (r.ec != std::errc{}) {
        if (!same(r.value, sentinel)) return what + ": failure changed the output to " + hex(r.value);
        return {};
    }
    if (!same(r.value, ref.value)) return what + " = " + hex(r.value) + ", reference " + hex(ref.value);
    const std::string why = malformed(r.value);
    if (!why.empty()) return what + " = " + hex(r.value) + ": " + why;

    // The number alone parses to the same, through from_chars and through
    // the string constructor.
    const Result again = parse_copy(text, r.consumed, bcdnum{});
    if (again.ec != std::errc{} || again.consumed != r.consumed || !same(again.value, r.value)) {
        return what + ": the number alone parses differently";
    }
    try {
        if (!same(Decimal(std::string_view(text, r.consumed)).record(), r.value)) {
            return what + ": the string constructor gives another value";
        }
    } catch (const std::exception& e) {
        return what + ": the string constructor throws " + e.what();
    }

    // Printed, it reads back to the same bytes.
    const Decimal x(r.value);
    char buffer[128];
    for (int form = 0; form < 3; ++form) {
        const std::to_chars_result w =
            form == 0 ? decima::to_chars(buffer, buffer + sizeof buffer, x)
                      : decima::to_chars(buffer, buffer + sizeof buffer, x,
                                         form == 1 ? std::chars_format::scientific : std::chars_format::general);
        if (w.ec != std::errc{}) return what + ": to_chars failed for " + hex(r.value);
        const Result back = parse_copy(buffer, static_cast<std::size_t>(w.ptr - buffer), bcdnum{});
        if (back.ec != std::errc{} || back.consumed != static_cast<std::size_t>(w.ptr - buffer) ||
            !same(back.value, r.value)) {
            return what + ": \"" + std::string(buffer, w.ptr) + "\" does not read back to " + hex(r.value);
        }
    }
    return {};
}

}  // namespace

std::string check_from_chars(const uint8_t* data, size_t size) {
    const char* text = reinterpret_cast<const char*>(data);
    std::string problem = check_in_mode(text, size, decima::rounding::nearest_even);
    if (problem.empty()) problem = check_in_mode(text, size, decima::rounding::library);
    return problem;
}

}  // namespace decima_cxx_fuzz
