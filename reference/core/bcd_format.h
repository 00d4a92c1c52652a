// Reading and writing the parts of a bcdnum record: sign, exponent, digits.
//
// The record layout is fixed by the public header. These helpers, the digit
// window's loads and stores of a mantissa (digit_window.h) and the
// compile-time literals of the constants (record_literal.h) are the code that
// knows how the flag byte, the four exponent digits and the 58 mantissa
// digits are packed; every routine above them works with signed exponents and
// digit positions.
#ifndef DECIMA_REFERENCE_CORE_BCD_FORMAT_H
#define DECIMA_REFERENCE_CORE_BCD_FORMAT_H

#include "reference/include/decima_reference.h"

DECIMA_REFERENCE_BEGIN_NAMESPACE

constexpr int kDigits = 58;         // mantissa digits d0..d57
constexpr int kMaxExponent = 9999;  // largest exponent magnitude

// A value is zero when its leading mantissa byte (d0 and d1) is zero.
inline bool is_zero(const bcdnum& x) { return x.mantissa[0] == 0; }
inline bool is_negative(const bcdnum& x) { return (x.flags & BCD_NEG) != 0; }

// A packed nibble read as a decimal digit. Nibbles A..F, which no valid record
// holds, read as 9 so that every computation stays on decimal digits.
inline int nibble_digit(unsigned v) { return v > 9 ? 9 : static_cast<int>(v); }

// Mantissa digit i (0 = units digit d0).
inline int digit(const bcdnum& x, int i) {
    const unsigned byte = x.mantissa[i / 2];
    return nibble_digit((i % 2 == 0) ? (byte >> 4) : (byte & 0x0F));
}

inline void set_digit(bcdnum& x, int i, int d) {
    unsigned char& byte = x.mantissa[i / 2];
    if (i % 2 == 0) {
        byte = static_cast<unsigned char>((byte & 0x0F) | (d << 4));
    } else {
        byte = static_cast<unsigned char>((byte & 0xF0) | d);
    }
}

// Exponent magnitude 0..9999 from the four packed digits.
inline int exponent_magnitude(const bcdnum& x) {
    return nibble_digit(x.exponent[0] >> 4) * 1000 + nibble_digit(x.exponent[0] & 0x0F) * 100 +
           nibble_digit(x.exponent[1] >> 4) * 10 + nibble_digit(x.exponent[1] & 0x0F);
}

// Signed exponent -9999..9999.
inline int exponent(const bcdnum& x) {
    const int e = exponent_magnitude(x);
    return (x.flags & BCD_EXPNEG) ? -e : e;
}

// Write the signed exponent e (|e| <= 9999): its digits and BCD_EXPNEG, which
// is clear for e = 0. Other flag bits stay.
inline void set_exponent(bcdnum& x, int e) {
    int m = e < 0 ? -e : e;
    x.exponent[0] = static_cast<unsigned char>(((m / 1000) << 4) | (m / 100 % 10));
    x.exponent[1] = static_cast<unsigned char>(((m / 10 % 10) << 4) | (m % 10));
    if (e < 0) {
        x.flags = static_cast<unsigned char>(x.flags | BCD_EXPNEG);
    } else {
        x.flags = static_cast<unsigned char>(x.flags & ~BCD_EXPNEG);
    }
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

// x with the given flag bits OR-ed into its flag byte.
inline bcdnum marked(bcdnum x, unsigned char bits) {
    x.flags = static_cast<unsigned char>(x.flags | bits);
    return x;
}

// All 32 bytes equal.
inline bool same_record(const bcdnum& a, const bcdnum& b) {
    if (a.flags != b.flags || a.exponent[0] != b.exponent[0] || a.exponent[1] != b.exponent[1]) {
        return false;
    }
    for (int i = 0; i < 29; ++i) {
        if (a.mantissa[i] != b.mantissa[i]) return false;
    }
    return true;
}

DECIMA_REFERENCE_END_NAMESPACE

#endif
