// Record format: Operand, a record decoded once into its flag byte, its
// signed exponent as a binary integer and its mantissa as packed words, the
// form in which the core routines work and in which chains of core calls
// pass their values.
//
// decode and encode are inverse on every record with decimal digits: the flag
// byte is kept as it came (BCD_EXPNEG included, so a zero with any flags or a
// zero that kept an exponent comes back byte for byte), the exponent
// magnitude is written back from the integer. Nibbles A..F, which no valid
// record holds, are kept by decode (the word arithmetic stays defined on
// them, only its digits are then meaningless) and written as 9 by encode, so
// that every record the library returns is decimal; the routines whose
// kernels need decimal digits clamp their operands first. The record rules
// (the exponent range, saturation, each routine's flag byte) are applied
// where a routine forms its result, by finished().
#ifndef DECIMA_CORE_OPERAND_H
#define DECIMA_CORE_OPERAND_H

#include <stdint.h>

#include "arith/config.h"
#include "arith/packed_digits.h"
#include "core/bcd_format.h"
#include "decima.h"

DECIMA_INTERNAL_BEGIN

struct Operand {
    unsigned char flags;  // the record's flag byte
    int exponent;         // -9999..9999; BCD_EXPNEG in flags says its sign
    PackedDigits digits;  // d0 in the top nibble of word 0; positions 58..63 zero
};

// Also a constant expression, for the decoded constants (operand_literal.h).
constexpr Operand decode(const bcdnum& x) { return Operand{x.flags, exponent(x), load_digits(x)}; }

// Writes a's record to *r (which may be one of the records a was decoded
// from: nothing is read from *r).
inline void encode_to(bcdnum* r, const Operand& a) {
    bcdnum& x = *r;
    x.flags = a.flags;
    set_exponent_digits(x, a.exponent < 0 ? -a.exponent : a.exponent);
    store_digits(x, decimal_digits(a.digits));
}

// encode_to for an operand whose digits are known to be decimal (a
// kernel's result, zero or a saturation value): nothing to clamp.
inline void encode_decimal_to(bcdnum* r, const Operand& a) {
    bcdnum& x = *r;
    x.flags = a.flags;
    set_exponent_digits(x, a.exponent < 0 ? -a.exponent : a.exponent);
    store_digits(x, a.digits);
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
