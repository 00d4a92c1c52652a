// Rounding to a number of significant digits: roundcore and bcdround.
#include "core.h"

namespace decima {

// roundcore: a rounded to n significant digits, halves away from zero.
// A value carrying BCD_OVF comes back unchanged, and so does every value for
// n >= 58. A negative n counts as 0. The result keeps a's flag byte and
// exponent, except that a carry out of the leading digit gives 1E(e + 1);
// past +9999 it gives kpmax or kmmax (BCD_OVF) by a's sign.
// With n = 0 a leading digit of 5 or more gives 1E(e + 1), any other value a
// zero mantissa with a's flag byte and exponent.
Operand roundcore(const Operand& a, int n) {
    if ((a.flags & BCD_OVF) != 0 || n >= kDigits) return a;
    if (n < 0) n = 0;

    // A 5 added at position n: the mantissa's positions 58..63 are zero, so
    // a carry out of position 0 is the only way the sum leaves the 58 digits.
    PackedDigits m = a.digits;
    if (add_digits(m, digit_alone(5, n)) != 0) {
        const int e = a.exponent + 1;
        if (e > kMaxExponent) return saturated_operand(is_negative(a));
        return finished(a.flags, e, digit_alone(1, 0));
    }
    Operand r = a;
    r.digits = first_digits(m, n);
    return r;
}

bcdnum roundcore(const bcdnum& a, int n) { return encode(roundcore(decode(a), n)); }

}  // namespace decima

using namespace decima;

extern "C" void bcdround(const bcdnum* a, bcdnum* r, int n) { encode_to(r, roundcore(decode(*a), n)); }
