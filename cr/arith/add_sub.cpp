// decima_add, decima_sub: the exact sum of the two records, rounded once.
//
// The sum is formed by rounded_sum (exact/decimal.h): exactly when the
// exponents lie within about 60 digits of each other, otherwise with the
// smaller addend replaced by a stand-in below the larger one's rounding grid
// that rounds alike. Either way at most 61 + 58 + 1 digits (seven limbs).
#include "arith/frame.h"
#include "exact/decimal.h"

namespace decima::internal::cr {

namespace {

int sum(const bcdnum* a, const bcdnum* b, bool subtract, bcdnum* r, decima_rounding mode) {
    const Operand x = read_operand(*a);
    const Operand y = read_operand(*b);
    if (refused(mode, x, y)) return invalid_result(r);
    Decimal<4> dy = decimal_of<4>(y);
    if (subtract) dy.negative = !dy.negative;
    Decimal<8> s;
    rounded_sum(s, decimal_of<4>(x), dy);
    return round_exact(s.negative, s.coefficient, s.exponent, false, mode, carried_markers(x, y), r);
}

}  // namespace

}  // namespace decima::internal::cr

using namespace decima::internal::cr;

extern "C" DECIMA_CR_API int decima_add(const bcdnum* a, const bcdnum* b, bcdnum* r, decima_rounding mode) {
    return sum(a, b, false, r, mode);
}

extern "C" DECIMA_CR_API int decima_sub(const bcdnum* a, const bcdnum* b, bcdnum* r, decima_rounding mode) {
    return sum(a, b, true, r, mode);
}
