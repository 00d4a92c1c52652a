// Trigonometric functions.
// The counts of the rotation behind rottan.
#include "trig/rotation_counts.h"

#include "core/fitting_entries.h"
#include "trig/atan_table.h"

DECIMA_INTERNAL_BEGIN

namespace rotation {

namespace {

using namespace limb_arith;

// A bound that only keeps the greedy loop finite whatever the digits.
constexpr int kMaxRotationsPerStep = 20;

constexpr int angle_digits(int k) { return 65 - k; }

// A in four limbs held in machine words, for the fast form's levels 1..20.
struct AngleWords {
    uint64_t l[4];
};

// a -= b over L limbs, for b <= a below 10^(18 L).
template <int L>
inline void take_away(AngleWords& a, const EntryLimbs& b) {
    uint64_t borrow = 0;
#pragma GCC unroll 4
    for (int i = 0; i < L; ++i) borrow = sub_limb(a.l[i], b.limb(i), borrow);
}

// a < b over L limbs, both below 10^(18 L).
template <int L>
inline bool below(const AngleWords& a, const EntryLimbs& b) {
#pragma GCC unroll 4
    for (int i = L - 1; i > 0; --i) {
        if (a.l[i] != b.limb(i)) return a.l[i] < b.limb(i);
    }
    return a.l[0] < b.limb(0);
}

// Level K = 1..20 of the fast form: T_K taken from A < T_(K-1) <= 10^(w +
// 1), w = 63 - K, for an entry in (10/11 10^w, 10^w] (the generator checks
// this): with d the digit of A of weight 10^w, T_K fits d or d + 1 times
// (take_entries has the argument), and d T_K comes from the table of
// multiples. A < T_(K-1) holds for every A below 10^64 (a mantissa with
// exponent 0 at most): the first level takes T_0 at most 12 < 20 times.
// From level 15 on the entry is 10^w - delta with 0 < delta < 10^18
// (atan(10^-K) = 10^-K - 10^-3K / 3 + ...: delta is about 10^(63 - 3K) /
// 3), and A < 10^(w + 1) has three limbs, its digit d of weight 10^w the
// only one at or above 10^w (limb 2, place w - 36). So A - d T_K = rest + d
// delta, with rest = A less its digit d: the digit cleared and d delta
// added into the low limbs. A second entry fits that when it reaches 10^w -
// delta: certainly when its limb 2 has reached 10^(w - 36), and never while
// limb 2 is below 10^(w - 36) - 1, the top limb of every number from 10^w
// - 10^36 up; in between, the whole entry is compared.
constexpr int kSmallDeltaLevel = 15;

template <int K>
inline int take_level_small_delta(AngleWords& a) {
    constexpr int w = kEntryUnitsWeight - K;
    constexpr int place = w - 2 * kLimbDigits;
    static_assert(place > 0 && place < kLimbDigits && Angle::limbs_for(angle_digits(K)) == 3);
    constexpr uint64_t kUnit = power_of_ten(place);  // 10^w in limb 2
    const EntryLimbs& entry = atan_limbs.entry[K];
    const uint64_t delta = kLimbBase - entry.limb(0);
    const uint64_t d = a.l[2] / kUnit;
    a.l[2] -= d * kUnit;
    const Split low = split(a.l[0] + d * delta, kLimbDigits);  // below 10^18 + 9 delta < 4.1 10^18
    a.l[0] = low.low;
    a.l[1] += low.high;
    if (a.l[1] >= kLimbBase) {
        a.l[1] -= kLimbBase;
        a.l[2] += 1;
    }
    if (a.l[2] < kUnit - 1) return static_cast<int>(d);
    if (a.l[2] < kUnit && below<3>(a, entry)) return static_cast<int>(d);
    take_away<3>(a, entry);
    return static_cast<int>(d) + 1;
}

template <int K>
inline int take_level(AngleWords& a) {
    if constexpr (K >= kSmallDeltaLevel) {
        return take_level_small_delta<K>(a);
    } else {
        constexpr int w = kEntryUnitsWeight - K;
        constexpr int L = Angle::limbs_for(angle_digits(K));
        constexpr int limb = w / kLimbDigits;
        constexpr int place = w % kLimbDigits;
        const uint64_t v = a.l[limb];
        const int d = static_cast<int>((place == 0 ? v : v / power_of_ten(place)) % 10);
        if (d > 0) take_away<L>(a, atan_multiples.of[K - 1][d - 1]);
        if (below<L>(a, atan_limbs.entry[K])) return d;
        take_away<L>(a, atan_limbs.entry[K]);
        return d + 1;
    }
}

template <int K>
inline void take_levels(AngleWords& a, int* counts) {
    if constexpr (K < kFirstPowerEntry) {
        counts[K] = take_level<K>(a);
        take_levels<K + 1>(a, counts);
    }
}

// The digits of a packed word, summed: pairs, then the eight byte sums at
// once (each below 19, their total below 256).
inline int digit_sum(uint64_t packed) {
    const uint64_t bytes = (packed & 0x0F0F0F0F0F0F0F0Fu) + ((packed >> 4) & 0x0F0F0F0F0F0F0F0Fu);
    return static_cast<int>((bytes * 0x0101010101010101u) >> 56);
}

// The counts of levels 21..58 from A < 10^43 before level 21: its digits
// of weights 10^-21 .. 10^-58 (positions 42 .. 5 of the integer A), read
// from A's digits packed sixteen to a word. Returns their sum.
int power_counts(const Angle& rest, int* counts) {
    // Positions 0..15, 16..31 and 32..42; the five lowest are no counts.
    const uint64_t packed[3] = {bcd16_digits(rest.digits(0, 16)) & ~uint64_t{0xFFFFF},
                                bcd16_digits(rest.digits(16, 16)), bcd16_digits(rest.digits(32, 16))};
#pragma GCC unroll 40
    for (int k = kFirstPowerEntry; k < kSteps; ++k) {
        const int position = kEntryUnitsWeight - k;
        counts[k] = static_cast<int>((packed[position / 16] >> (4 * (position % 16))) & 0xF);
    }
    return digit_sum(packed[0]) + digit_sum(packed[1]) + digit_sum(packed[2]);
}

// m 10^(6 + e) for the 58-digit integer m of the mantissa, e = -3..0: the
// four words read as a 64-digit number are m 10^6, whose six low digits
// are zero, so that the move down by -e places is exact.
Angle angle_of(const PackedDigits& digits, int e) {
    constexpr DecimalShift kDown[4] = {DecimalShift(0), DecimalShift(1), DecimalShift(2), DecimalShift(3)};
    const Angle m6 = Angle::from_mantissa(digits, 6);
    return e == 0 ? m6 : Angle::shifted_right<Angle::kLimbs>(m6, kDown[-e]);
}

}  // namespace

// Literal form: reference/trig/rotate.cpp, rottan (its subtractions from A).
void count_rotations(const Operand& theta, LoopForm form, Counts& out) {
    int e = theta.exponent;
    if (e < -3) e = -3;
    if (e > 0) e = 0;

    // A = theta exactly: its leading digit has weight 10^(63 + e).
    Angle a = angle_of(theta.digits, e);
    int* c = out.count;
    int rotations = 0;
    if (form == LoopForm::fast) {
        c[0] = take_entries_one_by_one<Angle::kLimbs>(a, atan_limbs.entry[0], kMaxRotationsPerStep);
        AngleWords w{{a.limb(0), a.limb(1), a.limb(2), a.limb(3)}};
        take_levels<1>(w, c);
        a = Angle::from_limbs(w.l);
        out.rest = a;
#pragma GCC unroll 21
        for (int k = 0; k < kFirstPowerEntry; ++k) rotations += c[k];
        // Entries from k = 21 on are 10^-k and A < T_20 < 10^-20: each fits
        // as often as A's digit of weight 10^-k says, and taking it clears
        // that digit.
        rotations += power_counts(a, c);
    } else {
        for (int k = 0; k < kSteps; ++k) {
            with_live_limbs<Angle::kLimbs>(Angle::limbs_for(angle_digits(k)), [&]<int L>() {
                c[k] = take_entries_one_by_one<L>(a, atan_limbs.entry[k], kMaxRotationsPerStep);
            });
            rotations += c[k];
        }
    }
    out.rotations = rotations;
}

}  // namespace rotation

DECIMA_INTERNAL_END
