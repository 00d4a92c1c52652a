// decima_cmp: the order of the exact values.
//
// The fast path orders two finite non-zero records by sign, then by the
// exponent of the leading digit, then by the packed digits (which order as
// their words do); it declines zero, marked and malformed records, which
// the general path compares as exact decimals.
#include "algebraic/frame.h"
#include "algebraic/paths.h"
#include "exact/decimal.h"

namespace decima::internal::cr {

int general_cmp(const bcdnum* a, const bcdnum* b) {
    const Operand x = read_operand(*a);
    const Operand y = read_operand(*b);
    if (x.invalid() || y.invalid()) return DECIMA_INVALID;
    return exact_compare(decimal_of<4>(x), decimal_of<4>(y));
}

namespace {

template <bool Fallback>
int fast_path(const bcdnum* a, const bcdnum* b) {
    fast::Unpacked x;
    fast::Unpacked y;
    if (!fast::unpack(*a, x) || !fast::unpack(*b, y)) {
        return Fallback ? general_cmp(a, b) : kOrderDeclined;
    }
    if (x.negative != y.negative) return x.negative ? -1 : 1;
    int magnitude = 0;
    if (x.exponent != y.exponent) {
        magnitude = x.exponent < y.exponent ? -1 : 1;
    } else {
        for (int i = 0; i < 4 && magnitude == 0; ++i) {
            if (x.digits.w[i] != y.digits.w[i]) magnitude = x.digits.w[i] < y.digits.w[i] ? -1 : 1;
        }
    }
    return x.negative ? -magnitude : magnitude;
}

}  // namespace

int fast_cmp(const bcdnum* a, const bcdnum* b) { return fast_path<false>(a, b); }

}  // namespace decima::internal::cr

using namespace decima::internal::cr;

extern "C" DECIMA_CR_API int decima_cmp(const bcdnum* a, const bcdnum* b) { return fast_path<true>(a, b); }
