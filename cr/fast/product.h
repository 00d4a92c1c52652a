// The exact product of two mantissas, for the fast paths of mul, fma and
// hypot: 58 x 58 digits as 16 products of 16-digit limbs (the substrate's
// 64 x 64 -> 128-bit product, or its 32-bit form), carried once per column.
#ifndef DECIMA_CR_FAST_PRODUCT_H
#define DECIMA_CR_FAST_PRODUCT_H

#include <stdint.h>

#include "fast/packed_window.h"
#include "wide/substrate.h"

namespace decima::internal::cr::fast {

// P = A B for the mantissas a and b read as 64-digit integers A = a 10^6 and
// B = b 10^6 (their packed digits with positions 58..63 zero), as eight
// limbs of 16 digits, the least significant first. For mantissas with d0
// non-zero, 10^126 <= P < 10^128, and the last twelve digits are zero.
//
// A's words have the values x[0] (most significant) .. x[3], each below
// 10^16, so P = sum over i, j of x[3-i] y[3-j] 10^(16 (i+j)). Column k sums
// at most four products below 10^32 and the carry from column k-1, below
// 4 10^32 + 2^57 < 2^109: it fits two words, and split16 (which takes up to
// 2^112) gives its limb and the carry on. The top column's carry is the top
// limb, below 10^16 because P < 10^128.
inline void mantissa_product(const limb::PackedDigits& a, const limb::PackedDigits& b, uint64_t* p) {
    uint64_t x[4], y[4];
    limb::word_values(a, x);
    limb::word_values(b, y);
    uint64_t carry = 0;
    for (int k = 0; k < 7; ++k) {
        uint64_t low = carry, high = 0;
        for (int i = 0; i < 4; ++i) {
            const int j = k - i;
            if (j < 0 || j > 3) continue;
            const limb::Wide t = limb::product(x[3 - i], y[3 - j]);
            low += t.low;
            high += t.high + (low < t.low ? 1u : 0u);
        }
        const limb::Split s = limb::split16(limb::Wide{low, high});
        p[k] = s.low;
        carry = s.high;
    }
    p[7] = carry;
}

// The 128 digits of a product's limbs p (least significant first) as a
// window, most significant first.
inline PackedWindow<8> window_of_product(const uint64_t* p) {
    const uint64_t top[4] = {p[7], p[6], p[5], p[4]};
    const uint64_t bottom[4] = {p[3], p[2], p[1], p[0]};
    const limb::PackedDigits h = limb::words_of_values(top);
    const limb::PackedDigits l = limb::words_of_values(bottom);
    return PackedWindow<8>{{h.w[0], h.w[1], h.w[2], h.w[3], l.w[0], l.w[1], l.w[2], l.w[3]}};
}

}  // namespace decima::internal::cr::fast

#endif
