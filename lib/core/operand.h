// Operand: a record decoded once into its flag byte, its signed exponent as
// a binary integer and its mantissa as packed words, the form in which the
// core routines work and in which chains of core calls pass their values.
//
// decode and encode are inverse on every record with decimal digits: the flag
// byte is kept as it came (BCD_EXPNEG included, so a zero with any flags or a
// zero that kept an exponent comes back byte for byte), the exponent
// magnitude is written back from the integer. Nibbles A..F, which no valid
// record holds, are kept by decode (the word arithmetic stays defined on
// them, only its digits are then meaningless) and written as 9 by encode, so
// that every record the library returns is decimal; the routines whose
// kernels need decimal digits clamp their operands first. The record rules (the exponent range, saturation, each routine's flag byte)
// are applied where a routine forms its result, by finished().
#ifndef DECIMA_CORE_OPERAND_H
#define DECIMA_CORE_OPERAND_H

#include <stdint.h>
#include <string.h>

#include <bit>

#include "bcd_format.h"
#include "packed_arith.h"

// For the bodies of the cheapest routines, inlined into their exports so
// that the decoded operands never leave the registers.
#if defined(__GNUC__)
#define DECIMA_ALWAYS_INLINE inline __attribute__((always_inline))
#else
#define DECIMA_ALWAYS_INLINE inline
#endif

DECIMA_INTERNAL_BEGIN

struct Operand {
    unsigned char flags;  // the record's flag byte
    int exponent;         // -9999..9999; BCD_EXPNEG in flags says its sign
    PackedDigits digits;  // d0 in the top nibble of word 0; positions 58..63 zero
};

namespace operand_detail {

// Packed byte -> 0..99, nibbles above 9 read as 9.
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

// Eight bytes as a word, the first byte most significant, and back: the
// plain form reads byte by byte on any machine; the fast form is one load or
// store (with a byte swap on a little-endian machine) where the compiler
// offers the builtin. The suite checks the two against each other.
constexpr uint64_t load_word_plain(const unsigned char* p) {
    return uint64_t{p[0]} << 56 | uint64_t{p[1]} << 48 | uint64_t{p[2]} << 40 | uint64_t{p[3]} << 32 |
           uint64_t{p[4]} << 24 | uint64_t{p[5]} << 16 | uint64_t{p[6]} << 8 | uint64_t{p[7]};
}
constexpr void store_word_plain(unsigned char* p, uint64_t v) {
    for (int i = 0; i < 8; ++i) p[i] = static_cast<unsigned char>(v >> (56 - 8 * i));
}
#if defined(__GNUC__) && !defined(DECIMA_PORTABLE_ARITHMETIC)
inline uint64_t load_word(const unsigned char* p) {
    uint64_t v;
    memcpy(&v, p, 8);
    if constexpr (std::endian::native == std::endian::little) v = __builtin_bswap64(v);
    return v;
}
inline void store_word(unsigned char* p, uint64_t v) {
    if constexpr (std::endian::native == std::endian::little) v = __builtin_bswap64(v);
    memcpy(p, &v, 8);
}
#else
inline uint64_t load_word(const unsigned char* p) { return load_word_plain(p); }
inline void store_word(unsigned char* p, uint64_t v) { store_word_plain(p, v); }
#endif

}  // namespace operand_detail

// The signed exponent of x, as decode reads it.
inline int decoded_exponent(const bcdnum& x) {
    using namespace operand_detail;
    const int e = 100 * kByteValue.v[x.exponent[0]] + kByteValue.v[x.exponent[1]];
    return (x.flags & BCD_EXPNEG) ? -e : e;
}

inline Operand decode(const bcdnum& x) {
    using namespace operand_detail;
    Operand a;
    a.flags = x.flags;
    a.exponent = decoded_exponent(x);
    const unsigned char* m = x.mantissa;
    // Mantissa bytes 0..7, 8..15, 16..23 and 24..28; the last load reads the
    // record's final eight bytes and drops the three that belong to word 2.
    a.digits.w[0] = load_word(m);
    a.digits.w[1] = load_word(m + 8);
    a.digits.w[2] = load_word(m + 16);
    a.digits.w[3] = load_word(m + 21) << 24;
    return a;
}

// Writes a's record to *r (which may be one of the records a was decoded
// from: nothing is read from *r).
inline void encode_to(bcdnum* r, const Operand& a) {
    using namespace operand_detail;
    bcdnum& x = *r;
    x.flags = a.flags;
    const int e = a.exponent < 0 ? -a.exponent : a.exponent;
    x.exponent[0] = kPackedByte.v[e / 100];
    x.exponent[1] = kPackedByte.v[e % 100];
    const PackedDigits d = decimal_digits(a.digits);
    unsigned char* m = x.mantissa;
    store_word(m, d.w[0]);
    store_word(m + 8, d.w[1]);
    store_word(m + 16, d.w[2]);
    store_word(m + 21, d.w[2] << 40 | d.w[3] >> 24);  // bytes 21..23 again
}

inline bcdnum encode(const Operand& a) {
    bcdnum x;
    encode_to(&x, a);
    return x;
}

// A value is zero when its first two digits are.
constexpr bool is_zero(const Operand& a) { return (a.digits.w[0] >> 56) == 0; }
constexpr bool is_negative(const Operand& a) { return (a.flags & BCD_NEG) != 0; }

constexpr Operand zero_operand() { return Operand{0, 0, {{0, 0, 0, 0}}}; }

// The saturation values kpmax (BCD_OVF) and kmmax (BCD_NEG | BCD_OVF).
constexpr Operand saturated_operand(bool negative) {
    const unsigned char flags = static_cast<unsigned char>(negative ? BCD_NEG | BCD_OVF : BCD_OVF);
    return Operand{flags, kMaxExponent, {{packed::kNines, packed::kNines, packed::kNines, 0x9999999999000000u}}};
}

// a with BCD_NEG inverted.
constexpr Operand negated(Operand a) {
    a.flags = static_cast<unsigned char>(a.flags ^ BCD_NEG);
    return a;
}

// The result of a core routine with flag byte `flags` (BCD_EXPNEG
// recomputed), exponent e and digits m (positions 58..63 zero): past +9999
// the saturation value of the sign in `flags`, below -9999 canonical zero.
constexpr Operand finished(unsigned char flags, int e, const PackedDigits& m) {
    if (e > kMaxExponent) return saturated_operand((flags & BCD_NEG) != 0);
    if (e < -kMaxExponent) return zero_operand();
    const unsigned char f = static_cast<unsigned char>(e < 0 ? flags | BCD_EXPNEG : flags & ~BCD_EXPNEG);
    return Operand{f, e, m};
}

DECIMA_INTERNAL_END

#endif
