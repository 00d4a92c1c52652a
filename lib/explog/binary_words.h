// BinaryWords: a 256-bit binary number in four 64-bit words, least
// significant first. The fast forms of the logarithm's and the exponential's
// digit loops follow the product of their factors in it, read as a fraction
// of 2^256 (a "fraction" below), and the exponential's remainder, read as an
// integer. A factor then costs one truncated product of words instead of a
// shifted decimal addition per step.
//
// The 64 x 64 -> 128-bit product uses the compiler's 128-bit type where there
// is one; DECIMA_PORTABLE_ARITHMETIC (or a compiler without it, such as the
// 32-bit Windows one) forms it from four 32 x 32 -> 64-bit products. Both
// give the same bits, and so does every routine here.
#ifndef DECIMA_EXPLOG_BINARY_WORDS_H
#define DECIMA_EXPLOG_BINARY_WORDS_H

#include <stdint.h>

#if defined(__SIZEOF_INT128__) && !defined(DECIMA_PORTABLE_ARITHMETIC)
#define DECIMA_HAVE_BINARY_WIDE 1
#endif

#if defined(__GNUC__)
#define DECIMA_BINARY_INLINE inline __attribute__((always_inline))
#else
#define DECIMA_BINARY_INLINE inline
#endif

namespace decima {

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

// A sum of products in three words: one column of a long product, the low
// word given out and the rest moved down when the column is done. It never
// overflows for the at most four products of 2^128 each that a column of a
// four-word product adds.
class Column {
public:
    DECIMA_BINARY_INLINE constexpr void add(uint64_t a, uint64_t b) {
#ifdef DECIMA_HAVE_BINARY_WIDE
        const u128 p = static_cast<u128>(a) * b;
        sum_ += p;
        top_ += sum_ < p ? 1 : 0;
#else
        const Wide p = product_portable(a, b);
        low_ += p.low;
        const uint64_t c = low_ < p.low ? 1 : 0;
        const uint64_t h = p.high + c;  // at most 2^64 - 1: p.high < 2^64 - 1
        high_ += h;
        top_ += high_ < h ? 1 : 0;
#endif
    }
    // Adds a word to the column.
    DECIMA_BINARY_INLINE constexpr void add_word(uint64_t v) {
#ifdef DECIMA_HAVE_BINARY_WIDE
        sum_ += v;
        top_ += sum_ < v ? 1 : 0;
#else
        low_ += v;
        const uint64_t c = low_ < v ? 1 : 0;
        high_ += c;
        top_ += high_ < c ? 1 : 0;
#endif
    }
    // The column's low word; the column is then the rest, moved down a word.
    DECIMA_BINARY_INLINE constexpr uint64_t next() {
#ifdef DECIMA_HAVE_BINARY_WIDE
        const uint64_t out = static_cast<uint64_t>(sum_);
        sum_ = (sum_ >> 64) | (static_cast<u128>(top_) << 64);
        top_ = 0;
        return out;
#else
        const uint64_t out = low_;
        low_ = high_;
        high_ = top_;
        top_ = 0;
        return out;
#endif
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

// a + b + carry as a word and a carry (0 or 1).
DECIMA_BINARY_INLINE constexpr uint64_t add_carry(uint64_t a, uint64_t b, uint64_t& carry) {
    const uint64_t s = a + b;
    const uint64_t c1 = s < a ? 1 : 0;
    const uint64_t t = s + carry;
    const uint64_t c2 = t < s ? 1 : 0;
    carry = c1 | c2;
    return t;
}

// a - b - borrow as a word and a borrow (0 or 1).
DECIMA_BINARY_INLINE constexpr uint64_t sub_borrow(uint64_t a, uint64_t b, uint64_t& borrow) {
    const uint64_t d = a - b;
    const uint64_t b1 = a < b ? 1 : 0;
    const uint64_t t = d - borrow;
    const uint64_t b2 = d < borrow ? 1 : 0;
    borrow = b1 | b2;
    return t;
}

}  // namespace binary_arith

// a += b modulo 2^256; returns the carry out.
DECIMA_BINARY_INLINE constexpr uint64_t add_to(BinaryWords& a, const BinaryWords& b) {
#ifdef DECIMA_HAVE_BINARY_WIDE
    // Two 128-bit halves: the compiler joins them into one carry chain.
    using binary_arith::u128;
    const u128 a_lo = static_cast<u128>(a.w[1]) << 64 | a.w[0], b_lo = static_cast<u128>(b.w[1]) << 64 | b.w[0];
    const u128 a_hi = static_cast<u128>(a.w[3]) << 64 | a.w[2], b_hi = static_cast<u128>(b.w[3]) << 64 | b.w[2];
    const u128 lo = a_lo + b_lo;
    const u128 c = lo < a_lo ? 1 : 0;
    const u128 hi1 = a_hi + b_hi;
    const u128 hi = hi1 + c;
    const uint64_t out = (hi1 < a_hi || hi < hi1) ? 1 : 0;
    a.w[0] = static_cast<uint64_t>(lo);
    a.w[1] = static_cast<uint64_t>(lo >> 64);
    a.w[2] = static_cast<uint64_t>(hi);
    a.w[3] = static_cast<uint64_t>(hi >> 64);
    return out;
#else
    uint64_t carry = 0;
    for (int i = 0; i < 4; ++i) a.w[i] = binary_arith::add_carry(a.w[i], b.w[i], carry);
    return carry;
#endif
}

// a -= b modulo 2^256; returns the borrow out (1 when b was larger).
DECIMA_BINARY_INLINE constexpr uint64_t subtract_from(BinaryWords& a, const BinaryWords& b) {
#ifdef DECIMA_HAVE_BINARY_WIDE
    using binary_arith::u128;
    const u128 a_lo = static_cast<u128>(a.w[1]) << 64 | a.w[0], b_lo = static_cast<u128>(b.w[1]) << 64 | b.w[0];
    const u128 a_hi = static_cast<u128>(a.w[3]) << 64 | a.w[2], b_hi = static_cast<u128>(b.w[3]) << 64 | b.w[2];
    const u128 lo = a_lo - b_lo;
    const u128 c = a_lo < b_lo ? 1 : 0;
    const u128 hi1 = a_hi - b_hi;
    const u128 hi = hi1 - c;
    const uint64_t out = (a_hi < b_hi || hi1 < c) ? 1 : 0;
    a.w[0] = static_cast<uint64_t>(lo);
    a.w[1] = static_cast<uint64_t>(lo >> 64);
    a.w[2] = static_cast<uint64_t>(hi);
    a.w[3] = static_cast<uint64_t>(hi >> 64);
    return out;
#else
    uint64_t borrow = 0;
    for (int i = 0; i < 4; ++i) a.w[i] = binary_arith::sub_borrow(a.w[i], b.w[i], borrow);
    return borrow;
#endif
}

// a < b.
DECIMA_BINARY_INLINE constexpr bool less_than(const BinaryWords& a, const BinaryWords& b) {
    for (int i = 3; i >= 0; --i) {
        if (a.w[i] != b.w[i]) return a.w[i] < b.w[i];
    }
    return false;
}

// The 64 bits of x from bit `bit` up (0 <= bit <= 192).
DECIMA_BINARY_INLINE constexpr uint64_t bits_from(const BinaryWords& x, int bit) {
    const int i = bit / 64, s = bit % 64;
    if (s == 0) return x.w[i];
    return x.w[i] >> s | x.w[i + 1] << (64 - s);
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
// out (0..2) add less than 4 2^-256, the low words of column 3 less than
// another 4 2^-256.
template <int Z>
DECIMA_BINARY_INLINE constexpr BinaryWords product_high(const BinaryWords& x, const BinaryWords& f) {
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
DECIMA_BINARY_INLINE constexpr void multiply_words(const uint64_t* a, const uint64_t* b, uint64_t* out) {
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
DECIMA_BINARY_INLINE constexpr void add_multiple(BinaryWords& a, const BinaryWords& b, uint64_t v) {
    binary_arith::Column c;
#pragma GCC unroll 4
    for (int i = 0; i < 4; ++i) {
        c.add(b.w[i], v);
        c.add_word(a.w[i]);
        a.w[i] = c.next();
    }
}

// a -= v b modulo 2^256 for a word v; returns whether v b was larger.
DECIMA_BINARY_INLINE constexpr bool subtract_multiple(BinaryWords& a, const BinaryWords& b, uint64_t v) {
    binary_arith::Column c;
    BinaryWords m;
#pragma GCC unroll 4
    for (int i = 0; i < 4; ++i) {
        c.add(b.w[i], v);
        m.w[i] = c.next();
    }
    const uint64_t above = c.next();
    return (subtract_from(a, m) | above) != 0;
}

// x = the fraction of x v; returns its integer part (the words that x v has
// above 2^256).
DECIMA_BINARY_INLINE constexpr uint64_t times_word(BinaryWords& x, uint64_t v) {
    binary_arith::Column c;
#pragma GCC unroll 4
    for (int i = 0; i < 4; ++i) {
        c.add(x.w[i], v);
        x.w[i] = c.next();
    }
    return c.next();
}

}  // namespace decima

#endif
