// The value type Decimal: one bcdnum record, its construction, accessors,
// arithmetic operators in the thread's rounding mode, exact order, and text
// in and out without streams.
#ifndef DECIMA_DETAIL_VALUE_HPP
#define DECIMA_DETAIL_VALUE_HPP

#include <array>
#include <charconv>
#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

#include "decima.h"
#include "decima/cr.h"
#include "decima/detail/calls.hpp"
#include "decima/detail/environment.hpp"
#include "decima/detail/parse.hpp"
#include "decima/detail/record.hpp"
#include "decima/detail/render.hpp"
#include "decima/detail/twins.hpp"

namespace decima {

namespace detail {

// The integer types a Decimal converts from implicitly: the standard signed
// and unsigned integer types (signed char and unsigned char, the types of
// int8_t and uint8_t, included), not bool and not the character types.
template <class T>
concept implicit_integer =
    std::is_integral_v<T> && !std::is_same_v<std::remove_cv_t<T>, bool> &&
    !std::is_same_v<std::remove_cv_t<T>, char> && !std::is_same_v<std::remove_cv_t<T>, wchar_t> &&
    !std::is_same_v<std::remove_cv_t<T>, char8_t> && !std::is_same_v<std::remove_cv_t<T>, char16_t> &&
    !std::is_same_v<std::remove_cv_t<T>, char32_t>;

// Makes a malformed _dec literal or constant a compile-time error: calling
// it is not a constant expression, and the compiler names it.
inline void decimal_literal_is_malformed() {}
inline void decimal_literal_is_out_of_range() {}

// The record of a number text known at compile time, which must be a whole
// number (no trailing characters) inside the range; more than 58 digits
// round to nearest, ties to even.
consteval bcdnum constant_record(const char* first, const char* last) {
    const ParseResult r = parse_number(first, last, true);
    if (r.ec == std::errc::result_out_of_range) decimal_literal_is_out_of_range();
    if (r.ec != std::errc{} || r.ptr != last) decimal_literal_is_malformed();
    return r.value;
}

template <std::size_t N>
consteval bcdnum constant_record(const char (&text)[N]) {
    return constant_record(text, text + (N - 1));
}

// Reads the longest number at the front of [first, last) in decima_cr's
// mode `mode` (decima_from_chars), or for rounding::library with the layer's
// own parser (halves away from zero). A mode that is neither gives no
// number. A rounded number adds inexact to the thread's conditions (text
// input never throws for a condition).
inline ParseResult parse_in_mode(const char* first, const char* last, rounding mode) noexcept {
    ParseResult r{first, std::errc::invalid_argument, bcdnum{}, false};
    if (mode == rounding::library) {
        r = parse_number(first, last);
    } else {
        const char* end = first;
        bcdnum value{};
        const int bits = decima_from_chars(first, last, &value, static_cast<decima_rounding>(mode), &end);
        if ((bits & (DECIMA_NO_NUMBER | DECIMA_INVALID)) != 0) return r;
        // Beyond the range: above it, or below it and rounded to zero (a
        // value that rounds to +-1E-9999 is that value).
        const bool tiny = (bits & DECIMA_UNDERFLOW) != 0 && is_zero_record(value);
        if ((bits & DECIMA_OVERFLOW) != 0 || tiny) return {end, std::errc::result_out_of_range, bcdnum{}, tiny};
        r = {end, std::errc{}, value, false, (bits & (DECIMA_BELOW | DECIMA_ABOVE)) != 0};
    }
    if (r.ec == std::errc{} && r.rounded) environment().raised |= condition::inexact;
    return r;
}

inline ParseResult parse_in_mode(const char* first, const char* last) noexcept {
    return parse_in_mode(first, last, current_rounding());
}

}  // namespace detail

// A decimal floating-point value of 58 significant digits with exponents
// from -9999 to +9999: exactly one bcdnum record, copied as its 32 bytes.
// The default value is zero (32 zero bytes).
class Decimal {
public:
    // Zero.
    constexpr Decimal() noexcept = default;

    // The integer v, exactly (every 64-bit integer has at most 20 digits).
    // Implicit, so that `Decimal d = 2;` and `x * 3` work; bool and the
    // character types do not convert.
    template <detail::implicit_integer I>
    constexpr Decimal(I v) noexcept : rec_(detail::integer_record(v)) {}

