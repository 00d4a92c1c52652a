// Core routines.
// Integer part and fractional part: intcore, fraccore, bcdint, bcdfrac.
#include "core/core.h"

DECIMA_INTERNAL_BEGIN

namespace {

// The body, inlined into the export.
DECIMA_ALWAYS_INLINE Operand integer_part(const Operand& a) {
    if (a.exponent < 0) return zero_operand();
    Operand r = a;
    if (a.exponent < kDigits) r.digits = first_digits(a.digits, a.exponent + 1);
    return r;
}

}  // namespace

// intcore: the integer part of a, truncated toward zero.
// |a| < 1 gives canonical zero; otherwise a with its fraction digits cleared
// (unchanged when the exponent is 57 or more).
// Literal form: reference/core/int_frac.cpp, intcore.
Operand intcore(const Operand& a) { return integer_part(a); }

namespace {

// The body, inlined into the export.
DECIMA_ALWAYS_INLINE Operand fraction_part(const Operand& a) {
    const int e = a.exponent;
    if (e < 0) return a;
    if (e >= kDigits - 1) return zero_operand();

    // The fraction: positions e + 1 .. 57; its first non-zero digit, at
    // position lead, has weight 10^(e - lead).
    const PackedDigits frac = digits_from(a.digits, e + 1);
    const int lead = leading_zero_digits(frac);
    if (lead >= kDigits) return zero_operand();
    return finished(static_cast<unsigned char>(a.flags & BCD_NEG), e - lead, shifted_left(frac, lead));
}

}  // namespace

// fraccore: the fractional part of a, with a's sign.
// |a| < 1 returns a itself; no fraction digits (exponent 57 or more) gives
// canonical zero. Otherwise the fraction digits are moved to the front and
// normalised; the flag byte keeps only the sign of a.
// Literal form: reference/core/int_frac.cpp, fraccore.
Operand fraccore(const Operand& a) { return fraction_part(a); }

DECIMA_INTERNAL_END

using namespace decima::internal;

extern "C" {

void bcdint(const bcdnum* a, bcdnum* r) { encode_to(r, integer_part(decode(*a))); }

void bcdfrac(const bcdnum* a, bcdnum* r) { encode_to(r, fraction_part(decode(*a))); }
}
