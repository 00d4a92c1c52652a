// decima_div: the quotient carried to at least 59 digits, with its exact
// remainder as the sticky digit.
//
// q = floor(A 10^59 / B) for the 58-digit coefficients A and B has 59 or 60
// digits (10^116 <= A 10^59 < 10^117 and 10^57 <= B < 10^58), so the kept
// digits, the digit after them and the remainder's verdict (zero or not)
// decide every mode. A representable quotient has at most 58 significant
// digits, so it is q 10^e exactly and the remainder is zero: exact results
// are exact.
#include "arith/frame.h"
#include "exact/decimal.h"

using namespace decima::internal::cr;

extern "C" DECIMA_CR_API int decima_div(const bcdnum* a, const bcdnum* b, bcdnum* r, decima_rounding mode) {
    const Operand x = read_operand(*a);
    const Operand y = read_operand(*b);
    if (refused(mode, x, y)) return invalid_result(r);
    if (y.is_zero()) {
        if (x.is_zero()) {
            // 0/0, as bcddiv gives it: the saturation value marked invalid.
            write_largest(r, false, BCD_OVF | BCD_ERR);
            return DECIMA_INVALID;
        }
        return pole_result(r, x.negative);
    }
    if (x.is_zero()) {
        write_zero(r);
        return 0;
    }
    constexpr int kShift = 59;
    WideInt<8> n;
    wide::shift_up(n, x.digits, kShift);
    WideInt<8> q;
    WideInt<4> rem;
    wide::divmod(q, rem, n, y.digits);
    const int64_t exponent = int64_t{x.unit_exponent()} - y.unit_exponent() - kShift;
    return round_exact(x.negative != y.negative, q, exponent, !rem.is_zero(), mode, carried_markers(x, y), r);
}
