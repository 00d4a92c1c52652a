// Exponential and logarithm.
// The exponential's pseudo-multiplication over decimal limbs, and its fast
// form in binary words (exp_binary_product.cpp) in front of it.
#include "explog/exp_pseudo_multiplication.h"

#include "arith/decimal_limbs.h"
#include "core/core.h"
#include "core/fitting_entries.h"
#include "explog/exp_binary_product.h"
#include "explog/ln1p_table.h"

DECIMA_INTERNAL_BEGIN

namespace {

// Levels of the pseudo-multiplication: factors 1 + 10^-k for k = 0..58.
constexpr int kLevels = 59;
// A valid argument accepts at most nine factors per level; the bound only
// keeps a record of garbage digits from looping long.
constexpr int kMaxFactorsPerLevel = 20;

// R in units of 10^-64, the unit of the table entries (the two further
// digits the digit loop carries below them never decide a comparison and
// are never read). R < ln 10: at most 65 digits.
using Rest = DecimalLimbs<4>;
// Entry k is at most 10^-k: 65 - k digits. From k = 32 on it is exactly
// 10^-k (the generator checks this).
constexpr int entry_digits(int k) { return 65 - k; }
constexpr int kFirstPowerEntry = 32;
constexpr int kEntryUnitsWeight = 64;

// P in units of 10^-65: 1 <= P < 10, 66 digits, the units digit of weight
// 10^65. The copy that multiplies P by 1 + 10^-k is taken from P cut after
// its 59th fraction digit (weight 10^6).
using Product = DecimalLimbs<4>;
constexpr int kPUnitsWeight = 65;
constexpr int kPDigits = 66;
constexpr int kCopyCut = 6;
// The rounding adds half a unit of the 58th digit; a carry past the units
// digit (garbage only) makes one more power of ten, up to weight 10^69.
constexpr int kRoundWeight = 7;
constexpr int kPTopWeight = 69;

constexpr ShiftTable<kLevels> kShifts = make_shift_table<kLevels>();

// P (1 + 10^-k), the copy cut to P's first 59 fraction digits. For k >= 6
// the digits the cut removes (weights below 10^6) are ones the move by k
// places drops anyway, so the copy is floor(P / 10^k); for k < 6 it is that
// with its lowest 6 - k digits cleared.
template <int L>
void multiply_by_factor(Product& p, const DecimalShift& shift) {
    const int k = shift.places();
    if (k >= kCopyCut) {
        p.add_shifted<L>(p, shift);
        return;
    }
    Product copy = Product::shifted_right<L>(p, shift);
    copy.clear_low_digits(kCopyCut - k);
    p.add<L>(copy);
}

// From level 33 on P is held as a 10^k + b with b < 10^k: the copy
// floor(P / 10^k) is a itself, and a < 10^(66 - k) <= 10^33 <= 10^k, so a
// factor, b + a, carries at most one into a. Moving to level k + 1 takes
// a's last digit into b: a' = floor(a / 10), b' = b + (a mod 10) 10^k.
constexpr int kFirstSplitLevel = 33;
using High = DecimalLimbs<2>;  // a < 10^33

struct SplitProduct {
    High high;    // a
    Product low;  // b
};

void multiply_split(SplitProduct& p, int k) {
    p.low.add<High::kLimbs>(p.high);
    if (!p.low.below_power_of_ten(k)) {
        p.low.sub_at(k, 1);
        p.high.add_at(0, 1);
    }
}

// The c factors of level k at once where no factor carries: while
// b + j a < 10^k every copy is a, so when b + c a < 10^k the factors have
// added c a. Otherwise one at a time.
void multiply_split_level(SplitProduct& p, int k, int c) {
    Product sum = p.low;
    sum.add_multiple<High::kLimbs>(p.high, c);
    if (sum.below_power_of_ten(k)) {
        p.low = sum;
        return;
    }
    for (int i = 0; i < c; ++i) multiply_split(p, k);
}

// Levels 33..58 on a 10^k + b, then P as one register again.
void multiply_split_levels(Product& p, const int* counts) {
    SplitProduct split;
    split.high = High::shifted_right<High::kLimbs>(p, kShifts.by[kFirstSplitLevel]);
    split.low = p;
    split.low.keep_low_digits(kFirstSplitLevel);
    for (int k = kFirstSplitLevel; k < kLevels; ++k) {
        if (counts[k] > 0) multiply_split_level(split, k, counts[k]);
        if (k + 1 == kLevels) break;
        const int last = split.high.digit(0);
        split.high = High::shifted_right<High::kLimbs>(split.high, kShifts.by[1]);
        split.low.add_at(k, static_cast<uint64_t>(last));
    }
    // P = a 10^58 + b.
    p = Product();
    p.add<High::kLimbs>(split.high);
    p.shift_left(kLevels - 1);
    p.add(split.low);
}

}  // namespace

