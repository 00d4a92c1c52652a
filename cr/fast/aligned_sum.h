// The exact sum of two packed windows at any distance of their exponents,
// carried only as far as the rounding to 58 digits reads it: the fast form
// of rounded_sum (exact/decimal.h) for the sums and for fma.
#ifndef DECIMA_CR_FAST_ALIGNED_SUM_H
#define DECIMA_CR_FAST_ALIGNED_SUM_H

#include <assert.h>
#include <stdint.h>

#include "fast/packed_window.h"
#include "fast/round_kept.h"

namespace decima::internal::cr::fast {

// (-1)^negative D 10^(exponent - N + 1), D the window's integer, N its
// positions: the exponent is that of position 0.
template <int W>
struct Addend {
    bool negative;
    int64_t exponent;
    PackedWindow<W> digits;
};

// x + y in a window: its sign, the exponent of the window's position 0, and
// whether a non-zero part lies beyond the window's end.
template <int W>
struct WindowSum {
    bool negative;
    int64_t exponent;
    PackedWindow<W> digits;
    bool beyond;
};

// x + y as a window sum s; false when the sum is exactly zero. For addends
// of one sign, s.digits is the floor of |x + y| in units of its last
// position, its leading digit at position 0 or 1 (as x's or y's), and
// s.beyond says whether the fraction is non-zero. For addends of opposite
// signs the leading digit is moved to position 0; after a cancellation with
// a loss (below), the positions that entered at the end stand for unknown
// digits, which s.beyond covers.
//
// Preconditions: x and y are non-zero, each with its leading digit at
// position 0 or 1 of its window; and an addend that the alignment moves
// past the window's end moves by at least 7 positions (a mantissa's last
// digit is at position 57 of 64, and a product's at 115 of 128, its last 12
// positions zero).
//
// Let x be the addend with the higher exponent; y moves k = ex - ey
// positions down and its integer becomes Y' = floor(Y / 10^k), dropping d,
// 0 <= d < 1 unit of the last position, non-zero exactly when a digit
// moved past the end ("lost"). In these units:
//   same signs:  |x + y| = X + Y' + d: the window sum is the floor, d only
//                sticks; a carry out of position 0 moves the sum one
//                place down, its last digit joining the sticky part.
//   other signs: |x + y| = X - Y' - d. Without a loss it is exact (after
//                the larger of X and Y' is put first). With a loss, X - Y'
//                - 1 is the floor and 1 - d, in (0, 1), sticks; and the
//                loss needs k >= 7, so Y' < 10^(N - 7) while X >=
//                10^(N - 2): the difference keeps its leading digit at
//                position 2 or above.
// Moving a difference up by its leading zeros then puts the digits that the
// rounding reads (positions 0..58) where the window holds them exactly:
// with a loss they come from positions 0..60 of the floor, and only the
// positions that enter at the end (digits of 1 - d) are unknown, which is
// what the sticky bit says.
template <int W>
constexpr bool window_sum(const Addend<W>& first, const Addend<W>& second, WindowSum<W>& result) {
    const bool swap = first.exponent < second.exponent;
    const Addend<W>& x = swap ? second : first;
    const Addend<W>& y = swap ? first : second;
    PackedWindow<W> moved = y.digits;
    const bool lost = shift_right(moved, x.exponent - y.exponent);
    PackedWindow<W> s = x.digits;
    bool beyond = lost;
    int64_t lead = x.exponent;
    bool negative = x.negative;
    if (x.negative == y.negative) {
        if (add(s, moved) != 0) {
            beyond = beyond || (s.w[W - 1] & 0xF) != 0;
            shift_right(s, 1);
            s.w[0] |= uint64_t{1} << 60;
            ++lead;
        }
    } else {
        // The moved addend can be the larger only when it moved at most one
        // place (both leading digits at position 1 then).
        if (x.exponent - y.exponent <= 1 && compare(moved, s) > 0) {
            const PackedWindow<W> t = s;
            s = moved;
            moved = t;
            negative = y.negative;
        }
        subtract(s, moved);
        if (lost) {
            decrement(s);
        } else if (is_zero(s)) {
            return false;
        }
        const int zeros = leading_zeros(s);
        assert(!lost || zeros <= 2);
        if (zeros != 0) shift_left(s, zeros);
        lead -= zeros;
    }
    result = WindowSum<W>{negative, lead, s, beyond};
    return true;
}

// x + y with its leading digit, sign and the tail past 58 digits (v); false
// when the sum is exactly zero. A sum of like signs whose leading digit
// stands at position 1 moves up one place; the digit that enters at the end
// is unknown when a part was lost, and the sticky bit stands for it.
template <int W>
constexpr bool aligned_sum(const Addend<W>& x, const Addend<W>& y, KeptDigits& v) {
    WindowSum<W> s{};
    if (!window_sum(x, y, s)) return false;
    const int zeros = leading_zeros(s.digits);
    if (zeros != 0) shift_left(s.digits, zeros);
    v.negative = s.negative;
    v.lead = s.exponent - zeros;
    v.kept = head(s.digits);
    take_tail(s.digits, s.beyond, v);
    return true;
}

// An addend of a four-word sum: (-1)^negative (D + f) 10^(exponent - 63)
// for the 64-digit integer D of its packed digits (its leading digit at
// position 0) and a fraction f in [0, 1), non-zero exactly when `beyond`.
struct Term {
    bool negative;
    int64_t exponent;  // of position 0
    limb::PackedDigits digits;
    bool beyond;
};

// x + y for two terms in windows of four words: the steps of window_sum and
// aligned_sum on the substrate's four-word digit operations, with the values
// in locals. The term of the higher exponent stays, the other moves down
// k places, its fraction growing by the digits moved out.
//
// Precondition: where the signs differ and a term has a non-zero fraction
// (its own, or the moved term's after the move), the moved term is below
// 10^62 after the move (it moved at least two places: a record's mantissa,
// whose last six positions are zero, loses a digit only after seven).
// Then |x| exceeds |y| by at least 0.9 10^63 units: the difference keeps its
// leading digit at position 0 or 1, and
//   a fraction d of the moved term: |x + y| = X - Y' - d, whose floor is
//       X - Y' - 1, the fraction 1 - d sticking;
//   a fraction f of the staying term: |x + y| = X - Y' + f, the floor X - Y'.
// Moving the difference up one place brings in one unknown digit at the
// end, which the sticky bit stands for.
DECIMA_ALWAYS_INLINE constexpr bool four_word_sum(const Term& first, const Term& second, KeptDigits& v) {
    const bool swap = first.exponent < second.exponent;
    const Term& x = swap ? second : first;
    const Term& y = swap ? first : second;
    const int64_t k = x.exponent - y.exponent;
    limb::PackedDigits s = x.digits;
    limb::PackedDigits moved = y.digits;
    bool lost = false;
    if (k >= 64) {
        lost = true;
        moved = limb::PackedDigits{};
    } else {
        moved = limb::shifted_right_losing(moved, static_cast<int>(k), lost);
    }
    lost = lost || y.beyond;
    bool beyond = lost || x.beyond;
    int64_t lead = x.exponent;
    bool negative = x.negative;
    if (x.negative == y.negative) {
        if (limb::add_digits(s, moved) != 0) {
            beyond = beyond || (s.w[3] & 0xF) != 0;
            s = limb::shifted_right_one(s);
            s.w[0] |= uint64_t{1} << 60;
            ++lead;
        }
    } else {
        if (k <= 1 && (moved.w[0] != s.w[0]   ? moved.w[0] > s.w[0]
                       : moved.w[1] != s.w[1] ? moved.w[1] > s.w[1]
                       : moved.w[2] != s.w[2] ? moved.w[2] > s.w[2]
                                              : moved.w[3] > s.w[3])) {
            // Both exact here (the precondition): the larger goes first.
            const limb::PackedDigits t = s;
            s = moved;
            moved = t;
            negative = y.negative;
        }
        limb::sub_digits(s, moved);
        if (lost) {
            uint64_t borrow = 1;
            for (int i = 3; i >= 0 && borrow != 0; --i) s.w[i] = limb::packed::sub_word(s.w[i], 0, borrow);
        } else if (!beyond && (s.w[0] | s.w[1] | s.w[2] | s.w[3]) == 0) {
            return false;
        }
        const int zeros = limb::leading_zero_digits(s);
        assert(!beyond || zeros <= 1);
        if (zeros != 0) {
            s = limb::shifted_left(s, zeros);
            lead -= zeros;
        }
    }
    v.negative = negative;
    v.lead = lead;
    v.kept = s;
    take_tail(s, beyond, v);
    return true;
}

}  // namespace decima::internal::cr::fast

#endif
