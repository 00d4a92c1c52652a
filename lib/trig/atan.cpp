// Arctangent: atancore with its series and its pseudo-division over the
// table of atan(10^-k), and the exports bcdatan, bcdacot and bcdatan2.
#include "core/constants.h"
#include "core/core.h"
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

// Entry k of the series, 1/(2k + 1) with the sign (-1)^k.
bcdnum series_coefficient(int k) { return (k % 2 != 0) ? with_neg(oddrecip[k]) : oddrecip[k]; }

// atanser: x (1 - x^2/3 + x^4/5 - ... +- x^(2n-2)/(2n-1)) in Horner form over
// x^2, every product by mulcore and every sum by addcore with the
// coefficient first; kp1 stands for the coefficient of degree 0. For
// x < 10^-2 and n = 14 the first omitted term is below 10^-57 of the result.
bcdnum atanser(const bcdnum& x, int n) {
    if (n < 2) n = 2;
    if (n > 20) n = 20;
    const bcdnum x2 = mulcore(x, x);
    bcdnum u = mulcore(series_coefficient(n - 1), x2);
    for (int k = n - 2; k >= 1; --k) {
        u = addcore(series_coefficient(k), u);
        u = mulcore(u, x2);
    }
    u = addcore(kp1, u);
    return mulcore(x, u);
}

}  // namespace

// atancore: atan x, in [-pi/2, pi/2].
// |x| >= 10 is replaced by 1/|x| (divcore) and the angle taken from pi/2.
// Below 10^-57 the argument record itself is the result (kpio2 for an
// inverted one); below 10^-2 the 14-term series; otherwise the
// pseudo-division. The difference from kpio2 truncates (addcore); the sign
// of x is set on the result at the end. Zero gives canonical zero; markers
// of x reach the result only where x itself is returned.
bcdnum atancore(const bcdnum& x) {
    if (is_zero(x)) return zero_record();
    const bool negative = is_negative(x);
    bcdnum v = magnitude(x);
    const bool inverted = exponent(v) > 0;
    if (inverted) v = divcore(v, kp1);  // an exponent of 9999 leaves zero
    const int e = exponent(v);

    bcdnum u;
    if (e <= kNegligibleExponent) {
        u = inverted ? kpio2 : v;
    } else {
        u = (e <= kSeriesExponent) ? atanser(v, kSeriesTerms) : atandiv(v);
        if (inverted) u = addcore(kpio2, with_neg(u));
    }
    return negative ? with_neg(u) : u;
}

DECIMA_INTERNAL_END

using namespace decima::internal;

extern "C" {

void bcdatan(const bcdnum* a, bcdnum* r) { *r = atancore(*a); }

// pi/2 - atan a: the arctangent with its sign inverted, taken first. A
// positive a from 10^29 up, where pi/2 - atan a = 1/a to within 1/(3a^2) of
// it, gives 1/a by divcore (the difference would cancel to zero); a
// negative one keeps pi/2 - atan a, which lies near pi.
void bcdacot(const bcdnum* a, bcdnum* r) {
    const bcdnum x = *a;
    if (!is_zero(x) && !is_negative(x) && exponent(x) >= kReciprocalExponent) {
        *r = divcore(x, kp1);
        return;
    }
    *r = addcore(negated(atancore(x)), kpio2);
}

// The polar angle of (x, y) in [0, 2pi]: atan(y / x), plus pi for a negative
// x, plus 2pi for a positive x and a negative y (a zero y carrying BCD_NEG
// counts as negative). For a zero x, whatever its sign bit, the point lies
// on the vertical axis: pi/2 for a zero or positive y, kpio2 + kpi for a
// negative one.
void bcdatan2(const bcdnum* x, const bcdnum* y, bcdnum* r) {
    const bcdnum xv = *x;
    const bcdnum yv = *y;
    const bcdnum u = atancore(divcore(xv, yv));
    bcdnum angle;
    if (is_zero(xv)) {
        angle = (is_negative(yv) && !is_zero(yv)) ? addcore(kpio2, kpi) : kpio2;
    } else if (is_negative(xv)) {
        angle = addcore(u, kpi);
    } else if (is_negative(yv)) {
        angle = addcore(u, k2pi);
    } else {
        angle = u;
    }
    *r = angle;
}

}
