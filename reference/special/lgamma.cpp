// Log-gamma: lgamcore and ref_bcdlgamma.
#include "reference/core/constants.h"
#include "reference/core/core.h"
#include "reference/core/record_literal.h"
#include "reference/core/unit_distance.h"
#include "reference/explog/explog.h"
#include "reference/special/lgamma_tables.h"
#include "reference/special/special.h"
#include "reference/special/stirling_table.h"
#include "reference/trig/trig.h"

DECIMA_REFERENCE_BEGIN_NAMESPACE

namespace {

constexpr int kStirlingTerms = 28;  // c0 .. c27 of stirser
constexpr int kStirlingFrom = 30;   // Stirling's series has full precision from here
constexpr int kTaylorTerms = 6;     // lgamma1ser, lgamma2ser
// |x - 1| or |x - 2| below 1E-10: the Taylor series about that point.
constexpr int kTaylorExponent = -11;
// x below 1E-29: -ln x - gamma x, the next term (zeta(2)/2) x^2 negligible.
constexpr int kTinyExponent = -30;

constexpr bcdnum kMinusTwo = bcd_literal("-2.000000000000000000000000000000000000000000000000000000000E+0000");

// The integer v, 1 <= v <= 99, as a record.
bcdnum small_integer(int v) {
    bcdnum r{};
    if (v >= 10) {
        set_digit(r, 0, v / 10);
        set_digit(r, 1, v % 10);
        set_exponent(r, 1);
    } else {
        set_digit(r, 0, v);
    }
    return r;
}

// True when the mantissa of x is d.000...0.
bool is_single_digit(const bcdnum& x, int d) {
    if (digit(x, 0) != d) return false;
    for (int i = 1; i < kDigits; ++i) {
        if (digit(x, i) != 0) return false;
    }
    return true;
}

// x >= 30 for a positive x.
bool in_stirling_range(const bcdnum& x) {
    const int e = exponent(x);
    return e >= 2 || (e == 1 && digit(x, 0) * 10 >= kStirlingFrom);
}

// stirling: Stirling's series summed straight through,
//   (x - 1/2) ln x - x + ln sqrt(2 pi) + (c0 + c1 z + ... + c27 z^27) / x,
// z = 1/x^2; full precision from x = 30 on. Where the product
// (x - 1/2) ln x saturates (x above about 4.3E+9995) the result is kpmax.
bcdnum stirling(const bcdnum& x) {
    const bcdnum x_minus_half = addcore(x, with_neg(ref_kphalf));
    const bcdnum log_x = lncore(x);
    const bcdnum product = mulcore(log_x, x_minus_half);
    if ((product.flags & BCD_OVF) != 0) return ref_kpmax;
    const bcdnum less_x = addcore(product, with_neg(x));  // -|x| as operand B
    const bcdnum leading = addcore(less_x, klnsqrt2pi);

    const bcdnum z = divcore(mulcore(x, x), ref_kp1);  // 1 / x^2
    bcdnum sum = mulcore(stirser[kStirlingTerms - 1], z);
    for (int j = kStirlingTerms - 2; j >= 1; --j) {
        sum = mulcore(addcore(stirser[j], sum), z);
    }
    // sum = (((c27 z + c26) z + ...) z + c1) z
    const bcdnum series = addcore(stirser[0], sum);
    const bcdnum correction = divcore(x, series);  // series / x
    return addcore(correction, leading);
}

// e (c[0] + e (c[1] + ... + e c[5])) in Horner form, every product by
// mulcore and every sum by addcore with the coefficient first.
bcdnum taylor(const bcdnum* c, const bcdnum& e) {
    bcdnum u = mulcore(c[kTaylorTerms - 1], e);
    for (int k = kTaylorTerms - 2; k >= 1; --k) u = mulcore(addcore(c[k], u), e);
    u = addcore(c[0], u);
    return mulcore(e, u);
}

// ln Gamma(x) = ln Gamma(x + n) - ln(x (x + 1) ... (x + n - 1)) for
// 0 < x < 30, with the smallest n that makes x + n >= 30. Every x + j is
// truncated by addcore, the product rounded by mulcore term by term.
bcdnum shifted(const bcdnum& x) {
    // floor x, 0..29, from the integer part's one or two digits.
    const bcdnum whole = intcore(x);
    int floor_x = 0;
    if (!is_zero(whole)) floor_x = exponent(whole) == 1 ? digit(whole, 0) * 10 + digit(whole, 1) : digit(whole, 0);
    const int n = kStirlingFrom - floor_x;
    bcdnum product = x;
    for (int j = 1; j < n; ++j) product = mulcore(product, addcore(x, small_integer(j)));
    const bcdnum y = addcore(x, small_integer(n));  // 30 <= y < 31
    return addcore(stirling(y), negated(lncore(product)));
}

// ln Gamma of a positive x.
bcdnum positive_lgamma(const bcdnum& x) {
    if (in_stirling_range(x)) return stirling(x);
    const int e = exponent(x);
    if (e == 0 && (is_single_digit(x, 1) || is_single_digit(x, 2))) return zero_record();
    if (e <= kTinyExponent) {
        // -ln x - gamma x
        return addcore(negated(lncore(x)), negated(mulcore(ref_keuler, x)));
    }
    // x - 1 and x - 2, exact near 1 and 2.
    if (e == 0 || e == -1) {
        const bcdnum from_one = e == 0 ? addcore(x, ref_km1) : negated(one_minus_magnitude(x));
        if (exponent(from_one) <= kTaylorExponent) return taylor(lgamma1ser, from_one);
        if (e == 0) {
            const bcdnum from_two = addcore(x, kMinusTwo);
            const bool near_two = !is_zero(from_two) && exponent(from_two) <= kTaylorExponent;
            if (near_two) return taylor(lgamma2ser, from_two);
        }
    }
    return shifted(x);
}

// ln |Gamma(x)| for a negative non-integer x by the reflection
//   ln pi - ln |sin(pi f)| - ln Gamma(1 - x),
// f the exact fraction of x; the sine is taken of pi g with g = |f| or
// 1 - |f|, whichever is at most 1/2, so that it does not cancel.
bcdnum reflected(const bcdnum& x, const bcdnum& f) {
    bcdnum g = magnitude(f);
    if (exponent(g) == -1 && digit(g, 0) >= 5) g = one_minus_magnitude(g);
    const bcdnum sine = sincore(mulcore(ref_kpi, g));
    const bcdnum one_minus_x = addcore(ref_kp1, magnitude(x));
    const bcdnum log_ratio = addcore(klnpi, negated(lncore(sine)));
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
bcdnum lgamcore(const bcdnum& x) {
    if (is_zero(x)) return ref_kpmax;
    if (!is_negative(x)) return positive_lgamma(x);
    const bcdnum f = fraccore(x);
    if (is_zero(f)) return ref_kpmax;
    return reflected(x, f);
}

DECIMA_REFERENCE_END_NAMESPACE

using namespace decima_reference;

extern "C" {

void ref_bcdlgamma(const bcdnum* a, bcdnum* r) { *r = lgamcore(*a); }
}
