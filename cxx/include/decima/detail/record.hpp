// Reading and writing the digits of a bcdnum record at compile time and run
// time: the decoded form the parser, the printer and the exact order share.
#ifndef DECIMA_DETAIL_RECORD_HPP
#define DECIMA_DETAIL_RECORD_HPP

#include <cstdint>
#include <type_traits>

#include "decima.h"

namespace decima::detail {

inline constexpr int kDigits = 58;         // significant digits of a record
inline constexpr int kMaxExponent = 9999;  // largest exponent magnitude

constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A record's value as sign, decimal exponent of the leading digit and the
// digits as characters '0' + digit. A zero has the single digit '0' and
// exponent 0. count is the number of digits up to the last non-zero one;
// digits[count..57] hold '0'.
struct Decoded {
    bool negative = false;
    bool zero = true;
    int exponent = 0;
    int count = 1;
    char digits[kDigits] = {};
};

// Mantissa digit i (0..57) of r, high nibble first.
constexpr unsigned mantissa_digit(const bcdnum& r, int i) {
    const unsigned byte = r.mantissa[i / 2];
    return (i % 2 == 0) ? byte >> 4 : byte & 0x0Fu;
}

// The signed exponent of r. Each nibble counts with its own value, so a
// record with non-decimal exponent nibbles still gives a definite number.
constexpr int exponent_value(const bcdnum& r) {
    const int magnitude = static_cast<int>((r.exponent[0] >> 4) * 1000u + (r.exponent[0] & 0x0Fu) * 100u +
                                           (r.exponent[1] >> 4) * 10u + (r.exponent[1] & 0x0Fu));
    return (r.flags & BCD_EXPNEG) != 0 ? -magnitude : magnitude;
}

// The library's zero test: the leading mantissa byte is zero.
constexpr bool is_zero_record(const bcdnum& r) { return r.mantissa[0] == 0; }

constexpr bool has_flag(const bcdnum& r, unsigned flag) { return (r.flags & flag) != 0; }

// The value of r. A record whose leading digit is zero (and whose second digit
// is not) is read as the value it denotes, one place lower. A non-decimal
// nibble becomes the character '0' + nibble.
constexpr Decoded decode(const bcdnum& r) {
    Decoded d;
    for (char& c : d.digits) c = '0';
    if (is_zero_record(r)) return d;
    d.zero = false;
    d.negative = (r.flags & BCD_NEG) != 0;
    const int lead = mantissa_digit(r, 0) == 0 ? 1 : 0;
    d.exponent = exponent_value(r) - lead;
    d.count = 0;
    for (int i = lead; i < kDigits; ++i) {
        const unsigned digit = mantissa_digit(r, i);
        d.digits[i - lead] = static_cast<char>('0' + digit);
        if (digit != 0) d.count = i - lead + 1;
    }
    return d;
}

// Whether a decoded value is an integer (zero is).
constexpr bool is_integral(const Decoded& d) { return d.zero || (d.exponent >= 0 && d.count <= d.exponent + 1); }

// The normalised record of (-1)^negative * d0.d1d2... * 10^exponent from
// count (1..58) digit characters with digits[0] != '0' and |exponent| <= 9999.
// The flag byte holds BCD_NEG and BCD_EXPNEG only; exponent 0 is positive.
constexpr bcdnum encode(bool negative, int exponent, const char* digits, int count) {
    bcdnum r{};
    const unsigned magnitude = static_cast<unsigned>(exponent < 0 ? -exponent : exponent);
    r.flags = static_cast<unsigned char>((negative ? BCD_NEG : 0) | (exponent < 0 ? BCD_EXPNEG : 0));
    r.exponent[0] = static_cast<unsigned char>((magnitude / 1000) << 4 | (magnitude / 100 % 10));
    r.exponent[1] = static_cast<unsigned char>((magnitude / 10 % 10) << 4 | (magnitude % 10));
    for (int i = 0; i < count; ++i) {
        const unsigned digit = static_cast<unsigned>(digits[i] - '0');
        r.mantissa[i / 2] = static_cast<unsigned char>(r.mantissa[i / 2] | (i % 2 == 0 ? digit << 4 : digit));
    }
    return r;
}

// The record of the integer v: exact, since 2^64 has 20 digits (and 2^128
// 39).
template <class Int>
constexpr bcdnum integer_record(Int v) {
    using UInt = std::make_unsigned_t<Int>;
    bool negative = false;
    UInt magnitude = static_cast<UInt>(v);
    if constexpr (std::is_signed_v<Int>) {
        if (v < 0) {
            negative = true;
            magnitude = static_cast<UInt>(UInt{0} - magnitude);  // also for the most negative value
        }
    }
    if (magnitude == 0) return bcdnum{};
    char reversed[kDigits] = {};
    int count = 0;
    while (magnitude != 0) {
        reversed[count++] = static_cast<char>('0' + static_cast<int>(magnitude % 10));
        magnitude = static_cast<UInt>(magnitude / 10);
    }
    char digits[kDigits] = {};
    for (int i = 0; i < count; ++i) digits[i] = reversed[count - 1 - i];
    return encode(negative, count - 1, digits, count);
}

// Three-way comparison of the exact values of two records: -1, 0 or +1.
// Only the sign, the exponent and the digits take part; every zero is equal.
constexpr int compare_exact(const bcdnum& a, const bcdnum& b) {
    const Decoded x = decode(a);
    const Decoded y = decode(b);
    const int sx = x.zero ? 0 : (x.negative ? -1 : 1);
    const int sy = y.zero ? 0 : (y.negative ? -1 : 1);
    if (sx != sy) return sx < sy ? -1 : 1;
    if (sx == 0) return 0;
    int magnitude = 0;  // order of |a| against |b|
    if (x.exponent != y.exponent) {
        magnitude = x.exponent < y.exponent ? -1 : 1;
    } else {
        for (int i = 0; i < kDigits && magnitude == 0; ++i) {
            if (x.digits[i] != y.digits[i]) magnitude = x.digits[i] < y.digits[i] ? -1 : 1;
        }
    }
    return sx * magnitude;
}

// A hash of the exact value: equal values (compare_exact 0) hash alike.
constexpr std::uint64_t hash_exact(const bcdnum& r) {
    const Decoded d = decode(r);
    std::uint64_t h = 14695981039346656037ull;  // FNV-1a
    auto mix = [&h](std::uint64_t byte) {
        h ^= byte;
        h *= 1099511628211ull;
    };
    if (d.zero) return h;
    mix(d.negative ? 1 : 2);
    const auto e = static_cast<std::uint32_t>(d.exponent);
    for (int shift = 0; shift < 32; shift += 8) mix((e >> shift) & 0xFFu);
    for (int i = 0; i < d.count; ++i) mix(static_cast<unsigned char>(d.digits[i]));
    return h;
}

}  // namespace decima::detail

#endif
