// Arithmetic substrate: packed decimal digits in machine words and the
// binary values they stand for, the conversions at the edges of the kernels
// and of the digit loops.
//
// A packed word holds its most significant digit in its top nibble. The
// conversions to values work on all digits of a word at once (a few
// multiplications and masks instead of one step per digit), those to
// digits four digits at a time from a table; with SSE2 (DECIMA_HAVE_SSE2)
// the four-word forms of halves take two words through each step together.
#ifndef DECIMA_ARITH_DIGIT_WORDS_H
#define DECIMA_ARITH_DIGIT_WORDS_H

#include <stdint.h>

#include "arith/config.h"
#include "arith/packed_digits.h"

#ifdef DECIMA_HAVE_SSE2
#include <emmintrin.h>
#endif

DECIMA_INTERNAL_BEGIN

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

// The value of sixteen packed digits with every nibble above 9 read as 9
// (below 10^16): what a digit loop takes of a mantissa of any bits.
constexpr uint64_t decimal_value(uint64_t x) { return bcd16_value(packed::clamped_word(x)); }

// The packed digits of every n below 10^4, four nibbles to an entry: a
// table of 20 000 bytes, made at compile time.
struct FourDigitTable {
    uint16_t of[10000];
};

constexpr FourDigitTable make_four_digit_table() {
    FourDigitTable t{};
    for (int n = 0; n < 10000; ++n) {
        t.of[n] = static_cast<uint16_t>((n / 1000) << 12 | (n / 100 % 10) << 8 | (n / 10 % 10) << 4 | n % 10);
    }
    return t;
}

inline constexpr FourDigitTable kFourDigits = make_four_digit_table();

// The eight packed digits of v < 10^8: a division by 10^4 and two loads
// from the table, a shorter chain than splitting the digits by
// multiplications (what the SSE2 form below does, two words at a time).
constexpr uint32_t bcd8_digits(uint32_t v) {
    const uint32_t hi = v / 10000;
    return static_cast<uint32_t>(kFourDigits.of[hi]) << 16 | kFourDigits.of[v - hi * 10000];
}

// The sixteen packed digits of v < 10^16: its four groups of four digits
// from three divisions that do not wait for one another, each group from
// the table.
constexpr uint64_t bcd16_digits(uint64_t v) {
    const uint64_t above4 = v / 10000, above8 = v / 100000000, above12 = v / 1000000000000;
    const uint64_t g1 = above8 - above12 * 10000, g2 = above4 - above8 * 10000, g3 = v - above4 * 10000;
    return static_cast<uint64_t>(kFourDigits.of[above12]) << 48 | static_cast<uint64_t>(kFourDigits.of[g1]) << 32 |
           static_cast<uint64_t>(kFourDigits.of[g2]) << 16 | kFourDigits.of[g3];
}

// --- All four words at once ------------------------------------------------
//
// The 64 digits of a PackedDigits and the values of its words (each below
// 10^16) or of their halves (two values below 10^8 in the 32-bit lanes of a
// word: high half << 32 | low half). The plain forms convert word by word;
// where SSE2 is there (and the portable arithmetic not asked for), two words
// go through each step together, with 16-bit lanes where a word has 32-bit
// ones: the same steps, the same results for any bits.

inline void half_values_plain(const PackedDigits& d, uint64_t* v) {
    for (int i = 0; i < 4; ++i) v[i] = bcd8_pair_values(d.w[i]);
}

inline void values_plain(const PackedDigits& d, uint64_t* v) {
    for (int i = 0; i < 4; ++i) v[i] = bcd16_value(d.w[i]);
}

// y[i] = high << 32 | low, both halves below 10^8.
inline PackedDigits words_of_half_values_plain(const uint64_t* y) {
    PackedDigits d;
    for (int i = 0; i < 4; ++i) {
        d.w[i] = static_cast<uint64_t>(bcd8_digits(static_cast<uint32_t>(y[i] >> 32))) << 32 |
                 bcd8_digits(static_cast<uint32_t>(y[i]));
    }
    return d;
}

// v[i] below 10^16.
inline PackedDigits words_of_values_plain(const uint64_t* v) {
    PackedDigits d;
    for (int i = 0; i < 4; ++i) d.w[i] = bcd16_digits(v[i]);
    return d;
}

#ifdef DECIMA_HAVE_SSE2

