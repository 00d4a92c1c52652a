// Results that lie next to a simple exact value, beyond the reach of any
// working precision: f(x) = v (1 + e) with v exact (x itself, 1) or an exact
// quotient (1/x, y/x), and a correction e of known sign so small that no
// rounding boundary lies between v and f(x), or between the quotient's
// truncation and the next step.
//
// round_beside: v a record's value or 1, and a correction |e v| below
// 10^(T - 60), 10^T the weight of v's leading digit. The boundaries near v are
// multiples of 10^(T - 59) and v is a multiple of 10^(T - 60), so v + e v
// lies strictly between v and the next multiple of 10^(T - 60) on its side,
// as does v +- 10^(T - 61): rounded_sum of exact/decimal.h forms that
// stand-in, which rounds alike.
//
// round_quotient_beside: v = (a / b) 10^e for 58-digit coefficients a and b,
// |e| < 10^-121. With q = floor(a 10^62 / b) (62 or 63 digits) and
// rho = a 10^62 - q b, v = (q + rho / b) 10^(e - 62), and the correction
// moves q + rho / b by less than q 10^-121 < 1 / b: a correction away from
// zero keeps it in (q, q + 1) (rho <= b - 1); one toward zero keeps it in
// (q, q + 1) when rho > 0 (rho / b >= 1 / b) and moves it into (q - 1, q)
// when rho = 0. So the value is a 62-digit integer and a sticky digit,
// which round_exact rounds.
#ifndef DECIMA_CR_CIRCULAR_BESIDE_H
#define DECIMA_CR_CIRCULAR_BESIDE_H

#include <stdint.h>

#include "decima/cr.h"
#include "exact/decimal.h"

namespace decima::internal::cr::circular {

// The rounding of v (1 + e) with e of the sign that moves |v| up (away_from_zero)
// or down; the value's sign is v's.
int round_beside(const Decimal<4>& v, bool away_from_zero, decima_rounding mode, unsigned char markers,
                 bcdnum* r);

// The rounding of (-1)^negative (a / b) 10^e (1 + e') with e' moving the
// magnitude up or down (a and b positive, 58 digits each).
int round_quotient_beside(bool negative, const Coefficient& a, const Coefficient& b, int64_t e,
                          bool away_from_zero, decima_rounding mode, unsigned char markers, bcdnum* r);

}  // namespace decima::internal::cr::circular

#endif
