// Exponential and logarithm.
// The logarithm's pseudo-division over decimal limbs, with levels 4..58 of
// its fast form in binary words (ln_binary_levels.cpp).
#include "explog/ln_pseudo_division.h"

#include "arith/decimal_limbs.h"
#include "arith/packed_digits.h"
#include "core/core.h"
#include "core/decoded_constants.h"
#include "core/operand_values.h"
#include "explog/binary_digits.h"
#include "explog/binary_tables.h"
#include "explog/ln_binary_levels.h"

DECIMA_INTERNAL_BEGIN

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
// most 65 digits); its units digit has weight 10^64. Formed in binary words.
constexpr int kSumUnitsWeight = 64;

// The fast form's binary levels start here, and its tail of entries 10^-k.
constexpr int kFirstBinaryLevel = 4;
constexpr int kFirstTailLevel = 32;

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

// take_factors for the levels whose copy has all four limbs live (k < 7),
// on the register's limbs held in locals. A rejected trial splits only the
// top limb.
int take_factors_four_limbs(Rest& y, const DecimalShift& shift) {
    using limb_arith::add_limb;
    uint64_t y0 = y.limb(0), y1 = y.limb(1), y2 = y.limb(2), y3 = y.limb(3);
    const bool whole = shift.places() == 0;
    int accepted = 0;
    for (; accepted < kMaxFactorsPerLevel; ++accepted) {
        const limb_arith::Split s3 = whole ? limb_arith::Split{y3, 0} : shift.split(y3);
        const uint64_t top = y3 + s3.high;
        if (top < kTopTen - 1) break;  // Z < 10: rejected
        // The copy's lower limbs, then Z = Y + the copy (Z < 2 10^61).
        uint64_t c0 = y0, c1 = y1, c2 = y2;
        if (!whole) {
            const limb_arith::Split s0 = shift.split(y0), s1 = shift.split(y1), s2 = shift.split(y2);
            c0 = shift.join(s0, s1);
            c1 = shift.join(s1, s2);
            c2 = shift.join(s2, s3);
        }
        uint64_t z0 = y0, z1 = y1, z2 = y2;
        uint64_t carry = add_limb(z0, c0, 0);
        carry = add_limb(z1, c1, carry);
        carry = add_limb(z2, c2, carry);
        const uint64_t z3 = top + carry;
        if (z3 < kTopTen) break;  // Z < 10 after all (top was 10^6 - 1)
        y0 = z0;                  // Y = Z - 10
        y1 = z1;
        y2 = z2;
        y3 = z3 - kTopTen;
    }
    const uint64_t limbs[4] = {y0, y1, y2, y3};
    y = Rest::from_limbs(limbs);
    return accepted;
}

// Levels first..end-1 of the decimal loop on y, in the given form.
void take_decimal_levels(Rest& y, int first, int end, int* counts, LoopForm form) {
    for (int k = first; k < end; ++k) {
        // Y = 10^k (10 - Q) < 100. The shifted copy has 61 - k digits.
        const DecimalShift& shift = kShifts.by[k];
        const int live = Rest::limbs_for(kYDigits - k);
        if (form == LoopForm::fast && live == Rest::kLimbs) {
            counts[k] = take_factors_four_limbs(y, shift);
        } else {
            counts[k] = with_live_limbs<Rest::kLimbs>(live, [&]<int L>() {
                return form == LoopForm::step_by_step ? take_factors_one_by_one<L>(y, shift)
                                                      : take_factors<L>(y, shift);
            });
        }
        // Q (1 + 10^-k) > 10 here.
        y.times_ten();
    }
}

// Entries 0..32 of ln1ptab in binary; from k = 33 on entry k is 10^-k.
constexpr int kBinaryEntries = 33;

