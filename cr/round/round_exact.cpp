#include "round/round_exact.h"

namespace decima::internal::cr {

namespace {

// The mode moves a magnitude away from zero for a value of this sign when
// it is inexact (the directed modes; the nearest ones decide by the tail).
constexpr bool directed_away(decima_rounding mode, bool negative) {
    return (mode == DECIMA_UPWARD && !negative) || (mode == DECIMA_DOWNWARD && negative);
}

constexpr bool nearest(decima_rounding mode) { return mode == DECIMA_NEAREST_EVEN || mode == DECIMA_NEAREST_AWAY; }

// The bit of a result whose magnitude was moved up (away from zero) or
// down from the exact value.
constexpr int direction_bit(bool magnitude_up, bool negative) {
    return magnitude_up != negative ? DECIMA_ABOVE : DECIMA_BELOW;
}

}  // namespace

int round_truncated(const Truncated& t, decima_rounding mode, unsigned char markers, bcdnum* r,
                    [[maybe_unused]] int digits) {
    assert(t.kept_digits >= 1 && t.kept_digits <= digits && digits <= kDigits);
    assert(t.kept_digits == digits || t.tail == Dropped::zero);
    const bool negative = t.negative;

    // Underflow: the exact magnitude is below 1E-9999 exactly when its
    // leading digit lies below that weight. It reaches 0.5E-9999 only with
    // a leading digit of weight 1E-10000 of 5 or more (a sticky part cannot
    // lift it there: 0.5E-9999 is a multiple of the kept digits' unit).
    if (t.lead_exponent < -kMaxExponent) {
        const int leading = wide::digit(t.kept, t.kept_digits - 1);
        const bool half_or_more = t.lead_exponent == -kMaxExponent - 1 && leading >= 5;
        const bool away = nearest(mode) ? half_or_more : directed_away(mode, negative);
        if (away) {
            Coefficient one = wide::from_u64<4>(1);
            wide::shift_up(one, one, kDigits - 1);
            write_number(r, negative, -kMaxExponent, one, markers);
        } else {
            write_zero(r);
        }
        return DECIMA_UNDERFLOW | direction_bit(away, negative);
    }

    bool up = false;
    switch (t.tail) {
        case Dropped::zero:
            break;
        case Dropped::below_half:
            up = directed_away(mode, negative);
            break;
        case Dropped::half:
            up = mode == DECIMA_NEAREST_AWAY || directed_away(mode, negative) ||
                 (mode == DECIMA_NEAREST_EVEN && t.kept.is_odd());
            break;
        case Dropped::above_half:
            up = nearest(mode) || directed_away(mode, negative);
            break;
    }
    Coefficient kept = t.kept;
    int kept_digits = t.kept_digits;
    int64_t lead = t.lead_exponent;
    if (up) {
        wide::add_small(kept, kept, 1);
        if (wide::digit_count(kept) > kept_digits) {
            // 99...9 + 1: one digit more, the power of ten one place up.
            wide::shift_down(kept, kept, 1);
            ++lead;
        }
    }
    const int bits = t.tail == Dropped::zero ? 0 : direction_bit(up, negative);

    if (lead > kMaxExponent) {
        // Overflow: the saturation value where the mode rounds away from
        // zero (it stands for the infinity above), the largest record where
        // it rounds toward zero.
        const bool away = nearest(mode) || directed_away(mode, negative);
        write_largest(r, negative, static_cast<unsigned char>(markers | (away ? BCD_OVF : 0)));
        return DECIMA_OVERFLOW | direction_bit(away, negative);
    }
    wide::shift_up(kept, kept, kDigits - kept_digits);
    write_number(r, negative, static_cast<int>(lead), kept, markers);
    return bits;
}

}  // namespace decima::internal::cr
