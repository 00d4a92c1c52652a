// Arithmetic on PackedDigits read as one 64-digit decimal number, word by
// word: decimal addition and subtraction with the carry or borrow running
// across the four words, shifts by whole digits, the count of leading zero
// digits, masks that keep the first n digits. Digit position p is nibble p
// from the top of word 0 (position 0 is d0), as in a mantissa.
//
// The additive routines work over these operations alone: a 62-digit window
// (58 digits and 4 guard digits) fits the 64 positions, so alignment and
// normalisation are word shifts and a sum is four word additions.
#ifndef DECIMA_CORE_PACKED_ARITH_H
#define DECIMA_CORE_PACKED_ARITH_H

#include <stdint.h>

#include <bit>

#include "packed_digits.h"

namespace decima {

constexpr int kPackedPositions = 64;

namespace packed {

constexpr uint64_t kSixes = 0x6666666666666666u;
constexpr uint64_t kOnes = 0x1111111111111111u;
constexpr uint64_t kEights = 0x8888888888888888u;
constexpr uint64_t kNines = 0x9999999999999999u;

// Leading zero bits of a non-zero word. The plain form halves the search
// range five times; it is what a compiler without a count instruction gets,
// and the suite checks it against the standard one.
constexpr int countl_zero_plain(uint64_t x) {
    int n = 0;
    for (int half = 32; half != 0; half /= 2) {
        if ((x >> (64 - half)) == 0) {
            n += half;
            x <<= half;
        }
    }
    return n;
}

constexpr int countl_zero(uint64_t x) {
#ifdef DECIMA_PORTABLE_ARITHMETIC
    return countl_zero_plain(x);
#else
    return std::countl_zero(x);
#endif
}

// x + y + carry on one word of 16 digits; carry becomes the carry out of
// its leading digit. Each digit of x is biased by 6 so that a digit sum of
// ten or more carries into the next nibble as a binary carry; the digits that
// did not carry lose the bias again.
constexpr uint64_t add_word(uint64_t x, uint64_t y, uint64_t& carry) {
    const uint64_t t = x + kSixes;  // no carry between nibbles: digits are <= 9
    const uint64_t s = t + y + carry;
    const uint64_t out = ((t & y) | ((t | y) & ~s)) >> 63;
    // Bit 4i of `carried`: nibble i carried into nibble i + 1.
    const uint64_t carried = (((t ^ y ^ s) >> 4) & kOnes) | (out << 60);
    carry = out;
    return s - ((~carried & kOnes) * 6);
}

// x - y - borrow on one word; borrow becomes the borrow out of its leading
// digit. A nibble that borrowed wrapped by 16, not by 10: it loses 6 more.
constexpr uint64_t sub_word(uint64_t x, uint64_t y, uint64_t& borrow) {
    const uint64_t d = x - y - borrow;
    const uint64_t out = ((~x & y) | (~(x ^ y) & d)) >> 63;
    const uint64_t borrowed = (((x ^ y ^ d) >> 4) & kOnes) | (out << 60);
    borrow = out;
    return d - borrowed * 6;
}

}  // namespace packed

// x += y over all 64 positions; returns the carry out of position 0.
// Both hold decimal digits only.
constexpr int add_digits(PackedDigits& x, const PackedDigits& y) {
    uint64_t carry = 0;
    for (int i = 3; i >= 0; --i) x.w[i] = packed::add_word(x.w[i], y.w[i], carry);
    return static_cast<int>(carry);
}

// x -= y over all 64 positions; returns the borrow out of position 0 (1 when
// y was the larger, leaving x in ten's complement).
constexpr int sub_digits(PackedDigits& x, const PackedDigits& y) {
    uint64_t borrow = 0;
    for (int i = 3; i >= 0; --i) x.w[i] = packed::sub_word(x.w[i], y.w[i], borrow);
    return static_cast<int>(borrow);
}

// x moved k positions towards the end (divided by 10^k), 0 <= k < 64: the
// digits moved past position 63 are lost, zeros enter at position 0.
constexpr PackedDigits shifted_right(const PackedDigits& x, int k) {
    const uint64_t v[8] = {0, 0, 0, 0, x.w[0], x.w[1], x.w[2], x.w[3]};
    const int words = k / 16;
    const int bits = 4 * (k % 16);
    PackedDigits r{};
    for (int i = 0; i < 4; ++i) {
        const int j = 4 + i - words;
        r.w[i] = (v[j] >> bits) | (v[j - 1] << 1 << (63 - bits));
    }
    return r;
}

// x moved k positions towards the front (multiplied by 10^k), 0 <= k < 64:
// the first k digits are lost, zeros enter at the end.
constexpr PackedDigits shifted_left(const PackedDigits& x, int k) {
    const uint64_t v[8] = {x.w[0], x.w[1], x.w[2], x.w[3], 0, 0, 0, 0};
    const int words = k / 16;
    const int bits = 4 * (k % 16);
    PackedDigits r{};
    for (int i = 0; i < 4; ++i) {
        const int j = i + words;
        r.w[i] = (v[j] << bits) | (v[j + 1] >> 1 >> (63 - bits));
    }
    return r;
}

// The number of zero digits before the first non-zero one; 64 for zero.
constexpr int leading_zero_digits(const PackedDigits& x) {
    for (int i = 0; i < 4; ++i) {
        if (x.w[i] != 0) return 16 * i + packed::countl_zero(x.w[i]) / 4;
    }
    return kPackedPositions;
}

// The digits at positions n..63 cleared, 0 <= n <= 64.
constexpr PackedDigits first_digits(const PackedDigits& x, int n) {
    PackedDigits r{};
    for (int i = 0; i < 4; ++i) {
        const int keep = n - 16 * i;  // digits of word i that stay
        const uint64_t mask = keep >= 16 ? ~uint64_t{0} : keep <= 0 ? 0 : ~(~uint64_t{0} >> (4 * keep));
        r.w[i] = x.w[i] & mask;
    }
    return r;
}

// The digit at position p.
constexpr int digit_at(const PackedDigits& x, int p) {
    return static_cast<int>((x.w[p / 16] >> (60 - 4 * (p % 16))) & 0xF);
}

// A single digit d (0..9) at position p, zeros elsewhere.
constexpr PackedDigits digit_alone(int d, int p) {
    PackedDigits r{};
    r.w[p / 16] = static_cast<uint64_t>(d) << (60 - 4 * (p % 16));
    return r;
}

// Every nibble above 9 replaced by 9, so that the arithmetic only ever sees
// decimal digits. Decimal words come back unchanged.
constexpr uint64_t clamped_word(uint64_t x) {
    // A nibble is above 9 when its bit 3 is set with bit 2 or bit 1.
    const uint64_t over = x & ((x << 1) | (x << 2)) & packed::kEights;
    if (over == 0) return x;
    const uint64_t mask = (over >> 3) * 0xF;
    return (x & ~mask) | (packed::kNines & mask);
}

}  // namespace decima

#endif
