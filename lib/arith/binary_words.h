// Arithmetic substrate: BinaryWords, a 256-bit binary number in four 64-bit
// words, least significant first. The fast forms of the logarithm's and the
// exponential's digit loops follow the product of their factors in it, read
// as a fraction of 2^256 (a "fraction" below), and the exponential's
// remainder, read as an integer. A factor then costs one truncated product
// of words instead of a shifted decimal addition per step. The products and
// carries are those of words.h, in every form the same bits.
#ifndef DECIMA_ARITH_BINARY_WORDS_H
#define DECIMA_ARITH_BINARY_WORDS_H

#include <stdint.h>

#include "arith/config.h"
#include "arith/words.h"

DECIMA_INTERNAL_BEGIN

struct BinaryWords {
    uint64_t w[4];
};

// a += b modulo 2^256; returns the carry out.
DECIMA_ALWAYS_INLINE uint64_t add_to(BinaryWords& a, const BinaryWords& b) {
    uint64_t carry = 0;
    a.w[0] = add_carry(a.w[0], b.w[0], carry);
    a.w[1] = add_carry(a.w[1], b.w[1], carry);
    a.w[2] = add_carry(a.w[2], b.w[2], carry);
    a.w[3] = add_carry(a.w[3], b.w[3], carry);
    return carry;
}

// a -= b modulo 2^256; returns the borrow out (1 when b was larger).
DECIMA_ALWAYS_INLINE uint64_t subtract_from(BinaryWords& a, const BinaryWords& b) {
    uint64_t borrow = 0;
    a.w[0] = sub_borrow(a.w[0], b.w[0], borrow);
    a.w[1] = sub_borrow(a.w[1], b.w[1], borrow);
    a.w[2] = sub_borrow(a.w[2], b.w[2], borrow);
    a.w[3] = sub_borrow(a.w[3], b.w[3], borrow);
    return borrow;
}

// a < b, for numbers whose words from W on are zero.
template <int W = 4>
DECIMA_ALWAYS_INLINE constexpr bool less_than(const BinaryWords& a, const BinaryWords& b) {
#pragma GCC unroll 4
    for (int i = W - 1; i > 0; --i) {
        if (a.w[i] != b.w[i]) return a.w[i] < b.w[i];
    }
    return a.w[0] < b.w[0];
}

// The 64 bits of x from bit `bit` up (0 <= bit <= 192; above bit 255 they
// are zero).
DECIMA_ALWAYS_INLINE constexpr uint64_t bits_from(const BinaryWords& x, unsigned bit) {
    const unsigned i = bit / 64, s = bit % 64;
    const uint64_t above = i < 3 ? x.w[i + 1] : 0;
    return x.w[i] >> s | (above << 1) << (63 - s);  // no shift by 64 for s = 0
}

// x 2^s modulo 2^256 (0 <= s < 64).
DECIMA_ALWAYS_INLINE constexpr BinaryWords shifted_left(const BinaryWords& x, int s) {
    if (s == 0) return x;
    return BinaryWords{{x.w[0] << s, x.w[1] << s | x.w[0] >> (64 - s), x.w[2] << s | x.w[1] >> (64 - s),
                        x.w[3] << s | x.w[2] >> (64 - s)}};
}

// 1 - x - 2^-256 for a fraction x: the complement of every bit.
DECIMA_ALWAYS_INLINE constexpr BinaryWords complement(const BinaryWords& x) {
    return BinaryWords{{~x.w[0], ~x.w[1], ~x.w[2], ~x.w[3]}};
}

// The fraction x f, for fractions x and f whose top Z words are zero (Z = 0
// or 1), truncated: of the product's eight words only the columns that reach
// the top four are formed, and of those the lowest (column 3) only for its
// carry. The result r satisfies x f - 8 2^-256 < r <= x f: the columns left
// out (0..2) add less than 4 2^-256 (their six products), the low word of
// column 3 less than 2^-256 more.
template <int Z>
DECIMA_ALWAYS_INLINE BinaryWords product_high(const BinaryWords& x, const BinaryWords& f) {
    static_assert(Z == 0 || Z == 1);
    Column c;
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
DECIMA_ALWAYS_INLINE void multiply_words(const uint64_t* a, const uint64_t* b, uint64_t* out) {
    Column c;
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
DECIMA_ALWAYS_INLINE void add_multiple(BinaryWords& a, const BinaryWords& b, uint64_t v) {
    Column c;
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
DECIMA_ALWAYS_INLINE uint64_t subtract_multiple(BinaryWords& a, const BinaryWords& b, uint64_t v) {
    Column c;
    uint64_t borrow = 0;
#pragma GCC unroll 4
    for (int i = 0; i < W; ++i) {
        c.add(b.w[i], v);
        a.w[i] = sub_borrow(a.w[i], c.next(), borrow);
    }
    return borrow;
}

// a -= b for numbers whose words from W on are zero; returns the borrow out.
template <int W>
DECIMA_ALWAYS_INLINE uint64_t subtract_words(BinaryWords& a, const BinaryWords& b) {
    uint64_t borrow = 0;
#pragma GCC unroll 4
    for (int i = 0; i < W; ++i) a.w[i] = sub_borrow(a.w[i], b.w[i], borrow);
    return borrow;
}

// x = the fraction of x v; returns its integer part (the words that x v has
// above 2^256).
DECIMA_ALWAYS_INLINE uint64_t times_word(BinaryWords& x, uint64_t v) {
    Column c;
#pragma GCC unroll 4
    for (int i = 0; i < 4; ++i) {
        c.add(x.w[i], v);
        x.w[i] = c.next();
    }
    return c.next();
}

DECIMA_INTERNAL_END

#endif