    // No implicit conversion from a binary floating-point value: its digits
    // are not decimal. Use from_double.
    template <std::floating_point F>
    Decimal(F) = delete;

    // The number in `text`, all of it, read as from_chars reads it (optional
    // sign, digits with at most one point, optional exponent; more than 58
    // significant digits rounded in the thread's mode). Throws
    // std::invalid_argument when text is not exactly one number (no blanks
    // around it), std::out_of_range when it lies beyond the range (as
    // from_chars says).
    explicit Decimal(std::string_view text) {
        const char* end = text.data() + text.size();
        const detail::ParseResult r = detail::parse_in_mode(text.data(), end);
        if (r.ec == std::errc::result_out_of_range && r.ptr == end) {
            throw std::out_of_range("decima::Decimal: number out of range: \"" + excerpt(text) + "\"");
        }
        if (r.ec != std::errc{} || r.ptr != end) {
            throw std::invalid_argument("decima::Decimal: not a number: \"" + excerpt(text) + "\"");
        }
        rec_ = r.value;
    }

    // The value of a C record, all 32 bytes as they are (markers included).
    explicit constexpr Decimal(const bcdnum& record) noexcept : rec_(record) {}

    // The record, for the C functions of decima.h and decima/cr.h.
    constexpr const bcdnum& record() const noexcept { return rec_; }

    // The 58 mantissa digits as numbers 0 to 9 (not characters), the leading
    // digit d0 first, as the record holds them: trailing zeros included, a
    // zero's 58 zeros, and the nibbles as they are (up to 15) in a record
    // that is not well formed. With exponent(),
    //   |value| = d0.d1d2...d57 * 10^exponent().
    // A non-zero value made by the library has d0 != 0.
    using digit_array = std::array<unsigned char, detail::kDigits>;
    constexpr digit_array digits() const noexcept {
        digit_array d{};
        for (int i = 0; i < detail::kDigits; ++i) {
            d[static_cast<std::size_t>(i)] = static_cast<unsigned char>(detail::mantissa_digit(rec_, i));
        }
        return d;
    }

    // The record's signed decimal exponent, the power of ten of d0 (see
    // digits()): -9999 to 9999 in a well-formed record, 0 in the canonical
    // zero (32 zero bytes). 1234.5 gives 3, 0.01 gives -2.
    constexpr int exponent() const noexcept { return detail::exponent_value(rec_); }

    // The shortest decimal text that reads back as the same double (the
    // digits std::to_chars gives), exactly: 0.1 gives 0.1, not the binary
    // value's 55 digits. -0.0 gives zero; NaN gives zero with BCD_ERR;
    // +-infinity gives +-9.99...9E+9999 with BCD_OVF (kpmax and its negative).
    // For the binary value itself, rounded in a mode: cr::from_double.
    static Decimal from_double(double v) noexcept {
        if (v != v) return Decimal(detail::invalid_record());
        if (v == std::numeric_limits<double>::infinity() || v == -std::numeric_limits<double>::infinity()) {
            bcdnum r = kpmax;
            if (v < 0) r.flags = static_cast<unsigned char>(r.flags | BCD_NEG);
            return Decimal(r);
        }
        char text[32];
        const std::to_chars_result written = std::to_chars(text, text + sizeof text, v);
        return Decimal(detail::parse_number(text, written.ptr).value);
    }

    // The nearest double, ties to even, into the subnormals (as to_double).
    explicit operator double() const { return to_double(); }

    // The nearest double, ties to even, into the subnormals
    // (decima_to_double): BCD_ERR gives a quiet NaN, a magnitude beyond the
    // double range +-infinity and overflow, one below the smallest normal
    // double that is rounded underflow; inexact where the double differs.
    double to_double() const {
        double d = 0;
        detail::report(detail::conditions_of_bits(decima_to_double(&rec_, &d)), "to_double");
        return d;
    }

