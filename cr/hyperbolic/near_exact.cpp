#include "hyperbolic/near_exact.h"

#include "round/round_exact.h"

namespace decima::internal::cr::hyperbolic {

// x = M 10^u. |x e| = M |e| 10^u < 10^58 10^-60 10^u = 10^(u-2), so the value
// lies strictly between 100 M and 100 M + 1 (above) or 100 M - 1 and 100 M
// (below) in units of 10^(u-2): an integer of 60 digits (59 for 100 M - 1
// at least) and a sticky part, which rounds as the value does, the range
// rule included.
int round_near_argument(const Operand& x, bool above, decima_rounding mode, unsigned char markers, bcdnum* r) {
    WideInt<4> c;
    wide::shift_up(c, x.digits, 2);
    if (!above) wide::sub_small(c, c, 1);
    return round_exact(x.negative, c, x.unit_exponent() - 2, true, mode, markers, r);
}

// 1/|x| = (10^118 / M) 10^(-118-u) = (q + rho) 10^(-118-u) with q = floor(10^118
// / M), which has 61 or 62 digits, and rho = rem / M in [0, 1): rho is zero
// or lies in [1/M, 1 - 1/M], with 1/M > 10^-58. The value is (q + rho)(1 + e)
// in those units, and |e| (q + rho) < 10^-119 10^62 < 1/M: so it lies
// strictly between q and q + 1 when rho != 0 or e > 0, and between q - 1
// and q when rho = 0 and e < 0.
int round_near_reciprocal(const Operand& x, bool above, decima_rounding mode, unsigned char markers, bcdnum* r) {
    WideInt<7> n = wide::from_u64<7>(1);
    wide::shift_up(n, n, 118);
    WideInt<4> q;  // 61 or 62 digits
    WideInt<7> rem;  // (room for divmod's copy of n when n < M, which cannot happen)
    wide::divmod(q, rem, n, x.digits);
    if (rem.is_zero() && !above) wide::sub_small(q, q, 1);
    return round_exact(x.negative, q, -118 - int64_t{x.unit_exponent()}, true, mode, markers, r);
}

}  // namespace decima::internal::cr::hyperbolic
