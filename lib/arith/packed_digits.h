// Arithmetic substrate: packed decimal digits in machine words.
//
// PackedDigits holds 64 decimal digit positions as four 64-bit words of
// packed digits, most significant first: position p is nibble p % 16 from
// the top of word p / 16. A record's 58 mantissa digits fill positions
// 0..57 (d0 in bits 63..60 of word 0, d57 in bits 27..24 of word 3), so
// that, read as one 256-bit number, the words are the mantissa times 10^6,
// and positions 58..63 are free for guard digits in a working value.
//
// The operations treat the words as one 64-digit decimal number, a word at
// a time: addition and subtraction with the carry or borrow running across
// the four words, shifts by whole digits, the count of leading zero digits,
// masks that keep the first n digits. On nibbles above 9 every operation
// stays defined; its digits are then meaningless. The additive routines work
// over these operations alone: a 62-digit window (58 digits and 4 guard
// digits) fits the 64 positions, so alignment and normalisation are word
// shifts and a sum is four word additions.
#ifndef DECIMA_ARITH_PACKED_DIGITS_H
#define DECIMA_ARITH_PACKED_DIGITS_H

#include <stdint.h>

#include <bit>

#include "arith/config.h"

DECIMA_INTERNAL_BEGIN

struct PackedDigits {
    uint64_t w[4];
};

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
#ifdef DECIMA_HAVE_WORD_BUILTINS
    return std::countl_zero(x);
#else
    return countl_zero_plain(x);
#endif
}

// x + y + carry on one word of 16 digits; carry becomes the carry out of
// its leading digit. Each digit of x is biased by 6 so that a digit sum of
// ten or more carries into the next nibble as a binary carry; the digits that
// did not carry lose the bias again. (y + carry cannot wrap: a word of
// digits is below 2^64 - 1.)
constexpr uint64_t add_word(uint64_t x, uint64_t y, uint64_t& carry) {
    const uint64_t t = x + kSixes;  // no carry between nibbles: digits are <= 9
    const uint64_t u = y + carry;
    const uint64_t s = t + u;
    const uint64_t out = s < t;
    // Bit 4i of `carried`: nibble i carried into nibble i + 1 (or out).
    const uint64_t carried = (((t ^ u ^ s) >> 4) & kOnes) | (out << 60);
    carry = out;
    return s - ((~carried & kOnes) * 6);
}

// x - y - borrow on one word; borrow becomes the borrow out of its leading
// digit. A nibble that borrowed wrapped by 16, not by 10: it loses 6 more.
constexpr uint64_t sub_word(uint64_t x, uint64_t y, uint64_t& borrow) {
    const uint64_t u = y + borrow;
    const uint64_t d = x - u;
    const uint64_t out = x < u;
    const uint64_t borrowed = (((x ^ u ^ d) >> 4) & kOnes) | (out << 60);
    borrow = out;
    return d - borrowed * 6;
}

// The low word of the 128-bit (hi, lo) moved `bits` places down and the
// high word of it moved `bits` places up, for bits a multiple of 4 from 0 to
// 60 (a digit shift): the second shift by 4 makes bits = 0 shift hi (or lo)
// out entirely without an undefined shift by 64.
constexpr uint64_t funnel_right(uint64_t hi, uint64_t lo, int bits) { return lo >> bits | hi << (60 - bits) << 4; }
constexpr uint64_t funnel_left(uint64_t hi, uint64_t lo, int bits) { return hi << bits | lo >> (60 - bits) >> 4; }

}  // namespace packed

// x += y over all 64 positions; returns the carry out of position 0.
// Both hold decimal digits only.
constexpr int add_digits(PackedDigits& x, const PackedDigits& y) {
    // Written out: compilers keep the four words in registers then.
    uint64_t carry = 0;
    x.w[3] = packed::add_word(x.w[3], y.w[3], carry);
    x.w[2] = packed::add_word(x.w[2], y.w[2], carry);
    x.w[1] = packed::add_word(x.w[1], y.w[1], carry);
    x.w[0] = packed::add_word(x.w[0], y.w[0], carry);
    return static_cast<int>(carry);
}