    // Condition queries of the value itself.
    // The value is a saturation value standing for an overflow or a pole
    // (BCD_OVF).
    constexpr bool is_overflow() const noexcept { return (rec_.flags & BCD_OVF) != 0; }
    // The value is the result of an invalid argument (BCD_ERR).
    constexpr bool is_domain_error() const noexcept { return (rec_.flags & BCD_ERR) != 0; }
    // The value is below zero (a zero is never negative).
    constexpr bool is_negative() const noexcept { return (rec_.flags & BCD_NEG) != 0 && !is_zero(); }
    // The value is zero (its leading mantissa byte is zero, as the library
    // tests it).
    constexpr bool is_zero() const noexcept { return detail::is_zero_record(rec_); }

    // Arithmetic in the thread's mode: decima_add, decima_sub, decima_mul,
    // decima_div rounded once; under rounding::library bcdadd, bcdsub,
    // bcdmul, bcddiv with their bits (sums truncated, products and
    // quotients rounded half up on the 59th digit). x / 0 is a pole
    // (kpmax with x's sign; bcddiv adds BCD_ERR), 0 / 0 invalid.
    friend Decimal operator+(const Decimal& a, const Decimal& b) {
        return Decimal(detail::call(detail::rows::add(), a.rec_, b.rec_));
    }
    friend Decimal operator-(const Decimal& a, const Decimal& b) {
        return Decimal(detail::call(detail::rows::sub(), a.rec_, b.rec_));
    }
    friend Decimal operator*(const Decimal& a, const Decimal& b) {
        return Decimal(detail::call(detail::rows::mul(), a.rec_, b.rec_));
    }
    friend Decimal operator/(const Decimal& a, const Decimal& b) {
        return Decimal(detail::call(detail::rows::div(), a.rec_, b.rec_));
    }
    Decimal& operator+=(const Decimal& b) { return *this = *this + b; }
    Decimal& operator-=(const Decimal& b) { return *this = *this - b; }
    Decimal& operator*=(const Decimal& b) { return *this = *this * b; }
    Decimal& operator/=(const Decimal& b) { return *this = *this / b; }

    // -a: the sign inverted, a zero unchanged, markers kept (bcdchs's
    // bytes), exact in every mode.
    friend constexpr Decimal operator-(const Decimal& a) noexcept {
        Decimal r = a;
        if (!a.is_zero()) r.rec_.flags = static_cast<unsigned char>(r.rec_.flags ^ BCD_NEG);
        return r;
    }
    // +a: a copy.
    friend constexpr Decimal operator+(const Decimal& a) noexcept { return a; }

    // Equality and order by exact value: sign, exponent and digits. The
    // markers (BCD_OVF, BCD_ERR) take no part and every zero is equal to every
    // other, so values that compare equivalent may differ in their bytes:
    // hence a weak ordering. This is not bcdcmp (see coarse_compare), whose
    // 58-digit subtraction finds 1 and 0.99...9 equal, nor cr::cmp, for which
    // an invalid value is unordered.
    friend constexpr bool operator==(const Decimal& a, const Decimal& b) noexcept {
        return detail::compare_exact(a.rec_, b.rec_) == 0;
    }
    friend constexpr std::weak_ordering operator<=>(const Decimal& a, const Decimal& b) noexcept {
        const int c = detail::compare_exact(a.rec_, b.rec_);
        return c < 0 ? std::weak_ordering::less : c > 0 ? std::weak_ordering::greater : std::weak_ordering::equivalent;
    }

private:
    // At most 40 characters of a rejected text, for the exception message.
    static std::string excerpt(std::string_view text) {
        return text.size() <= 40 ? std::string(text) : std::string(text.substr(0, 40)) + "...";
    }

