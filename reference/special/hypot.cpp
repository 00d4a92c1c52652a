// Hypotenuse: hypotcore and ref_bcdhypot.
#include "reference/core/core.h"
#include "reference/special/special.h"

DECIMA_REFERENCE_BEGIN_NAMESPACE

namespace {

// A square that may leave the exponent range: an operand of 1E+4999 or
// more (two squares of exponent 9998 or 9999 may carry past the top), or a
// non-zero one below 1E-4999 (its square may fall below the bottom).
constexpr int kLargeExponent = 4999;
constexpr int kSmallExponent = -5000;

bool square_may_leave_range(const bcdnum& x) {
    return !is_zero(x) && (exponent(x) >= kLargeExponent || exponent(x) <= kSmallExponent);
}

// x / 10^e: x with its exponent lowered by e, exactly; zero when that falls
// below the range (x is then far below the 58th digit of the larger operand,
// which lies between 1 and 10).
bcdnum scaled_down(const bcdnum& x, int e) {
    if (is_zero(x)) return x;
    const int shifted = exponent(x) - e;
    if (shifted < -kMaxExponent) return zero_record();
    bcdnum r = x;
    set_exponent(r, shifted);
    return r;
}

// sqrt(a^2 + b^2) as formed below: both squares by mulcore, their sum by
// addcore (a^2 first), the root truncated.
bcdnum root_of_squares(const bcdnum& a, const bcdnum& b) {
    const bcdnum a_squared = mulcore(a, a);
    const bcdnum b_squared = mulcore(b, b);
    return sqrtcore(addcore(a_squared, b_squared));
}

}  // namespace

// hypotcore: sqrt(a^2 + b^2), square root truncated.
// Both squares are formed unscaled (each rounded half up by mulcore) and
// summed by addcore, so a zero operand leaves the other square unchanged and
// a square lying beyond the 58th digit of the other drops out. Where a
// square may leave the exponent range (an operand of magnitude 1E+4999 or
// more, or a non-zero one below 1E-4999) the larger magnitude is taken out
// instead: with 10^e the power of ten of the operand of the larger
// exponent, m sqrt(1 + (n/m)^2) = 10^e sqrt((a/10^e)^2 + (b/10^e)^2), the
// scaling exact and the root formed as above. A result beyond the range
// saturates to kpmax (BCD_OVF).
bcdnum hypotcore(const bcdnum& a, const bcdnum& b) {
    if (!square_may_leave_range(a) && !square_may_leave_range(b)) return root_of_squares(a, b);
    const int ea = is_zero(a) ? -kMaxExponent : exponent(a);
    const int eb = is_zero(b) ? -kMaxExponent : exponent(b);
    const int e = ea > eb ? ea : eb;
    bcdnum r = root_of_squares(scaled_down(a, e), scaled_down(b, e));
    // 1 <= r < 100 before the power of ten is put back.
    const int er = exponent(r) + e;
    if (er > kMaxExponent) return exponent_overflow(false);
    set_exponent(r, er);
    return r;
}

DECIMA_REFERENCE_END_NAMESPACE

using namespace decima_reference;

extern "C" {

void ref_bcdhypot(const bcdnum* a, const bcdnum* b, bcdnum* r) { *r = hypotcore(*a, *b); }
}
