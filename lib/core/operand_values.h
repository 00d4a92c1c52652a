// Record format.
// Sign, flag and exponent edits of decoded operands, and reading their
// digits: the operand counterparts of the record helpers of bcd_format.h,
// for the routines that pass operands between their core calls.
#ifndef DECIMA_CORE_OPERAND_VALUES_H
#define DECIMA_CORE_OPERAND_VALUES_H

#include "core/operand.h"

DECIMA_INTERNAL_BEGIN

// a with BCD_NEG cleared.
constexpr Operand magnitude(Operand a) {
    a.flags = static_cast<unsigned char>(a.flags & ~BCD_NEG);
    return a;
}

// a with BCD_NEG set.
constexpr Operand with_neg(Operand a) {
    a.flags = static_cast<unsigned char>(a.flags | BCD_NEG);
    return a;
}

// a with BCD_NEG set when `negative`, unchanged otherwise.
constexpr Operand with_sign(const Operand& a, bool negative) { return negative ? with_neg(a) : a; }

// a with the given flag bits OR-ed into its flag byte.
constexpr Operand marked(Operand a, unsigned char bits) {
    a.flags = static_cast<unsigned char>(a.flags | bits);
    return a;
}

// a with the signed exponent e (|e| <= 9999) and BCD_EXPNEG as e's sign
// says; other flag bits stay.
constexpr Operand with_exponent(Operand a, int e) {
    a.exponent = e;
    a.flags = static_cast<unsigned char>(e < 0 ? a.flags | BCD_EXPNEG : a.flags & ~BCD_EXPNEG);
    return a;
}

// a's value alone: its flag byte reduced to BCD_NEG and BCD_EXPNEG, so that
// markers of an argument do not reach a result that is the argument itself.
constexpr Operand plain_value(Operand a) {
    a.flags = static_cast<unsigned char>(a.flags & (BCD_NEG | BCD_EXPNEG));
    return a;
}

// Mantissa digit i (0 = d0), a nibble above 9 read as 9 as the record's
// digit() reads it.
constexpr int digit(const Operand& a, int i) {
    const int d = digit_at(a.digits, i);
    return d > 9 ? 9 : d;
}

// True when a's mantissa is d.000...0 (d a digit 1..9).
constexpr bool is_single_digit(const Operand& a, int d) {
    return a.digits.w[0] == uint64_t(d) << 60 && a.digits.w[1] == 0 && a.digits.w[2] == 0 && a.digits.w[3] == 0;
}

// The integer v, 0 <= v <= 9999, as the record e2fcore would give for it:
// its digits without leading zeros, zero as canonical zero.
constexpr Operand small_integer_operand(int v) {
    if (v == 0) return zero_operand();
    int count = 0;
    uint64_t digits = 0;
    for (int m = v; m != 0; m /= 10) {
        digits |= uint64_t(m % 10) << (4 * count);
        ++count;
    }
    return Operand{0, count - 1, {{digits << (64 - 4 * count), 0, 0, 0}}};
}

DECIMA_INTERNAL_END

#endif
