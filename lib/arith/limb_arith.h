// Arithmetic substrate: decimal limbs of 18 digits, one at a time. A limb is
// a 64-bit word below 10^18; the operations here are the powers of ten, the
// division of a word by one of them through a reciprocal fixed at compile
// time (a product and a shift instead of a division), the sum and the
// difference of two limbs with the carry in base 10^18, the digits of a
// window that lies in one limb or across two, the full product of two limbs
// and the division of two limbs by one through a reciprocal made once.
// DecimalLimbs (decimal_limbs.h) and the loops that keep limbs in locals are
// built from them.
#ifndef DECIMA_ARITH_LIMB_ARITH_H
#define DECIMA_ARITH_LIMB_ARITH_H

#include <stdint.h>

#include <bit>

#include "arith/config.h"
#include "arith/words.h"

DECIMA_INTERNAL_BEGIN

namespace limb_arith {

constexpr int kLimbDigits = 18;
constexpr uint64_t kLimbBase = 1000000000000000000u;

constexpr uint64_t power_of_ten(int n) {
    uint64_t p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

// 10^n for 0 <= n <= 19.
struct PowerTable {
    uint64_t of[kLimbDigits + 2];
};

constexpr PowerTable make_powers() {
    PowerTable t{};
    for (int n = 0; n <= kLimbDigits + 1; ++n) t.of[n] = power_of_ten(n);
    return t;
}

inline constexpr PowerTable kPowers = make_powers();

// floor(x / 10^r) = (x m) >> (64 + s) with m = ceil(2^(64 + s) / 10^r) and
// s = ceil(log2 10^r) - 1. The excess m 10^r - 2^(64 + s) is below
// 10^r <= 2^(s + 1) = 2^(64 + s - 63), which keeps the quotient exact for
// every x below 2^63 (the usual bound for a rounded-up reciprocal). m is
// below 2^64 because 10^r > 2^s.
struct Reciprocal {
    uint64_t multiplier;
    int shift;
};

constexpr Reciprocal reciprocal_of_power(int r) {
    const uint64_t d = power_of_ten(r);
    int l = 0;
    while ((uint64_t{1} << l) < d) ++l;
    // 2^(63 + l) / d by binary long division; the quotient fits 64 bits.
    uint64_t q = 0;
    uint64_t rem = 0;
    for (int bit = 63 + l; bit >= 0; --bit) {
        rem = rem * 2 + (bit == 63 + l ? 1 : 0);
        q <<= 1;
        if (rem >= d) {
            rem -= d;
            q |= 1;
        }
    }
    return {rem != 0 ? q + 1 : q, l - 1};
}

struct ReciprocalTable {
    Reciprocal of[kLimbDigits + 1];  // entry 0 unused
};

constexpr ReciprocalTable make_reciprocals() {
    ReciprocalTable t{};
    for (int r = 1; r <= kLimbDigits; ++r) t.of[r] = reciprocal_of_power(r);
    return t;
}

inline constexpr ReciprocalTable kReciprocals = make_reciprocals();

// floor(x / 10^r) for 1 <= r <= 18 and x < 2^63.
constexpr uint64_t div_pow10(uint64_t x, int r) {
    const Reciprocal& c = kReciprocals.of[r];
    return mul_high(x, c.multiplier) >> c.shift;
}

// x = high 10^r + low, 0 <= low < 10^r, for 1 <= r <= 18 and x < 2^63.
struct Split {
    uint64_t high;
    uint64_t low;
};

constexpr Split split(uint64_t x, int r) {
    const uint64_t high = div_pow10(x, r);
    return {high, x - high * kPowers.of[r]};
}

// The carries and borrows below are formed as masks, not branches: they
// go either way at random, and a branch on them is mispredicted about as
// often as it is taken.

// All ones when `bit` (0 or 1) is 1, else zero.
constexpr uint64_t mask_of(uint64_t bit) { return 0 - bit; }

// a + b + carry (a, b below 10^18, carry 0 or 1) as a limb and a carry.
constexpr uint64_t add_limb(uint64_t& a, uint64_t b, uint64_t carry) {
    const uint64_t s = a + b + carry;
    const uint64_t out = s >= kLimbBase ? 1 : 0;
    a = s - (mask_of(out) & kLimbBase);
    return out;
}

// a - b - borrow as a limb and a borrow.
constexpr uint64_t sub_limb(uint64_t& a, uint64_t b, uint64_t borrow) {
    const uint64_t t = b + borrow;
    const uint64_t out = a < t ? 1 : 0;
    a = a - t + (mask_of(out) & kLimbBase);
    return out;
}

// floor(v / 10^r) mod 10^w of the value v = low + high 10^18 of two limbs
// (high the limb above low), for 0 <= r < 18 and 1 <= w <= 18: the w digits
// from weight 10^r of `low` up, those past low's top digit taken from the
// bottom of `high`. With r and w known to the compiler every branch folds
// away.
DECIMA_ALWAYS_INLINE constexpr uint64_t digit_group(uint64_t low, uint64_t high, int r, int w) {
    const uint64_t above = r == 0 ? low : div_pow10(low, r);
    if (r + w < kLimbDigits) return split(above, w).low;
    if (r + w == kLimbDigits) return above;
    return above + split(high, r + w - kLimbDigits).low * kPowers.of[kLimbDigits - r];
}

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
    static_assert(product(kReciprocal, kLimbBase).high < uint64_t{1} << 56 &&
                  product(kReciprocal + 1, kLimbBase).high >= uint64_t{1} << 56);
    const uint64_t low = a * b + c;
    const uint64_t high = mul_high(a, b) + (low < c ? 1u : 0u);
    const uint64_t t = high << 8 | low >> 56;
    uint64_t q = mul_high(t, kReciprocal);
    uint64_t r = low - q * kLimbBase;
    if (r >= kLimbBase) {
        r -= kLimbBase;
        ++q;
    }
    return {q, r};
}

// a b = high 10^18 + low, for a, b below 10^18.
constexpr Split mul(uint64_t a, uint64_t b) { return mul_add(a, b, 0); }

// Division of two-limb numbers in base B (B = 10^18, the limbs here, or
// 10^16, those of the kernels) by a fixed limb d (1 <= d < B): for h < d,
// divide(h, l) = {floor(X / d), X mod d} with X = h B + l.
//
// With s = bit_width(d) - 1 (so 2^s <= d < 2^(s+1)) and the reciprocal
// m = floor((2^(64+s) - 1) / d) < 2^64, the estimate q' = floor(t m / 2^64)
// for t = floor(X / 2^s) misses q = floor(X / d) by less than three:
//   X / d - t 2^s / d < 2^s / d <= 1                     (the bits cut from t)
//   t 2^s / d - t m / 2^64 < 2 t / 2^64 < 1/4            (m cut, t < 2^61)
//   t m / 2^64 - q' < 1                                   (the floor)
// (t < 2^61 because X < d B <= 2^(s+1) 2^60.) The remainder X - q' d is
// below 3 d < 2^62, so its low word is exact; at most two subtractions of d
// finish. The reciprocal is one division of two words by d in the portable
// form of wide_quotient, in every build: a divisor is made at compile time
// (the tables of divisors) as well as at run time, and the same code serves
// both.
template <uint64_t Base>
class LimbDivisorIn {
    static_assert(Base <= kLimbBase);

public:
    constexpr explicit LimbDivisorIn(uint64_t d)
        : d_(d),
          shift_(static_cast<int>(std::bit_width(d)) - 1),
          reciprocal_(wide_quotient_portable((uint64_t{1} << shift_) - 1, ~uint64_t{0}, d)) {}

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
    uint64_t d_;
    int shift_;
    uint64_t reciprocal_;
};

using LimbDivisor = LimbDivisorIn<kLimbBase>;

}  // namespace limb_arith

DECIMA_INTERNAL_END

#endif
