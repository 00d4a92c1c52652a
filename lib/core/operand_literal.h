// Compile-time decoded operands: a record written in the library's
// scientific text form, decoded during compilation, so that the constants and
// coefficient tables of the chains of core calls cost no decoding at run
// time. The generated headers of decoded constants are built from these.
#ifndef DECIMA_CORE_OPERAND_LITERAL_H
#define DECIMA_CORE_OPERAND_LITERAL_H

#include "operand.h"
#include "record_literal.h"

DECIMA_INTERNAL_BEGIN

// decode(x) as a constant expression: the same flag byte, exponent and words
// for every record (the plain byte order of load_word_plain).
constexpr Operand decoded_record(const bcdnum& x) {
    using namespace operand_detail;
    Operand a{};
    a.flags = x.flags;
    const int e = 100 * kByteValue.v[x.exponent[0]] + kByteValue.v[x.exponent[1]];
    a.exponent = (x.flags & BCD_EXPNEG) ? -e : e;
    unsigned char m[32] = {};
    for (int i = 0; i < 29; ++i) m[i] = x.mantissa[i];
    for (int j = 0; j < 4; ++j) a.digits.w[j] = load_word_plain(m + 8 * j);
    return a;
}

// The 66-character form "+d.ddd…dE+eeee" (see bcd_literal) as an operand.
consteval Operand operand_literal(const char (&text)[67], unsigned char extra = 0) {
    return decoded_record(bcd_literal(text, extra));
}

DECIMA_INTERNAL_END

#endif
