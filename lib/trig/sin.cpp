// Trigonometric functions.
// Sine and cosine: sinred, sinser, cosser, sincore, coscore, and the exports
// bcdsin, bcdcos, bcdcsc and bcdsec. Values pass between the core calls as
// decoded operands; each export decodes its argument and encodes its result
// once.
#include "core/core.h"
#include "core/decoded_constants.h"
#include "core/odd_series.h"
#include "core/operand_values.h"
#include "core/unit_distance.h"
#include "trig/angle_bounds.h"
#include "trig/decoded_series.h"
#include "trig/rotate.h"
#include "trig/trig.h"

DECIMA_INTERNAL_BEGIN

namespace {

// Below 10^-99 the reduced angle is its own sine; below 10^-3 the series.
constexpr int kNegligibleExponent = -100;
constexpr int kSeriesExponent = -4;

constexpr Operand kMinusPi = with_neg(decoded::kpi);
constexpr Operand kMinusPio2 = with_neg(decoded::kpio2);

// A reduced angle and the sign to give the result; `lost` when x / 2 pi
// fell below the exponent range (0 < |x| < 2 pi 10^-9999), so that the
// angle is zero although x is not.
struct Reduced {
    Operand angle;
    bool negative;
    bool lost;
};

// sinred: x reduced modulo 2 pi and folded into 0 <= r <= kpi - kpio2
// (= kpio2 + 10^-57) with sin x = +-sin r. The fraction of x / 2pi is
// multiplied back by 2pi; then r >= pi gives r - pi with the sign inverted,
// and r >= pi/2 gives pi - r. A zero difference counts as not negative, so
// kpi folds to zero and kpio2 to kpi - kpio2. |x / 2pi| >= 10^57 has no
// fraction and reduces to zero.
// Literal form: reference/trig/sin.cpp, sinred.
Reduced sinred(const Operand& x) {
    const Operand q = divcore(decoded::k2pi, x);
    const bool lost = is_zero(q) && !is_zero(x);
    const Operand f = fraccore(q);
    Operand r = mulcore(f, decoded::k2pi);
    bool negative = is_negative(r);
    r = magnitude(r);
    // r - pi and r - pi/2 are wanted for their signs, which r's first
    // sixteen digits tell unless they are those of pi or pi/2.
    if (!below_leading(r, kBelowPi)) {
        const Operand past_pi = addcore(r, kMinusPi);
        if (!is_negative(past_pi)) {
            negative = !negative;
            r = past_pi;
        }
    }
    // 0 <= r < pi.
    if (!below_leading(r, kBelowHalfPi)) {
        const Operand past_pio2 = addcore(r, kMinusPio2);
        if (!is_negative(past_pio2)) r = addcore(decoded::kpi, with_neg(r));
    }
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
// Literal form: reference/trig/sin.cpp, sinser.
Operand sinser(const Operand& r, int n) { return odd_series(decoded::sintab, r, n); }

// cosser: cos y = 1 - y^2/2! + y^4/4! - ..., n terms (2..6), in Horner form
// over y^2 with the coefficient first in every sum.
// Literal form: reference/trig/sin.cpp, cosser.
Operand cosser(const Operand& y, int n) {
    const Operand y2 = mulcore(y, y);
    Operand u = mulcore(decoded::costab[n - 1], y2);
    for (int k = n - 2; k >= 1; --k) {
        u = addcore(decoded::costab[k], u);
        u = mulcore(u, y2);
    }
    return addcore(decoded::kp1, u);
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
// Literal form: reference/trig/sin.cpp, sincore.
Operand sincore(const Operand& x) {
    if (is_zero(x)) return zero_operand();
    const Reduced red = sinred(x);
    if (red.lost) return plain_value(x);
    const Operand& r = red.angle;
    if (is_zero(r)) return zero_operand();

    const int e = r.exponent;
    if (e <= kNegligibleExponent) return with_sign(r, red.negative);
    if (e <= kSeriesExponent) return sinser(with_sign(r, red.negative), sine_terms(e));

    // y is zero, at least 10^-60 in magnitude, or -10^-57 for r = kpio2 + 10^-57;
    // for r below kBelowHalfPiSeries it is at least 10^-3: no cosine series.
    if (!below_leading(r, kBelowHalfPiSeries)) {
        const Operand y = addcore(decoded::kpio2, with_neg(r));
        if (!is_zero(y) && y.exponent <= kSeriesExponent) {
            return with_sign(cosser(y, cosine_terms(y.exponent)), red.negative);
        }
    }

    const Operand t = rottan(r);
    const Operand root = sqrtcore(addcore(decoded::kp1, mulcore(t, t)));
    return with_sign(divcore(root, t), red.negative);
}

// coscore: cos x = sin(x + pi/2), the sum formed before any reduction.
Operand coscore(const Operand& x) { return sincore(addcore(x, decoded::kpio2)); }

DECIMA_INTERNAL_END

using namespace decima::internal;

extern "C" {

void bcdsin(const bcdnum* a, bcdnum* r) { encode_to(r, sincore(decode(*a))); }

void bcdcos(const bcdnum* a, bcdnum* r) { encode_to(r, coscore(decode(*a))); }

// 1 / sin a: kpmax (BCD_OVF) for a zero a; a zero sine of a non-zero a
// reaches divcore and gives kpmax with BCD_OVF | BCD_ERR. Below 2 pi 10^-9999
// the sine is a itself, so 1/a.
void bcdcsc(const bcdnum* a, bcdnum* r) {
    const Operand x = decode(*a);
    encode_to(r, is_zero(x) ? decoded::kpmax : divcore(sincore(x), decoded::kp1));
}

// 1 / cos a: kpmax (BCD_OVF) whenever the cosine is zero.
void bcdsec(const bcdnum* a, bcdnum* r) {
    const Operand c = coscore(decode(*a));
    encode_to(r, is_zero(c) ? decoded::kpmax : divcore(c, decoded::kp1));
}
}
