// decima_cmp: the order of the exact values.
#include "arith/frame.h"
#include "exact/decimal.h"

using namespace decima::internal::cr;

extern "C" DECIMA_CR_API int decima_cmp(const bcdnum* a, const bcdnum* b) {
    const Operand x = read_operand(*a);
    const Operand y = read_operand(*b);
    // There is no rounding mode to validate, so the operands are tested directly, not through
    // refused; one invalid operand precludes any order.
    if (x.invalid() || y.invalid()) return DECIMA_INVALID;
    return exact_compare(decimal_of<4>(x), decimal_of<4>(y));
}
