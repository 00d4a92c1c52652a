// Trigonometric functions.
// The arctangent's pseudo-division over decimal limbs.
#include "trig/atan_pseudo_division.h"

#include "arith/decimal_limbs.h"
#include "core/bcd_format.h"
#include "core/operand_values.h"
#include "trig/atan_table.h"

DECIMA_INTERNAL_BEGIN

namespace {

// Pseudo-division: angles atan(10^-k) for k = 0..58.
constexpr int kSteps = 59;
// A valid argument takes at most one angle at k = 0 and nine at each later
// k; the bound only keeps the loop finite whatever the digits.
constexpr int kMaxRotationsPerStep = 20;

// S = Y 10^k and X in units of 10^-65, the unit of X's last digit. S's two
// lowest digits are always zero (S keeps 63 fraction digits); X < 15 and,
// after every step, S < X: at most 68 digits each, in windows that wrap at
// 10^68 for X and 10^66 (S's own unit) for S.
using Vector = DecimalLimbs<4>;
constexpr int kUnitsWeight = 65;
constexpr int kSCut = 2;  // S's digits below 10^2 are zero
constexpr int kXWindowDigits = 68;
constexpr int kSWindowDigits = 68;
// W, the copy of S that turns X, keeps S's digits from weight 10^4 on (61
// fraction digits).
constexpr int kCopyCut = 4;
// X plus S moved 2k places: 68 - 2k live digits.
constexpr int kVectorDigits = 68;

// A = the sum of the angles turned, in units of 10^-63 (the table's): below
// pi/2, 64 digits. Its units digit has weight 10^63.
using Angle = DecimalLimbs<4>;
constexpr int kAngleUnitsWeight = 63;
// Entry k is at most 10^-k: 64 - k digits. From k = 21 on it is exactly
// 10^-k (the generator checks this).
constexpr int entry_digits(int k) { return 64 - k; }
constexpr int kFirstPowerEntry = 21;

constexpr ShiftTable<2 * kSteps> kShifts = make_shift_table<2 * kSteps>();

// At step k, as often as Y stays non-negative: Y' = Y - 10^-k X (S - X, X's
// last two digits taking no part) and X' = X + 10^-k Y (X plus W moved 2k
// places, W being S before the step cut to its first 61 fraction digits).
// For 2k >= 4 the digits the cut removes (weights below 10^4) are ones the
// move drops anyway, so X gains floor(S / 10^2k); for k < 2 that with its
// lowest 4 - 2k digits cleared. Returns the rotations made.
template <int L>
int rotate_step(Vector& s, Vector& x, const DecimalShift& two_k) {
    int taken = 0;
    for (; taken < kMaxRotationsPerStep; ++taken) {
        Vector x_cut = x;
        x_cut.clear_low_digits(kSCut);
        if (s.less_than(x_cut)) break;  // Y' < 0: keep S
        if (two_k.places() >= kVectorDigits) {
            // S < 10^68 moved 2k >= 68 places leaves nothing: X stays.
        } else if (two_k.places() >= kCopyCut) {
            x.add_shifted<L>(s, two_k);
        } else {
            Vector moved = Vector::shifted_right<L>(s, two_k);
            moved.clear_low_digits(kCopyCut - two_k.places());
            x.add<L>(moved);
        }
        if (!x.below_power_of_ten(kXWindowDigits)) x.keep_low_digits(kXWindowDigits);
        s.sub(x_cut);
    }
    return taken;
}

// From step 34 on S moved 2k >= 68 places is zero, so X stays and every turn
// of a step subtracts the same X_cut (X with its last two digits cleared):
// the step turns min(20, floor(S / X_cut)) times. With p the weight of
// X_cut's leading digit, x18 = floor(X_cut / 10^(p - 17)) and s18 =
// floor(S / 10^(p - 17)) (below 10^19 when S < 10^(p + 2)), the quotient
// floor(s18 / (x18 + 1)) is at most floor(S / X_cut): those turns are taken at
// once and the rest, one or two, one at a time.
constexpr int kFirstConstantStep = kVectorDigits / 2;

class ConstantTurns {
public:
    ConstantTurns() = default;
    explicit ConstantTurns(const Vector& x) : x_cut_(x) {
        x_cut_.clear_low_digits(kSCut);
        p_ = x_cut_.digit_count() - 1;
        if (p_ >= 17) {
            window_ = DecimalShift(p_ - 17);
            x18_ = Vector::shifted_right<1>(x_cut_, window_).limb(0);  // 18 digits
        }
    }

