// The argument reduction of the circular functions: x = (k + f) pi/2 with
// an integer k and |f| <= 1/2, exact for every record, in the manner of
// Payne and Hanek: only the slice of the digits of 2/pi that the
// argument's exponent selects takes part in the product.
//
// Let x = m 10^u (10^57 <= m < 10^58) and T_j = floor(2/pi 10^j). For a
// count W of fraction digits and N = u + W,
//   x 2/pi 10^W = m 10^(u - N) (2/pi 10^N) 10^W = m T_N + m t, 0 <= t < 1,
// so x 2/pi = (m T_N + delta) 10^-W with 0 <= delta < m < 10^58. Modulo 4,
// only T_N mod 4 10^W counts, which is fixed by T_N mod 10^(W + 2) (4
// divides 100): the digits d(u - 1) .. d(N) of 2/pi, the slice. With
// V = m (T_N mod 10^(W + 2)) mod 4 10^W, x 2/pi = (V + delta) 10^-W
// (mod 4); k is the integer nearest V 10^-W, and f = V 10^-W - k, known to
// within 10^(58 - W).
//
// How many digits. The reduced argument must keep `digits` significant
// digits, so W must exceed 58 + digits by the number of zeros after the
// point of f. A continued-fraction search over every exponent
// (tools/cr/closest_approach.py) bounds that number: for every record x
// and integer k, |x 2/pi - k| > 10^-kClosestApproach, the closest being
// x = 3168449233393087506675892693975075333728435201385674468915E+5686 at
// 3.2E-62. The reduction first tries W = 58 + digits + 3 and, when f
// comes out with too few digits above its error, again with the bound's
// kClosestApproach digits more, which always suffice. The table of 2/pi
// holds the digits that the largest exponent needs at the largest
// precision.
#ifndef DECIMA_CR_CIRCULAR_REDUCTION_H
#define DECIMA_CR_CIRCULAR_REDUCTION_H

#include <stdint.h>

#include "exact/decimal.h"
#include "record/record.h"

namespace decima::internal::cr::circular {

// Every record x and integer k: |x 2/pi - k| > 10^-62.
inline constexpr int kClosestApproach = 62;

// The largest precision asked of the reduction, in significant digits.
inline constexpr int kMaxReducedDigits = 340;

// Fraction digits of the largest reduction (W), and the limbs of f.
inline constexpr int kMaxFractionDigits = 58 + kMaxReducedDigits + kClosestApproach + 3 + limb::kDigits;
inline constexpr int kReducedLimbs = kMaxFractionDigits / limb::kDigits + 1;

struct Reduced {
    int quadrant = 0;        // k mod 4
    bool negative = false;   // f < 0
    Decimal<kReducedLimbs> f;  // |f| as computed: | |f exact| - f | < 10^error_exponent
    int64_t error_exponent = 0;
};

// The reduction of a finite x with |x| >= pi/4 (an exponent of at least
// -1), |f| to at least `digits` significant digits (digits <=
// kMaxReducedDigits): |f exact| = f (1 + e) with |e| < 10^-digits.
Reduced reduce(const Operand& x, int digits);

}  // namespace decima::internal::cr::circular

#endif
