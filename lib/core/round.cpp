// Core routines.
// Rounding to a number of significant digits: roundcore and bcdround.
#include "core/core.h"

DECIMA_INTERNAL_BEGIN

namespace {

// The body, inlined into the export.
DECIMA_ALWAYS_INLINE Operand rounded(const Operand& a, int n) {
    if ((a.flags & BCD_OVF) != 0 || n >= kDigits) return a;
    if (n < 0) n = 0;

    // Adding 5 at position n carries into position n - 1 exactly when the
    // digit there is 5 or more; the digits from n on are then cleared.
    PackedDigits m = first_digits(a.digits, n);
    if (digit_at(a.digits, n) >= 5 && (n == 0 || increment_at(m, n - 1) != 0)) {
        // All of d0..d(n-1) were nines: 10 * 10^e.
        const int e = a.exponent + 1;
        if (e > kMaxExponent) return saturated_operand(is_negative(a));
        return finished(a.flags, e, digit_alone(1, 0));
    }
    Operand r = a;
    r.digits = m;
    return r;
}

}  // namespace

// roundcore: a rounded to n significant digits, halves away from zero.
// A value carrying BCD_OVF comes back unchanged, and so does every value for
// n >= 58. A negative n counts as 0. The result keeps a's flag byte and
// exponent, except that a carry out of the leading digit gives 1E(e + 1);
// past +9999 it gives kpmax or kmmax (BCD_OVF) by a's sign.
// With n = 0 a leading digit of 5 or more gives 1E(e + 1), any other value a
// zero mantissa with a's flag byte and exponent.
// Literal form: reference/core/round.cpp, roundcore.
Operand roundcore(const Operand& a, int n) { return rounded(a, n); }

DECIMA_INTERNAL_END

using namespace decima::internal;

extern "C" void bcdround(const bcdnum* a, bcdnum* r, int n) { encode_to(r, rounded(decode(*a), n)); }
