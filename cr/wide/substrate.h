// The arithmetic substrate of the correctly rounded library: the base-10^18
// limb primitives of libdecima, reached through this one header, and the few
// primitives that the library needs beyond them.
//
// Everything above this file (the wide integers, the records, the rounding,
// the balls) names these primitives only through decima::internal::cr::limb,
// so that pointing this header at another home of the substrate is a change
// of this file alone.
//
// The primitives defined here rather than re-exported are marked "to move
// into the substrate": they are built on the substrate's own 64 x 64 -> high
// 64-bit product (mul_high, with its 32 x 32-bit fallback under
// DECIMA_PORTABLE_ARITHMETIC) and plain 64-bit operations, so they have no
// switch of their own and give the same bits in both arithmetics.
#ifndef DECIMA_CR_WIDE_SUBSTRATE_H
#define DECIMA_CR_WIDE_SUBSTRATE_H

#include <stdint.h>

#include "arith/byte_order.h"
#include "arith/digit_words.h"
#include "arith/kernel_limbs.h"
#include "arith/limb_arith.h"
#include "arith/packed_digits.h"
#include "arith/words.h"

namespace decima::internal::cr::limb {

// Base 10^18 in 64-bit words: 18 decimal digits a limb.
inline constexpr int kDigits = ::decima::internal::limb_arith::kLimbDigits;
inline constexpr uint64_t kBase = ::decima::internal::limb_arith::kLimbBase;

// 10^n for 0 <= n <= 19.
constexpr uint64_t pow10(int n) { return ::decima::internal::limb_arith::kPowers.of[n]; }

// The high 64 bits of the 128-bit product a b.
constexpr uint64_t mul_high(uint64_t a, uint64_t b) { return ::decima::internal::mul_high(a, b); }

// a += b + carry in base 10^18; returns the carry out (0 or 1).
constexpr uint64_t add_with_carry(uint64_t& a, uint64_t b, uint64_t carry) {
    return ::decima::internal::limb_arith::add_limb(a, b, carry);
}

// a -= b + borrow in base 10^18; returns the borrow out (0 or 1).
constexpr uint64_t sub_with_borrow(uint64_t& a, uint64_t b, uint64_t borrow) {
    return ::decima::internal::limb_arith::sub_limb(a, b, borrow);
}

// x = high 10^r + low for 1 <= r <= 18 and x < 2^63.
using Split = ::decima::internal::limb_arith::Split;
constexpr Split split(uint64_t x, int r) { return ::decima::internal::limb_arith::split(x, r); }

// Sixteen packed decimal digits as a number, and back (v < 10^16); the
// big-endian eight-byte load and store of the record format.
constexpr uint64_t packed16_value(uint64_t x) { return ::decima::internal::decimal_value(x); }
constexpr uint64_t packed16_digits(uint64_t v) { return ::decima::internal::bcd16_digits(v); }
inline uint64_t load_be64(const unsigned char* p) { return ::decima::internal::load_be64(p); }
inline void store_be64(unsigned char* p, uint64_t v) { ::decima::internal::store_be64(p, v); }

// Number of significant bits of x (0 for 0), from the substrate's count of
// leading zeros (a count instruction, or its plain form in the portable
// arithmetic).
constexpr int bit_length(uint64_t x) { return x == 0 ? 0 : 64 - ::decima::internal::packed::countl_zero(x); }

// ---------------------------------------------------------------------------
// The forms of the fast paths (cr/fast): a mantissa as packed digits, as
// values of its 16-digit words (base 10^16) and as eight-digit limbs (base
// 10^8, 32-bit limbs with 64-bit products on every machine), with the
// conversions between them; the 64 x 64 -> 128-bit product as two words.

using PackedDigits = ::decima::internal::PackedDigits;
namespace packed = ::decima::internal::packed;
using ::decima::internal::add_digits;
using ::decima::internal::digit_at;
using ::decima::internal::digits_from;
using ::decima::internal::first_digits;
using ::decima::internal::increment_at;
using ::decima::internal::leading_zero_digits;
using ::decima::internal::shifted_left;
using ::decima::internal::shifted_right;
using ::decima::internal::shifted_right_one;
using ::decima::internal::sub_digits;

using Limbs8 = ::decima::internal::Limbs8;

// The values of the four words of d (each below 10^16 for decimal digits),
// the first word's first.
inline void word_values(const PackedDigits& d, uint64_t* v) { ::decima::internal::values(d, v); }
// Four values below 10^16 as the packed digits of four words.
inline PackedDigits words_of_values(const uint64_t* v) { return ::decima::internal::words_of_values(v); }

using Wide = ::decima::internal::Wide;
constexpr Wide product(uint64_t a, uint64_t b) { return ::decima::internal::product(a, b); }

// ---------------------------------------------------------------------------
// To move into the substrate: a shift of packed digits toward the end that
// reports whether it dropped a non-zero digit.

// x moved k positions toward the end, 0 <= k < 64, as shifted_right moves
// it (whole words first, then the digits within them); `lost` says whether
// a non-zero digit moved past position 63: the words moved out, and the
// low 4 (k mod 16) bits of the last word before the digit shift.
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

// ---------------------------------------------------------------------------
// To move into the substrate: limbs of 16 digits in 64-bit words, split from
// a two-word sum of products.

inline constexpr uint64_t kBase16 = 10000000000000000u;  // 10^16

// x = high 10^16 + low for x < 2^112 given as two words (so high < 2^59).
//
// With t = floor(x / 2^52) < 2^60 and m = floor(2^116 / 10^16), the estimate
// q' = floor(t m / 2^64) misses q = floor(x / 10^16) by less than two:
//   x / 10^16 - t 2^52 / 10^16 < 2^52 / 10^16 < 0.46   (the bits cut from t)
//   t 2^52 / 10^16 - t m / 2^64 < t / 2^64 < 0.07        (m cut from 2^116 / 10^16)
//   t m / 2^64 - q' < 1                                   (the floor)
// and q' <= x / 10^16, so q - q' is 0 or 1; the remainder x - q' 10^16 lies
// below 2 10^16 < 2^64, so its low word alone is exact, and one comparison
// finishes. The same steps as the base 10^16 limbs of the kernels, in words
// that every machine has.
constexpr Split split16(Wide x) {
    constexpr uint64_t kReciprocal = 8307674973655724205u;  // floor(2^116 / 10^16)
    static_assert(product(kReciprocal, kBase16).high < uint64_t{1} << 52 &&
                  product(kReciprocal + 1, kBase16).high >= uint64_t{1} << 52);
    const uint64_t t = x.high << 12 | x.low >> 52;
    uint64_t q = mul_high(t, kReciprocal);
    uint64_t r = x.low - q * kBase16;
    if (r >= kBase16) {
        r -= kBase16;
        ++q;
    }
    return {q, r};
}

// ---------------------------------------------------------------------------
// To move into the substrate: the full product of two limbs in base 10^18,
// and the division of a two-limb number by one limb.

// a b + c = high 10^18 + low, for a, b, c below 10^18 (so high < 10^18).
//
// The product P = a b + c < 10^36 < 2^120 is formed as two 64-bit words. With
// t = floor(P / 2^56) < 2^64 and m = floor(2^120 / 10^18), the estimate
// q' = floor(t m / 2^64) misses q = floor(P / 10^18) by less than two:
//   P / 10^18 - t 2^56 / 10^18 < 2^56 / 10^18 < 0.08   (the bits cut from t)
//   t 2^56 / 10^18 - t m / 2^64 < t / 2^64 < 0.76        (m cut from 2^120 / 10^18;
//                                                          t < 10^36 / 2^56 < 0.76 2^64)
//   t m / 2^64 - q' < 1                                   (the floor)
// and q' <= P / 10^18, so q - q' is 0 or 1, the remainder P - q' 10^18 lies below 2 10^18 < 2^64
// and its low word alone is exact; one comparison finishes.
constexpr Split mul_add(uint64_t a, uint64_t b, uint64_t c) {
    constexpr uint64_t kReciprocal = 1329227995784915872u;  // floor(2^120 / 10^18)
    const uint64_t low = a * b + c;
    const uint64_t high = mul_high(a, b) + (low < c ? 1u : 0u);
    const uint64_t t = high << 8 | low >> 56;
    uint64_t q = mul_high(t, kReciprocal);
    uint64_t r = low - q * kBase;
    if (r >= kBase) {
        r -= kBase;
        ++q;
    }
    return {q, r};
}

constexpr Split mul(uint64_t a, uint64_t b) { return mul_add(a, b, 0); }

// Division of two-limb numbers in base B (B = 10^18, the limbs of the wide
// integers, or 10^16, those of the fast paths) by a fixed limb d (1 <= d <
// B): for h < d, divide(h, l) = {floor(X / d), X mod d} with X = h B + l.
//
// With s = bit_length(d) - 1 (so 2^s <= d < 2^(s+1)) and the reciprocal
// m = floor((2^(64+s) - 1) / d) < 2^64, the estimate q' = floor(t m / 2^64)
// for t = floor(X / 2^s) misses q = floor(X / d) by less than three:
//   X / d - t 2^s / d < 2^s / d <= 1                     (the bits cut from t)
//   t 2^s / d - t m / 2^64 < 2 t / 2^64 < 1/4            (m cut, t < 2^61)
//   t m / 2^64 - q' < 1                                   (the floor)
// (t < 2^61 because X < d B <= 2^(s+1) 2^60.) The remainder X - q' d is
// below 3 d < 2^62, so its low word is exact; at most two subtractions of d
// finish. The reciprocal itself is one long division of a 128-bit number by
// d in 32-bit halves (Knuth's algorithm D with a normalised divisor).
// (The base 10^16 form is to move into the substrate with the rest.)
template <uint64_t Base>
class LimbDivisorIn {
    static_assert(Base <= 1000000000000000000u);

public:
    constexpr explicit LimbDivisorIn(uint64_t d) : d_(d), shift_(bit_length(d) - 1), reciprocal_(0) {
        const uint64_t s = static_cast<uint64_t>(shift_);
        reciprocal_ = divide_wide((uint64_t{1} << s) - 1, ~uint64_t{0}, d);
    }

