// rottan: the tangent of a reduced angle by decimal pseudo-rotation, over
// decimal limbs.
#include "trig/rotate.h"

#include "core/bcd_format.h"
#include "core/constants.h"
#include "core/core.h"
#include "core/decimal_limbs.h"
#include "core/fitting_entries.h"
#include "core/packed_digits.h"
#include "trig/atan_table.h"

namespace decima {

namespace {

// Rotations by atan(10^-k) for k = 0..58.
constexpr int kSteps = 59;
// A valid angle takes at most one rotation at k = 0 and nine at each later
// k; the bound only keeps the loop finite whatever the digits.
constexpr int kMaxRotationsPerStep = 20;

// A: the angle not yet rotated away, in units of 10^-63, the unit of the
// table entries (the two further digits the digit loop carries below them
// never decide a comparison). A < 10 (the exponent is taken as 0 at most),
// and A < T_(k-1) < 10^(1 - k) at step k >= 1: at most 65 - k digits.
using Angle = DecimalLimbs<4>;
constexpr int kEntryUnitsWeight = 63;
constexpr int angle_digits(int k) { return 65 - k; }
// Entry k is below 10^-k; from k = 21 on it is exactly 10^-k (the generator
// checks this).
constexpr int kFirstPowerEntry = 21;

// X in units of 10^-62, 66 digits in the window the digit loop keeps,
// which wraps at 10^66 (X itself stays below 1.5).
using Vector = DecimalLimbs<4>;
constexpr int kXUnitsWeight = 62;
constexpr int kXWindowDigits = 66;
// Only X's digits below 10^63 (its units and fraction digits) go into S; the
// three above them are zero unless X went below zero and wrapped.
constexpr int kXAddedDigits = 63;
// S = Y 10^k in the same unit: 126 digits in the window (limb count 7),
// which wraps at 10^126 like the digit loop's. Y < 1.5 for an angle up to
// pi/2, and below 100 for any the loop takes (up to 12 turns by pi/4 with
// the stretch 2^6 1.05), so at step k S has at most 64 + k digits, and
// W = 10^-2k S, in X's unit, 64 - k.
using Scaled = DecimalLimbs<7>;
constexpr int kSDigits = 64;

constexpr ShiftTable<2 * kSteps> kShifts = make_shift_table<2 * kSteps>();

// One rotation at step k: Y' = Y + 10^-k X, X' = X - 10^-k Y, that is
// S' = S + X and X' = X - W with W = 10^-2k S cut after X's last digit.
template <int L>
void rotate_once(Scaled& s, Vector& x, const DecimalShift& two_k) {
    const Vector w = Vector::shifted_right<L>(s, two_k);  // W from S before the rotation
    if (x.below_power_of_ten(kXAddedDigits)) {
        s.add<Vector::kLimbs>(x);
    } else {
        Vector low = x;
        low.keep_low_digits(kXAddedDigits);
        s.add<Vector::kLimbs>(low);
    }
    if (x.sub<L>(w) != 0) x.keep_low_digits(kXWindowDigits);
}

// A quotient operand from the window v of 66 digits (weights 10^65 down to
// 10^0): its first non-zero digit from weight 10^61 down is brought to the
// units place, by at most 61 shifts, and 58 digits are read from there
// (zeros past the window's end). The record has exponent offset - shifts.
bcdnum leading_digits(Vector v, int offset) {
    constexpr int kLeadWeight = 61;
    v.keep_low_digits(kLeadWeight + 1);
    const int top = v.digit_count() - 1;
    const int shifts = top < 0 ? kLeadWeight : kLeadWeight - top;
    bcdnum r{};
    set_exponent(r, offset - shifts);
    store_digits(r, v.mantissa_from(kLeadWeight - shifts));
    return r;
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
// divcore's. A's subtractions do not depend on the vector, so the counts
// per step come first and the rotations after them, in the same order.
bcdnum rottan(const bcdnum& theta) { return rottan(theta, LoopForm::fast); }

bcdnum rottan(const bcdnum& theta, LoopForm form) {
    int e = exponent(theta);
    if (e < -3) e = -3;
    if (e > 0) e = 0;

    // A = theta exactly: its leading digit has weight 10^(63 + e).
    Angle angle = Angle::from_mantissa(load_digits(theta), kEntryUnitsWeight + e - (kDigits - 1));
    int counts[kSteps];
    int rotations = 0;
    for (int k = 0; k < kSteps; ++k) {
        const int weight = kEntryUnitsWeight - k;
        if (k >= kFirstPowerEntry && form == LoopForm::fast && angle.below_power_of_ten(weight + 1)) {
            // Entry k is 10^-k and A < 10^(1 - k): it fits as often as A's
            // digit of weight 10^-k says, and taking it clears that digit.
            counts[k] = angle.digit(weight);
            angle.sub_at(weight, static_cast<uint64_t>(counts[k]));
        } else {
            counts[k] = -1;
            with_live_limbs<Angle::kLimbs>(Angle::limbs_for(angle_digits(k)), [&]<int L>() {
                // From k = 1 on the entry lies in (10/11 10^-k, 10^-k] (the
                // generator checks this).
                if (form == LoopForm::fast && k >= 1) counts[k] = take_entries<L>(angle, atan_limbs.entry[k], weight);
                if (counts[k] < 0) counts[k] = take_entries_one_by_one<L>(angle, atan_limbs.entry[k], kMaxRotationsPerStep);
            });
        }
        // A < T_k here (or the bound was reached).
        rotations += counts[k];
    }

    Scaled s;                                        // S = 0
    Vector x = Vector::power_of_ten(kXUnitsWeight);  // X = 1
    for (int k = 0; k < kSteps; ++k) {
        const DecimalShift& two_k = kShifts.by[2 * k];
        with_live_limbs<Vector::kLimbs>(Vector::limbs_for(kSDigits - k), [&]<int L>() {
            for (int i = 0; i < counts[k]; ++i) rotate_once<L>(s, x, two_k);
        });
        // S has 64 + k digits before the move, 65 + k after it.
        with_live_limbs<Scaled::kLimbs>(Scaled::limbs_for(kSDigits + 1 + k), [&]<int L>() { s.times_ten<L>(); });
    }

    // S now holds Y 10^59: Y's units digit has weight 10^121, and the
    // window's leading 66 digits are S's from weight 10^125 down. Y >= 10^-3:
    // at most three shifts bring its leading digit to the units place.
    const bcdnum y = leading_digits(Vector::shifted_right<Vector::kLimbs>(s, kShifts.by[2 * 30]), 0);
    // X < 1 unless one rotation was made: its first non-zero fraction digit
    // leads; zeros fill in.
    const bcdnum xq = rotations > 1 ? leading_digits(x, -1) : kp1;
    return divcore(xq, y);
}

}  // namespace decima