// x -= y over all 64 positions; returns the borrow out of position 0 (1 when
// y was the larger, leaving x in ten's complement).
constexpr int sub_digits(PackedDigits& x, const PackedDigits& y) {
    uint64_t borrow = 0;
    x.w[3] = packed::sub_word(x.w[3], y.w[3], borrow);
    x.w[2] = packed::sub_word(x.w[2], y.w[2], borrow);
    x.w[1] = packed::sub_word(x.w[1], y.w[1], borrow);
    x.w[0] = packed::sub_word(x.w[0], y.w[0], borrow);
    return static_cast<int>(borrow);
}

// x moved k positions towards the end (divided by 10^k), 0 <= k < 64: the
// digits moved past position 63 are lost, zeros enter at position 0.
constexpr PackedDigits shifted_right(const PackedDigits& x, int k) {
    using packed::funnel_right;
    const int bits = 4 * (k & 15);
    if (k < 16) {
        return PackedDigits{{x.w[0] >> bits, funnel_right(x.w[0], x.w[1], bits), funnel_right(x.w[1], x.w[2], bits),
                             funnel_right(x.w[2], x.w[3], bits)}};
    }
    uint64_t a0 = x.w[0], a1 = x.w[1], a2 = x.w[2], a3 = x.w[3];
    if (k & 32) {  // whole words first
        a3 = a1, a2 = a0, a1 = 0, a0 = 0;
    }
    if (k & 16) {
        a3 = a2, a2 = a1, a1 = a0, a0 = 0;
    }
    return PackedDigits{
        {a0 >> bits, funnel_right(a0, a1, bits), funnel_right(a1, a2, bits), funnel_right(a2, a3, bits)}};
}

// x moved k positions towards the end, 0 <= k < 64, as shifted_right moves
// it (whole words first, then the digits within them), with `lost` set to
// whether a non-zero digit moved past position 63: the words moved out, and
// the low 4 (k mod 16) bits of the last word before the digit shift. For a
// sum that keeps a sticky digit, without a second pass over the words.
constexpr PackedDigits shifted_right_losing(const PackedDigits& x, int k, bool& lost) {
    using packed::funnel_right;
    const int bits = 4 * (k & 15);
    uint64_t a0 = x.w[0], a1 = x.w[1], a2 = x.w[2], a3 = x.w[3];
    uint64_t gone = 0;
    if (k & 32) {
        gone = a2 | a3;
        a3 = a1, a2 = a0, a1 = 0, a0 = 0;
    }
    if (k & 16) {
        gone |= a3;
        a3 = a2, a2 = a1, a1 = a0, a0 = 0;
    }
    gone |= a3 << (60 - bits) << 4;
    lost = gone != 0;
    return PackedDigits{
        {a0 >> bits, funnel_right(a0, a1, bits), funnel_right(a1, a2, bits), funnel_right(a2, a3, bits)}};
}

// x moved k positions towards the front (multiplied by 10^k), 0 <= k < 64:
// the first k digits are lost, zeros enter at the end.
constexpr PackedDigits shifted_left(const PackedDigits& x, int k) {
    uint64_t a0 = x.w[0], a1 = x.w[1], a2 = x.w[2], a3 = x.w[3];
    if (k & 32) {
        a0 = a2, a1 = a3, a2 = 0, a3 = 0;
    }
    if (k & 16) {
        a0 = a1, a1 = a2, a2 = a3, a3 = 0;
    }
    const int bits = 4 * (k & 15);
    using packed::funnel_left;
    return PackedDigits{{funnel_left(a0, a1, bits), funnel_left(a1, a2, bits), funnel_left(a2, a3, bits), a3 << bits}};
}

