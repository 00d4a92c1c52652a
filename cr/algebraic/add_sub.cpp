// decima_add, decima_sub: the exact sum of the two records, rounded once.
//
// The fast path adds the packed mantissas in a window of 64 digits
// (fast/aligned_sum.h, four_word_sum), any distance of the exponents apart; it declines
// zero operands and the edges of the range. The general path forms the sum
// by rounded_sum (exact/decimal.h): exactly when the exponents lie within
// about 60 digits of each other, otherwise with the smaller addend replaced
// by a stand-in below the larger one's rounding grid that rounds alike.
// Either way at most 61 + 58 + 1 digits (seven limbs).
#include "algebraic/frame.h"
#include "algebraic/paths.h"
#include "exact/decimal.h"
#include "fast/aligned_sum.h"

namespace decima::internal::cr {

namespace {

int sum(const bcdnum* a, const bcdnum* b, bool subtract, bcdnum* r, decima_rounding mode);

template <bool Fallback>
int fast_sum(const bcdnum* a, const bcdnum* b, bool subtract, bcdnum* r, decima_rounding mode) {
    const auto general = [=] { return sum(a, b, subtract, r, mode); };
    fast::Unpacked x;
    fast::Unpacked y;
    if (!valid_mode(mode) || !fast::unpack(*a, x) || !fast::unpack(*b, y)) {
        return settled<Fallback>(fast::kDeclined, general);
    }
    fast::KeptDigits v;
    const fast::Term p{x.negative, x.exponent, x.digits, false};
    const fast::Term q{y.negative != subtract, y.exponent, y.digits, false};
    if (!fast::four_word_sum(p, q, v)) {
        write_zero(r);
        return 0;
    }
    return settled<Fallback>(fast::round_and_pack(r, v, mode), general);
}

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

int fast_add(const bcdnum* a, const bcdnum* b, bcdnum* r, decima_rounding mode) {
    return fast_sum<false>(a, b, false, r, mode);
}
int fast_sub(const bcdnum* a, const bcdnum* b, bcdnum* r, decima_rounding mode) {
    return fast_sum<false>(a, b, true, r, mode);
}
int general_add(const bcdnum* a, const bcdnum* b, bcdnum* r, decima_rounding mode) { return sum(a, b, false, r, mode); }
int general_sub(const bcdnum* a, const bcdnum* b, bcdnum* r, decima_rounding mode) { return sum(a, b, true, r, mode); }

}  // namespace decima::internal::cr

using namespace decima::internal::cr;

extern "C" DECIMA_CR_API int decima_add(const bcdnum* a, const bcdnum* b, bcdnum* r, decima_rounding mode) {
    return fast_sum<true>(a, b, false, r, mode);
}

extern "C" DECIMA_CR_API int decima_sub(const bcdnum* a, const bcdnum* b, bcdnum* r, decima_rounding mode) {
    return fast_sum<true>(a, b, true, r, mode);
}
