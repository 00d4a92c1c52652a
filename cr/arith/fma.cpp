// decima_fma: a b + c with one rounding.
//
// The fast path forms the exact product of the mantissas as a window of 128
// packed digits (fast/product.h) and adds c to it at any distance of the
// exponents (fast/aligned_sum.h: the product's last 12 digits are zero, so
// a loss past the window's end needs a move of at least 13 places, and c's
// one of 71); it declines zero and marked operands and the edges of the
// range. The general path: the product is exact (at most 116 digits);
// rounded_sum adds c exactly or by its stand-in (exact/decimal.h), within
// max(116, 61) + 58 + 1 or max(58, 61) + 116 + 1 digits (ten limbs).
#include "arith/frame.h"
#include "arith/paths.h"
#include "exact/decimal.h"
#include "fast/aligned_sum.h"
#include "fast/product.h"

namespace decima::internal::cr {

// The product's window has position 0 at the exponent ea + eb + 1 (its
// digit 127 stands for 10^(ea + eb + 1)), its leading digit at position 0 or
// 1; c's window has its leading digit at position 0, exponent ec.
namespace {

template <bool Fallback>
int fast_path(const bcdnum* a, const bcdnum* b, const bcdnum* c, bcdnum* r, decima_rounding mode) {
    const auto general = [=] { return general_fma(a, b, c, r, mode); };
    fast::Unpacked x;
    fast::Unpacked y;
    fast::Unpacked z;
    if (!valid_mode(mode) || !fast::unpack(*a, x) || !fast::unpack(*b, y) || !fast::unpack(*c, z)) {
        return settled<Fallback>(fast::kDeclined, general);
    }
    uint64_t p[8];
    fast::mantissa_product(x.digits, y.digits, p);
    using Addend = fast::Addend<8>;
    const Addend product{x.negative != y.negative, int64_t{x.exponent} + y.exponent + 1, fast::window_of_product(p)};
    const Addend addend{z.negative, z.exponent, fast::window_of<8>(z.digits)};
    fast::KeptDigits v;
    if (!fast::aligned_sum(product, addend, v)) {
        write_zero(r);
        return 0;
    }
    return settled<Fallback>(fast::round_and_pack(r, v, mode), general);
}

}  // namespace

int fast_fma(const bcdnum* a, const bcdnum* b, const bcdnum* c, bcdnum* r, decima_rounding mode) {
    return fast_path<false>(a, b, c, r, mode);
}

int general_fma(const bcdnum* a, const bcdnum* b, const bcdnum* c, bcdnum* r, decima_rounding mode) {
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

}  // namespace decima::internal::cr

using namespace decima::internal::cr;

extern "C" DECIMA_CR_API int decima_fma(const bcdnum* a, const bcdnum* b, const bcdnum* c, bcdnum* r,
                                        decima_rounding mode) {
    return fast_path<true>(a, b, c, r, mode);
}
