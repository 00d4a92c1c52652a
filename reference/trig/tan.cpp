// Tangent and cotangent: tanred, tanser, cotser, tancore, and the exports
// ref_bcdtan, ref_bcdcot and ref_bcdsin2.
#include "reference/core/core.h"
#include "reference/core/odd_series.h"
#include "reference/core/unit_distance.h"
#include "reference/trig/rotate.h"
#include "reference/trig/series_tables.h"
#include "reference/trig/trig.h"

DECIMA_REFERENCE_BEGIN_NAMESPACE

namespace {

// Below 10^-29 the reduced angle is its own tangent; below 10^-3 the series.
constexpr int kNegligibleExponent = -30;
constexpr int kSeriesExponent = -4;

struct Reduced {
    bcdnum angle;
    bool negative;
};

bcdnum with_sign(const bcdnum& v, bool negative) { return negative ? with_neg(v) : v; }

// tanred: x reduced modulo pi into 0 <= r < pi and folded into
// 0 <= r <= kpi - kpio2 (= kpio2 + 10^-57) with tan x = +-tan r. A negative
// x is shifted by pi, not reflected, so tan(-x) can differ from -tan x in
// its last digits. r >= pi/2 (a zero difference counts as not negative)
// gives pi - r and a negative result. |x / pi| >= 10^57 reduces to zero.
Reduced tanred(const bcdnum& x) {
    const bcdnum q = divcore(ref_kpi, x);
    const bcdnum f = fraccore(q);
    bcdnum r = mulcore(ref_kpi, f);
    if (is_negative(r)) r = magnitude(addcore(r, ref_kpi));
    // 0 <= r < pi.
    const bcdnum past_pio2 = addcore(r, with_neg(ref_kpio2));
    if (is_negative(past_pio2)) return {r, false};
    return {addcore(ref_kpi, with_neg(r)), true};
}

// Tangent terms for a reduced angle of exponent e, -29 <= e <= -4.
int tangent_terms(int e) {
    if (e >= -4) return 7;
    if (e >= -5) return 6;
    if (e >= -7) return 5;
    if (e >= -9) return 4;
    if (e >= -14) return 3;
    return 2;
}

// Cotangent terms for y = pi/2 - r of exponent e <= -4.
int cotangent_terms(int e) {
    if (e >= -5) return 6;
    if (e >= -9) return 5;
    if (e >= -14) return 4;
    if (e >= -19) return 3;
    return 2;
}

// tanser: tan r = r (1 + r^2/3 + 2r^4/15 + ...), n terms (2..7).
bcdnum tanser(const bcdnum& r, int n) { return odd_series(tantab, r, n); }

// cotser: cot y = 1/y - y (1/3 + y^2/45 + 2y^4/945 + ...), n terms (2..6) of
// the bracket in Horner form over y^2, the coefficient first in every sum.
// The product y P(y^2) is subtracted with its sign bit set, so a negative y
// gives 1/y - |y P(y^2)|.
bcdnum cotser(const bcdnum& y, int n) {
    const bcdnum y2 = mulcore(y, y);
    bcdnum u = mulcore(cottab[n - 1], y2);
    for (int k = n - 2; k >= 1; --k) {
        u = addcore(cottab[k], u);
        u = mulcore(u, y2);
    }
    u = addcore(cottab[0], u);
    const bcdnum v = mulcore(y, u);
    const bcdnum w = divcore(y, ref_kp1);
    return addcore(w, with_neg(v));
}

}  // namespace

// tancore: tan x.
// An x below 10^-29 in magnitude is its own tangent: its value is returned
// without reduction (which would shift a negative x by pi and lose it).
// Otherwise the angle r reduced by tanred is returned itself below 10^-29, goes
// through the tangent series below 10^-3 and through the cotangent series
// of y = pi/2 - r when 0 < |y| < 10^-3; every other angle through rottan.
// The sign of the reduction is set, not inverted, on the result: for
// r = kpio2 + 10^-57 the negative series value stays negative. Near odd
// multiples of pi/2 the result is large and finite (about 10^57). Zero, and
// an x that reduces to zero, give canonical zero.
bcdnum tancore(const bcdnum& x) {
    if (is_zero(x)) return zero_record();
    if (exponent(x) <= kNegligibleExponent) return plain_value(x);
    const Reduced red = tanred(x);
    const bcdnum& r = red.angle;
    if (is_zero(r)) return zero_record();

    const int e = exponent(r);
    if (e <= kNegligibleExponent) return with_sign(r, red.negative);
    if (e <= kSeriesExponent) return with_sign(tanser(r, tangent_terms(e)), red.negative);

    const bcdnum y = addcore(ref_kpio2, with_neg(r));
    if (!is_zero(y) && exponent(y) <= kSeriesExponent) {
        return with_sign(cotser(y, cotangent_terms(exponent(y))), red.negative);
    }
    return with_sign(rottan(r), red.negative);
}

DECIMA_REFERENCE_END_NAMESPACE

using namespace decima_reference;

extern "C" {

void ref_bcdtan(const bcdnum* a, bcdnum* r) { *r = tancore(*a); }

// 1 / tan a: kpmax (BCD_OVF) for a zero a; a zero tangent of a non-zero a
// reaches divcore and gives kpmax with BCD_OVF | BCD_ERR. Below 10^-29 the
// tangent is a itself, so 1/a.
void ref_bcdcot(const bcdnum* a, bcdnum* r) {
    const bcdnum x = *a;
    *r = is_zero(x) ? ref_kpmax : divcore(tancore(x), ref_kp1);
}

// |sin a| from t = tan a alone: sqrt(t / (1/t + t)), never negative. A zero
// t gives zero: its reciprocal kpmax | BCD_ERR passes the sum unchanged and
// divides the zero t to zero. Below 10^-29, where t = a and its square is
// negligible, |a| itself.
void ref_bcdsin2(const bcdnum* a, bcdnum* r) {
    if (!is_zero(*a) && exponent(*a) <= kNegligibleExponent) {
        *r = magnitude(plain_value(*a));
        return;
    }
    const bcdnum t = tancore(*a);
    const bcdnum w = divcore(t, ref_kp1);
    const bcdnum s = addcore(w, t);
    *r = sqrtcore(divcore(s, t));
}
}
