#include "places.h"

#include "record.h"

namespace decima_python {
namespace {

// Whether a magnitude below one unit of the place (0 < |x| < 1 unit) rounds
// away from zero, to one unit: above_half and exactly_half say where |x|
// lies against half a unit.
bool rounds_away(decima_rounding mode, bool negative, bool above_half, bool exactly_half) {
    switch (mode) {
        case DECIMA_TOWARD_ZERO: return false;
        case DECIMA_UPWARD: return !negative;
        case DECIMA_DOWNWARD: return negative;
        case DECIMA_NEAREST_AWAY: return above_half || exactly_half;
        default: return above_half;  // ties to even: the even neighbour is zero
    }
}

}  // namespace

int round_to_place(const bcdnum* x, bcdnum* r, int64_t places, decima_rounding mode) {
    const bool valid_mode = mode >= DECIMA_NEAREST_EVEN && mode <= DECIMA_DOWNWARD;
    if (!valid_mode || is_nan_record(*x) || is_zero_record(*x)) return decima_round(x, r, kDigits, mode);
    const Decoded d = decode(*x);
    // The digits the result keeps: those of the integer part and the places.
    const int64_t digits = int64_t{d.exponent} + 1 + places;
    if (digits >= kDigits) return decima_round(x, r, kDigits, mode);  // nothing to drop
    if (digits >= 1) return decima_round(x, r, static_cast<int>(digits), mode);
    // 0 < |x| < 10^-places: zero or one unit of the place.
    const bool tenth_of_unit = digits == 0;  // |x| in [0.1, 1) units
    const bool above_half = tenth_of_unit && (d.digits[0] > 5 || (d.digits[0] == 5 && d.count > 1));
    const bool exactly_half = tenth_of_unit && d.digits[0] == 5 && d.count == 1;
    if (!rounds_away(mode, d.negative, above_half, exactly_half)) {
        *r = bcdnum{};
        return d.negative ? DECIMA_ABOVE : DECIMA_BELOW;
    }
    // One unit, 1E-places: at least 1E-9998 since |x| >= 1E-9999; above the
    // range for places below -9999.
    if (-places > kMaxExponent) {
        *r = kpmax;
        if (d.negative) r->flags = static_cast<unsigned char>(r->flags | BCD_NEG);
        return DECIMA_OVERFLOW | (d.negative ? DECIMA_BELOW : DECIMA_ABOVE);
    }
    const unsigned char one = 1;
    *r = encode(d.negative, static_cast<int>(-places), &one, 1);
    return d.negative ? DECIMA_BELOW : DECIMA_ABOVE;
}

int quantize(const bcdnum* x, bcdnum* r, int64_t places, decima_rounding mode) {
    if (!is_nan_record(*x) && !is_zero_record(*x) && int64_t{decode(*x).exponent} + 1 + places > kDigits) {
        *r = invalid_record();
        return DECIMA_INVALID;
    }
    return round_to_place(x, r, places, mode);
}

}  // namespace decima_python
