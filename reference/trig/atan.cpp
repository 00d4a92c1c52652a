// Arctangent: atancore with its series and its pseudo-division over the
// table of atan(10^-k), and the exports ref_bcdatan, ref_bcdacot and
// ref_bcdatan2.
#include "reference/core/constants.h"
#include "reference/core/core.h"
#include "reference/core/digit_window.h"
#include "reference/trig/atan_table.h"
#include "reference/trig/trig.h"

DECIMA_REFERENCE_BEGIN_NAMESPACE

namespace {

// Terms of the series for small arguments.
constexpr int kSeriesTerms = 14;
// Arguments below 10^-57 are their own arctangent.
constexpr int kNegligibleExponent = -58;
// Arguments below 10^-2 take the series, the others the pseudo-division.
constexpr int kSeriesExponent = -3;
// From 10^29 up the arccotangent is the reciprocal: 1/(3a^2) is negligible.
constexpr int kReciprocalExponent = 29;

// Pseudo-division: angles atan(10^-k) for k = 0..58.
constexpr int kSteps = 59;
// A valid argument takes at most one angle at k = 0 and nine at each later
// k; the bound only keeps the loop finite whatever the digits.
constexpr int kMaxRotationsPerStep = 20;
// Fixed-point layout, positions from the most significant end. A, S and X
// have their units digit at the same position.
constexpr int kUnits = 4;
constexpr int kAngleLast = 69;  // A: the units digit and 65 fraction digits
constexpr int kSFirst = 2;      // S and X: two digits before the units digit
constexpr int kSLast = 67;      // S: 63 fraction digits
constexpr int kXLast = 69;      // X: 65 fraction digits
constexpr int kCopyLast = 65;   // the copy W of S keeps 61 fraction digits
constexpr int kNormaliseLast = 67;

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
    u = addcore(ref_kp1, u);
    return mulcore(x, u);
}

}  // namespace

// atandiv: atan x for 10^-2 <= x < 10 (and x = 0) by decimal pseudo-division.
// The vector (X, Y) = (1, x) is turned towards the axis by atan(10^-k) as
// often as Y stays non-negative, for k = 0..58, and the angles turned are
// summed in A, so that atan x = A + atan(Y/X) throughout. S holds Y 10^k, so
// that Y - 10^-k X is S - X and X + 10^-k Y is X plus S moved 2k places.
// The last remainder atan(Y/X) < 10^-58 is dropped and A is cut, not
// rounded, to 58 digits. A zero x gives a zero mantissa.
bcdnum atandiv(const bcdnum& x) {
    int e = exponent(x);
    if (e < -2) e = -2;
    if (e > 0) e = 0;

    DigitWindow angle;               // A
    DigitWindow s;                   // S
    DigitWindow xr;                  // X
    s.load_mantissa(x, kUnits - e);  // S = x exactly
    xr.set_digit(kUnits, 1);         // X = 1

    for (int k = 0; k < kSteps; ++k) {
        DigitWindow entry;
        entry.load_fixed(atantab[k], kUnits);  // T_k, two zero digits after it
        for (int taken = 0; taken < kMaxRotationsPerStep; ++taken) {
            DigitWindow w = s;  // S before this rotation
            // Y' = Y - 10^-k X; X's last two fraction digits take no part.
            if (s.sub(xr, kSFirst, kSLast) != 0) {
                s = w;  // Y' < 0: keep S
                break;
            }
            w.clear(0, kSFirst - 1);  // W: S cut after position 65
            w.clear(kCopyLast + 1, DigitWindow::kSize - 1);
            xr.add_shifted(w, 2 * k, kSFirst, kXLast);  // X' = X + 10^-2k S = X + 10^-k Y
            angle.add(entry, 0, kAngleLast);            // A = A + T_k
        }
        // Y / X < 10^-k here.
        s.shift_left(0, DigitWindow::kSize - 1);
    }

    // A is below pi/2: bring its first non-zero digit to the units place.
    int shifts = 0;
    while (shifts < kSteps && angle.digit(kUnits) == 0) {
        angle.shift_left(0, kNormaliseLast);
        ++shifts;
    }
    bcdnum r{};
    set_exponent(r, -shifts);
    angle.store_mantissa(r, kUnits);
    return r;
}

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
    if (inverted) v = divcore(v, ref_kp1);  // an exponent of 9999 leaves zero
    const int e = exponent(v);

    bcdnum u;
    if (e <= kNegligibleExponent) {
        u = inverted ? ref_kpio2 : v;
    } else {
        u = (e <= kSeriesExponent) ? atanser(v, kSeriesTerms) : atandiv(v);
        if (inverted) u = addcore(ref_kpio2, with_neg(u));
    }
    return negative ? with_neg(u) : u;
}

DECIMA_REFERENCE_END_NAMESPACE

using namespace decima_reference;

extern "C" {

void ref_bcdatan(const bcdnum* a, bcdnum* r) { *r = atancore(*a); }

// pi/2 - atan a: the arctangent with its sign inverted, taken first. A
// positive a from 10^29 up, where pi/2 - atan a = 1/a to within 1/(3a^2) of
// it, gives 1/a by divcore (the difference would cancel to zero); a
// negative one keeps pi/2 - atan a, which lies near pi.
void ref_bcdacot(const bcdnum* a, bcdnum* r) {
    const bcdnum x = *a;
    if (!is_zero(x) && !is_negative(x) && exponent(x) >= kReciprocalExponent) {
        *r = divcore(x, ref_kp1);
        return;
    }
    *r = addcore(negated(atancore(x)), ref_kpio2);
}

// The polar angle of (x, y) in [0, 2pi]: atan(y / x), plus pi for a negative
// x, plus 2pi for a positive x and a negative y (a zero y carrying BCD_NEG
// counts as negative). For a zero x, whatever its sign bit, the point lies
// on the vertical axis: pi/2 for a zero or positive y, kpio2 + kpi for a
// negative one.
void ref_bcdatan2(const bcdnum* x, const bcdnum* y, bcdnum* r) {
    const bcdnum xv = *x;
    const bcdnum yv = *y;
    const bcdnum u = atancore(divcore(xv, yv));
    bcdnum angle;
    if (is_zero(xv)) {
        angle = (is_negative(yv) && !is_zero(yv)) ? addcore(ref_kpio2, ref_kpi) : ref_kpio2;
    } else if (is_negative(xv)) {
        angle = addcore(u, ref_kpi);
    } else if (is_negative(yv)) {
        angle = addcore(u, ref_k2pi);
    } else {
        angle = u;
    }
    *r = angle;
}
}
