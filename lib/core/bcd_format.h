// Record format: reading and writing the parts of a bcdnum record, its flag
// byte, its four exponent digits and its 58 mantissa digits.
//
// The record layout is fixed by the public header. This file and the
// compile-time records of record_literal.h are the code that knows how the
// parts are packed: operand.h decodes and encodes whole records through the
// readers and writers here, and every routine above that layer works with
// signed exponents and packed words.
#ifndef DECIMA_CORE_BCD_FORMAT_H
#define DECIMA_CORE_BCD_FORMAT_H

#include "arith/byte_order.h"
#include "arith/config.h"
#include "arith/packed_digits.h"
#include "decima.h"

DECIMA_INTERNAL_BEGIN

constexpr int kDigits = 58;         // mantissa digits d0..d57
constexpr int kMaxExponent = 9999;  // largest exponent magnitude

// A value is zero when its leading mantissa byte (d0 and d1) is zero.
constexpr bool is_zero(const bcdnum& x) { return x.mantissa[0] == 0; }
constexpr bool is_negative(const bcdnum& x) { return (x.flags & BCD_NEG) != 0; }

namespace record_detail {

// Packed byte -> 0..99, nibbles above 9 read as 9 (no valid record holds
// them, and every computation stays on decimal digits).
struct ByteValues {
    unsigned char v[256];
    constexpr ByteValues() : v{} {
        for (int b = 0; b < 256; ++b) {
            const int hi = b >> 4 > 9 ? 9 : b >> 4;
            const int lo = (b & 15) > 9 ? 9 : b & 15;
            v[b] = static_cast<unsigned char>(10 * hi + lo);
        }
    }
};
// 0..99 -> packed byte.
struct PackedBytes {
    unsigned char v[100];
    constexpr PackedBytes() : v{} {
        for (int n = 0; n < 100; ++n) v[n] = static_cast<unsigned char>((n / 10) << 4 | n % 10);
    }
};
inline constexpr ByteValues kByteValue{};
inline constexpr PackedBytes kPackedByte{};

}  // namespace record_detail

// The signed exponent of x, -9999..9999: its four digits (nibbles above 9
// read as 9), negative when x carries BCD_EXPNEG.
constexpr int exponent(const bcdnum& x) {
    using record_detail::kByteValue;
    const int e = 100 * kByteValue.v[x.exponent[0]] + kByteValue.v[x.exponent[1]];
    return (x.flags & BCD_EXPNEG) ? -e : e;
}

// The four exponent digits of x from the magnitude m (0 <= m <= 9999); the
// flag byte, and with it BCD_EXPNEG, is left as it is.
constexpr void set_exponent_digits(bcdnum& x, int m) {
    using record_detail::kPackedByte;
    x.exponent[0] = kPackedByte.v[m / 100];
    x.exponent[1] = kPackedByte.v[m % 100];
}

// The mantissa bytes of x as packed words, positions 58..63 zero (nibbles
// A..F are taken as they are; callers that need decimal digits clamp them).
// The last load reads the record's final eight bytes and drops the three
// that belong to word 2.
constexpr PackedDigits load_digits(const bcdnum& x) {
    const unsigned char* m = x.mantissa;
    return PackedDigits{{load_be64(m), load_be64(m + 8), load_be64(m + 16), load_be64(m + 21) << 24}};
}

// The inverse of load_digits: positions 0..57 of d into x's mantissa. Bytes
// 21..23 are written twice, from word 2 and again with the last eight.
constexpr void store_digits(bcdnum& x, const PackedDigits& d) {
    unsigned char* m = x.mantissa;
    store_be64(m, d.w[0]);
    store_be64(m + 8, d.w[1]);
    store_be64(m + 16, d.w[2]);
    store_be64(m + 21, d.w[2] << 40 | d.w[3] >> 24);
}

inline bcdnum zero_record() { return bcdnum{}; }

// x with BCD_NEG inverted (also for a zero).
inline bcdnum negated(bcdnum x) {
    x.flags = static_cast<unsigned char>(x.flags ^ BCD_NEG);
    return x;
}

// x with BCD_NEG cleared.
inline bcdnum magnitude(bcdnum x) {
    x.flags = static_cast<unsigned char>(x.flags & ~BCD_NEG);
    return x;
}

// x with BCD_NEG set.
inline bcdnum with_neg(bcdnum x) {
    x.flags = static_cast<unsigned char>(x.flags | BCD_NEG);
    return x;
}

DECIMA_INTERNAL_END

#endif
