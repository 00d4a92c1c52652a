// The rounding of the fast paths: 58 kept digits, the digit after them and a
// sticky bit, rounded in the caller's mode and written as a record, away
// from the edges of the range (the general rounding, round/round_exact.h,
// takes those).
#ifndef DECIMA_CR_FAST_ROUND_KEPT_H
#define DECIMA_CR_FAST_ROUND_KEPT_H

#include <stdint.h>

#include "decima/cr.h"
#include "fast/record_words.h"
#include "record/record.h"
#include "wide/substrate.h"

namespace decima::internal::cr::fast {

// A value ready for its rounding: (-1)^negative (K + f) 10^(lead - 57), where
// K is the 58-digit integer of kept's positions 0..57 (position 0 non-zero;
// positions 58..63 are ignored) and the fraction f in [0, 1) has the first
// digit `next` and further non-zero digits exactly when `sticky`.
struct KeptDigits {
    bool negative;
    int64_t lead;  // exponent of the leading digit
    limb::PackedDigits kept;
    int next;  // 0..9
    bool sticky;
};

// Rounds v in the mode to 58 digits and writes it as round_truncated does,
// returning the same bits; or declines (kDeclined, nothing written) where
// the range rule applies, for the general path: an exact value below
// 1E-9999 (its leading digit lower: the underflow, whatever the rounding
// gives) or a rounded one above 9.99...9E+9999 (the overflow).
//
// The tail f is zero (next = 0, no sticky digit: exact), below one half
// (next < 5), exactly one half (next = 5, no sticky digit) or above it.
// The magnitude goes up by one unit in the nearest modes above one half,
// and at one half for ties away from zero or for an odd K with ties to
// even; in the directed modes whenever the value is inexact and the mode
// points away from zero for its sign. Adding the unit to 99...9 carries out
// of position 0: the result is 1 followed by zeros, one place up.
// Whether an inexact value's magnitude goes up by one unit of its last kept
// digit (odd: that digit is odd), by the rule above.
constexpr bool rounds_up(decima_rounding mode, bool negative, int next, bool sticky, bool odd) {
    switch (mode) {
        case DECIMA_NEAREST_EVEN:
            return next > 5 || (next == 5 && (sticky || odd));
        case DECIMA_NEAREST_AWAY:
            return next >= 5;
        case DECIMA_TOWARD_ZERO:
            return false;
        case DECIMA_UPWARD:
            return !negative;
        case DECIMA_DOWNWARD:
            return negative;
    }
    return false;
}

inline int round_and_pack(bcdnum* r, const KeptDigits& v, decima_rounding mode) {
    if (v.lead < -kMaxExponent) return kDeclined;
    uint64_t w0 = v.kept.w[0], w1 = v.kept.w[1], w2 = v.kept.w[2];
    uint64_t w3 = v.kept.w[3] & ~uint64_t{0xFFFFFF};  // positions 58..63 cleared
    int64_t lead = v.lead;
    int bits = 0;
    if (v.next != 0 || v.sticky) {
        bool up = false;
        switch (mode) {
            case DECIMA_NEAREST_EVEN:
                up = v.next > 5 || (v.next == 5 && (v.sticky || ((w3 >> 24) & 1) != 0));
                break;
            case DECIMA_NEAREST_AWAY:
                up = v.next >= 5;
                break;
            case DECIMA_TOWARD_ZERO:
                up = false;
                break;
            case DECIMA_UPWARD:
                up = !v.negative;
                break;
            case DECIMA_DOWNWARD:
                up = v.negative;
                break;
        }
        if (up) {
            // One unit at position 57 (bits 27..24 of the fourth word); the
            // carry leaves a word only past a run of nines.
            uint64_t carry = 0;
            w3 = limb::packed::add_word(w3, uint64_t{1} << 24, carry);
            if (carry != 0) w2 = limb::packed::add_word(w2, 0, carry);
            if (carry != 0) w1 = limb::packed::add_word(w1, 0, carry);
            if (carry != 0) w0 = limb::packed::add_word(w0, 0, carry);
            if (carry != 0) {
                w0 = uint64_t{1} << 60;
                ++lead;
            }
        }
        bits = up != v.negative ? DECIMA_ABOVE : DECIMA_BELOW;
    }
    if (lead > kMaxExponent) return kDeclined;
    pack(r, v.negative, static_cast<int>(lead), limb::PackedDigits{{w0, w1, w2, w3}});
    return bits;
}

// The tail of a window after its 58 kept digits: the digit at position 58
// and whether any later position, or anything beyond the window (`beyond`),
// is non-zero.
template <class Window>
constexpr void take_tail(const Window& x, bool beyond, KeptDigits& v) {
    v.next = static_cast<int>((x.w[3] >> 20) & 0xF);
    uint64_t rest = x.w[3] & 0xFFFFF;  // positions 59..63
    for (int i = 4; i < static_cast<int>(sizeof x.w / sizeof x.w[0]); ++i) rest |= x.w[i];
    v.sticky = beyond || rest != 0;
}

}  // namespace decima::internal::cr::fast

#endif
