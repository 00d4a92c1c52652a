// Trigonometric functions.
// The rotation of rottan a turn at a time, and the quotient operands read
// from its registers.
#include "core/bcd_format.h"
#include "core/decoded_constants.h"
#include "trig/rotation_registers.h"

DECIMA_INTERNAL_BEGIN

namespace rotation {

namespace {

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
// (zeros past the window's end). The operand has exponent offset - shifts.
Operand leading_digits(Vector v, int offset) {
    constexpr int kLeadWeight = 61;
    v.keep_low_digits(kLeadWeight + 1);
    const int top = v.digit_count() - 1;
    const int shifts = top < 0 ? kLeadWeight : kLeadWeight - top;
    const int lead = kLeadWeight - shifts;
    return finished(
        0, offset - shifts,
        lead >= kDigits - 1 ? digits_from_near<kLeadWeight - 1, kLeadWeight>(v, lead) : v.mantissa_from(lead));
}

}  // namespace

// Literal form: reference/trig/rotate.cpp, rottan (its turns).
void turn_levels_one_by_one(Pair& p, const int* counts, int first) {
    for (int k = first; k < kSteps; ++k) {
        const DecimalShift& two_k = kShifts.by[2 * k];
        with_live_limbs<Vector::kLimbs>(Vector::limbs_for(kSDigits - k), [&]<int L>() {
            for (int i = 0; i < counts[k]; ++i) rotate_once<L>(p.s, p.x, two_k);
        });
        // S has 64 + k digits before the move, 65 + k after it.
        with_live_limbs<Scaled::kLimbs>(Scaled::limbs_for(kSDigits + 1 + k), [&]<int L>() { p.s.times_ten<L>(); });
    }
}

// S holds Y 10^59 in units of 10^-62: Y's units digit has weight 10^121,
// and the window's leading 66 digits are S's from weight 10^125 down.
Operand y_operand(const Scaled& s) {
    return leading_digits(Vector::shifted_right<Vector::kLimbs>(s, kShifts.by[2 * 30]), 0);
}

// X < 1 unless one rotation was made: its first non-zero fraction digit
// leads; zeros fill in.
Operand x_operand(const Vector& x, int rotations) { return rotations > 1 ? leading_digits(x, -1) : decoded::kp1; }

}  // namespace rotation

DECIMA_INTERNAL_END
