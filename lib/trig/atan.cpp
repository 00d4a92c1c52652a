// Trigonometric functions.
// Arctangent: atancore with its series and its pseudo-division over the
// table of atan(10^-k), and the exports bcdatan, bcdacot and bcdatan2.
#include "core/core.h"
#include "core/decoded_constants.h"
#include "core/odd_series.h"
#include "core/operand_values.h"
#include "trig/atan_pseudo_division.h"
#include "trig/trig.h"

DECIMA_INTERNAL_BEGIN

namespace {

// Terms of the series for small arguments.
constexpr int kSeriesTerms = 14;
// Arguments below 10^-57 are their own arctangent.
constexpr int kNegligibleExponent = -58;
// Arguments below 10^-2 take the series, the others the pseudo-division.
constexpr int kSeriesExponent = -3;
// From 10^29 up the arccotangent is the reciprocal: 1/(3a^2) is negligible.
constexpr int kReciprocalExponent = 29;

// The coefficients of the series, 1/(2k + 1) with the sign (-1)^k, decoded.
struct SeriesCoefficients {
    Operand c[20];
};

constexpr SeriesCoefficients make_series_coefficients() {
    SeriesCoefficients t{};
    for (int k = 0; k < 20; ++k) t.c[k] = k % 2 != 0 ? with_neg(decoded::oddrecip[k]) : decoded::oddrecip[k];
    return t;
}

constexpr SeriesCoefficients kSeries = make_series_coefficients();

// atanser: x (1 - x^2/3 + x^4/5 - ... +- x^(2n-2)/(2n-1)) in Horner form over
// x^2, every product by mulcore and every sum by addcore with the
// coefficient first; kp1 stands for the coefficient of degree 0. n is taken
// in 2..20. For x < 10^-2 and n = 14 the first omitted term is below 10^-57
// of the result.
// Literal form: reference/trig/atan.cpp, atanser.
Operand atanser(const Operand& x, int n) {
    if (n < 2) n = 2;
    if (n > 20) n = 20;
    return odd_series(kSeries.c, x, n);
}

}  // namespace

// atancore: atan x, in [-pi/2, pi/2].
// |x| >= 10 is replaced by 1/|x| (divcore) and the angle taken from pi/2.
// Below 10^-57 the argument itself is the result (kpio2 for an inverted
// one); below 10^-2 the 14-term series; otherwise the pseudo-division. The
// difference from kpio2 truncates (addcore); the sign of x is set on the
// result at the end. Zero gives canonical zero; markers of x reach the
// result only where x itself is returned.
// Literal form: reference/trig/atan.cpp, atancore.
Operand atancore(const Operand& x) {
    if (is_zero(x)) return zero_operand();
    const bool negative = is_negative(x);
    Operand v = magnitude(x);
    const bool inverted = v.exponent > 0;
    if (inverted) v = divcore(v, decoded::kp1);  // an exponent of 9999 leaves zero
    const int e = v.exponent;

    Operand u;
    if (e <= kNegligibleExponent) {
        u = inverted ? decoded::kpio2 : v;
    } else {
        u = (e <= kSeriesExponent) ? atanser(v, kSeriesTerms) : atandiv(v);
        if (inverted) u = addcore(decoded::kpio2, with_neg(u));
    }
    return negative ? with_neg(u) : u;
}

DECIMA_INTERNAL_END

using namespace decima::internal;

extern "C" {

void bcdatan(const bcdnum* a, bcdnum* r) { encode_to(r, atancore(decode(*a))); }

// pi/2 - atan a: the arctangent with its sign inverted, taken first. A
// positive a from 10^29 up, where pi/2 - atan a = 1/a to within 1/(3a^2) of
// it, gives 1/a by divcore (the difference would cancel to zero); a
// negative one keeps pi/2 - atan a, which lies near pi.
void bcdacot(const bcdnum* a, bcdnum* r) {
    const Operand x = decode(*a);
    if (!is_zero(x) && !is_negative(x) && x.exponent >= kReciprocalExponent) {
        encode_to(r, divcore(x, decoded::kp1));
        return;
    }
    encode_to(r, addcore(negated(atancore(x)), decoded::kpio2));
}

// The polar angle of (x, y) in [0, 2pi]: atan(y / x), plus pi for a negative
// x, plus 2pi for a positive x and a negative y (a zero y carrying BCD_NEG
// counts as negative). For a zero x, whatever its sign bit, the point lies
// on the vertical axis: pi/2 for a zero or positive y, kpio2 + kpi for a
// negative one.
void bcdatan2(const bcdnum* x, const bcdnum* y, bcdnum* r) {
    const Operand xv = decode(*x);
    const Operand yv = decode(*y);
    const Operand u = atancore(divcore(xv, yv));
    Operand angle;
    if (is_zero(xv)) {
        angle = (is_negative(yv) && !is_zero(yv)) ? addcore(decoded::kpio2, decoded::kpi) : decoded::kpio2;
    } else if (is_negative(xv)) {
        angle = addcore(u, decoded::kpi);
    } else if (is_negative(yv)) {
        angle = addcore(u, decoded::k2pi);
    } else {
        angle = u;
    }
    encode_to(r, angle);
}
}
