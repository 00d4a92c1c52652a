// Record format: compile-time decoded operands. A record written in the
// library's scientific text form, decoded during compilation, so that the
// constants and coefficient tables of the chains of core calls cost no
// decoding at run time. The generated headers of decoded constants are built
// from these.
#ifndef DECIMA_CORE_OPERAND_LITERAL_H
#define DECIMA_CORE_OPERAND_LITERAL_H

#include "arith/config.h"
#include "core/operand.h"
#include "core/record_literal.h"

DECIMA_INTERNAL_BEGIN

// The 66-character form "+d.ddd…dE+eeee" (see bcd_literal) as an operand.
consteval Operand operand_literal(const char (&text)[67], unsigned char extra = 0) {
    return decode(bcd_literal(text, extra));
}

DECIMA_INTERNAL_END

#endif
