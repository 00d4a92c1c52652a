// Packed decimal digits in machine words and the binary values they stand
// for: the conversions at the edges of the kernels, and the word operations
// on PackedDigits that the kernels share (digit shifts, the decimal check).
//
// A packed word holds its most significant digit in its top nibble. The
// conversions work on all digits of a word at once (a few multiplications
// and masks instead of one step per digit).
#ifndef DECIMA_CORE_DIGIT_WORDS_H
#define DECIMA_CORE_DIGIT_WORDS_H

#include <stdint.h>

#include "packed_digits.h"

namespace decima {

// The value of eight packed digits. Each step joins neighbouring groups:
// nibble pairs into bytes (16h + l - 6h), bytes into 16-bit groups
// (256h + l - 156h), those into the value (65536h + l - 55536h). A nibble
// above 9 counts with its own value in its place; no step can overflow.
constexpr uint32_t bcd8_value(uint32_t x) {
    x -= ((x >> 4) & 0x0F0F0F0Fu) * 6;
    x -= ((x >> 8) & 0x00FF00FFu) * 156;
    x -= (x >> 16) * 55536;
    return x;
}

// The values of the two halves of sixteen packed digits, in the two 32-bit
// lanes of the result.
constexpr uint64_t bcd8_pair_values(uint64_t x) {
    x -= ((x >> 4) & 0x0F0F0F0F0F0F0F0Fu) * 6;
    x -= ((x >> 8) & 0x00FF00FF00FF00FFu) * 156;
    x -= ((x >> 16) & 0x0000FFFF0000FFFFu) * 55536;
    return x;
}

// The value of sixteen packed digits (below 1.7e16 for any bits).
constexpr uint64_t bcd16_value(uint64_t x) {
    x = bcd8_pair_values(x);
    return x - (x >> 32) * 4194967296u;  // 2^32 - 10^8
}

// The eight packed digits of v < 10^8. The halves v / 10^4 and v % 10^4
// go to the two 32-bit lanes of one word (adding (2^32 - 10^4) h moves the
// high half up), each lane is split by 100 the same way (n * 10486 >> 20 =
// n / 100 for n < 10^4), then each 16-bit group by 10 (n * 103 >> 10 =
// n / 10 for n < 100, and 6 q turns 10 q + r into the nibbles q, r). No
// product reaches the next lane, so all groups are split at once.
constexpr uint32_t bcd8_digits(uint32_t v) {
    const uint64_t hi = v / 10000;
    uint64_t y = v + hi * (0x100000000u - 10000);
    uint64_t q = ((y * 10486) >> 20) & 0x0000007F0000007Fu;
    y += q * (0x10000u - 100);  // four 16-bit groups below 100
    q = ((y * 103) >> 10) & 0x000F000F000F000Fu;
    y += q * 6;  // two digits in the low byte of each group
    y = (y | y >> 8) & 0x0000FFFF0000FFFFu;
    return static_cast<uint32_t>(y | y >> 16);
}

// The sixteen packed digits of v < 10^16.
constexpr uint64_t bcd16_digits(uint64_t v) {
    const uint64_t hi = v / 100000000;
    return static_cast<uint64_t>(bcd8_digits(static_cast<uint32_t>(hi))) << 32 |
           bcd8_digits(static_cast<uint32_t>(v - hi * 100000000));
}

// A 1 in the lowest bit of every nibble of w that is above 9 (8 and one of
// 4, 2).
constexpr uint64_t nondecimal_nibbles(uint64_t w) {
    return (w >> 3) & ((w >> 2) | (w >> 1)) & 0x1111111111111111u;
}

// True when some digit of d is a nibble above 9.
constexpr bool has_nondecimal(const PackedDigits& d) {
    return (nondecimal_nibbles(d.w[0]) | nondecimal_nibbles(d.w[1]) | nondecimal_nibbles(d.w[2]) |
            nondecimal_nibbles(d.w[3])) != 0;
}

// d with every nibble above 9 replaced by 9, as the digit window reads them.
constexpr PackedDigits clamped(PackedDigits d) {
    for (uint64_t& w : d.w) {
        const uint64_t bad = nondecimal_nibbles(w);
        w = (w & ~(bad * 15)) | bad * 9;
    }
    return d;
}

// d times 10^k (0 <= k < 16): digits move k places up, the top ones are lost.
constexpr PackedDigits digits_shifted_up(const PackedDigits& d, int k) {
    if (k == 0) return d;
    const int s = 4 * k;
    return {{d.w[0] << s | d.w[1] >> (64 - s), d.w[1] << s | d.w[2] >> (64 - s), d.w[2] << s | d.w[3] >> (64 - s),
             d.w[3] << s}};
}

// d divided by 10^k (0 <= k < 16), the packed digits `top` (k nibbles)
// entering at the top.
constexpr PackedDigits digits_shifted_down(const PackedDigits& d, int k, uint64_t top = 0) {
    if (k == 0) return d;
    const int s = 4 * k;
    return {{top << (64 - s) | d.w[0] >> s, d.w[0] << (64 - s) | d.w[1] >> s, d.w[1] << (64 - s) | d.w[2] >> s,
             d.w[2] << (64 - s) | d.w[3] >> s}};
}

// The number of zero nibbles above the first non-zero one (64 for zero).
constexpr int leading_zero_digits(const PackedDigits& d) {
    int n = 0;
    for (uint64_t w : d.w) {
        if (w != 0) {
            while ((w >> 60) == 0) {
                w <<= 4;
                ++n;
            }
            return n;
        }
        n += 16;
    }
    return n;
}

// d with the nibbles after the 58th cleared.
constexpr PackedDigits mantissa_part(PackedDigits d) {
    d.w[3] &= ~uint64_t{0xFFFFFF};
    return d;
}

}  // namespace decima

#endif
