// Hyperbolic and special functions.
// Log-gamma: lgamcore and bcdlgamma. Values pass between the core calls as
// decoded operands, the coefficients and constants decoded at compile time;
// the export decodes its argument and encodes its result once.
#include "core/core.h"
#include "core/decoded_constants.h"
#include "core/operand_literal.h"
#include "core/operand_values.h"
#include "core/unit_distance.h"
#include "explog/explog.h"
#include "special/decoded_lgamma.h"
#include "special/special.h"
#include "trig/trig.h"

DECIMA_INTERNAL_BEGIN

namespace {

constexpr int kStirlingTerms = 28;  // c0 .. c27 of stirser
constexpr int kStirlingFrom = 30;   // Stirling's series has full precision from here
constexpr int kTaylorTerms = 6;     // lgamma1ser, lgamma2ser
// |x - 1| or |x - 2| below 1E-10: the Taylor series about that point.
constexpr int kTaylorExponent = -11;
// x below 1E-29: -ln x - gamma x, the next term (zeta(2)/2) x^2 negligible.
constexpr int kTinyExponent = -30;

constexpr Operand kMinusTwo = operand_literal("-2.000000000000000000000000000000000000000000000000000000000E+0000");
constexpr Operand kMinusHalf = with_neg(decoded::kphalf);

// The integers 0..30 as records give them (small_integer_operand), for the
// shifts of the recurrence.
struct SmallIntegers {
    Operand v[kStirlingFrom + 1];
    constexpr SmallIntegers() : v{} {
        for (int j = 0; j <= kStirlingFrom; ++j) v[j] = small_integer_operand(j);
    }
};
constexpr SmallIntegers kSmallIntegers{};

// x >= 30 for a positive x.
bool in_stirling_range(const Operand& x) {
    const int e = x.exponent;
    return e >= 2 || (e == 1 && digit(x, 0) * 10 >= kStirlingFrom);
}

// stirling: Stirling's series summed straight through,
//   (x - 1/2) ln x - x + ln sqrt(2 pi) + (c0 + c1 z + ... + c27 z^27) / x,
// z = 1/x^2; full precision from x = 30 on. Where the product
// (x - 1/2) ln x saturates (x above about 4.3E+9995) the result is kpmax.
Operand stirling(const Operand& x) {
    const Operand x_minus_half = addcore(x, kMinusHalf);
    const Operand log_x = lncore(x);
    const Operand product = mulcore(log_x, x_minus_half);
    if ((product.flags & BCD_OVF) != 0) return decoded::kpmax;
    const Operand less_x = addcore(product, with_neg(x));  // -|x| as operand B
    const Operand leading = addcore(less_x, decoded::klnsqrt2pi);

    const Operand z = divcore(mulcore(x, x), decoded::kp1);  // 1 / x^2
    Operand sum = mulcore(decoded::stirser[kStirlingTerms - 1], z);
    for (int j = kStirlingTerms - 2; j >= 1; --j) {
        sum = mulcore(addcore(decoded::stirser[j], sum), z);
    }
    // sum = (((c27 z + c26) z + ...) z + c1) z
    const Operand series = addcore(decoded::stirser[0], sum);
    const Operand correction = divcore(x, series);  // series / x
    return addcore(correction, leading);
}

// e (c[0] + e (c[1] + ... + e c[5])) in Horner form, every product by
// mulcore and every sum by addcore with the coefficient first.
Operand taylor(const Operand* c, const Operand& e) {
    Operand u = mulcore(c[kTaylorTerms - 1], e);
    for (int k = kTaylorTerms - 2; k >= 1; --k) u = mulcore(addcore(c[k], u), e);
    u = addcore(c[0], u);
    return mulcore(e, u);
}

// ln Gamma(x) = ln Gamma(x + n) - ln(x (x + 1) ... (x + n - 1)) for
// 0 < x < 30, with the smallest n that makes x + n >= 30. Every x + j is
// truncated by addcore, the product rounded by mulcore term by term.
Operand shifted(const Operand& x) {
    // floor x, 0..29, from the integer part's one or two digits.
    const Operand whole = intcore(x);
    int floor_x = 0;
    if (!is_zero(whole)) floor_x = whole.exponent == 1 ? digit(whole, 0) * 10 + digit(whole, 1) : digit(whole, 0);
    const int n = kStirlingFrom - floor_x;
    Operand product = x;
    for (int j = 1; j < n; ++j) product = mulcore(product, addcore(x, kSmallIntegers.v[j]));
    const Operand y = addcore(x, kSmallIntegers.v[n]);  // 30 <= y < 31
    return addcore(stirling(y), negated(lncore(product)));
}

// ln Gamma of a positive x.
// Literal form: reference/special/lgamma.cpp, positive_lgamma.
Operand positive_lgamma(const Operand& x) {
    if (in_stirling_range(x)) return stirling(x);
    const int e = x.exponent;
    if (e == 0 && (is_single_digit(x, 1) || is_single_digit(x, 2))) return zero_operand();
    if (e <= kTinyExponent) {
        // -ln x - gamma x
        return addcore(negated(lncore(x)), negated(mulcore(decoded::keuler, x)));
    }
    // x - 1 and x - 2, exact near 1 and 2.
    if (e == 0 || e == -1) {
        const Operand from_one = e == 0 ? addcore(x, decoded::km1) : negated(one_minus_magnitude(x));
        if (from_one.exponent <= kTaylorExponent) return taylor(decoded::lgamma1ser, from_one);
        if (e == 0) {
            const Operand from_two = addcore(x, kMinusTwo);
            const bool near_two = !is_zero(from_two) && from_two.exponent <= kTaylorExponent;
            if (near_two) return taylor(decoded::lgamma2ser, from_two);
        }
    }
    return shifted(x);
}

// ln |Gamma(x)| for a negative non-integer x by the reflection
//   ln pi - ln |sin(pi f)| - ln Gamma(1 - x),
// f the exact fraction of x; the sine is taken of pi g with g = |f| or
// 1 - |f|, whichever is at most 1/2, so that it does not cancel.
Operand reflected(const Operand& x, const Operand& f) {
    Operand g = magnitude(f);
    if (g.exponent == -1 && digit(g, 0) >= 5) g = one_minus_magnitude(g);
    const Operand sine = sincore(mulcore(decoded::kpi, g));
    const Operand one_minus_x = addcore(decoded::kp1, magnitude(x));
    const Operand log_ratio = addcore(decoded::klnpi, negated(lncore(sine)));
    return addcore(log_ratio, negated(positive_lgamma(one_minus_x)));
}

}  // namespace