    constexpr uint64_t divisor() const { return d_; }

    constexpr Split divide(uint64_t h, uint64_t l) const {
        // X = h B + l as two words.
        const uint64_t x_low = h * Base + l;
        const uint64_t x_high = mul_high(h, Base) + (x_low < l ? 1u : 0u);
        const uint64_t t = shift_ == 0 ? x_low : (x_high << (64 - shift_) | x_low >> shift_);
        uint64_t q = mul_high(t, reciprocal_);
        uint64_t r = x_low - q * d_;
        while (r >= d_) {
            r -= d_;
            ++q;
        }
        return {q, r};
    }

private:
    // floor((u1 2^64 + u0) / v) for u1 < v: the divisor is normalised to
    // its top bit, then two quotient digits of 32 bits are estimated from
    // the top halves and corrected (each estimate is at most two too large).
    static constexpr uint64_t divide_wide(uint64_t u1, uint64_t u0, uint64_t v) {
        constexpr uint64_t b = uint64_t{1} << 32;
        const int s = 64 - bit_length(v);
        v <<= s;
        const uint64_t vn1 = v >> 32, vn0 = v & 0xFFFFFFFFu;
        const uint64_t un32 = s == 0 ? u1 : (u1 << s | u0 >> (64 - s));
        const uint64_t un10 = u0 << s;
        const uint64_t un1 = un10 >> 32, un0 = un10 & 0xFFFFFFFFu;
        uint64_t q1 = un32 / vn1;
        uint64_t rhat = un32 - q1 * vn1;
        while (q1 >= b || q1 * vn0 > (rhat << 32 | un1)) {
            --q1;
            rhat += vn1;
            if (rhat >= b) break;
        }
        const uint64_t un21 = (un32 << 32 | un1) - q1 * v;
        uint64_t q0 = un21 / vn1;
        rhat = un21 - q0 * vn1;
        while (q0 >= b || q0 * vn0 > (rhat << 32 | un0)) {
            --q0;
            rhat += vn1;
            if (rhat >= b) break;
        }
        return q1 << 32 | q0;
    }

    uint64_t d_;
    int shift_;
    uint64_t reciprocal_;
};

using LimbDivisor = LimbDivisorIn<kBase>;

}  // namespace decima::internal::cr::limb

#endif
