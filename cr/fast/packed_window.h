// PackedWindow<W>: 16 W packed decimal digits in W words, the most
// significant word first and a word's most significant digit in its top
// nibble (position p is nibble p % 16 from the top of word p / 16), read as
// one integer in units of its last position. The fast sums work on it: four
// words hold a record's mantissa with six guard positions, eight words the
// exact product of two mantissas. Every operation keeps decimal digits
// decimal and is a pure function of its operands.
#ifndef DECIMA_CR_FAST_PACKED_WINDOW_H
#define DECIMA_CR_FAST_PACKED_WINDOW_H

#include <stdint.h>

#include "wide/substrate.h"

namespace decima::internal::cr::fast {

template <int W>
struct PackedWindow {
    static_assert(W >= 4);
    static constexpr int kPositions = 16 * W;
    uint64_t w[W];
};

// The first four words: a mantissa's 58 digits and six more.
template <int W>
constexpr limb::PackedDigits head(const PackedWindow<W>& x) {
    return limb::PackedDigits{{x.w[0], x.w[1], x.w[2], x.w[3]}};
}

// The digits of a mantissa at positions 0..63, zeros after them.
template <int W>
constexpr PackedWindow<W> window_of(const limb::PackedDigits& d) {
    PackedWindow<W> x{};
    for (int i = 0; i < 4; ++i) x.w[i] = d.w[i];
    return x;
}

template <int W>
constexpr bool is_zero(const PackedWindow<W>& x) {
    uint64_t any = 0;
    for (int i = 0; i < W; ++i) any |= x.w[i];
    return any == 0;
}

// -1, 0 or +1 as x is below, equal to or above y: packed digits order as
// the words do, the first word first.
template <int W>
constexpr int compare(const PackedWindow<W>& x, const PackedWindow<W>& y) {
    for (int i = 0; i < W; ++i) {
        if (x.w[i] != y.w[i]) return x.w[i] < y.w[i] ? -1 : 1;
    }
    return 0;
}

// x += y; returns the carry out of position 0.
template <int W>
constexpr uint64_t add(PackedWindow<W>& x, const PackedWindow<W>& y) {
    uint64_t carry = 0;
    for (int i = W - 1; i >= 0; --i) x.w[i] = limb::packed::add_word(x.w[i], y.w[i], carry);
    return carry;
}

// x -= y for x >= y.
template <int W>
constexpr void subtract(PackedWindow<W>& x, const PackedWindow<W>& y) {
    uint64_t borrow = 0;
    for (int i = W - 1; i >= 0; --i) x.w[i] = limb::packed::sub_word(x.w[i], y.w[i], borrow);
}

// x -= 1 (one unit of the last position) for x >= 1: the borrow runs only as
// far as the trailing zeros go.
template <int W>
constexpr void decrement(PackedWindow<W>& x) {
    uint64_t borrow = 1;
    for (int i = W - 1; i >= 0 && borrow != 0; --i) x.w[i] = limb::packed::sub_word(x.w[i], 0, borrow);
}

// x moved k >= 0 positions toward the end (divided by 10^k and truncated),
// for any k; returns whether a non-zero digit moved past the last position.
// The words move by whole words first, then the digits within them, each
// word taking the low digits of the one above (the funnel shifts of the
// substrate, which take a shift of zero digits without a shift by 64); the
// words read from above the first are zeros of a padded copy, so that no
// step branches on the distance.
template <int W>
constexpr bool shift_right(PackedWindow<W>& x, int64_t k) {
    if (k >= PackedWindow<W>::kPositions) {
        const bool lost = !is_zero(x);
        x = PackedWindow<W>{};
        return lost;
    }
    const int words = static_cast<int>(k / 16);
    const int bits = 4 * static_cast<int>(k % 16);
    uint64_t padded[2 * W + 1] = {};
    for (int i = 0; i < W; ++i) padded[W + 1 + i] = x.w[i];
    // The digits at positions kPositions - k and beyond: the low `bits`
    // bits of word W - 1 - words and the words after it.
    uint64_t lost = padded[2 * W - words] << (60 - bits) << 4;
    for (int i = 0; i < W; ++i) lost |= i >= W - words ? x.w[i] : 0;
    for (int i = 0; i < W; ++i) {
        x.w[i] = limb::packed::funnel_right(padded[W + i - words], padded[W + 1 + i - words], bits);
    }
    return lost != 0;
}

// x moved k positions toward the front (multiplied by 10^k), for
// 0 <= k < kPositions and x below 10^(kPositions - k): zeros enter at the
// end.
template <int W>
constexpr void shift_left(PackedWindow<W>& x, int k) {
    const int words = k / 16;
    const int bits = 4 * (k % 16);
    uint64_t padded[2 * W + 1] = {};
    for (int i = 0; i < W; ++i) padded[i] = x.w[i];
    for (int i = 0; i < W; ++i) x.w[i] = limb::packed::funnel_left(padded[i + words], padded[i + words + 1], bits);
}

// The number of zero digits before the first non-zero one (kPositions for
// zero).
template <int W>
constexpr int leading_zeros(const PackedWindow<W>& x) {
    for (int i = 0; i < W; ++i) {
        if (x.w[i] != 0) return 16 * i + limb::packed::countl_zero(x.w[i]) / 4;
    }
    return PackedWindow<W>::kPositions;
}

}  // namespace decima::internal::cr::fast

#endif
