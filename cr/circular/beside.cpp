/*
 * Rounds results lying just off an exact value or quotient, handing round_exact only the direction
 * of the correction, as a nudged sum or a sticky flag.
 */
#include "circular/beside.h"

#include "round/round_exact.h"

namespace decima::internal::cr::circular {

int round_beside(const Decimal<4>& v, bool away_from_zero, decima_rounding mode, unsigned char markers,
                 bcdnum* r) {
    // A stand-in far below v's rounding grid (rounded_sum moves it next to
    // the grid).
    Decimal<1> tiny;
    // One unit 100 places below v's top digit; a sign opposite to v's pulls the sum toward zero.
    tiny.coefficient = wide::from_u64<1>(1);
    tiny.exponent = v.top() - 100;
    tiny.negative = away_from_zero ? v.negative : !v.negative;
    Decimal<6> sum;
    rounded_sum(sum, v, tiny);
    return round_exact(sum.negative, sum.coefficient, sum.exponent, false, mode, markers, r);
}

// Sticky is passed as true even when rho is zero, since the correction never vanishes: with a = b
// and a pull toward zero, q drops from 10^62 to 10^62 - 1.
int round_quotient_beside(bool negative, const Coefficient& a, const Coefficient& b, int64_t e,
                          bool away_from_zero, decima_rounding mode, unsigned char markers, bcdnum* r) {
    constexpr int kShift = 62;
    WideInt<9> n;
    wide::shift_up(n, a, kShift);
    WideInt<9> q;
    WideInt<4> rho;
    wide::divmod(q, rho, n, b);
    if (!away_from_zero && rho.is_zero()) wide::sub_small(q, q, 1);
    return round_exact(negative, q, e - kShift, true, mode, markers, r);
}

}  // namespace decima::internal::cr::circular
