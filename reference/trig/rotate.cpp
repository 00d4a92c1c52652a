// rottan: the tangent of a reduced angle by decimal pseudo-rotation.
#include "reference/trig/rotate.h"

#include "reference/core/core.h"
#include "reference/core/digit_window.h"
#include "reference/trig/atan_table.h"

DECIMA_REFERENCE_BEGIN_NAMESPACE

namespace {

// Rotations by atan(10^-k) for k = 0..58.
constexpr int kSteps = 59;
// A valid angle takes at most one rotation at k = 0 and nine at each later
// k; the bound only keeps the loop finite whatever the digits.
constexpr int kMaxRotationsPerStep = 20;

// A: the angle not yet rotated away, the units digit and 65 fraction digits.
constexpr int kAngleUnits = 4;
constexpr int kAngleLast = 69;
// S = Y 10^k: 63 digits before the units digit, 64 after it.
constexpr int kSUnits = 63;
// X: three leading zero digits, the units digit and 62 fraction digits.
constexpr int kXUnits = 3;
constexpr int kXLast = 65;
// After the 59 steps S holds Y = S 10^-59 with its units digit here; Y and X
// are read from their leading 66 digits.
constexpr int kYUnits = kSUnits - kSteps;
constexpr int kReadLast = 65;
constexpr int kXFirstFraction = kXUnits + 1;

// W = 10^-2k S aligned with X (units digit under units digit), cut after
// X's last fraction digit.
DigitWindow scaled_copy(const DigitWindow& s, int k) {
    const int offset = kSUnits - kXUnits - 2 * k;  // S position = X position + offset
    const int first = offset < 0 ? -offset : 0;    // first X position with a digit of S
    DigitWindow w;
    w.copy(s, first + offset, first, kXLast - first + 1);
    return w;
}

// The leading 66 digits of w shifted left while the digit at `pos` is zero,
// at most `limit` times; returns the number of shifts.
int shift_to_leading_digit(DigitWindow& w, int pos, int limit) {
    int shifts = 0;
    while (shifts < limit && w.digit(pos) == 0) {
        w.shift_left(0, kReadLast);
        ++shifts;
    }
    return shifts;
}

}  // namespace

// rottan: tan theta, 10^-3 <= theta <= kpio2.
// For k = 0..58 the angle atan(10^-k) is taken from A as often as A stays
// non-negative, and each time the vector (X, Y) is turned by it and
// stretched by sqrt(1 + 10^-2k): Y' = Y + 10^-k X, X' = X - 10^-k Y. Then
// Y / X = tan(theta - A) throughout, and the last A < 10^-58 is dropped. S
// keeps Y 10^k, so that every addition into S has the same alignment and X
// is updated from S moved 2k places. Y and X are cut, not rounded, to 58
// digits; X is exactly 1 when one rotation was made in all. The quotient is
// divcore's.
bcdnum rottan(const bcdnum& theta) {
    int e = exponent(theta);
    if (e < -3) e = -3;
    if (e > 0) e = 0;

    DigitWindow angle;                            // A
    DigitWindow s;                                // S
    DigitWindow xr;                               // X
    angle.load_mantissa(theta, kAngleUnits - e);  // A = theta exactly
    xr.set_digit(kXUnits, 1);                     // X = 1, S = 0
    int rotations = 0;

    for (int k = 0; k < kSteps; ++k) {
        DigitWindow entry;
        entry.load_fixed(atantab[k], kAngleUnits);  // T_k, two zero digits after it
        for (int taken = 0; taken < kMaxRotationsPerStep; ++taken) {
            if (angle.sub(entry, kAngleUnits, kAngleLast) != 0) {
                angle.add(entry, kAngleUnits, kAngleLast);  // A < T_k: restore A
                break;
            }
            const DigitWindow w = scaled_copy(s, k);  // S before this rotation
            const int carry = s.add(xr, kXUnits, kSUnits, kXLast - kXUnits + 1);
            if (carry != 0) s.add_digit(kSUnits - 1, carry);  // S = S + X
            xr.sub(w, 0, kXLast);                             // X = X - W
            ++rotations;
        }
        // A < T_k here.
        s.shift_left(0, DigitWindow::kSize - 1);
    }

    // Y >= 10^-3: at most three shifts bring its leading digit to the units
    // place.
    const int y_shifts = shift_to_leading_digit(s, kYUnits, kReadLast - kYUnits);
    bcdnum y{};
    set_exponent(y, -y_shifts);
    s.store_mantissa(y, kYUnits);

    bcdnum x = ref_kp1;
    if (rotations > 1) {
        // X < 1: its first non-zero fraction digit leads; zeros fill in.
        const int x_shifts = shift_to_leading_digit(xr, kXFirstFraction, kReadLast - kXFirstFraction);
        x = bcdnum{};
        set_exponent(x, -(1 + x_shifts));
        xr.store_mantissa(x, kXFirstFraction);
    }
    return divcore(x, y);
}

DECIMA_REFERENCE_END_NAMESPACE
