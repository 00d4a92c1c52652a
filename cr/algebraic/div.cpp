// decima_div: the quotient carried to at least 59 digits, with its exact
// remainder as the sticky digit.
//
// q = floor(A 10^59 / B) for the 58-digit coefficients A and B has 59 or 60
// digits (10^116 <= A 10^59 < 10^117 and 10^57 <= B < 10^58), so the kept
// digits, the digit after them and the remainder's verdict (zero or not)
// decide every mode. A representable quotient has at most 58 significant
// digits, so it is q 10^e exactly and the remainder is zero: exact results
// are exact.
//
// The fast path finds a longer quotient of 64 digits by long division in
// limbs of 16 digits (fast/quotient.h): its first 59 digits and the rest
// with the remainder's verdict decide in the same way. It declines
// zero and marked operands and the edges of the range. The general path divides the wide integers.
#include "algebraic/frame.h"
#include "algebraic/paths.h"
#include "exact/decimal.h"
#include "fast/quotient.h"
#include "fast/round_kept.h"

namespace decima::internal::cr {

// Q has 64 digits, its leading one of exponent ea - eb for a >= b (Q =
// floor(a 10^63 / b)) and ea - eb - 1 otherwise (Q = floor(a 10^64 / b)).
namespace {

template <bool Fallback>
int fast_path(const bcdnum* a, const bcdnum* b, bcdnum* r, decima_rounding mode) {
    const auto general = [=] { return general_div(a, b, r, mode); };
    fast::Unpacked x;
    fast::Unpacked y;
    if (!valid_mode(mode) || !fast::unpack(*a, x) || !fast::unpack(*b, y))
        return settled<Fallback>(fast::kDeclined, general);
    const fast::MantissaQuotient q = fast::mantissa_quotient(x.digits, y.digits);
    const limb::PackedDigits digits = limb::words_of_values(q.limbs);
    fast::KeptDigits v;
    v.negative = x.negative != y.negative;
    v.lead = int64_t{x.exponent} - y.exponent - (q.scaled_down ? 0 : 1);
    v.kept = digits;
    fast::take_tail(digits, q.inexact, v);
    return settled<Fallback>(fast::round_and_pack(r, v, mode), general);
}

}  // namespace

int fast_div(const bcdnum* a, const bcdnum* b, bcdnum* r, decima_rounding mode) {
    return fast_path<false>(a, b, r, mode);
}

int general_div(const bcdnum* a, const bcdnum* b, bcdnum* r, decima_rounding mode) {
    const Operand x = read_operand(*a);
    const Operand y = read_operand(*b);
    if (refused(mode, x, y)) return invalid_result(r);
    if (y.is_zero()) {
        if (x.is_zero()) {
            // 0/0, as bcddiv gives it: the saturation value marked invalid.
            write_largest(r, false, BCD_OVF | BCD_ERR);
            return DECIMA_INVALID;
        }
        return pole_result(r, x.negative);
    }
    if (x.is_zero()) {
        write_zero(r);
        return 0;
    }
    constexpr int kShift = 59;
    WideInt<8> n;
    wide::shift_up(n, x.digits, kShift);
    WideInt<8> q;
    const bool sticky = wide::divide(q, n, y.digits);
    const int64_t exponent = int64_t{x.unit_exponent()} - y.unit_exponent() - kShift;
    return round_exact(x.negative != y.negative, q, exponent, sticky, mode, carried_markers(x, y), r);
}

}  // namespace decima::internal::cr

using namespace decima::internal::cr;

extern "C" DECIMA_CR_API int decima_div(const bcdnum* a, const bcdnum* b, bcdnum* r, decima_rounding mode) {
    return fast_path<true>(a, b, r, mode);
}
