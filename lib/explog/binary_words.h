// BinaryWords: a 256-bit binary number in four 64-bit words, least
// significant first. The fast forms of the logarithm's and the exponential's
// digit loops follow the product of their factors in it, read as a fraction
// of 2^256 (a "fraction" below), and the exponential's remainder, read as an
// integer. A factor then costs one truncated product of words instead of a
// shifted decimal addition per step.
//
// The 64 x 64 -> 128-bit product uses the compiler's 128-bit type where there
// is one, and the carries of sums the compiler's carry intrinsics on x86-64;
// DECIMA_PORTABLE_ARITHMETIC (or a compiler without them, such as the 32-bit
// Windows one) forms the product from four 32 x 32 -> 64-bit products and
// the carries from comparisons. Both give the same bits, and so does every
// routine here.
#ifndef DECIMA_EXPLOG_BINARY_WORDS_H
#define DECIMA_EXPLOG_BINARY_WORDS_H

#include <stdint.h>

#include "arith/config.h"

#if defined(__SIZEOF_INT128__) && !defined(DECIMA_PORTABLE_ARITHMETIC)
#define DECIMA_HAVE_BINARY_WIDE 1
#if defined(__x86_64__) && defined(__GNUC__)
#include <x86intrin.h>
#define DECIMA_CARRY_INTRINSICS 1
#endif
#endif

#if defined(__GNUC__)
#define DECIMA_BINARY_INLINE inline __attribute__((always_inline))
#else
#define DECIMA_BINARY_INLINE inline
#endif

DECIMA_INTERNAL_BEGIN

struct BinaryWords {
    uint64_t w[4];
};

namespace binary_arith {

#ifdef DECIMA_HAVE_BINARY_WIDE
__extension__ typedef unsigned __int128 u128;
#endif

// A 128-bit value as two words.
struct Wide {
    uint64_t low;
    uint64_t high;
};

// a b from four 32 x 32 -> 64-bit products.
constexpr Wide product_portable(uint64_t a, uint64_t b) {
    const uint64_t a_lo = a & 0xFFFFFFFFu, a_hi = a >> 32;
    const uint64_t b_lo = b & 0xFFFFFFFFu, b_hi = b >> 32;
    const uint64_t ll = a_lo * b_lo, lh = a_lo * b_hi, hl = a_hi * b_lo, hh = a_hi * b_hi;
    const uint64_t middle = (ll >> 32) + (lh & 0xFFFFFFFFu) + (hl & 0xFFFFFFFFu);
    return {(middle << 32) | (ll & 0xFFFFFFFFu), hh + (lh >> 32) + (hl >> 32) + (middle >> 32)};
}

constexpr Wide product(uint64_t a, uint64_t b) {
#ifdef DECIMA_HAVE_BINARY_WIDE
    const u128 p = static_cast<u128>(a) * b;
    return {static_cast<uint64_t>(p), static_cast<uint64_t>(p >> 64)};
#else
    return product_portable(a, b);
#endif
}

// a + b + carry as a word and a carry (0 or 1), and a - b - borrow as a word
// and a borrow. On x86-64 the compiler's carry intrinsics make them one
// add-with-carry (subtract-with-borrow) instruction each, so that a chain of
// them is one carry chain; elsewhere they compare.
#ifdef DECIMA_CARRY_INTRINSICS
DECIMA_BINARY_INLINE uint64_t add_carry(uint64_t a, uint64_t b, uint64_t& carry) {
    unsigned long long s;
    carry = _addcarry_u64(static_cast<unsigned char>(carry), a, b, &s);
    return s;
}
DECIMA_BINARY_INLINE uint64_t sub_borrow(uint64_t a, uint64_t b, uint64_t& borrow) {
    unsigned long long d;
    borrow = _subborrow_u64(static_cast<unsigned char>(borrow), a, b, &d);
    return d;
}
#else
DECIMA_BINARY_INLINE constexpr uint64_t add_carry(uint64_t a, uint64_t b, uint64_t& carry) {
    const uint64_t s = a + b;
    const uint64_t c1 = s < a ? 1 : 0;
    const uint64_t t = s + carry;
    const uint64_t c2 = t < s ? 1 : 0;
    carry = c1 | c2;
    return t;
}
DECIMA_BINARY_INLINE constexpr uint64_t sub_borrow(uint64_t a, uint64_t b, uint64_t& borrow) {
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
    DECIMA_BINARY_INLINE void add(uint64_t a, uint64_t b) {
#ifdef DECIMA_HAVE_BINARY_WIDE
        top_ += __builtin_add_overflow(sum_, static_cast<u128>(a) * b, &sum_) ? 1 : 0;
#else
        const Wide p = product(a, b);
        uint64_t k = 0;
        low_ = add_carry(low_, p.low, k);
        high_ = add_carry(high_, p.high, k);
        top_ += k;
#endif
    }
    DECIMA_BINARY_INLINE void add_word(uint64_t v) {
#ifdef DECIMA_HAVE_BINARY_WIDE
        top_ += __builtin_add_overflow(sum_, static_cast<u128>(v), &sum_) ? 1 : 0;
#else
        uint64_t k = 0;
        low_ = add_carry(low_, v, k);
        high_ = add_carry(high_, 0, k);
        top_ += k;
#endif
    }
    // The column's low word; the column is then the rest, moved down a word.
    DECIMA_BINARY_INLINE uint64_t next() {
#ifdef DECIMA_HAVE_BINARY_WIDE
        const uint64_t out = static_cast<uint64_t>(sum_);
        sum_ = (sum_ >> 64) | static_cast<u128>(top_) << 64;
#else
        const uint64_t out = low_;
        low_ = high_;
        high_ = top_;
#endif
        top_ = 0;
        return out;
    }

private:
#ifdef DECIMA_HAVE_BINARY_WIDE
    u128 sum_ = 0;
#else
    uint64_t low_ = 0;
    uint64_t high_ = 0;
#endif
    uint64_t top_ = 0;
};

}  // namespace binary_arith

