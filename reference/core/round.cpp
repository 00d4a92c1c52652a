// Rounding to a number of significant digits: roundcore and ref_bcdround.
#include "core.h"
#include "digit_window.h"
#include "result.h"

DECIMA_REFERENCE_BEGIN_NAMESPACE

// roundcore: a rounded to n significant digits, halves away from zero.
// A value carrying BCD_OVF comes back unchanged, and so does every value for
// n >= 58. A negative n counts as 0. The result keeps a's flag byte and
// exponent, except that a carry out of the leading digit gives 1E(e + 1);
// past +9999 it gives kpmax or kmmax (BCD_OVF) by a's sign.
// With n = 0 a leading digit of 5 or more gives 1E(e + 1), any other value a
// zero mantissa with a's flag byte and exponent.
bcdnum roundcore(const bcdnum& a, int n) {
    if ((a.flags & BCD_OVF) != 0 || n >= kDigits) return a;
    if (n < 0) n = 0;

    // Carry digit at position 0, the mantissa at positions 1..58.
    DigitWindow w;
    w.load_mantissa(a, 1);
    const int carry = w.add_digit(1 + n, 5, 1);

    bcdnum r = a;
    if (carry != 0) {
        const int e = exponent(a) + 1;
        if (e > kMaxExponent) return exponent_overflow(is_negative(a));
        w.clear();
        w.set_digit(0, 1);
        w.store_mantissa(r, 0);
        set_exponent(r, e);
        return r;
    }
    w.clear(1 + n, kDigits);
    w.store_mantissa(r, 1);
    return r;
}

DECIMA_REFERENCE_END_NAMESPACE

using namespace decima_reference;

extern "C" void ref_bcdround(const bcdnum* a, bcdnum* r, int n) { *r = roundcore(*a, n); }
