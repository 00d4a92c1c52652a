// Records in and out: a bcdnum argument read as its exact value, and the
// result records written from a sign, an exponent and 58 digits.
#ifndef DECIMA_CR_RECORD_RECORD_H
#define DECIMA_CR_RECORD_RECORD_H

#include <stdint.h>

#include "decima.h"
#include "wide/wide_int.h"

namespace decima::internal::cr {

inline constexpr int kDigits = 58;         // significant digits of a record
inline constexpr int kMaxExponent = 9999;  // largest exponent magnitude

// The digits d0 d1 ... d57 of a record read as one 58-digit integer.
using Coefficient = WideInt<4>;

// A record's value as libdecima reads it.
struct Operand {
    enum class Kind : unsigned char {
        not_a_number,  // non-zero with a nibble above 9 or with d0 = 0
        zero,          // leading mantissa byte zero, whatever the rest holds
        finite,
    };
    Kind kind = Kind::zero;
    bool negative = false;     // finite only
    unsigned char markers = 0; // the BCD_OVF and BCD_ERR bits of the flag byte
    int exponent = 0;          // of d0, -9999..9999 (finite only)
    Coefficient digits;        // 10^57 <= digits < 10^58 (finite only)

    // The argument makes the result invalid: not a number, or BCD_ERR.
    constexpr bool invalid() const { return kind == Kind::not_a_number || (markers & BCD_ERR) != 0; }
    constexpr bool is_zero() const { return kind == Kind::zero; }
    // The value is (-1)^negative digits 10^unit_exponent().
    constexpr int unit_exponent() const { return exponent - (kDigits - 1); }
};

Operand read_operand(const bcdnum& x);

// Canonical zero: 32 zero bytes.
void write_zero(bcdnum* r);
// Zero with BCD_ERR (flag byte 0x02): the result of an invalid argument.
void write_invalid(bcdnum* r);
// 9.99...9E+9999 with the given sign and flag bits besides BCD_NEG.
void write_largest(bcdnum* r, bool negative, unsigned char markers);
// (-1)^negative digits 10^(exponent - 57) for 10^57 <= digits < 10^58 and
// |exponent| <= 9999, with the marker bits given.
void write_number(bcdnum* r, bool negative, int exponent, const Coefficient& digits, unsigned char markers);

}  // namespace decima::internal::cr

#endif