// e^r for 0 <= r < ln 10 by pseudo-multiplication: r is used up by
// subtracting ln(1 + 10^-k), k = 0..58, each as often as it fits, while P
// is multiplied by the same factors 1 + 10^-k (a shifted copy added). P is
// rounded half up on its 59th digit; the residual R below ln(1 + 10^-58) is
// not corrected for. The result is P with exponent n and flag byte 0.
// R's subtractions do not depend on P, so the counts per level come first
// and P's multiplications after them, in the same order.
//
// The fast form forms the exact product of the factors in binary words and
// decides the rounding from it (exp_binary_product.cpp); where it cannot,
// the decimal loop below computes P.
// Literal form: reference/explog/exp.cpp, pseudo_multiply.
Operand pseudo_multiply(const Operand& r, int n, LoopForm form) {
    Rest rest;  // R = floor(r 10^64): r's leading digit has weight 10^(64 + e)
    if (!is_zero(r)) {
        const int e = r.exponent;
        if (e <= 0) rest = Rest::from_mantissa(r.digits, kEntryUnitsWeight + e - (kDigits - 1));
    }
    Operand out;
    if (form == LoopForm::fast && exp_binary_product(rest, n, out)) return out;

    int counts[kLevels];
    for (int k = 0; k < kLevels; ++k) {
        // R < ln(1 + 10^-(k - 1)) < 10^(1 - k) for k >= 1.
        const int weight = kEntryUnitsWeight - k;
        counts[k] = -1;
        if (form == LoopForm::fast && k >= kFirstPowerEntry && rest.below_power_of_ten(weight + 1)) {
            // Entry k is 10^-k and R < 10^(1 - k): it fits as often as R's
            // digit of weight 10^-k says, and taking it clears that digit.
            counts[k] = rest.digit(weight);
            rest.sub_at(weight, static_cast<uint64_t>(counts[k]));
            continue;
        }
        with_live_limbs<Rest::kLimbs>(Rest::limbs_for(entry_digits(k) + 1), [&]<int L>() {
            // From k = 1 on the entry lies in (10/11 10^-k, 10^-k] (the
            // generator checks this).
            if (form == LoopForm::fast && k >= 1) counts[k] = take_entries<L>(rest, ln1p_limbs.entry[k], weight);
            if (counts[k] < 0) counts[k] = take_entries_one_by_one<L>(rest, ln1p_limbs.entry[k], kMaxFactorsPerLevel);
        });
        // R < ln(1 + 10^-k) here (or the bound was reached).
    }

    Product p = Product::power_of_ten(kPUnitsWeight);  // P = 1
    const int direct_levels = form == LoopForm::fast ? kFirstSplitLevel : kLevels;
    for (int k = 0; k < direct_levels; ++k) {
        // P e^R = e^r still holds with P (1 + 10^-k).
        const DecimalShift& shift = kShifts.by[k];
        with_live_limbs<Product::kLimbs>(Product::limbs_for(kPDigits - k), [&]<int L>() {
            for (int i = 0; i < counts[k]; ++i) multiply_by_factor<L>(p, shift);
        });
    }
    if (direct_levels < kLevels) multiply_split_levels(p, counts);

    p.add_at(kRoundWeight, 5);
    // P < 10, so the rounding stops at the units digit; a carry past it can
    // only come from garbage digits and is taken as one more power of ten.
    int lead = p.digit_count() - 1;
    if (lead < kPUnitsWeight) lead = kPUnitsWeight;
    if (lead > kPTopWeight) lead = kPTopWeight;
    return finished(0, n + (lead - kPUnitsWeight), p.mantissa_from(lead));
}

DECIMA_INTERNAL_END
