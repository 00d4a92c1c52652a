// decima_hypot: sqrt(a^2 + b^2) from the exact sum of the squares.
//
// The fast path squares the mantissas exactly as windows of 128 digits
// (fast/product.h), adds them at any distance (fast/aligned_sum.h: like
// signs, so the window is the sum's floor and a lost part only sticks) and
// takes the root of the sum's first 127 or 128 digits (fast/root.h); it
// declines zero and marked operands and the edges of the range.
//
// The general path: let |x| >= |y| by leading digit (weights 10^X and
// 10^Y). When Y < X - 61, hypot = |x| + d with 0 < d <= y^2 / (2|x|) <
// 10^(2Y + 2 - X) / 2 < 10^(X - 120): d lies below the rounding grid of |x|
// (a multiple of 10^(X - 60), exact/decimal.h), so hypot rounds as |x| +
// 10^(X - 120) does, and rounded_sum forms that. Otherwise the squares are
// summed exactly (at most 116 + 2 61 digits) and square_root.h takes the
// root with its sticky digit; the squares never leave the 64-bit exponent,
// so nothing overflows or underflows before the rounding.
#include "algebraic/frame.h"
#include "algebraic/paths.h"
#include "algebraic/square_root.h"
#include "fast/aligned_sum.h"
#include "fast/product.h"
#include "fast/root.h"

namespace decima::internal::cr {

// a^2's window has position 0 at the exponent 2 ea + 1 (as a product's),
// and the sum's is the larger square's, or one more after a carry: S = N
// 10^(L - 127) + f for the sum's window N (its leading digit at position 0
// or 1, never moved up, so N is the floor), its exponent L and a fraction f
// in [0, 1), non-zero exactly when a part was lost. Without a carry L is
// odd and Y = N; after one, L is even, N's leading digit at position 0, and
// Y = floor(N / 10) (the dropped digit joining f). Either way S = (Y + f')
// 10^(2m) with 10^126 <= Y < 10^128, so sqrt(S) = sqrt(Y + f') 10^m;
// floor(sqrt(Y + f')) = floor(sqrt(Y)) = T, as (T + 1)^2 >= Y + 1, and the
// root is exact exactly when Y = T^2 and f' = 0. T's leading digit has the
// exponent 63 + m.
namespace {

template <bool Fallback>
int fast_path(const bcdnum* a, const bcdnum* b, bcdnum* r, decima_rounding mode) {
    const auto general = [=] { return general_hypot(a, b, r, mode); };
    fast::Unpacked x;
    fast::Unpacked y;
    if (!valid_mode(mode) || !fast::unpack(*a, x) || !fast::unpack(*b, y))
        return settled<Fallback>(fast::kDeclined, general);
    uint64_t p[8];
    fast::mantissa_product(x.digits, x.digits, p);
    const fast::Addend<8> xx{false, 2 * int64_t{x.exponent} + 1, fast::window_of_product(p)};
    fast::mantissa_product(y.digits, y.digits, p);
    const fast::Addend<8> yy{false, 2 * int64_t{y.exponent} + 1, fast::window_of_product(p)};
    fast::WindowSum<8> s{};
    fast::window_sum(xx, yy, s);  // never zero
    bool beyond = s.beyond;
    int64_t twice_m = s.exponent - 127;
    if ((s.exponent & 1) == 0) {
        beyond = fast::shift_right(s.digits, 1) || beyond;
        ++twice_m;
    }
    uint32_t limbs[16];
    limb::Limbs8::load(fast::head(s.digits), limbs);
    limb::Limbs8::load(limb::PackedDigits{{s.digits.w[4], s.digits.w[5], s.digits.w[6], s.digits.w[7]}}, limbs + 8);
    const fast::IntegerRoot root = fast::integer_root(limbs);
    const limb::PackedDigits digits = limb::Limbs8::store(root.chunks);
    fast::KeptDigits v;
    v.negative = false;
    v.lead = 63 + twice_m / 2;
    v.kept = digits;
    fast::take_tail(digits, root.inexact || beyond, v);
    return settled<Fallback>(fast::round_and_pack(r, v, mode), general);
}

}  // namespace

int fast_hypot(const bcdnum* a, const bcdnum* b, bcdnum* r, decima_rounding mode) {
    return fast_path<false>(a, b, r, mode);
}

int general_hypot(const bcdnum* a, const bcdnum* b, bcdnum* r, decima_rounding mode) {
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

}  // namespace decima::internal::cr

using namespace decima::internal::cr;

extern "C" DECIMA_CR_API int decima_hypot(const bcdnum* a, const bcdnum* b, bcdnum* r, decima_rounding mode) {
    return fast_path<true>(a, b, r, mode);
}