    bcdnum rec_{};
};

static_assert(sizeof(Decimal) == sizeof(bcdnum) && sizeof(Decimal) == 32, "Decimal is exactly one bcdnum");
static_assert(alignof(Decimal) == alignof(bcdnum));
static_assert(std::is_trivially_copyable_v<Decimal>, "Decimal copies as its 32 bytes");
static_assert(std::is_standard_layout_v<Decimal>, "a Decimal array is an array of records");

// --- Text in --------------------------------------------------------------

// Reads the longest prefix of [first, last) that is a number, in the manner
// of std::from_chars: an optional sign ('+' or '-'; unlike std::from_chars a
// leading '+' is accepted), digits with at most one decimal point and at
// least one digit, and an optional exponent ('e' or 'E', optional sign,
// digits); no blanks are skipped. More than 58 significant digits are
// rounded to 58 in the thread's mode (halves away from zero under
// rounding::library), which adds inexact to the thread's conditions; every
// zero, "-0" included, gives canonical zero (32 zero bytes); an exponent text
// of any length is read safely. Returns {past the number, errc{}} and sets
// out; or leaves out unchanged and returns {first, errc::invalid_argument}
// when there is no number, or {past the number, errc::result_out_of_range}
// when it lies beyond the range: its magnitude rounds (in the mode, to 58
// digits) above 9.99...9E+9999, or a non-zero value rounds to zero below
// 1E-9999. No allocation, no exception; reads nothing outside [first,
// last).
inline std::from_chars_result from_chars(const char* first, const char* last, Decimal& out) noexcept {
    const detail::ParseResult r = detail::parse_in_mode(first, last);
    if (r.ec == std::errc{}) out = Decimal(r.value);
    return {r.ptr, r.ec};
}

// --- Text out -------------------------------------------------------------

namespace detail {

// Writes a layout into [first, last): {end, errc{}}, or {last,
// errc::value_too_large} when it does not fit (and then the buffer may hold
// any part of the text).
inline std::to_chars_result write_layout(char* first, char* last, const Layout& text) noexcept {
    if (text.size() > static_cast<std::uint64_t>(last - first)) return {last, std::errc::value_too_large};
    char* p = first;
    text.emit([&p](char c) { *p++ = c; },
              [&p](std::uint64_t n) {
                  for (; n != 0; --n) *p++ = '0';
              });
    return {p, std::errc{}};
}

inline Style style_of(std::chars_format fmt) noexcept {
    switch (fmt) {
        case std::chars_format::scientific:
            return Style::scientific;
        case std::chars_format::fixed:
            return Style::fixed;
        default:
            return Style::general;
    }
}

}  // namespace detail

// The shortest form of x into [first, last), in the manner of
// std::to_chars: the record's digits without trailing zeros, in plain
// notation when the decimal exponent lies in -6..57 (so every integer of up
// to 58 digits in full), otherwise scientific with the exponent as
// std::to_chars writes it ('e', sign, at least two digits: 1e+58, -2.5e-07).
// Zero is "0". No flag is shown (kpmax prints as 9.99...9e+9999), and the
// text reads back to the same bytes for every normalised record without
// markers. At most 70 characters. Returns {end, errc{}}, or
// {last, errc::value_too_large} when the buffer is too small.
inline std::to_chars_result to_chars(char* first, char* last, const Decimal& x) noexcept {
    return detail::write_layout(first, last, detail::layout(x.record(), {}));
}

// x in the form fmt (scientific, fixed or general) with `precision` digits:
// after the point for scientific and fixed, significant for general (0
// counts as 1; %g's choice of fixed for exponents -4 <= X < precision, and
// trailing zeros dropped), rounded half away from zero on the record's exact
// digits (never through a double). A negative precision shows every digit of
// the record (general: 58 significant digits). chars_format::hex is not a
// decimal form: a format with it gives {first, errc::invalid_argument}.
inline std::to_chars_result to_chars(char* first, char* last, const Decimal& x, std::chars_format fmt,
                                     int precision) noexcept {
    if ((fmt & std::chars_format::hex) != std::chars_format{}) return {first, std::errc::invalid_argument};
    detail::RenderOptions o;
    o.style = detail::style_of(fmt);
    o.precision = precision;
    return detail::write_layout(first, last, detail::layout(x.record(), o));
}

// x in the form fmt with every digit of the record (as precision -1 above).
inline std::to_chars_result to_chars(char* first, char* last, const Decimal& x, std::chars_format fmt) noexcept {
    return to_chars(first, last, x, fmt, -1);
}

// The shortest form of x (see to_chars): Decimal(to_string(x)) has the bytes
// of x for every normalised record without BCD_OVF or BCD_ERR.
inline std::string to_string(const Decimal& x) {
    char text[80];
    const std::to_chars_result r = to_chars(text, text + sizeof text, x);
    return std::string(text, r.ptr);
}

}  // namespace decima

#endif
