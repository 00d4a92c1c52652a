// The arithmetic substrate of the correctly rounded library: the limb
// primitives of libdecima (lib/arith), reached through this one header.
//
// Everything above this file (the wide integers, the records, the rounding,
// the balls, the fast paths) names these primitives only through
// decima::internal::cr::limb, so that pointing this header at another home
// of the substrate is a change of this file alone. Every primitive here is
// the substrate's own, under a name that says what it holds in the limbs of
// this library; each gives the same bits in both arithmetics.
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
// conversions between them and the shifts that align them; the 64 x 64 ->
// 128-bit product as two words.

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
using ::decima::internal::shifted_right_losing;  // and whether a non-zero digit was dropped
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
// The products and divisions of limbs: the full product of two limbs in base
// 10^18 (with an addend), the split of a two-word sum of products in base
// 10^16, and the division of two-limb numbers by a limb through a
// reciprocal made once (for limbs of 10^18 or of 10^16).

inline constexpr uint64_t kBase16 = ::decima::internal::kBase16;
using ::decima::internal::split16;
using ::decima::internal::limb_arith::mul;
using ::decima::internal::limb_arith::mul_add;
template <uint64_t Base>
using LimbDivisorIn = ::decima::internal::limb_arith::LimbDivisorIn<Base>;
using LimbDivisor = ::decima::internal::limb_arith::LimbDivisor;

}  // namespace decima::internal::cr::limb

#endif
