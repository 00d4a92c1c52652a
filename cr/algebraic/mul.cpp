// decima_mul: the exact product (at most 116 digits) rounded once.
//
// The fast path multiplies the mantissas in limbs of 16 digits
// (fast/product.h): P = A B with A = a 10^6 and B = b 10^6 has 127 or 128
// digits, the first 58 the kept ones; it declines zero and marked operands
// and the edges of the range. The general path forms the product of the
// coefficients as wide integers.
#include "algebraic/frame.h"
#include "algebraic/paths.h"
#include "exact/decimal.h"
#include "fast/product.h"
#include "fast/round_kept.h"

namespace decima::internal::cr {

// P's leading digit is at position 0 of its top 64 digits when P >= 10^127
// (its top limb at least 10^15), and the value's leading exponent is then
// ea + eb + 1; otherwise at position 1, moved up one place (a zero enters
// at position 63, where a digit of the limbs below stood: those only
// stick). The kept digits, the next one and the sticky part follow.
namespace {

template <bool Fallback>
int fast_path(const bcdnum* a, const bcdnum* b, bcdnum* r, decima_rounding mode) {
    const auto general = [=] { return general_mul(a, b, r, mode); };
    fast::Unpacked x;
    fast::Unpacked y;
    if (!valid_mode(mode) || !fast::unpack(*a, x) || !fast::unpack(*b, y))
        return settled<Fallback>(fast::kDeclined, general);
    uint64_t p[8];
    fast::mantissa_product(x.digits, y.digits, p);
    const uint64_t top[4] = {p[7], p[6], p[5], p[4]};
    limb::PackedDigits head = limb::words_of_values(top);
    fast::KeptDigits v;
    v.negative = x.negative != y.negative;
    v.lead = int64_t{x.exponent} + y.exponent;
    if (p[7] >= limb::kBase16 / 10) {
        ++v.lead;
    } else {
        head = limb::shifted_left(head, 1);
    }
    v.kept = head;
    fast::take_tail(head, (p[3] | p[2] | p[1] | p[0]) != 0, v);
    return settled<Fallback>(fast::round_and_pack(r, v, mode), general);
}

}  // namespace

int fast_mul(const bcdnum* a, const bcdnum* b, bcdnum* r, decima_rounding mode) {
    return fast_path<false>(a, b, r, mode);
}

int general_mul(const bcdnum* a, const bcdnum* b, bcdnum* r, decima_rounding mode) {
    const Operand x = read_operand(*a);
    const Operand y = read_operand(*b);
    if (refused(mode, x, y)) return invalid_result(r);
    Decimal<8> p;
    exact_product(p, decimal_of<4>(x), decimal_of<4>(y));
    return round_exact(p.negative, p.coefficient, p.exponent, false, mode, carried_markers(x, y), r);
}

}  // namespace decima::internal::cr

using namespace decima::internal::cr;

extern "C" DECIMA_CR_API int decima_mul(const bcdnum* a, const bcdnum* b, bcdnum* r, decima_rounding mode) {
    return fast_path<true>(a, b, r, mode);
}
