// Arithmetic substrate: 64-bit words. The 64 x 64 -> 128-bit product, from
// the compiler's 128-bit type (DECIMA_HAVE_INT128) or from four 32 x 32 ->
// 64-bit products; sums and differences with a carry, from the add-with-carry
// instructions (DECIMA_HAVE_CARRY_INTRINSICS) or from comparisons; and the
// column sums of long products. Every form gives the same bits.
#ifndef DECIMA_ARITH_WORDS_H
#define DECIMA_ARITH_WORDS_H

#include <stdint.h>

#include <bit>
#include <type_traits>

#include "arith/config.h"

#ifdef DECIMA_HAVE_CARRY_INTRINSICS
#include <x86intrin.h>
#endif
#ifdef DECIMA_HAVE_SSE2
#include <emmintrin.h>
#endif

DECIMA_INTERNAL_BEGIN

#ifdef DECIMA_HAVE_INT128
// The compiler's 128-bit integer (an extension, hence the marker).
__extension__ typedef unsigned __int128 uint128_t;
#endif

// A 128-bit value as two words.
struct Wide {
    uint64_t low;
    uint64_t high;
};

// a b from four 32 x 32 -> 64-bit products: the middle column sums the
// carry out of the low product and the low halves of the cross products,
// below 3 2^32, so nothing is lost.
constexpr Wide product_portable(uint64_t a, uint64_t b) {
    const uint64_t a_lo = a & 0xFFFFFFFFu, a_hi = a >> 32;
    const uint64_t b_lo = b & 0xFFFFFFFFu, b_hi = b >> 32;
    const uint64_t ll = a_lo * b_lo, lh = a_lo * b_hi, hl = a_hi * b_lo, hh = a_hi * b_hi;
    const uint64_t middle = (ll >> 32) + (lh & 0xFFFFFFFFu) + (hl & 0xFFFFFFFFu);
    return {(middle << 32) | (ll & 0xFFFFFFFFu), hh + (lh >> 32) + (hl >> 32) + (middle >> 32)};
}

// a b.
constexpr Wide product(uint64_t a, uint64_t b) {
#ifdef DECIMA_HAVE_INT128
    const uint128_t p = static_cast<uint128_t>(a) * b;
    return {static_cast<uint64_t>(p), static_cast<uint64_t>(p >> 64)};
#else
    return product_portable(a, b);
#endif
}

// The high word of a b.
constexpr uint64_t mul_high(uint64_t a, uint64_t b) { return product(a, b).high; }

// a + b + carry as a word and a carry (0 or 1), and a - b - borrow as a word
// and a borrow. With the carry intrinsics they are one add-with-carry
// (subtract-with-borrow) instruction each, so that a chain of them is one
// carry chain.
#ifdef DECIMA_HAVE_CARRY_INTRINSICS
DECIMA_ALWAYS_INLINE uint64_t add_carry(uint64_t a, uint64_t b, uint64_t& carry) {
    unsigned long long s;
    carry = _addcarry_u64(static_cast<unsigned char>(carry), a, b, &s);
    return s;
}
DECIMA_ALWAYS_INLINE uint64_t sub_borrow(uint64_t a, uint64_t b, uint64_t& borrow) {
    unsigned long long d;
    borrow = _subborrow_u64(static_cast<unsigned char>(borrow), a, b, &d);
    return d;
}
#else
DECIMA_ALWAYS_INLINE constexpr uint64_t add_carry(uint64_t a, uint64_t b, uint64_t& carry) {
    const uint64_t s = a + b;
    const uint64_t c1 = s < a ? 1 : 0;
    const uint64_t t = s + carry;
    const uint64_t c2 = t < s ? 1 : 0;
    carry = c1 | c2;
    return t;
}
DECIMA_ALWAYS_INLINE constexpr uint64_t sub_borrow(uint64_t a, uint64_t b, uint64_t& borrow) {
    const uint64_t d = a - b;
    const uint64_t b1 = a < b ? 1 : 0;
    const uint64_t t = d - borrow;
    const uint64_t b2 = d < borrow ? 1 : 0;
    borrow = b1 | b2;
    return t;
}
#endif

// A sum of products in three words: one column of a long product, the low
// word given out and the rest moved down when the column is done. It never
// overflows for the at most four products (and few words) that a column of
// a four-word product adds. With the 128-bit type the two low words are one
// 128-bit sum whose overflow (the compiler's overflow builtin) counts into
// the third.
class Column {
public:
    DECIMA_ALWAYS_INLINE void add(uint64_t a, uint64_t b) {
#ifdef DECIMA_HAVE_INT128
        top_ += __builtin_add_overflow(sum_, static_cast<uint128_t>(a) * b, &sum_) ? 1 : 0;
#else
        const Wide p = product(a, b);
        uint64_t k = 0;
        low_ = add_carry(low_, p.low, k);
        high_ = add_carry(high_, p.high, k);
        top_ += k;
#endif
    }
    DECIMA_ALWAYS_INLINE void add_word(uint64_t v) {
#ifdef DECIMA_HAVE_INT128
        top_ += __builtin_add_overflow(sum_, static_cast<uint128_t>(v), &sum_) ? 1 : 0;
#else
        uint64_t k = 0;
        low_ = add_carry(low_, v, k);
        high_ = add_carry(high_, 0, k);
        top_ += k;
#endif
    }
    // The column's low word; the column is then the rest, moved down a word.
    DECIMA_ALWAYS_INLINE uint64_t next() {
#ifdef DECIMA_HAVE_INT128
        const uint64_t out = static_cast<uint64_t>(sum_);
        sum_ = (sum_ >> 64) | static_cast<uint128_t>(top_) << 64;
#else
        const uint64_t out = low_;
        low_ = high_;
        high_ = top_;
#endif
        top_ = 0;
        return out;
    }

private:
#ifdef DECIMA_HAVE_INT128
    uint128_t sum_ = 0;
#else
    uint64_t low_ = 0;
    uint64_t high_ = 0;
#endif
    uint64_t top_ = 0;
};