namespace sse2 {

// c as a value the compiler cannot see through: a multiplication by it stays
// one instruction instead of becoming shifts and additions.
inline __m128i opaque(__m128i c) {
    __asm__("" : "+x"(c));
    return c;
}

// Two words of packed digits to the values of their halves: nibble pairs
// into bytes and bytes into 16-bit groups as in bcd8_value (no lane
// overflows: a byte takes at most 6 * 15, a group 156 * 165), then each pair
// of groups multiplied and added into its 32-bit lane (10^4 h + l).
inline __m128i half_values(__m128i x) {
    const __m128i high = _mm_and_si128(_mm_srli_epi64(x, 4), _mm_set1_epi8(0x0F));
    x = _mm_sub_epi16(x, _mm_mullo_epi16(high, opaque(_mm_set1_epi16(6))));
    x = _mm_sub_epi16(x, _mm_mullo_epi16(_mm_srli_epi16(x, 8), opaque(_mm_set1_epi16(156))));
    return _mm_madd_epi16(x, _mm_set1_epi32(10000 << 16 | 1));
}

// Two words of half values (each half below 10^8) to packed digits: each
// 32-bit lane split by 10^4 (n * 3518437209 >> 45 in 64-bit products), each
// 16-bit group by 100 (the high half of n * 5243, >> 3), each byte by 10
// (the high half of n * 6554), the quotient moved up each time.
inline __m128i digits_of_half_values(__m128i x) {
    const __m128i magic = _mm_set1_epi64x(3518437209);
    const __m128i q_low = _mm_srli_epi64(_mm_mul_epu32(x, magic), 45);
    const __m128i q_high = _mm_srli_epi64(_mm_mul_epu32(_mm_srli_epi64(x, 32), magic), 45);
    const __m128i q = _mm_or_si128(q_low, _mm_slli_epi64(q_high, 32));
    x = _mm_add_epi32(_mm_sub_epi32(x, _mm_madd_epi16(q, _mm_set1_epi32(10000))), _mm_slli_epi32(q, 16));
    const __m128i h = _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(5243)), 3);
    x = _mm_add_epi16(x, _mm_mullo_epi16(h, opaque(_mm_set1_epi16(156))));  // n - 100 h + 256 h
    const __m128i ten = _mm_set1_epi16(6554);
    const __m128i t_low = _mm_mulhi_epu16(_mm_and_si128(x, _mm_set1_epi16(0x00FF)), ten);
    const __m128i t_high = _mm_mulhi_epu16(_mm_srli_epi16(x, 8), ten);
    const __m128i t = _mm_or_si128(t_low, _mm_slli_epi16(t_high, 8));
    return _mm_add_epi16(x, _mm_mullo_epi16(t, opaque(_mm_set1_epi16(6))));  // n - 10 t + 16 t
}

inline __m128i pair(uint64_t low_lane, uint64_t high_lane) {
    return _mm_set_epi64x(static_cast<long long>(high_lane), static_cast<long long>(low_lane));
}

inline void store_pair(uint64_t* out, __m128i x) { _mm_storeu_si128(reinterpret_cast<__m128i*>(out), x); }

}  // namespace sse2

inline void half_values(const PackedDigits& d, uint64_t* v) {
    sse2::store_pair(v, sse2::half_values(sse2::pair(d.w[0], d.w[1])));
    sse2::store_pair(v + 2, sse2::half_values(sse2::pair(d.w[2], d.w[3])));
}

inline void values(const PackedDigits& d, uint64_t* v) {
    const __m128i hundred_million = _mm_set1_epi64x(100000000);
    const __m128i low_lane = _mm_set1_epi64x(0xFFFFFFFF);
    for (int i = 0; i < 4; i += 2) {
        const __m128i x = sse2::half_values(sse2::pair(d.w[i], d.w[i + 1]));
        const __m128i value =
            _mm_add_epi64(_mm_mul_epu32(_mm_srli_epi64(x, 32), hundred_million), _mm_and_si128(x, low_lane));
        sse2::store_pair(v + i, value);
    }
}

inline PackedDigits words_of_half_values(const uint64_t* y) {
    PackedDigits d;
    sse2::store_pair(d.w, sse2::digits_of_half_values(sse2::pair(y[0], y[1])));
    sse2::store_pair(d.w + 2, sse2::digits_of_half_values(sse2::pair(y[2], y[3])));
    return d;
}

#else

inline void half_values(const PackedDigits& d, uint64_t* v) { half_values_plain(d, v); }
inline void values(const PackedDigits& d, uint64_t* v) { values_plain(d, v); }
inline PackedDigits words_of_half_values(const uint64_t* y) { return words_of_half_values_plain(y); }

#endif

// v[i] below 10^16. A word at a time: the table's chain is shorter than
// splitting each value into halves for the SSE2 form.
inline PackedDigits words_of_values(const uint64_t* v) { return words_of_values_plain(v); }

DECIMA_INTERNAL_END

#endif