// lgamcore: ln |Gamma(x)|.
//   x >= 30                   Stirling's series (28 terms), kpmax where
//                             (x - 1/2) ln x saturates
//   x = 1, x = 2              canonical zero
//   0 < x < 1E-29             -ln x - gamma x
//   0 < |x - 1| < 1E-10       Taylor series about 1: -gamma e + zeta(2)/2 e^2 - ...
//   0 < |x - 2| < 1E-10       Taylor series about 2: (1 - gamma) e + ...
//   other 0 < x < 30          shifted to x + n >= 30 by the recurrence
//   x = 0, -1, -2, ...        the poles: kpmax (BCD_OVF), a zero of either sign
//                             included
//   other x < 0               the reflection
// Markers of x are not examined.
// Literal form: reference/special/lgamma.cpp, lgamcore.
Operand lgamcore(const Operand& x) {
    if (is_zero(x)) return decoded::kpmax;
    if (!is_negative(x)) return positive_lgamma(x);
    const Operand f = fraccore(x);
    if (is_zero(f)) return decoded::kpmax;
    return reflected(x, f);
}

DECIMA_INTERNAL_END

using namespace decima::internal;

extern "C" {

void bcdlgamma(const bcdnum* a, bcdnum* r) { encode_to(r, lgamcore(decode(*a))); }
}