// S = tail + the sum of counts[k] times entry k of ln1ptab for k below
// `levels` (33 at most, or all 59), as an integer in units of 10^-64.
BinaryWords sum_of_entries(const int* counts, int levels, BinaryWords s) {
    const int binary_levels = levels < kBinaryEntries ? levels : kBinaryEntries;
    for (int k = 0; k < binary_levels; ++k) {
        if (counts[k] != 0) add_multiple(s, kLn1pWords[k], static_cast<uint64_t>(counts[k]));
    }
    if (levels > kBinaryEntries) {
        // The counts of levels 33..58 as the digits of an integer D (a count
        // above 9 carries into the digit before), S += D 10^6: entry k is
        // 10^(64 - k) units. Levels 33..40 give the part above 10^18.
        uint64_t high = 0, low = 0;
        for (int k = kBinaryEntries; k <= 40; ++k) high = high * 10 + static_cast<uint64_t>(counts[k]);
        for (int k = 41; k < levels; ++k) low = low * 10 + static_cast<uint64_t>(counts[k]);
        BinaryWords d{{high, 0, 0, 0}};
        times_word(d, limb_arith::kLimbBase);
        add_to(d, BinaryWords{{low, 0, 0, 0}});
        times_word(d, 1000000);
        add_to(s, d);
    }
    return s;
}

// -S: the units digit of S leads, or its first or second fraction
// digit, whichever is the first non-zero one (the second at the latest), and
// the 58 digits from there are cut. Only a register of garbage digits reaches
// S >= 10 (10^65 units); its digits from 10^65 on are dropped.
Operand minus_sum(BinaryWords s) {
    const int lead = !less_than(s, kLnSumPowers[1]) ? 64 : !less_than(s, kLnSumPowers[0]) ? 63 : 62;
    while (!less_than(s, kLnSumPowers[2])) subtract_from(s, kLnSumPowers[2]);
    // x = S 10^-65 within 17 2^-256 above: its first 64 digits are those of S
    // (weights 10^64..10^1), since 17 2^-256 < 10^-65.
    uint64_t wide[8];
    multiply_words<4, 4>(s.w, kLnSumToFraction.w, wide);
    const bool inexact = (wide[3] & 0xFFFFFu) != 0 || (wide[0] | wide[1] | wide[2]) != 0;
    BinaryWords x;
    for (int i = 0; i < 4; ++i) x.w[i] = wide[3 + i] >> 20 | wide[4 + i] << 44;
    if (inexact) add_to(x, BinaryWords{{1, 0, 0, 0}});
    uint64_t chunks[4];
    fraction_chunks(x, chunks);
    const PackedDigits digits = shifted_left(packed_chunks(chunks), kSumUnitsWeight - lead);
    return with_exponent(Operand{BCD_NEG, 0, first_digits(digits, kDigits)}, lead - kSumUnitsWeight);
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
//
// The fast form takes levels 0..3 in decimal and the rest from Y at level 4
// in binary (ln_binary_levels.cpp), with the decimal loop taking over where
// that cannot decide a count.
// Literal form: reference/explog/ln.cpp, minus_ln_ten_over.
Operand minus_ln_ten_over(const Operand& x, LoopForm form) {
    const Operand m{0, 0, x.digits};
    constexpr Operand kMinusTen{BCD_NEG, 1, decoded::kp1.digits};
    const Operand y0 = addcore(m, kMinusTen);  // m - 10, exact, exponent 0 or -1

    // Y = 10 - m: the leading digit of y0 has weight 10^59 for exponent 0,
    // 10^58 for exponent -1; digits that would fall below 10^0 are dropped.
    const int lead_weight = y0.exponent >= 0 ? 59 : 59 + y0.exponent;
    Rest y = Rest::from_mantissa(y0.digits, lead_weight - (kDigits - 1));

    int counts[kLevels];
    int first = 0;
    if (form == LoopForm::fast) {
        take_decimal_levels(y, 0, kFirstBinaryLevel, counts, form);
        BinaryWords tail{};
        if (ln_binary_levels(y, counts, tail)) return minus_sum(sum_of_entries(counts, kFirstTailLevel, tail));
        first = kFirstBinaryLevel;
    }
    take_decimal_levels(y, first, kLevels, counts, form);
    // S = ln(10 / m), 0.01 < S < 2.21, with no correction for the last Y.
    return minus_sum(sum_of_entries(counts, kLevels, BinaryWords{}));
}

DECIMA_INTERNAL_END
