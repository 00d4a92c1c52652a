// decima_mul: the exact product (at most 116 digits) rounded once.
#include "arith/frame.h"
#include "exact/decimal.h"

using namespace decima::internal::cr;

// Two four-limb coefficients always fit the eight-limb product, so nothing is lost before
// round_exact and its sticky argument is false; a refused mode or operand ends earlier in
// invalid_result.
extern "C" DECIMA_CR_API int decima_mul(const bcdnum* a, const bcdnum* b, bcdnum* r, decima_rounding mode) {
    const Operand x = read_operand(*a);
    const Operand y = read_operand(*b);
    if (refused(mode, x, y)) return invalid_result(r);
    Decimal<8> p;
    exact_product(p, decimal_of<4>(x), decimal_of<4>(y));
    return round_exact(p.negative, p.coefficient, p.exponent, false, mode, carried_markers(x, y), r);
}
