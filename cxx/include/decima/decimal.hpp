// decima for C++: the value type Decimal over the C library's 32-byte bcdnum
// record, with exact text in and out, formatting, and the whole function set.
//
//   #include <decima/decimal.hpp>
//   using namespace decima::literals;
//   decima::Decimal x = decima::sqrt(2) + 0.1_dec;
//   std::string s = decima::to_string(x);
//
// Header-only: everything here is inline over the C functions of libdecima,
// which gains no export and no dependency from it. Each arithmetic operator
// and function is the library function of the same name and gives its bits;
// nothing here throws except the string constructor and the formatters, and
// conditions (overflow, domain errors) stay in the value, as in the C API.
// std::formatter<Decimal> is defined where the standard library has
// <format> (__cpp_lib_format) or when DECIMA_STD_FORMAT is defined before
// this header; <decima/fmt.hpp> adds the {fmt} formatter.
#ifndef DECIMA_DECIMAL_HPP
#define DECIMA_DECIMAL_HPP

#include <array>
#include <charconv>
#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <istream>
#include <limits>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

#include "decima.h"
#include "decima/detail/format_fields.hpp"
#include "decima/detail/parse.hpp"
#include "decima/detail/record.hpp"
#include "decima/detail/render.hpp"

#if defined(__cpp_lib_format) || defined(DECIMA_STD_FORMAT)
#include <format>
#include <memory>
#endif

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
// number (no trailing characters) inside the range.
consteval bcdnum constant_record(const char* first, const char* last) {
    const ParseResult r = parse_number(first, last);
    if (r.ec == std::errc::result_out_of_range) decimal_literal_is_out_of_range();
    if (r.ec != std::errc{} || r.ptr != last) decimal_literal_is_malformed();
    return r.value;
}

