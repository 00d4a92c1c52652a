// decima_hypot: sqrt(a^2 + b^2) from the exact sum of the squares.
//
// Let |x| >= |y| by leading digit (weights 10^X and 10^Y). When Y < X - 61,
// hypot = |x| + d with 0 < d <= y^2 / (2|x|) < 10^(2Y + 2 - X) / 2 <
// 10^(X - 120): d lies below the rounding grid of |x| (a multiple of
// 10^(X - 60), exact/decimal.h), so hypot rounds as |x| + 10^(X - 120)
// does, and rounded_sum forms that. Otherwise the squares are summed exactly
// (at most 116 + 2 61 digits) and square_root.h takes the root with its
// sticky digit; the squares never leave the 64-bit exponent, so nothing
// overflows or underflows before the rounding.
#include "arith/frame.h"
#include "arith/square_root.h"

using namespace decima::internal::cr;

extern "C" DECIMA_CR_API int decima_hypot(const bcdnum* a, const bcdnum* b, bcdnum* r, decima_rounding mode) {
    const Operand p = read_operand(*a);
    const Operand q = read_operand(*b);
    if (refused(mode, p, q)) return invalid_result(r);
    const unsigned char markers = carried_markers(p, q);
    Decimal<4> x = decimal_of<4>(p);
    Decimal<4> y = decimal_of<4>(q);
    x.negative = false;
    y.negative = false;
    if (x.is_zero() || y.is_zero()) {
        const Decimal<4>& other = x.is_zero() ? y : x;
        return round_exact(false, other.coefficient, other.exponent, false, mode, markers, r);
    }
    if (x.top() < y.top()) {
        const Decimal<4> t = x;
        x = y;
        y = t;
    }
    if (y.top() < x.top() - 61) {
        Decimal<1> tiny;
        tiny.coefficient = wide::from_u64<1>(1);
        tiny.exponent = x.top() - 120;
        Decimal<8> s;
        rounded_sum(s, x, tiny);
        return round_exact(false, s.coefficient, s.exponent, false, mode, markers, r);
    }
    Decimal<8> xx;
    Decimal<8> yy;
    exact_product(xx, x, x);
    exact_product(yy, y, y);
    Decimal<14> s;
    exact_sum(s, xx, yy);
    const RootDigits root = sqrt_digits(s.coefficient, s.exponent);
    return round_exact(false, root.root, root.exponent, root.sticky, mode, markers, r);
}
