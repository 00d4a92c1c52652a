// decima for C++: the value type Decimal over the C library's 32-byte bcdnum
// record, with exact text in and out, formatting, and the whole function set
// in the thread's rounding mode.
//
//   #include <decima/decimal.hpp>
//   using namespace decima::literals;
//   decima::Decimal x = decima::sqrt(2) + 0.1_dec;   // correctly rounded
//   std::string s = decima::to_string(x);
//
// Header-only over libdecima and decima_cr (the correctly rounded library),
// which gain no export and no dependency from it. Operators and functions
// round in the thread's mode (decima::rounding, nearest_even by default, set
// with decima::rounding_scope): decima_cr's function in its five modes,
// libdecima's own in rounding::library. Each operation adds what it raised
// to the thread's conditions (decima::conditions()); a decima::trap_scope
// turns chosen conditions into exceptions. Stream input and output are in
// <decima/iostream.hpp>. std::formatter<Decimal> is defined where the
// standard library has <format> (__cpp_lib_format) or when DECIMA_STD_FORMAT
// is defined before this header; <decima/fmt.hpp> adds the {fmt} formatter.
#ifndef DECIMA_DECIMAL_HPP
#define DECIMA_DECIMAL_HPP

#if (defined(_MSVC_LANG) ? _MSVC_LANG : __cplusplus) < 202002L
#error "<decima/decimal.hpp> needs C++20 or later: compile with -std=c++20 (CMake: link decima::cxx, which asks for it)"
#else

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "decima.h"
#include "decima/cr.h"
#include "decima/detail/environment.hpp"
#include "decima/detail/format_fields.hpp"
#include "decima/detail/functions.hpp"
#include "decima/detail/record.hpp"
#include "decima/detail/render.hpp"
#include "decima/detail/value.hpp"

// std::format support: on where the standard library announces it, or on
// request. A request the library cannot serve stops here with the reason,
// and so does a use of std::format where the library has it but does not
// announce it (libc++ 16 with -fexperimental-library), so that no user meets
// a missing formatter deep inside <format>.
#if defined(__cpp_lib_format) || defined(DECIMA_STD_FORMAT)
#if !__has_include(<format>)
#error "DECIMA_STD_FORMAT is defined, but this standard library has no <format>"
#else
#include <format>
#include <memory>
#if defined(_LIBCPP_VERSION) && defined(_LIBCPP_HAS_NO_INCOMPLETE_FORMAT)
#error "DECIMA_STD_FORMAT is defined, but this libc++ keeps std::format behind -fexperimental-library"
#else
#define DECIMA_HAS_STD_FORMATTER 1
#endif
#endif
#elif defined(_LIBCPP_VERSION) && __has_include(<format>)
#include <version>
#if !defined(_LIBCPP_HAS_NO_INCOMPLETE_FORMAT)
#include <format>
#define DECIMA_HAS_STD_FORMATTER_NOTICE 1
#endif
#endif

namespace decima {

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
// compile. More than 58 significant digits round to nearest, ties to even,
// whatever the thread's mode.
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
// are marked values). The rounding is the thread's mode (and under
// rounding::library differs by operation), hence round_indeterminate.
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
    // One unit in the last place: the largest rounding error of the directed
    // modes and of rounding::library's truncating addition.
    static constexpr decima::Decimal round_error() noexcept { return decima::Decimal(1); }
    // No infinity and no NaN: zero, as for the types without them.
    static constexpr decima::Decimal infinity() noexcept { return decima::Decimal(); }
    static constexpr decima::Decimal quiet_NaN() noexcept { return decima::Decimal(); }
    static constexpr decima::Decimal signaling_NaN() noexcept { return decima::Decimal(); }
    // No subnormal values: min().
    static constexpr decima::Decimal denorm_min() noexcept { return min(); }
};

#if defined(DECIMA_HAS_STD_FORMATTER)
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

#if defined(DECIMA_HAS_STD_FORMATTER_NOTICE)
namespace decima::detail {
template <class>
inline constexpr bool std_format_is_off = false;
}  // namespace decima::detail

// This standard library has std::format but does not announce it (no
// __cpp_lib_format): the formatter is off unless asked for, and a use says
// how to turn it on.
template <>
struct std::formatter<decima::Decimal, char> {
    template <class ParseContext>
    constexpr typename ParseContext::iterator parse(ParseContext& ctx) {
        static_assert(decima::detail::std_format_is_off<ParseContext>,
                      "std::formatter<decima::Decimal> is off: this standard library does not announce std::format "
                      "(__cpp_lib_format); define DECIMA_STD_FORMAT before including <decima/decimal.hpp> to use it");
        return ctx.begin();
    }
    template <class FormatContext>
    typename FormatContext::iterator format(const decima::Decimal&, FormatContext& ctx) const {
        return ctx.out();
    }
};
#endif

#endif  // C++20
#endif
