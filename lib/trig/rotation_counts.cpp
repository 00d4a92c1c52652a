// The counts of the rotation behind rottan.
#include "trig/rotation_counts.h"

#include "core/fitting_entries.h"
#include "trig/atan_table.h"

namespace decima {

namespace rotation {

namespace {

using namespace limb_arith;

// A bound that only keeps the greedy loop finite whatever the digits.
constexpr int kMaxRotationsPerStep = 20;

constexpr int angle_digits(int k) { return 65 - k; }

// T_k taken from A < 10^(w + 1), w = 63 - k, for an entry in (10/11 10^w,
// 10^w] (k >= 1, the generator checks this): with d the digit of A of
// weight 10^w, T_k fits d or d + 1 times (take_entries has the argument),
// and d T_k comes from the table of multiples. -1 (A unchanged) when A is
// not below 10^(w + 1).
template <int L>
int take_multiple(Angle& a, int k) {
    const int w = kEntryUnitsWeight - k;
    if (!a.below_power_of_ten(w + 1)) return -1;
    int taken = a.digit(w);
    if (taken > 0) a.sub<L>(atan_multiples.of[k - 1][taken - 1]);
    if (!a.less_than(atan_limbs.entry[k])) {
        a.sub<L>(atan_limbs.entry[k]);
        ++taken;
    }
    return taken;
}

// The counts of levels 21..58 from A < 10^43 before level 21: its digits
// of weights 10^-21 .. 10^-58 (positions 42 .. 5 of the integer A), read
// from A's digits packed sixteen to a word.
void power_counts(const Angle& rest, int* counts) {
    const Split low = split(rest.limb(0), 16), mid = split(rest.limb(1), 14);
    const uint64_t packed[3] = {packed16_digits(low.low), packed16_digits(low.high + mid.low * 100),
                                packed16_digits(mid.high + rest.limb(2) * 10000)};
    for (int k = kFirstPowerEntry; k < kSteps; ++k) {
        const int position = kEntryUnitsWeight - k;
        counts[k] = static_cast<int>((packed[position / 16] >> (4 * (position % 16))) & 0xF);
    }
}

}  // namespace

void count_rotations(const Operand& theta, LoopForm form, Counts& out) {
    int e = theta.exponent;
    if (e < -3) e = -3;
    if (e > 0) e = 0;

    // A = theta exactly: its leading digit has weight 10^(63 + e).
    Angle a = Angle::from_mantissa(theta.digits, kEntryUnitsWeight + e - (kDigits - 1));
    int* c = out.count;
    if (form == LoopForm::fast) {
        c[0] = take_entries_one_by_one<Angle::kLimbs>(a, atan_limbs.entry[0], kMaxRotationsPerStep);
        // A < T_0 < 10^63 after level 0, and A < T_(k-1) <= 10^(64 - k)
        // after level k - 1: four limbs up to level 11, three after it.
        for (int k = 1; k < kFirstPowerEntry; ++k) {
            c[k] = k <= 11 ? take_multiple<4>(a, k) : take_multiple<3>(a, k);
            if (c[k] < 0) c[k] = take_entries_one_by_one<Angle::kLimbs>(a, atan_limbs.entry[k], kMaxRotationsPerStep);
        }
        out.rest = a;
        // Entries from k = 21 on are 10^-k and A < T_20 < 10^-20: each fits
        // as often as A's digit of weight 10^-k says, and taking it clears
        // that digit.
        if (a.below_power_of_ten(kEntryUnitsWeight - kFirstPowerEntry + 1)) {
            power_counts(a, c);
        } else {
            for (int k = kFirstPowerEntry; k < kSteps; ++k) {
                c[k] = take_entries_one_by_one<Angle::kLimbs>(a, atan_limbs.entry[k], kMaxRotationsPerStep);
            }
        }
    } else {
        for (int k = 0; k < kSteps; ++k) {
            with_live_limbs<Angle::kLimbs>(Angle::limbs_for(angle_digits(k)), [&]<int L>() {
                c[k] = take_entries_one_by_one<L>(a, atan_limbs.entry[k], kMaxRotationsPerStep);
            });
        }
    }
    int rotations = 0;
    for (int k = 0; k < kSteps; ++k) rotations += c[k];
    out.rotations = rotations;
}

}  // namespace rotation

}  // namespace decima