template <std::size_t N>
consteval bcdnum constant_record(const char (&text)[N]) {
    return constant_record(text, text + (N - 1));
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
    // significant digits rounded half away from zero). Throws
    // std::invalid_argument when text is not exactly one number (no blanks
    // around it), std::out_of_range when its magnitude exceeds 9.99...9E+9999
    // or is non-zero and below 1E-9999.
    explicit Decimal(std::string_view text) {
        const detail::ParseResult r = detail::parse_number(text.data(), text.data() + text.size());
        if (r.ec == std::errc::result_out_of_range && r.ptr == text.data() + text.size()) {
            throw std::out_of_range("decima::Decimal: number out of range: \"" + excerpt(text) + "\"");
        }
        if (r.ec != std::errc{} || r.ptr != text.data() + text.size()) {
            throw std::invalid_argument("decima::Decimal: not a number: \"" + excerpt(text) + "\"");
        }
        rec_ = r.value;
    }

    // The value of a C record, all 32 bytes as they are (markers included).
    explicit constexpr Decimal(const bcdnum& record) noexcept : rec_(record) {}

    // The record, for the C functions of decima.h.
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
    static Decimal from_double(double v) noexcept {
        if (v != v) {
            bcdnum r{};
            r.flags = BCD_ERR;
            return Decimal(r);
        }
        if (v == std::numeric_limits<double>::infinity() || v == -std::numeric_limits<double>::infinity()) {
            bcdnum r = kpmax;
            if (v < 0) r.flags = static_cast<unsigned char>(r.flags | BCD_NEG);
            return Decimal(r);
        }
        char text[32];
        const std::to_chars_result written = std::to_chars(text, text + sizeof text, v);
        return Decimal(detail::parse_number(text, written.ptr).value);
    }

    // Condition queries. Arithmetic never throws: errors are values.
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

    // Arithmetic: bcdadd, bcdsub, bcdmul, bcddiv with the same bits
    // (addition and subtraction truncate to 58 digits, multiplication and
    // division round half up on the 59th; x / 0 is kpmax with BCD_OVF|BCD_ERR).
    friend Decimal operator+(const Decimal& a, const Decimal& b) noexcept {
        Decimal r;
        bcdadd(&a.rec_, &b.rec_, &r.rec_);
        return r;
    }
    friend Decimal operator-(const Decimal& a, const Decimal& b) noexcept {
        Decimal r;
        bcdsub(&a.rec_, &b.rec_, &r.rec_);
        return r;
    }
    friend Decimal operator*(const Decimal& a, const Decimal& b) noexcept {
        Decimal r;
        bcdmul(&a.rec_, &b.rec_, &r.rec_);
        return r;
    }
    friend Decimal operator/(const Decimal& a, const Decimal& b) noexcept {
        Decimal r;
        bcddiv(&a.rec_, &b.rec_, &r.rec_);
        return r;
    }
    Decimal& operator+=(const Decimal& b) noexcept {
        bcdadd(&rec_, &b.rec_, &rec_);
        return *this;
    }
    Decimal& operator-=(const Decimal& b) noexcept {
        bcdsub(&rec_, &b.rec_, &rec_);
        return *this;
    }
    Decimal& operator*=(const Decimal& b) noexcept {
        bcdmul(&rec_, &b.rec_, &rec_);
        return *this;
    }
    Decimal& operator/=(const Decimal& b) noexcept {
        bcddiv(&rec_, &b.rec_, &rec_);
        return *this;
    }

    // -a: bcdchs (the sign inverted, a zero unchanged; markers kept).
    friend constexpr Decimal operator-(const Decimal& a) noexcept {
        Decimal r = a;
        if (!a.is_zero()) r.rec_.flags = static_cast<unsigned char>(r.rec_.flags ^ BCD_NEG);
        return r;
    }
    // +a: a copy (bcdmov).
    friend constexpr Decimal operator+(const Decimal& a) noexcept { return a; }

    // Equality and order by exact value: sign, exponent and digits. The
    // markers (BCD_OVF, BCD_ERR) take no part and every zero is equal to every
    // other, so values that compare equivalent may differ in their bytes:
    // hence a weak ordering. This is not bcdcmp (see coarse_compare), whose
    // 58-digit subtraction finds 1 and 0.99...9 equal.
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
// rounded to 58, halves away from zero (as bcdround rounds); every zero, "-0"
// included, gives canonical zero (32 zero bytes); an exponent text of any
// length is read safely. Returns {past the number, errc{}} and sets out; or
// leaves out unchanged and returns {first, errc::invalid_argument} when there
// is no number, or {past the number, errc::result_out_of_range} when its
// magnitude exceeds 9.99...9E+9999 or is non-zero and below 1E-9999.
// No allocation, no exception; reads nothing outside [first, last).
constexpr std::from_chars_result from_chars(const char* first, const char* last, Decimal& out) noexcept {
    const detail::ParseResult r = detail::parse_number(first, last);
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

// Writes x: the shortest form, unless exactly one of std::fixed and
// std::scientific is set, which write that form with os.precision() digits
// after the point. std::showpos writes '+', std::showpoint always a point,
// std::uppercase 'E'; width, fill and adjustment (internal included) apply
// as for a double.
inline std::ostream& operator<<(std::ostream& os, const Decimal& x) {
    const std::ios_base::fmtflags flags = os.flags();
    detail::RenderOptions o;
    const std::ios_base::fmtflags field = flags & std::ios_base::floatfield;
    if (field == std::ios_base::fixed) o.style = detail::Style::fixed;
    if (field == std::ios_base::scientific) o.style = detail::Style::scientific;
    if (o.style != detail::Style::shortest) o.precision = static_cast<std::int64_t>(os.precision());
    o.upper = (flags & std::ios_base::uppercase) != 0;
    o.alternate = (flags & std::ios_base::showpoint) != 0;
    o.sign = (flags & std::ios_base::showpos) != 0 ? '+' : '-';
    const detail::Layout text = detail::layout(x.record(), o);

    std::string body;
    body.reserve(static_cast<std::size_t>(text.size()));
    text.emit([&body](char c) { body.push_back(c); },
              [&body](std::uint64_t n) { body.append(static_cast<std::size_t>(n), '0'); });
    const std::streamsize width = os.width(0);
    if (width > 0 && static_cast<std::size_t>(width) > body.size()) {
        const std::size_t pad = static_cast<std::size_t>(width) - body.size();
        const std::ios_base::fmtflags adjust = flags & std::ios_base::adjustfield;
        if (adjust == std::ios_base::left) {
            body.append(pad, os.fill());
        } else if (adjust == std::ios_base::internal) {
            body.insert(text.sign != 0 ? 1u : 0u, pad, os.fill());
        } else {
            body.insert(0, pad, os.fill());
        }
    }
    return os.write(body.data(), static_cast<std::streamsize>(body.size()));
}

// Reads a number as from_chars reads it, after skipping blanks (unless
// std::noskipws): characters are taken while they can continue a number
// (sign, digits, one point, an exponent letter with its sign). When they do
// not form a number in full, sets failbit and x becomes zero; when the number
// is out of range, sets failbit and x becomes numeric_limits max() or
// lowest() for too large a magnitude, zero for too small a one (as for a
// double).
inline std::istream& operator>>(std::istream& is, Decimal& x) {
    std::istream::sentry ok(is);
    if (!ok) return is;
    std::string text;
    enum class At { start, sign, digits, exponent_letter, exponent_sign, exponent_digits } at = At::start;
    bool point = false;
    std::ios_base::iostate state = std::ios_base::goodbit;
    for (;;) {
        const std::istream::int_type next = is.rdbuf()->sgetc();
        if (std::istream::traits_type::eq_int_type(next, std::istream::traits_type::eof())) {
            state |= std::ios_base::eofbit;
            break;
        }
        const char c = std::istream::traits_type::to_char_type(next);
        const bool sign = c == '+' || c == '-';
        bool take = false;
        switch (at) {
            case At::start:
                take = sign || detail::is_digit(c) || c == '.';
                break;
            case At::sign:
            case At::digits:
                take = detail::is_digit(c) || (c == '.' && !point) || (at == At::digits && (c == 'e' || c == 'E'));
                break;
            case At::exponent_letter:
                take = sign || detail::is_digit(c);
                break;
            case At::exponent_sign:
            case At::exponent_digits:
                take = detail::is_digit(c);
                break;
        }
        if (!take) break;
        if (c == '.') point = true;
        if (at == At::start) {
            at = sign ? At::sign : At::digits;
        } else if (c == 'e' || c == 'E') {
            at = At::exponent_letter;
        } else if (at == At::exponent_letter) {
            at = sign ? At::exponent_sign : At::exponent_digits;
        } else if (at == At::exponent_sign) {
            at = At::exponent_digits;
        } else if (at == At::sign) {
            at = At::digits;
        }
        text.push_back(c);
        is.rdbuf()->sbumpc();
    }
    const char* end = text.data() + text.size();
    const detail::ParseResult r = detail::parse_number(text.data(), end);
    if (r.ec == std::errc{} && r.ptr == end) {
        x = Decimal(r.value);
    } else if (r.ec == std::errc::result_out_of_range && r.ptr == end) {
        constexpr bcdnum largest =
            detail::constant_record("9.999999999999999999999999999999999999999999999999999999999e9999");
        x = r.tiny ? Decimal() : Decimal(largest);
        if (text[0] == '-') x = -x;
        state |= std::ios_base::failbit;
    } else {
        x = Decimal();
        state |= std::ios_base::failbit;
    }
    is.setstate(state);
    return is;
}

// --- Functions --------------------------------------------------------------
// Free functions found by argument-dependent lookup, under the <cmath> name
// wherever there is one. Each is the library function named beside it, with
// its bits, its rounding and its conditions (see decima.h).

namespace detail {
using Unary = void (*)(const bcdnum*, bcdnum*);
using Binary = void (*)(const bcdnum*, const bcdnum*, bcdnum*);
inline Decimal apply(Unary f, const Decimal& a) noexcept {
    bcdnum r{};
    f(&a.record(), &r);
    return Decimal(r);
}
inline Decimal apply(Binary f, const Decimal& a, const Decimal& b) noexcept {
    bcdnum r{};
    f(&a.record(), &b.record(), &r);
    return Decimal(r);
}
}  // namespace detail

// |x| (bcdabs: the sign cleared, also of a zero). -|x| is -abs(x).
inline Decimal abs(const Decimal& x) noexcept { return detail::apply(bcdabs, x); }
// sqrt x, truncated (bcdsqrt). x < 0: zero with BCD_ERR.
inline Decimal sqrt(const Decimal& x) noexcept { return detail::apply(bcdsqrt, x); }
// e^x (bcdexp). Overflow: kpmax; underflow: zero.
inline Decimal exp(const Decimal& x) noexcept { return detail::apply(bcdexp, x); }
// 10^x (bcdten2x). Overflow, or x carrying BCD_OVF: kpmax; underflow: zero.
inline Decimal exp10(const Decimal& x) noexcept { return detail::apply(bcdten2x, x); }
// ln x (bcdlog). x = 0: -kpmax with BCD_OVF; x < 0: zero with BCD_ERR.
inline Decimal log(const Decimal& x) noexcept { return detail::apply(bcdlog, x); }
// log10 x (bcdlog10); the conditions of log pass through.
inline Decimal log10(const Decimal& x) noexcept { return detail::apply(bcdlog10, x); }
// x^y as e^(y ln|x|) (bcdpow; no integer fast path: pow(2, 3) is
// 8.000...007). x < 0 with non-integer y: zero with BCD_ERR.
inline Decimal pow(const Decimal& x, const Decimal& y) noexcept { return detail::apply(bcdpow, x, y); }
// c[0] + c[1] x + ... + c[n] x^n by Horner's rule (bcdpoly), n = size - 1;
// no coefficient gives zero. At most INT_MAX + 1 coefficients.
inline Decimal poly(const Decimal& x, std::span<const Decimal> coefficients) noexcept {
    bcdnum r{};
    // Decimal is standard-layout with its record as only member: an array of
    // Decimal is laid out as the array of records bcdpoly reads.
    bcdpoly(reinterpret_cast<const bcdnum*>(coefficients.data()), &x.record(), &r,
            static_cast<int>(coefficients.size()) - 1);
    return Decimal(r);
}

// Trigonometric functions, in radians.
// sin x (bcdsin).
inline Decimal sin(const Decimal& x) noexcept { return detail::apply(bcdsin, x); }
// cos x (bcdcos).
inline Decimal cos(const Decimal& x) noexcept { return detail::apply(bcdcos, x); }
// tan x (bcdtan).
inline Decimal tan(const Decimal& x) noexcept { return detail::apply(bcdtan, x); }
// 1 / tan x (bcdcot). x = 0: kpmax with BCD_OVF; tan x = 0: BCD_OVF|BCD_ERR.
inline Decimal cot(const Decimal& x) noexcept { return detail::apply(bcdcot, x); }
// 1 / cos x (bcdsec). cos x = 0: kpmax with BCD_OVF.
inline Decimal sec(const Decimal& x) noexcept { return detail::apply(bcdsec, x); }
// 1 / sin x (bcdcsc). x = 0: kpmax with BCD_OVF; sin x = 0: BCD_OVF|BCD_ERR.
inline Decimal csc(const Decimal& x) noexcept { return detail::apply(bcdcsc, x); }
// |sin x|, computed from tan x (bcdsin2).
inline Decimal sin2(const Decimal& x) noexcept { return detail::apply(bcdsin2, x); }
// asin x (bcdasin). |x| > 1: zero with BCD_ERR.
inline Decimal asin(const Decimal& x) noexcept { return detail::apply(bcdasin, x); }
// acos x (bcdacos). |x| > 1: zero with BCD_ERR.
inline Decimal acos(const Decimal& x) noexcept { return detail::apply(bcdacos, x); }
// atan x in [-pi/2, pi/2] (bcdatan).
inline Decimal atan(const Decimal& x) noexcept { return detail::apply(bcdatan, x); }
// The polar angle of the point (x, y), y first as in <cmath> — but unlike
// std::atan2 the angle lies in [0, 2pi] (a point below the x axis gives an
// angle above pi, not a negative one), and atan2(0, 0) is pi/2 (bcdatan2,
// which takes x first).
inline Decimal atan2(const Decimal& y, const Decimal& x) noexcept { return detail::apply(bcdatan2, x, y); }
// pi/2 - atan x, in [0, pi] (bcdacot).
inline Decimal acot(const Decimal& x) noexcept { return detail::apply(bcdacot, x); }
// asec x = pi/2 - asin(1/x) (bcdasec). |x| < 1: zero with BCD_ERR.
inline Decimal asec(const Decimal& x) noexcept { return detail::apply(bcdasec, x); }
// acsc x = asin(1/x) (bcdacsc). |x| < 1: zero with BCD_ERR.
inline Decimal acsc(const Decimal& x) noexcept { return detail::apply(bcdacsc, x); }

// Hyperbolic functions and their inverses.
// sinh x (bcdsinh).
inline Decimal sinh(const Decimal& x) noexcept { return detail::apply(bcdsinh, x); }
// cosh x (bcdcosh).
inline Decimal cosh(const Decimal& x) noexcept { return detail::apply(bcdcosh, x); }
// tanh x (bcdtanh).
inline Decimal tanh(const Decimal& x) noexcept { return detail::apply(bcdtanh, x); }
// coth x (bcdcoth). x = 0: kpmax with BCD_OVF.
inline Decimal coth(const Decimal& x) noexcept { return detail::apply(bcdcoth, x); }
// sech x (bcdsech).
inline Decimal sech(const Decimal& x) noexcept { return detail::apply(bcdsech, x); }
// csch x (bcdcsch). x = 0: kpmax with BCD_OVF.
inline Decimal csch(const Decimal& x) noexcept { return detail::apply(bcdcsch, x); }
// asinh x (bcdasinh).
inline Decimal asinh(const Decimal& x) noexcept { return detail::apply(bcdasinh, x); }
// acosh x (bcdacosh). x < 1: zero with BCD_ERR.
inline Decimal acosh(const Decimal& x) noexcept { return detail::apply(bcdacosh, x); }
// atanh x (bcdatanh). |x| > 1: zero with BCD_ERR; x = 1, -1: kpmax or its
// negative with BCD_OVF.
inline Decimal atanh(const Decimal& x) noexcept { return detail::apply(bcdatanh, x); }
// acoth x (bcdacoth). |x| < 1: zero with BCD_ERR; x = 1, -1: kpmax or its
// negative with BCD_OVF.
inline Decimal acoth(const Decimal& x) noexcept { return detail::apply(bcdacoth, x); }
// asech x (bcdasech). x <= 0 or x > 1: zero with BCD_ERR.
inline Decimal asech(const Decimal& x) noexcept { return detail::apply(bcdasech, x); }
// acsch x (bcdacsch). x = 0: kpmax with BCD_OVF.
inline Decimal acsch(const Decimal& x) noexcept { return detail::apply(bcdacsch, x); }

// sqrt(x^2 + y^2) (bcdhypot).
inline Decimal hypot(const Decimal& x, const Decimal& y) noexcept { return detail::apply(bcdhypot, x, y); }
// ln |Gamma(x)| (bcdlgamma): Stirling's series from x = 30, below it the
// recurrence (and the reflection for negative x). Poles at 0, -1, -2, ...
// and results beyond the range: kpmax with BCD_OVF.
inline Decimal lgamma(const Decimal& x) noexcept { return detail::apply(bcdlgamma, x); }

// Digits and exponent.
// The integer part, toward zero (bcdint).
inline Decimal trunc(const Decimal& x) noexcept { return detail::apply(bcdint, x); }
// The fractional part, with x's sign (bcdfrac).
inline Decimal frac(const Decimal& x) noexcept { return detail::apply(bcdfrac, x); }
// x rounded to n significant digits, halves away from zero (bcdround): n <= 0
// keeps no digit, n >= 58 changes nothing; a value with BCD_OVF comes back
// unchanged.
inline Decimal round_digits(const Decimal& x, int n) noexcept {
    bcdnum r{};
    bcdround(&x.record(), &r, n);
    return Decimal(r);
}
// The signed decimal exponent of x as a value (bcde2f): 1.5E-12 gives -12.
inline Decimal exponent_of(const Decimal& x) noexcept { return detail::apply(bcde2f, x); }

// bcdcmp: -1, 0 or +1 by the sign of the 58-digit difference a - b. Coarser
// than ==, < and <=>: 1 and 0.99...9 (58 nines) compare equal here, and
// operands 58 or more decades apart are decided by the larger exponent.
inline int coarse_compare(const Decimal& a, const Decimal& b) noexcept { return bcdcmp(&a.record(), &b.record()); }

// --- Constants ------------------------------------------------------------

// The library's constants (decima.h), as compile-time values with the same
// bytes; the names follow std::numbers where it has one.
namespace numbers {
// pi
inline constexpr Decimal pi{
    detail::constant_record("3.141592653589793238462643383279502884197169399375105820975")};
// 2 pi
inline constexpr Decimal two_pi{
    detail::constant_record("6.283185307179586476925286766559005768394338798750211641950")};
// pi/2
inline constexpr Decimal pi_2{
    detail::constant_record("1.570796326794896619231321691639751442098584699687552910487")};
// pi/4
inline constexpr Decimal pi_4{
    detail::constant_record("7.853981633974483096156608458198757210492923498437764552437e-1")};
// 2/pi
inline constexpr Decimal two_over_pi{
    detail::constant_record("6.366197723675813430755350534900574481378385829618257949907e-1")};
// sqrt(pi)
inline constexpr Decimal sqrt_pi{
    detail::constant_record("1.772453850905516027298167483341145182797549456122387128214")};
// sqrt(2)
inline constexpr Decimal sqrt2{
    detail::constant_record("1.414213562373095048801688724209698078569671875376948073177")};
// ln 2
inline constexpr Decimal ln2{
    detail::constant_record("6.931471805599453094172321214581765680755001343602552541207e-1")};
// ln 10
inline constexpr Decimal ln10{
    detail::constant_record("2.302585092994045684017991454684364207601101488628772976033")};
// Euler's constant
inline constexpr Decimal egamma{
    detail::constant_record("5.772156649015328606065120900824024310421593359399235988058e-1")};
// pi/180, degrees to radians
inline constexpr Decimal deg_to_rad{
    detail::constant_record("1.745329251994329576923690768488612713442871888541725456097e-2")};
// 180/pi, radians to degrees
inline constexpr Decimal rad_to_deg{
    detail::constant_record("5.729577951308232087679815481410517033240547246656432154916e1")};
}  // namespace numbers

// --- Literals -------------------------------------------------------------

inline namespace literals {
// 0.1_dec, 12345678901234567890123456789_dec, 1'000.25_dec: the exact value
// of the literal's characters read as decimal text (leading zeros are
// decimal: 012_dec is twelve), never through a double; digit separators are
// accepted. Hexadecimal, binary, malformed and out-of-range literals do not
// compile. More than 58 significant digits are rounded as from_chars rounds.
template <char... Chars>
consteval Decimal operator""_dec() {
    constexpr char raw[] = {Chars...};
    char text[sizeof raw] = {};
    std::size_t n = 0;
    for (const char c : raw) {
        if (c != '\'') text[n++] = c;
    }
    return Decimal(detail::constant_record(text, text + n));
}
}  // namespace literals

}  // namespace decima

// --- Standard library integration ---------------------------------------------

// Hash of the exact value: equal Decimals (==) hash alike.
template <>
struct std::hash<decima::Decimal> {
    std::size_t operator()(const decima::Decimal& x) const noexcept {
        return static_cast<std::size_t>(decima::detail::hash_exact(x.record()));
    }
};

// The limits of the format: 58 decimal digits, magnitudes 1E-9999 ...
// 9.99...9E+9999, no infinity and no NaN (overflow saturates, domain errors
// are marked values). The rounding differs by operation (addition and square
// root truncate, multiplication and division round), hence
// round_indeterminate.
template <>
class std::numeric_limits<decima::Decimal> {
public:
    static constexpr bool is_specialized = true;
    static constexpr bool is_signed = true;
    static constexpr bool is_integer = false;
    static constexpr bool is_exact = false;
    static constexpr bool has_infinity = false;
    static constexpr bool has_quiet_NaN = false;
    static constexpr bool has_signaling_NaN = false;
    static constexpr std::float_denorm_style has_denorm = std::denorm_absent;
    static constexpr bool has_denorm_loss = false;
    static constexpr std::float_round_style round_style = std::round_indeterminate;
    static constexpr bool is_iec559 = false;
    static constexpr bool is_bounded = true;
    static constexpr bool is_modulo = false;
    static constexpr int digits = 58;
    static constexpr int digits10 = 58;
    static constexpr int max_digits10 = 58;
    static constexpr int radix = 10;
    static constexpr int min_exponent = -9998;
    static constexpr int min_exponent10 = -9999;
    static constexpr int max_exponent = 10000;
    static constexpr int max_exponent10 = 9999;
    static constexpr bool traps = false;
    static constexpr bool tinyness_before = false;

    // 1E-9999, the smallest positive magnitude.
    static constexpr decima::Decimal min() noexcept {
        return decima::Decimal(decima::detail::constant_record("1e-9999"));
    }
    // 9.99...9E+9999 (58 nines) without BCD_OVF.
    static constexpr decima::Decimal max() noexcept {
        return decima::Decimal(
            decima::detail::constant_record("9.999999999999999999999999999999999999999999999999999999999e9999"));
    }
    // -max().
    static constexpr decima::Decimal lowest() noexcept { return -max(); }
    // 1E-57: the distance from 1 to the next value.
    static constexpr decima::Decimal epsilon() noexcept {
        return decima::Decimal(decima::detail::constant_record("1e-57"));
    }
    // One unit in the last place: addition truncates.
    static constexpr decima::Decimal round_error() noexcept { return decima::Decimal(1); }
    // No infinity and no NaN: zero, as for the types without them.
    static constexpr decima::Decimal infinity() noexcept { return decima::Decimal(); }
    static constexpr decima::Decimal quiet_NaN() noexcept { return decima::Decimal(); }
    static constexpr decima::Decimal signaling_NaN() noexcept { return decima::Decimal(); }
    // No subnormal values: min().
    static constexpr decima::Decimal denorm_min() noexcept { return min(); }
};

#if defined(__cpp_lib_format) || defined(DECIMA_STD_FORMAT)
namespace decima::detail {
struct StdFormatHooks {
    template <class ParseContext>
    static constexpr int next_arg_id(ParseContext& ctx) {
        return static_cast<int>(ctx.next_arg_id());
    }
    template <class ParseContext>
    static constexpr void check_arg_id(ParseContext& ctx, int id) {
        ctx.check_arg_id(static_cast<std::size_t>(id));
    }
    template <class ParseContext>
    static constexpr void check_dynamic(ParseContext&, int) {}
    [[noreturn]] static void error(const char* message) { throw std::format_error(message); }
    template <class FormatContext>
    static long long dynamic(FormatContext& ctx, int id) {
        return std::visit_format_arg(DynamicValue<StdFormatHooks>{}, ctx.arg(static_cast<std::size_t>(id)));
    }
};
}  // namespace decima::detail

// std::format("{:.10f}", x) with every format field of a floating-point
// value: see decima/detail/format_fields.hpp. Without a type
// the shortest form; e f g without a precision show every digit of the
// record; rounding is half away from zero on the exact digits.
template <>
struct std::formatter<decima::Decimal, char> {
    template <class ParseContext>
    constexpr typename ParseContext::iterator parse(ParseContext& ctx) {
        const char* begin = std::to_address(ctx.begin());
        const char* end = begin + (ctx.end() - ctx.begin());
        const char* stop = decima::detail::parse_format_fields<decima::detail::StdFormatHooks>(ctx, begin, end, fields_);
        return ctx.begin() + (stop - begin);
    }
    template <class FormatContext>
    typename FormatContext::iterator format(const decima::Decimal& x, FormatContext& ctx) const {
        return decima::detail::write_formatted<decima::detail::StdFormatHooks>(x.record(), fields_, ctx);
    }

private:
    decima::detail::FormatFields fields_;
};
#endif

#endif