// a += b modulo 2^256; returns the carry out.
DECIMA_BINARY_INLINE uint64_t add_to(BinaryWords& a, const BinaryWords& b) {
    uint64_t carry = 0;
    a.w[0] = binary_arith::add_carry(a.w[0], b.w[0], carry);
    a.w[1] = binary_arith::add_carry(a.w[1], b.w[1], carry);
    a.w[2] = binary_arith::add_carry(a.w[2], b.w[2], carry);
    a.w[3] = binary_arith::add_carry(a.w[3], b.w[3], carry);
    return carry;
}

// a -= b modulo 2^256; returns the borrow out (1 when b was larger).
DECIMA_BINARY_INLINE uint64_t subtract_from(BinaryWords& a, const BinaryWords& b) {
    uint64_t borrow = 0;
    a.w[0] = binary_arith::sub_borrow(a.w[0], b.w[0], borrow);
    a.w[1] = binary_arith::sub_borrow(a.w[1], b.w[1], borrow);
    a.w[2] = binary_arith::sub_borrow(a.w[2], b.w[2], borrow);
    a.w[3] = binary_arith::sub_borrow(a.w[3], b.w[3], borrow);
    return borrow;
}

// a < b, for numbers whose words from W on are zero.
template <int W = 4>
DECIMA_BINARY_INLINE constexpr bool less_than(const BinaryWords& a, const BinaryWords& b) {
#pragma GCC unroll 4
    for (int i = W - 1; i > 0; --i) {
        if (a.w[i] != b.w[i]) return a.w[i] < b.w[i];
    }
    return a.w[0] < b.w[0];
}

// The 64 bits of x from bit `bit` up (0 <= bit <= 192; above bit 255 they
// are zero).
DECIMA_BINARY_INLINE constexpr uint64_t bits_from(const BinaryWords& x, unsigned bit) {
    const unsigned i = bit / 64, s = bit % 64;
    const uint64_t above = i < 3 ? x.w[i + 1] : 0;
    return x.w[i] >> s | (above << 1) << (63 - s);  // no shift by 64 for s = 0
}

