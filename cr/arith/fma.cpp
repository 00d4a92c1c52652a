// decima_fma: a b + c with one rounding. The product is exact (at most 116
// digits); rounded_sum adds c exactly or by its stand-in (exact/decimal.h),
// within max(116, 61) + 58 + 1 or max(58, 61) + 116 + 1 digits (ten limbs).
#include "arith/frame.h"
#include "exact/decimal.h"

using namespace decima::internal::cr;

extern "C" DECIMA_CR_API int decima_fma(const bcdnum* a, const bcdnum* b, const bcdnum* c, bcdnum* r,
                                        decima_rounding mode) {
    const Operand x = read_operand(*a);
    const Operand y = read_operand(*b);
    const Operand z = read_operand(*c);
    if (refused(mode, x, y, z)) return invalid_result(r);
    Decimal<8> p;
    exact_product(p, decimal_of<4>(x), decimal_of<4>(y));
    Decimal<12> s;
    rounded_sum(s, p, decimal_of<4>(z));
    return round_exact(s.negative, s.coefficient, s.exponent, false, mode, carried_markers(x, y, z), r);
}