// floor((u1 2^64 + u0) / v) for u1 < v (so that the quotient fits a word),
// by Knuth's algorithm D in 32-bit digits: the divisor is normalised to its
// top bit, then two quotient digits are estimated from the top halves and
// corrected (each estimate is at most two too large). The portable form,
// and the one of constant evaluation.
constexpr uint64_t wide_quotient_portable(uint64_t u1, uint64_t u0, uint64_t v) {
    constexpr uint64_t b = uint64_t{1} << 32;
    const int s = std::countl_zero(v);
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

// floor((u1 2^64 + u0) / v) for u1 < v: with DECIMA_HAVE_WIDE_DIVIDE one
// 128-by-64-bit division instruction at run time, else the portable form.
constexpr uint64_t wide_quotient(uint64_t u1, uint64_t u0, uint64_t v) {
#ifdef DECIMA_HAVE_WIDE_DIVIDE
    if (!std::is_constant_evaluated()) {
        __asm__("divq %[v]" : "+a"(u0), "+d"(u1) : [v] "r"(v));
        return u0;
    }
#endif
    return wide_quotient_portable(u1, u0, v);
}

// A divisor d, 4 < d < 2^63, prepared for the quotients floor(x / d) of
// many x below 2^62. With DECIMA_HAVE_WIDE_DIVIDE one division of
// 2^(62 + l) - 1 by d (2^(l-1) < d <= 2^l) makes m = ceil(2^(62 + l) / d),
// at most 2^63, and a quotient is the high word of x m moved l - 2 places:
// x m / 2^(62 + l) = x / d + x e / 2^(62 + l) with 0 <= e < 1, and the part
// after x / d, below 2^-l <= 1 / d, cannot reach the next integer, as the
// fraction of x / d is at most 1 - 1 / d. Without it a quotient is a
// division, the same quotient.
class WordDivisor {
public:
    explicit WordDivisor(uint64_t d) : d_(d) {
#ifdef DECIMA_HAVE_WIDE_DIVIDE
        const int l = static_cast<int>(std::bit_width(d - 1));
        shift_ = l - 2;
        // 2^(l - 2) - 1 is below d: the quotient fits a word.
        m_ = wide_quotient((uint64_t{1} << (l - 2)) - 1, ~uint64_t{0}, d) + 1;
#endif
    }

    DECIMA_ALWAYS_INLINE uint64_t quotient(uint64_t x) const {
#ifdef DECIMA_HAVE_WIDE_DIVIDE
        return mul_high(x, m_) >> shift_;
#else
        return x / d_;
#endif
    }

    uint64_t divisor() const { return d_; }

private:
    uint64_t d_;
#ifdef DECIMA_HAVE_WIDE_DIVIDE
    uint64_t m_;
    int shift_;
#endif
};

// floor(sqrt(x)) by Newton's iteration from above: the portable form, a
// division a step.
constexpr uint64_t isqrt_newton(uint64_t x) {
    if (x == 0) return 0;
    uint64_t g = uint64_t{1} << ((std::bit_width(x) + 1) / 2);  // g * g > x
    for (;;) {
        const uint64_t next = (g + x / g) / 2;
        if (next >= g) return g;
        g = next;
    }
}

// floor(sqrt(x)) for x < 2^54. With SSE2, from the square root of x as a
// double, then corrected: x as a double is within 2^-53 of x (relative),
// the rounded square root within 2^-53 of the root of that, so the double
// is within 1.5 2^-53 sqrt(x) < 2 10^-8 of sqrt(x) < 2^27. Its integer part
// s is then floor(sqrt(x)) - 1, floor(sqrt(x)) or (where sqrt(x) lies
// within 2 10^-8 below the next integer) floor(sqrt(x)) + 1, and one step
// either way, s s > x lowering it and (s + 1)^2 <= x raising it, gives
// floor(sqrt(x)), as the portable form does.
DECIMA_ALWAYS_INLINE uint64_t isqrt_word(uint64_t x) {
#ifdef DECIMA_HAVE_SSE2
    const __m128d v = _mm_set_sd(static_cast<double>(x));
    uint64_t s = static_cast<uint64_t>(_mm_cvtsd_f64(_mm_sqrt_sd(v, v)));
    s -= s * s > x ? 1 : 0;
    s += (s + 1) * (s + 1) <= x ? 1 : 0;
    return s;
#else
    return isqrt_newton(x);
#endif
}

DECIMA_INTERNAL_END

#endif