// The number of zero digits before the first non-zero one; 64 for zero.
constexpr int leading_zero_digits(const PackedDigits& x) {
    if (x.w[0] != 0) return packed::countl_zero(x.w[0]) / 4;
    if (x.w[1] != 0) return 16 + packed::countl_zero(x.w[1]) / 4;
    if (x.w[2] != 0) return 32 + packed::countl_zero(x.w[2]) / 4;
    if (x.w[3] != 0) return 48 + packed::countl_zero(x.w[3]) / 4;
    return kPackedPositions;
}

namespace packed {
// A word whose first `keep` digits are kept, for any keep (below 0: none,
// above 16: all).
constexpr uint64_t first_digits_mask(int keep) {
    if (keep <= 0) return 0;
    if (keep >= 16) return ~uint64_t{0};
    return ~(~uint64_t{0} >> (4 * keep));
}
}  // namespace packed

// The digits at positions n..63 cleared, 0 <= n <= 64.
constexpr PackedDigits first_digits(const PackedDigits& x, int n) {
    using packed::first_digits_mask;
    return PackedDigits{{x.w[0] & first_digits_mask(n), x.w[1] & first_digits_mask(n - 16),
                         x.w[2] & first_digits_mask(n - 32), x.w[3] & first_digits_mask(n - 48)}};
}

// The digits at positions 0..n-1 cleared, 0 <= n <= 64.
constexpr PackedDigits digits_from(const PackedDigits& x, int n) {
    using packed::first_digits_mask;
    return PackedDigits{{x.w[0] & ~first_digits_mask(n), x.w[1] & ~first_digits_mask(n - 16),
                         x.w[2] & ~first_digits_mask(n - 32), x.w[3] & ~first_digits_mask(n - 48)}};
}

// Adds 1 at position p (0..63), the carry running towards position 0 only
// as far as it goes; returns the carry out of position 0.
constexpr int increment_at(PackedDigits& x, int p) {
    int j = p / 16;
    uint64_t carry = 0;
    x.w[j] = packed::add_word(x.w[j], uint64_t{1} << (60 - 4 * (p % 16)), carry);
    while (carry != 0 && j > 0) {
        --j;
        x.w[j] = packed::add_word(x.w[j], 0, carry);
    }
    return static_cast<int>(carry);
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

namespace packed {
// Bit 3 of every nibble above 9, together with other bits: a nibble is above
// 9 when bit 3 is set and its low three bits are 2 or more, so that adding 6
// to them reaches bit 3.
constexpr uint64_t over_nine_bits(uint64_t x) { return x & ((x & 0x7777777777777777u) + kSixes); }
constexpr uint64_t clamped_word(uint64_t x) {
    const uint64_t mask = ((over_nine_bits(x) & kEights) >> 3) * 0xF;
    return (x & ~mask) | (kNines & mask);
}
}  // namespace packed

// x with every nibble above 9 replaced by 9; decimal digits come back as
// they are, at the cost of one test.
constexpr PackedDigits decimal_digits(const PackedDigits& x) {
    using namespace packed;
    const uint64_t over =
        over_nine_bits(x.w[0]) | over_nine_bits(x.w[1]) | over_nine_bits(x.w[2]) | over_nine_bits(x.w[3]);
    if ((over & kEights) == 0) return x;
    return PackedDigits{{clamped_word(x.w[0]), clamped_word(x.w[1]), clamped_word(x.w[2]), clamped_word(x.w[3])}};
}

// x moved one position towards the end, a zero entering at position 0.
constexpr PackedDigits shifted_right_one(const PackedDigits& x) {
    return PackedDigits{
        {x.w[0] >> 4, x.w[1] >> 4 | x.w[0] << 60, x.w[2] >> 4 | x.w[1] << 60, x.w[3] >> 4 | x.w[2] << 60}};
}

DECIMA_INTERNAL_END

#endif
