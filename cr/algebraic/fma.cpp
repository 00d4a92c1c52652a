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
#include "algebraic/frame.h"
#include "algebraic/paths.h"
#include "exact/decimal.h"
#include "fast/aligned_sum.h"
#include "fast/product.h"

namespace decima::internal::cr {

// The product's window has position 0 at the exponent ea + eb + 1 (its
// digit 127 stands for 10^(ea + eb + 1)), its leading digit at position 0 or
// 1; c's window has its leading digit at position 0, exponent ec.
//
// Most calls need only the product's first 64 digits, the rest of it as a
// fraction (four_word_sum): with its leading digit moved to position 0
// (exponent tp) and d = ec - tp, the rest of the product lies below every
// digit of c that matters when c is the larger by two places or more (d >=
// 2, the product moved down and its fraction growing), when c moves down
// two to six places (-6 <= d <= -2: c still inside the 64 positions and the
// product the larger by two places), and, for like signs (no
// cancellation), when the two lie within a place (-1 <= d <= 1). Otherwise
// (c reaching into the product's last 64 digits, or a difference of terms
// within a place) the whole product takes part, in windows of 128 digits.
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
    const bool product_negative = x.negative != y.negative;
    {
        const uint64_t top_limbs[4] = {p[7], p[6], p[5], p[4]};
        limb::PackedDigits top = limb::words_of_values(top_limbs);
        int64_t tp = int64_t{x.exponent} + y.exponent + 1;
        uint64_t rest = p[2] | p[1] | p[0];
        if (p[7] < limb::kBase16 / 10) {
            // Up one place: the next digit (p[3]'s first) enters at position 63.
            const uint64_t digit = p[3] / (limb::kBase16 / 10);
            top = limb::shifted_left(top, 1);
            top.w[3] |= digit;
            rest |= p[3] - digit * (limb::kBase16 / 10);
            --tp;
        } else {
            rest |= p[3];
        }
        const int64_t d = z.exponent - tp;
        if (d >= 2 || (d >= -6 && d <= -2) || (d >= -1 && product_negative == z.negative)) {
            const fast::Term product{product_negative, tp, top, rest != 0};
            const fast::Term addend{z.negative, z.exponent, z.digits, false};
            fast::KeptDigits v;
            if (!fast::four_word_sum(product, addend, v)) {
                write_zero(r);
                return 0;
            }
            return settled<Fallback>(fast::round_and_pack(r, v, mode), general);
        }
    }
    using Addend = fast::Addend<8>;
    const Addend product{product_negative, int64_t{x.exponent} + y.exponent + 1, fast::window_of_product(p)};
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
