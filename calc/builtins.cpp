/*
 * Maps the names a user types to calls into the decima library, through one static table of
 * functions and one of constants. Each function row holds an adapter that takes a span of
 * arguments, so functions of one, two or many operands share a signature. The adapters index that
 * span unchecked: the caller must first hold the argument count against the row's bounds. Adapters
 * with an integer parameter refuse a bad one through CallResult::error, before the rounding
 * function runs; conditions the library raises are left for the caller to read.
 */
#include "builtins.h"

#include <cstdint>
#include <optional>

#include "value_digits.h"

namespace decima_calc {
namespace {

using decima::Decimal;
using Args = std::span<const Decimal>;

// The library's digit counts saturate below 0 and from 58 on, so every
// integer outside int's range acts as one of these two.
constexpr std::int64_t kRoundBelow = -1;
constexpr std::int64_t kRoundAbove = 58;

// F is a template argument, so each instantiation is a plain function whose address can stand in
// the constexpr table. a[0] is read unchecked, hence the rows using this demand exactly one
// argument.
template <Decimal (*F)(const Decimal&)>
CallResult unary(Args a) {
    return {F(a[0])};
}

// Operands are passed on in the order typed: atan2(y, x) hands y to F first, polar_angle(x, y)
// hands it x first.
template <Decimal (*F)(const Decimal&, const Decimal&)>
CallResult binary(Args a) {
    return {F(a[0], a[1])};
}

// The C++ layer's functions, wrapped so that each has one address.
Decimal f_abs(const Decimal& x) { return abs(x); }
Decimal f_sqrt(const Decimal& x) { return sqrt(x); }
Decimal f_exp(const Decimal& x) { return exp(x); }
Decimal f_exp10(const Decimal& x) { return exp10(x); }
Decimal f_log(const Decimal& x) { return log(x); }
Decimal f_log10(const Decimal& x) { return log10(x); }
Decimal f_sin(const Decimal& x) { return sin(x); }
Decimal f_cos(const Decimal& x) { return cos(x); }
Decimal f_tan(const Decimal& x) { return tan(x); }
Decimal f_cot(const Decimal& x) { return cot(x); }
Decimal f_sec(const Decimal& x) { return sec(x); }
Decimal f_csc(const Decimal& x) { return csc(x); }
Decimal f_sin2(const Decimal& x) { return sin2(x); }
Decimal f_asin(const Decimal& x) { return asin(x); }
Decimal f_acos(const Decimal& x) { return acos(x); }
Decimal f_atan(const Decimal& x) { return atan(x); }
Decimal f_acot(const Decimal& x) { return acot(x); }
Decimal f_asec(const Decimal& x) { return asec(x); }
Decimal f_acsc(const Decimal& x) { return acsc(x); }
Decimal f_sinh(const Decimal& x) { return sinh(x); }
Decimal f_cosh(const Decimal& x) { return cosh(x); }
Decimal f_tanh(const Decimal& x) { return tanh(x); }
Decimal f_coth(const Decimal& x) { return coth(x); }
Decimal f_sech(const Decimal& x) { return sech(x); }
Decimal f_csch(const Decimal& x) { return csch(x); }
Decimal f_asinh(const Decimal& x) { return asinh(x); }
Decimal f_acosh(const Decimal& x) { return acosh(x); }
Decimal f_atanh(const Decimal& x) { return atanh(x); }
Decimal f_acoth(const Decimal& x) { return acoth(x); }
Decimal f_asech(const Decimal& x) { return asech(x); }
Decimal f_acsch(const Decimal& x) { return acsch(x); }
Decimal f_lgamma(const Decimal& x) { return lgamma(x); }
Decimal f_trunc(const Decimal& x) { return trunc(x); }
Decimal f_floor(const Decimal& x) { return floor(x); }
Decimal f_ceil(const Decimal& x) { return ceil(x); }
Decimal f_fmod(const Decimal& a, const Decimal& b) { return fmod(a, b); }
Decimal f_remainder(const Decimal& a, const Decimal& b) { return remainder(a, b); }
Decimal f_polar_angle(const Decimal& x, const Decimal& y) { return polar_angle(x, y); }
Decimal f_frac(const Decimal& x) { return frac(x); }
Decimal f_exponent_of(const Decimal& x) { return exponent_of(x); }
Decimal f_pow(const Decimal& a, const Decimal& b) { return pow(a, b); }
Decimal f_atan2(const Decimal& y, const Decimal& x) { return atan2(y, x); }
Decimal f_hypot(const Decimal& a, const Decimal& b) { return hypot(a, b); }
Decimal f_coarse_compare(const Decimal& a, const Decimal& b) { return Decimal(coarse_compare(a, b)); }

CallResult call_round(Args a) {
    const std::optional<std::int64_t> n = exact_int64(a[1]);
    // No 64-bit value means either a fraction or an integer out of range, and comparing with trunc
    // tells them apart: 1E30 equals its own trunc and goes on as 58, while 2.5 differs from 2 and
    // is refused.
    if (!n) {
        // An integer too large for 64 bits still has a sign.
        if (trunc(a[1]) == a[1]) {
            return {round_digits(a[0], static_cast<int>(a[1].is_negative() ? kRoundBelow : kRoundAbove))};
        }
        return {Decimal{}, "the digit count must be an integer"};
    }
    // The clamp must come before the cast to int: 4294967299 becomes 58 here, where a bare cast to
    // a 32-bit int would leave 3. A count of -7 becomes -1.
    const std::int64_t digits = *n < kRoundBelow ? kRoundBelow : (*n > kRoundAbove ? kRoundAbove : *n);
    return {round_digits(a[0], static_cast<int>(digits))};
}

// Places beyond these act as these: with more than 10058 places every
// non-zero value needs more than 58 digits, and from 10001 places below the
// point every value rounds to zero or beyond the range.
constexpr std::int64_t kPlacesBelow = -20'000;
constexpr std::int64_t kPlacesAbove = 20'000;

CallResult call_quantize(Args a) {
    const std::optional<std::int64_t> n = exact_int64(a[1]);
    std::int64_t places = 0;
    if (n) {
        // Without the clamp, places near the 64-bit limit would overflow the digit sum below.
        places = *n < kPlacesBelow ? kPlacesBelow : (*n > kPlacesAbove ? kPlacesAbove : *n);
    } else if (trunc(a[1]) == a[1]) {
        places = a[1].is_negative() ? kPlacesBelow : kPlacesAbove;
    } else {
        return {Decimal{}, "the number of places must be an integer"};
    }
    // The sum is the number of digits the result needs: 123.4 has exponent 2, so 55 places need 2
    // + 1 + 55 = 58 and pass, while 56 need 59 and are refused. Zero is exempt, having no leading
    // digit to count from. A value below the last kept place passes with a sum of zero or less:
    // 0.001 to 2 places gives -3 + 1 + 2 = 0.
    if (!a[0].is_zero() && a[0].exponent() + 1 + places > decima::detail::kDigits) {
        return {Decimal{}, "the result would need more than 58 digits"};
    }
    return {quantize(a[0], static_cast<int>(places))};
}

// The first argument is the point, the rest are the coefficients from the lowest power up; the
// row's minimum of two guarantees at least one. poly(2, 1, 0, 3) is 1 + 0 * 2 + 3 * 4 = 13.
CallResult call_poly(Args a) { return {poly(a[0], a.subspan(1))}; }

CallResult call_gamma(Args a) { return {tgamma(a[0])}; }

// Lookup takes the first exact match, so a repeated name would hide the later row. Both bounds are
// inclusive and must suit the adapter, which does not check them. The usage text is quoted in the
// evaluator's message for a wrong argument count. The evaluator also compares the name with "pow"
// to explain a negative base, so that row cannot be renamed on its own.
constexpr Function kFunctions[] = {
    {"sqrt", 1, 1, unary<f_sqrt>, "sqrt(x)", "square root (truncated)"},
    {"abs", 1, 1, unary<f_abs>, "abs(x)", "absolute value"},
    {"floor", 1, 1, unary<f_floor>, "floor(x)", "the largest integer not above x"},
    {"ceil", 1, 1, unary<f_ceil>, "ceil(x)", "the smallest integer not below x"},
    {"trunc", 1, 1, unary<f_trunc>, "trunc(x)", "integer part, toward zero"},
    {"frac", 1, 1, unary<f_frac>, "frac(x)", "fractional part, with the sign of x"},
    {"round", 2, 2, call_round, "round(x, n)", "x to n significant digits (not places: see quantize)"},
    {"round_digits", 2, 2, call_round, "round_digits(x, n)", "the same as round(x, n)"},
    {"quantize", 2, 2, call_quantize, "quantize(x, n)", "x to n places after the point: quantize(2.345, 2)"},
    {"fmod", 2, 2, binary<f_fmod>, "fmod(a, b)", "a - t b, t = a/b toward zero, exact"},
    {"remainder", 2, 2, binary<f_remainder>, "remainder(a, b)", "a - t b, t = a/b to nearest (ties even), exact"},
    {"exponent_of", 1, 1, unary<f_exponent_of>, "exponent_of(x)", "the decimal exponent of x"},
    {"exp", 1, 1, unary<f_exp>, "exp(x)", "e to the power x"},
    {"exp10", 1, 1, unary<f_exp10>, "exp10(x)", "10 to the power x"},
    {"ln", 1, 1, unary<f_log>, "ln(x)", "natural logarithm"},
    {"log", 1, 1, unary<f_log>, "log(x)", "natural logarithm (as ln)"},
    {"log10", 1, 1, unary<f_log10>, "log10(x)", "common logarithm"},
    {"pow", 2, 2, binary<f_pow>, "pow(a, b)", "a to the power b (as ^ for a non-integer b)"},
    {"poly", 2, kAnyCount, call_poly, "poly(x, c0, c1, ...)", "c0 + c1 x + c2 x^2 + ... by Horner's rule"},
    {"sin", 1, 1, unary<f_sin>, "sin(x)", "sine (x in radians)"},
    {"cos", 1, 1, unary<f_cos>, "cos(x)", "cosine"},
    {"tan", 1, 1, unary<f_tan>, "tan(x)", "tangent"},
    {"cot", 1, 1, unary<f_cot>, "cot(x)", "cotangent"},
    {"sec", 1, 1, unary<f_sec>, "sec(x)", "secant"},
    {"csc", 1, 1, unary<f_csc>, "csc(x)", "cosecant"},
    {"sin2", 1, 1, unary<f_sin2>, "sin2(x)", "|sin x|, computed from tan x"},
    {"asin", 1, 1, unary<f_asin>, "asin(x)", "arcsine"},
    {"acos", 1, 1, unary<f_acos>, "acos(x)", "arccosine"},
    {"atan", 1, 1, unary<f_atan>, "atan(x)", "arctangent, in [-pi/2, pi/2]"},
    {"atan2", 2, 2, binary<f_atan2>, "atan2(y, x)", "angle of the point (x, y), in (-pi, pi]; atan2(0, 0) is 0"},
    {"polar_angle", 2, 2, binary<f_polar_angle>, "polar_angle(x, y)", "angle of the point (x, y), in [0, 2pi]"},
    {"acot", 1, 1, unary<f_acot>, "acot(x)", "arccotangent, in [0, pi]"},
    {"asec", 1, 1, unary<f_asec>, "asec(x)", "arcsecant"},
    {"acsc", 1, 1, unary<f_acsc>, "acsc(x)", "arccosecant"},
    {"sinh", 1, 1, unary<f_sinh>, "sinh(x)", "hyperbolic sine"},
    {"cosh", 1, 1, unary<f_cosh>, "cosh(x)", "hyperbolic cosine"},
    {"tanh", 1, 1, unary<f_tanh>, "tanh(x)", "hyperbolic tangent"},
    {"coth", 1, 1, unary<f_coth>, "coth(x)", "hyperbolic cotangent"},
    {"sech", 1, 1, unary<f_sech>, "sech(x)", "hyperbolic secant"},
    {"csch", 1, 1, unary<f_csch>, "csch(x)", "hyperbolic cosecant"},
    {"asinh", 1, 1, unary<f_asinh>, "asinh(x)", "inverse hyperbolic sine"},
    {"acosh", 1, 1, unary<f_acosh>, "acosh(x)", "inverse hyperbolic cosine"},
    {"atanh", 1, 1, unary<f_atanh>, "atanh(x)", "inverse hyperbolic tangent"},
    {"acoth", 1, 1, unary<f_acoth>, "acoth(x)", "inverse hyperbolic cotangent"},
    {"asech", 1, 1, unary<f_asech>, "asech(x)", "inverse hyperbolic secant"},
    {"acsch", 1, 1, unary<f_acsch>, "acsch(x)", "inverse hyperbolic cosecant"},
    {"hypot", 2, 2, binary<f_hypot>, "hypot(a, b)", "sqrt(a^2 + b^2)"},
    {"gamma", 1, 1, call_gamma, "gamma(x)", "the gamma function; x! is gamma(x + 1)"},
    {"lgamma", 1, 1, unary<f_lgamma>, "lgamma(x)", "ln gamma(x), full precision from x = 30 on"},
    {"coarse_compare", 2, 2, binary<f_coarse_compare>, "coarse_compare(a, b)",
     "-1, 0 or 1 by the sign of the 58-digit difference a - b"},
};

Decimal c_pi() { return decima::numbers::pi; }
// Runs exp on each call instead of reading a stored number; the evaluator makes no such call once
// a statement has an error.
Decimal c_e() { return exp(Decimal(1)); }
Decimal c_ln2() { return decima::numbers::ln2; }
Decimal c_ln10() { return decima::numbers::ln10; }
Decimal c_euler() { return decima::numbers::egamma; }

constexpr Constant kConstants[] = {
    {"pi", c_pi, "3.14159..."},
    {"e", c_e, "2.71828..., as exp(1)"},
    {"ln2", c_ln2, "ln 2"},
    {"ln10", c_ln10, "ln 10"},
    {"euler", c_euler, "Euler's constant 0.57721..."},
};

}  // namespace

std::span<const Function> functions() { return kFunctions; }

// The search is case-sensitive, and the pointer leads into a static table, so it stays valid for
// the whole run.
const Function* find_function(std::string_view name) {
    for (const Function& f : kFunctions) {
        if (f.name == name) return &f;
    }
    return nullptr;
}

std::span<const Constant> constants() { return kConstants; }

// The evaluator asks here before it looks at variables, so a constant's name wins over a
// variable's.
const Constant* find_constant(std::string_view name) {
    for (const Constant& c : kConstants) {
        if (c.name == name) return &c;
    }
    return nullptr;
}

}  // namespace decima_calc