// x 2^s modulo 2^256 (0 <= s < 64).
DECIMA_BINARY_INLINE constexpr BinaryWords shifted_left(const BinaryWords& x, int s) {
    if (s == 0) return x;
    return BinaryWords{{x.w[0] << s, x.w[1] << s | x.w[0] >> (64 - s), x.w[2] << s | x.w[1] >> (64 - s),
                        x.w[3] << s | x.w[2] >> (64 - s)}};
}

// 1 - x - 2^-256 for a fraction x: the complement of every bit.
DECIMA_BINARY_INLINE constexpr BinaryWords complement(const BinaryWords& x) {
    return BinaryWords{{~x.w[0], ~x.w[1], ~x.w[2], ~x.w[3]}};
}

// The fraction x f, for fractions x and f whose top Z words are zero (Z = 0
// or 1), truncated: of the product's eight words only the columns that reach
// the top four are formed, and of those the lowest (column 3) only for its
// carry. The result r satisfies x f - 8 2^-256 < r <= x f: the columns left
// out (0..2) add less than 4 2^-256 (their six products), the low word of
// column 3 less than 2^-256 more.
template <int Z>
DECIMA_BINARY_INLINE BinaryWords product_high(const BinaryWords& x, const BinaryWords& f) {
    static_assert(Z == 0 || Z == 1);
    binary_arith::Column c;
    uint64_t r[4] = {};
#pragma GCC unroll 4
    for (int p = 3; p <= 6; ++p) {
#pragma GCC unroll 4
        for (int i = 0; i < 4; ++i) {
            const int j = p - i;
            if (j >= 0 && j <= 3 - Z) c.add(x.w[i], f.w[j]);
        }
        const uint64_t low = c.next();
        if (p >= 4) r[p - 4] = low;
    }
    r[3] = c.next();
    return BinaryWords{{r[0], r[1], r[2], r[3]}};
}

// The full product of an N-word and an M-word number (least significant word
// first) into N + M words.
template <int N, int M>
DECIMA_BINARY_INLINE void multiply_words(const uint64_t* a, const uint64_t* b, uint64_t* out) {
    binary_arith::Column c;
#pragma GCC unroll 8
    for (int p = 0; p < N + M - 1; ++p) {
#pragma GCC unroll 4
        for (int i = 0; i < N; ++i) {
            const int j = p - i;
            if (j >= 0 && j < M) c.add(a[i], b[j]);
        }
        out[p] = c.next();
    }
    out[N + M - 1] = c.next();
}

// a += v b modulo 2^256 for a word v.
DECIMA_BINARY_INLINE void add_multiple(BinaryWords& a, const BinaryWords& b, uint64_t v) {
    binary_arith::Column c;
#pragma GCC unroll 4
    for (int i = 0; i < 4; ++i) {
        c.add(b.w[i], v);
        c.add_word(a.w[i]);
        a.w[i] = c.next();
    }
}

// a -= v b for a word v and numbers whose words from W on are zero (v b
// included); returns the borrow out (1 when v b was larger).
template <int W = 4>
DECIMA_BINARY_INLINE uint64_t subtract_multiple(BinaryWords& a, const BinaryWords& b, uint64_t v) {
    binary_arith::Column c;
    uint64_t borrow = 0;
#pragma GCC unroll 4
    for (int i = 0; i < W; ++i) {
        c.add(b.w[i], v);
        a.w[i] = binary_arith::sub_borrow(a.w[i], c.next(), borrow);
    }
    return borrow;
}

// a -= b for numbers whose words from W on are zero; returns the borrow out.
template <int W>
DECIMA_BINARY_INLINE uint64_t subtract_words(BinaryWords& a, const BinaryWords& b) {
    uint64_t borrow = 0;
#pragma GCC unroll 4
    for (int i = 0; i < W; ++i) a.w[i] = binary_arith::sub_borrow(a.w[i], b.w[i], borrow);
    return borrow;
}

// x = the fraction of x v; returns its integer part (the words that x v has
// above 2^256).
DECIMA_BINARY_INLINE uint64_t times_word(BinaryWords& x, uint64_t v) {
    binary_arith::Column c;
#pragma GCC unroll 4
    for (int i = 0; i < 4; ++i) {
        c.add(x.w[i], v);
        x.w[i] = c.next();
    }
    return c.next();
}

DECIMA_INTERNAL_END

#endif
