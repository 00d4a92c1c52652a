// The logarithm's pseudo-division over decimal limbs.
#include "explog/ln_pseudo_division.h"

#include "core/bcd_format.h"
#include "core/constants.h"
#include "core/core.h"
#include "core/decimal_limbs.h"
#include "core/packed_digits.h"
#include "explog/ln1p_table.h"

namespace decima {

namespace {

// Levels of the pseudo-division: factors 1 + 10^-k for k = 0..58.
constexpr int kLevels = 59;
// A valid mantissa accepts at most nine factors per level; the bound only
// keeps a record of garbage digits from looping long.
constexpr int kMaxFactorsPerLevel = 20;

// Y in units of 10^-59: below 100, so at most 61 digits. Z = Y (1 + 10^-k)
// is at least 10 when its digits from weight 10^60 on are not all zero.
using Rest = DecimalLimbs<4>;
constexpr int kYDigits = 61;
constexpr int kTenWeight = 60;
// Y's top limb holds the weights 10^54 and up: Z < 10 means a top limb
// below 10^6.
constexpr int kTopLimb = 3;
constexpr uint64_t kTopTen = 1000000;

constexpr ShiftTable<kLevels> kShifts = make_shift_table<kLevels>();

// S = sum of the accepted ln(1 + 10^-k) in units of 10^-64: below 10 (at
// most 65 digits); its units digit has weight 10^64.
using Sum = DecimalLimbs<4>;
constexpr int kSumUnitsWeight = 64;
// Entry k of ln1ptab is at most 10^-k: 65 - k digits. From k = 32 on it is
// exactly 10^-k (the generator checks this), a single digit of weight
// 10^(64 - k).
constexpr int entry_digits(int k) { return 65 - k; }
constexpr int kFirstPowerEntry = 32;

// Level k one factor at a time, as literally as the digit loop: Z = Y + the
// copy, kept when Z >= 10. Returns the factors accepted.
template <int L>
int take_factors_one_by_one(Rest& y, const DecimalShift& shift) {
    int accepted = 0;
    for (; accepted < kMaxFactorsPerLevel; ++accepted) {
        Rest z = y;
        z.add_shifted<L>(y, shift);                   // Z = Y (1 + 10^-k), cut to Y's last digit
        if (z.below_power_of_ten(kTenWeight)) break;  // Z < 10: rejected
        // Q (1 + 10^-k) <= 10: take the factor; Y = Z - 10.
        z.sub_at(kTenWeight, 1);
        y = z;
    }
    return accepted;
}

// The same level with the decision read from the top limb where it can be.
// Z's top limb is Y's plus the copy's plus a carry of at most one from the
// limbs below (their sums stay below 2 10^54). So a sum of the two top limbs
// below 10^6 - 1 rejects, one of 10^6 or more accepts, and only a sum of
// exactly 10^6 - 1 needs the whole of Z. The copy's top limb is zero for
// k >= 7 (the copy is below 10^(61 - k)) and Y's top limb moved k places
// below that. An accepted factor is added in place.
template <int L>
int take_factors(Rest& y, const DecimalShift& shift) {
    int accepted = 0;
    for (; accepted < kMaxFactorsPerLevel; ++accepted) {
        const uint64_t y_top = y.limb(kTopLimb);
        uint64_t top = y_top;
        if (L == Rest::kLimbs) top += shift.places() == 0 ? y_top : shift.split(y_top).high;
        if (top < kTopTen - 1) break;  // Z < 10: rejected
        if (top == kTopTen - 1) {
            Rest z = y;
            z.add_shifted<L>(y, shift);
            if (z.below_power_of_ten(kTenWeight)) break;
            z.sub_at(kTenWeight, 1);
            y = z;
            continue;
        }
        y.add_shifted<L>(y, shift);  // Z = Y (1 + 10^-k) >= 10: Y = Z - 10
        y.sub_at(kTenWeight, 1);
    }
    return accepted;
}

}  // namespace

// ln(10 / m) for a mantissa m (1.1 <= m < 9.9, exponent and sign ignored)
// by pseudo-division: m is multiplied by factors 1 + 10^-k, k = 0..58, as
// long as the product Q stays at most 10, and the logarithms of the accepted
// factors are summed from ln1ptab. Y holds 10^k (10 - Q) so that a factor
// costs one shifted addition: Y (1 + 10^-k) - 10 = 10^k (10 - Q (1 + 10^-k)),
// the shifted copy cut after Y's last digit. The decisions depend on Y alone,
// so the loop keeps the count of factors per level and the sum is formed
// from the counts at the end (exactly, so the order of the additions does not
// matter). The sum is cut (not rounded) to 58 digits and returned negated:
// -ln(10 / m), at least 0.01 in magnitude.
bcdnum minus_ln_ten_over(const bcdnum& x, LoopForm form) {
    bcdnum m = x;
    m.flags = 0;
    set_exponent(m, 0);
    bcdnum minus_ten = kp1;
    minus_ten.flags = BCD_NEG;
    set_exponent(minus_ten, 1);
    const bcdnum y0 = addcore(m, minus_ten);  // m - 10, exact, exponent 0 or -1

    // Y = 10 - m: the leading digit of y0 has weight 10^59 for exponent 0,
    // 10^58 for exponent -1; digits that would fall below 10^0 are dropped.
    const int lead_weight = exponent(y0) >= 0 ? 59 : 59 + exponent(y0);
    Rest y = Rest::from_mantissa(load_digits(y0), lead_weight - (kDigits - 1));

    int counts[kLevels];
    for (int k = 0; k < kLevels; ++k) {
        // Y = 10^k (10 - Q) < 100. The shifted copy has 61 - k digits.
        const DecimalShift& shift = kShifts.by[k];
        counts[k] = with_live_limbs<Rest::kLimbs>(Rest::limbs_for(kYDigits - k), [&]<int L>() {
            return form == LoopForm::step_by_step ? take_factors_one_by_one<L>(y, shift) : take_factors<L>(y, shift);
        });
        // Q (1 + 10^-k) > 10 here.
        y.times_ten();
    }

    // S = ln(10 / m), 0.01 < S < 2.21, with no correction for the last Y.
    Sum s;
    for (int k = 0; k < kLevels; ++k) {
        if (k >= kFirstPowerEntry && counts[k] < 10 && form == LoopForm::fast) {
            s.add_at(kSumUnitsWeight - k, static_cast<uint64_t>(counts[k]));  // counts[k] 10^-k
            continue;
        }
        with_live_limbs<Sum::kLimbs>(Sum::limbs_for(entry_digits(k)),
                                     [&]<int L>() { s.add_multiple<L>(ln1p_limbs.entry[k], counts[k]); });
    }

    // The units digit leads, or the first or second fraction digit.
    int lead = kSumUnitsWeight;
    const int top = s.digit_count() - 1;
    while (lead > kSumUnitsWeight - 2 && top < lead) --lead;
    bcdnum r{};
    r.flags = BCD_NEG;
    set_exponent(r, lead - kSumUnitsWeight);
    store_digits(r, s.mantissa_from(lead));
    return r;
}

bcdnum minus_ln_ten_over(const bcdnum& x) { return minus_ln_ten_over(x, LoopForm::fast); }

}  // namespace decima