    // The turns of one step, taken from S; -1 (nothing taken) when S or X
    // is out of the estimate's range (or before X is known).
    int take(Vector& s) const {
        if (p_ < 17 || !s.below_power_of_ten(p_ + 2)) return -1;
        const Vector top = Vector::shifted_right<2>(s, window_);  // below 10^19; p <= 67
        uint64_t estimate = (top.limb(0) + top.limb(1) * limb_arith::kLimbBase) / (x18_ + 1);
        if (estimate > kMaxRotationsPerStep) estimate = kMaxRotationsPerStep;
        int taken = 0;
        while (estimate > 0) {
            const uint64_t part = estimate > 9 ? 9 : estimate;
            s.sub_multiple<Vector::kLimbs>(x_cut_, part);
            estimate -= part;
            taken += static_cast<int>(part);
        }
        while (taken < kMaxRotationsPerStep && !s.less_than(x_cut_)) {
            s.sub(x_cut_);
            ++taken;
        }
        return taken;
    }

private:
    Vector x_cut_;
    int p_ = 0;
    DecimalShift window_;
    uint64_t x18_ = 0;
};

}  // namespace

// atandiv: atan x for 10^-2 <= x < 10 (and x = 0) by decimal pseudo-division.
// The vector (X, Y) = (1, x) is turned towards the axis by atan(10^-k) as
// often as Y stays non-negative, for k = 0..58, and the angles turned are
// summed in A, so that atan x = A + atan(Y/X) throughout. S holds Y 10^k, so
// that Y - 10^-k X is S - X and X + 10^-k Y is X plus S moved 2k places.
// The last remainder atan(Y/X) < 10^-58 is dropped and A is cut, not
// rounded, to 58 digits. A zero x gives a zero mantissa. The turns depend on
// the vector alone, so the loop keeps the count of angles per step and A is
// formed from the counts at the end (exactly, so the order of the additions
// does not matter).
// Literal form: reference/trig/atan.cpp, atandiv.
Operand atandiv(const Operand& x, LoopForm form) {
    int e = x.exponent;
    if (e < -2) e = -2;
    if (e > 0) e = 0;

    // S = x exactly: its leading digit has weight 10^(65 + e).
    Vector s = Vector::from_mantissa(x.digits, kUnitsWeight + e - (kDigits - 1));
    Vector xr = Vector::power_of_ten(kUnitsWeight);  // X = 1
    int counts[kSteps];
    ConstantTurns constant;
    for (int k = 0; k < kSteps; ++k) {
        const DecimalShift& two_k = kShifts.by[2 * k];
        if (k == kFirstConstantStep) constant = ConstantTurns(xr);
        counts[k] = form == LoopForm::fast && k >= kFirstConstantStep ? constant.take(s) : -1;
        if (counts[k] < 0) {
            counts[k] = with_live_limbs<Vector::kLimbs>(Vector::limbs_for(kVectorDigits - 2 * k),
                                                        [&]<int L>() { return rotate_step<L>(s, xr, two_k); });
        }
        // Y / X < 10^-k here.
        s.times_ten();
        if (!s.below_power_of_ten(kSWindowDigits)) s.keep_low_digits(kSWindowDigits);
    }

    Angle a;
    for (int k = 0; k < kSteps; ++k) {
        const int weight = kAngleUnitsWeight - k;
        if (k >= kFirstPowerEntry && counts[k] < 10 && form == LoopForm::fast) {
            a.add_at(weight, static_cast<uint64_t>(counts[k]));  // counts[k] 10^-k
            continue;
        }
        with_live_limbs<Angle::kLimbs>(Angle::limbs_for(entry_digits(k)),
                                       [&]<int L>() { a.add_multiple<L>(atan_limbs.entry[k], counts[k]); });
    }

    // A is below pi/2: its first non-zero digit is brought to the units
    // place by at most 59 shifts, zeros filling in.
    const int top = a.digit_count() - 1;
    const int shifts = top < 0 ? kSteps : (kAngleUnitsWeight - top > kSteps ? kSteps : kAngleUnitsWeight - top);
    return with_exponent(Operand{0, 0, a.mantissa_from(kAngleUnitsWeight - shifts)}, -shifts);
}

DECIMA_INTERNAL_END
