// Core routines.
// The decimal exponent as a value: e2fcore and bcde2f.
#include "core/core.h"

DECIMA_INTERNAL_BEGIN

// e2fcore: the signed exponent of a as an integer value (zero for exponent
// 0). Only the exponent field of a is read: the value is negative when a
// carries BCD_EXPNEG.
// Literal form: reference/core/exponent_value.cpp, e2fcore.
Operand e2fcore(const Operand& a) {
    const int m = a.exponent < 0 ? -a.exponent : a.exponent;
    if (m == 0) return zero_operand();
    // The four digits of m in the top word, then the leading zeros dropped.
    const uint64_t digits = static_cast<uint64_t>(m / 1000) << 60 | static_cast<uint64_t>(m / 100 % 10) << 56 |
                            static_cast<uint64_t>(m / 10 % 10) << 52 | static_cast<uint64_t>(m % 10) << 48;
    const int lead = packed::countl_zero(digits) / 4;  // 0..3
    const unsigned char flags = (a.flags & BCD_EXPNEG) ? BCD_NEG : 0;
    return Operand{flags, 3 - lead, {{digits << (4 * lead), 0, 0, 0}}};
}

namespace {

// Only the exponent field is read: the mantissa is not decoded.
Operand exponent_only(const bcdnum& a) { return Operand{a.flags, exponent(a), {{0, 0, 0, 0}}}; }

}  // namespace

DECIMA_INTERNAL_END

using namespace decima::internal;

extern "C" void bcde2f(const bcdnum* a, bcdnum* r) { encode_to(r, e2fcore(exponent_only(*a))); }
