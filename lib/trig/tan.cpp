// Trigonometric functions.
// Tangent and cotangent: tanred, tanser, cotser, tancore, and the exports
// bcdtan, bcdcot and bcdsin2. Values pass between the core calls as decoded
// operands; each export decodes its argument and encodes its result once.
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

// Below 10^-29 the reduced angle is its own tangent; below 10^-3 the series.
constexpr int kNegligibleExponent = -30;
constexpr int kSeriesExponent = -4;

constexpr Operand kMinusPio2 = with_neg(decoded::kpio2);

struct Reduced {
    Operand angle;
    bool negative;
};

// tanred: x reduced modulo pi into 0 <= r < pi and folded into
// 0 <= r <= kpi - kpio2 (= kpio2 + 10^-57) with tan x = +-tan r. A negative
// x is shifted by pi, not reflected, so tan(-x) can differ from -tan x in
// its last digits. r >= pi/2 (a zero difference counts as not negative)
// gives pi - r and a negative result. |x / pi| >= 10^57 reduces to zero.
// Literal form: reference/trig/tan.cpp, tanred.
Reduced tanred(const Operand& x) {
    const Operand q = divcore(decoded::kpi, x);
    const Operand f = fraccore(q);
    Operand r = mulcore(decoded::kpi, f);
    if (is_negative(r)) r = magnitude(addcore(r, decoded::kpi));
    // 0 <= r < pi; below kBelowHalfPi it is below pi/2.
    if (below_leading(r, kBelowHalfPi)) return {r, false};
    const Operand past_pio2 = addcore(r, kMinusPio2);
    if (is_negative(past_pio2)) return {r, false};
    return {addcore(decoded::kpi, with_neg(r)), true};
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
// Literal form: reference/trig/tan.cpp, tanser.
Operand tanser(const Operand& r, int n) { return odd_series(decoded::tantab, r, n); }

// cotser: cot y = 1/y - y (1/3 + y^2/45 + 2y^4/945 + ...), n terms (2..6) of
// the bracket in Horner form over y^2, the coefficient first in every sum.
// The product y P(y^2) is subtracted with its sign bit set, so a negative y
// gives 1/y - |y P(y^2)|.
// Literal form: reference/trig/tan.cpp, cotser.
Operand cotser(const Operand& y, int n) {
    const Operand y2 = mulcore(y, y);
    Operand u = mulcore(decoded::cottab[n - 1], y2);
    for (int k = n - 2; k >= 1; --k) {
        u = addcore(decoded::cottab[k], u);
        u = mulcore(u, y2);
    }
    u = addcore(decoded::cottab[0], u);
    const Operand v = mulcore(y, u);
    const Operand w = divcore(y, decoded::kp1);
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
// Literal form: reference/trig/tan.cpp, tancore.
Operand tancore(const Operand& x) {
    if (is_zero(x)) return zero_operand();
    if (x.exponent <= kNegligibleExponent) return plain_value(x);
    const Reduced red = tanred(x);
    const Operand& r = red.angle;
    if (is_zero(r)) return zero_operand();

    const int e = r.exponent;
    if (e <= kNegligibleExponent) return with_sign(r, red.negative);
    if (e <= kSeriesExponent) return with_sign(tanser(r, tangent_terms(e)), red.negative);

    // Below r = kBelowHalfPiSeries, y = pi/2 - r is at least 10^-3: no
    // cotangent series.
    if (!below_leading(r, kBelowHalfPiSeries)) {
        const Operand y = addcore(decoded::kpio2, with_neg(r));
        if (!is_zero(y) && y.exponent <= kSeriesExponent) {
            return with_sign(cotser(y, cotangent_terms(y.exponent)), red.negative);
        }
    }
    return with_sign(rottan(r), red.negative);
}

DECIMA_INTERNAL_END

using namespace decima::internal;

extern "C" {

void bcdtan(const bcdnum* a, bcdnum* r) { encode_to(r, tancore(decode(*a))); }

// 1 / tan a: kpmax (BCD_OVF) for a zero a; a zero tangent of a non-zero a
// reaches divcore and gives kpmax with BCD_OVF | BCD_ERR. Below 10^-29 the
// tangent is a itself, so 1/a.
void bcdcot(const bcdnum* a, bcdnum* r) {
    const Operand x = decode(*a);
    encode_to(r, is_zero(x) ? decoded::kpmax : divcore(tancore(x), decoded::kp1));
}

// |sin a| from t = tan a alone: sqrt(t / (1/t + t)), never negative. A zero
// t gives zero: its reciprocal kpmax | BCD_ERR passes the sum unchanged and
// divides the zero t to zero. Below 10^-29, where t = a and its square is
// negligible, |a| itself.
void bcdsin2(const bcdnum* a, bcdnum* r) {
    const Operand x = decode(*a);
    if (!is_zero(x) && x.exponent <= kNegligibleExponent) {
        encode_to(r, magnitude(plain_value(x)));
        return;
    }
    const Operand t = tancore(x);
    const Operand w = divcore(t, decoded::kp1);
    const Operand s = addcore(w, t);
    encode_to(r, sqrtcore(divcore(s, t)));
}
}
