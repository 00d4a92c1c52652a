// Sine and cosine: sinred, sinser, cosser, sincore, coscore, and the exports
// ref_bcdsin, ref_bcdcos, ref_bcdcsc and ref_bcdsec.
#include "reference/core/core.h"
#include "reference/core/odd_series.h"
#include "reference/core/unit_distance.h"
#include "reference/trig/rotate.h"
#include "reference/trig/series_tables.h"
#include "reference/trig/trig.h"

DECIMA_REFERENCE_BEGIN_NAMESPACE

namespace {

// Below 10^-99 the reduced angle is its own sine; below 10^-3 the series.
constexpr int kNegligibleExponent = -100;
constexpr int kSeriesExponent = -4;

// A reduced angle and the sign to give the result; `lost` when x / 2 pi
// fell below the exponent range (0 < |x| < 2 pi 10^-9999), so that the
// angle is zero although x is not.
struct Reduced {
    bcdnum angle;
    bool negative;
    bool lost;
};

bcdnum with_sign(const bcdnum& v, bool negative) { return negative ? with_neg(v) : v; }

// sinred: x reduced modulo 2 pi and folded into 0 <= r <= kpi - kpio2
// (= kpio2 + 10^-57) with sin x = +-sin r. The fraction of x / 2pi is
// multiplied back by 2pi; then r >= pi gives r - pi with the sign inverted,
// and r >= pi/2 gives pi - r. A zero difference counts as not negative, so
// kpi folds to zero and kpio2 to kpi - kpio2. |x / 2pi| >= 10^57 has no
// fraction and reduces to zero.
Reduced sinred(const bcdnum& x) {
    const bcdnum q = divcore(ref_k2pi, x);
    const bool lost = is_zero(q) && !is_zero(x);
    const bcdnum f = fraccore(q);
    bcdnum r = mulcore(f, ref_k2pi);
    bool negative = is_negative(r);
    r = magnitude(r);
    const bcdnum past_pi = addcore(r, with_neg(ref_kpi));
    if (!is_negative(past_pi)) {
        negative = !negative;
        r = past_pi;
    }
    // 0 <= r < pi.
    const bcdnum past_pio2 = addcore(r, with_neg(ref_kpio2));
    if (!is_negative(past_pio2)) r = addcore(ref_kpi, with_neg(r));
    return {r, negative, lost};
}

// Sine terms for a reduced angle of exponent e, -99 <= e <= -4.
int sine_terms(int e) {
    if (e >= -6) return 6;
    if (e >= -9) return 5;
    if (e >= -15) return 4;
    if (e >= -19) return 3;
    return 2;
}

// Cosine terms for y = pi/2 - r of exponent e <= -4.
int cosine_terms(int e) {
    if (e >= -5) return 6;
    if (e >= -7) return 5;
    if (e >= -9) return 4;
    if (e >= -14) return 3;
    return 2;
}

// sinser: sin r = r (1 - r^2/3! + r^4/5! - ...), n terms (2..6).
bcdnum sinser(const bcdnum& r, int n) { return odd_series(sintab, r, n); }

// cosser: cos y = 1 - y^2/2! + y^4/4! - ..., n terms (2..6), in Horner form
// over y^2 with the coefficient first in every sum.
bcdnum cosser(const bcdnum& y, int n) {
    const bcdnum y2 = mulcore(y, y);
    bcdnum u = mulcore(costab[n - 1], y2);
    for (int k = n - 2; k >= 1; --k) {
        u = addcore(costab[k], u);
        u = mulcore(u, y2);
    }
    return addcore(ref_kp1, u);
}

}  // namespace

// sincore: sin x.
// The angle r reduced by sinred is returned itself below 10^-99, goes
// through the sine series below 10^-3 and through the cosine series of
// y = pi/2 - r when 0 < |y| < 10^-3; every other angle through rottan, as
// t / sqrt(1 + t^2) with t = tan r. The sign of the reduction is set on the
// result. Zero, and an x that reduces to zero, give canonical zero; markers
// of x never reach the result. An x too small for the reduction (below
// 2 pi 10^-9999 in magnitude) is its own sine: its value is returned.
bcdnum sincore(const bcdnum& x) {
    if (is_zero(x)) return zero_record();
    const Reduced red = sinred(x);
    if (red.lost) return plain_value(x);
    const bcdnum& r = red.angle;
    if (is_zero(r)) return zero_record();

    const int e = exponent(r);
    if (e <= kNegligibleExponent) return with_sign(r, red.negative);
    if (e <= kSeriesExponent) return sinser(with_sign(r, red.negative), sine_terms(e));

    // y is zero, at least 10^-60 in magnitude, or -10^-57 for r = kpio2 + 10^-57.
    const bcdnum y = addcore(ref_kpio2, with_neg(r));
    if (!is_zero(y) && exponent(y) <= kSeriesExponent) {
        return with_sign(cosser(y, cosine_terms(exponent(y))), red.negative);
    }

    const bcdnum t = rottan(r);
    const bcdnum root = sqrtcore(addcore(ref_kp1, mulcore(t, t)));
    return with_sign(divcore(root, t), red.negative);
}

// coscore: cos x = sin(x + pi/2), the sum formed before any reduction.
bcdnum coscore(const bcdnum& x) { return sincore(addcore(x, ref_kpio2)); }

DECIMA_REFERENCE_END_NAMESPACE

using namespace decima_reference;

extern "C" {

void ref_bcdsin(const bcdnum* a, bcdnum* r) { *r = sincore(*a); }

void ref_bcdcos(const bcdnum* a, bcdnum* r) { *r = coscore(*a); }

// 1 / sin a: kpmax (BCD_OVF) for a zero a; a zero sine of a non-zero a
// reaches divcore and gives kpmax with BCD_OVF | BCD_ERR. Below 2 pi 10^-9999
// the sine is a itself, so 1/a.
void ref_bcdcsc(const bcdnum* a, bcdnum* r) {
    const bcdnum x = *a;
    *r = is_zero(x) ? ref_kpmax : divcore(sincore(x), ref_kp1);
}

// 1 / cos a: kpmax (BCD_OVF) whenever the cosine is zero.
void ref_bcdsec(const bcdnum* a, bcdnum* r) {
    const bcdnum c = coscore(*a);
    *r = is_zero(c) ? ref_kpmax : divcore(c, ref_kp1);
}
}
