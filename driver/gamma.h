// The gamma function and the factorial of the driver, built from the
// library's tables (factr, gmma23n/gmma23d, kmaxgam) and functions.
#ifndef DECPROBE_GAMMA_H
#define DECPROBE_GAMMA_H

#include "bcd_float.h"
#include "decima.h"

namespace decprobe {

// *r = Gamma(*x); r may equal x. The branch is chosen on the double value
// of x, the value is computed in decimal:
//   positive integer below 55      factr entry x - 1, exact
//   zero                           zero with flag byte BCD_ERR
//   negative integer               the pole: kpmax with BCD_OVF | BCD_ERR
//   x < 0 otherwise                pi / (sin(pi (1 - x)) Gamma(1 - x))
//   1 - x or x above kmaxgam       kpmax (flag BCD_OVF), no reflection
//   x > 30                         exp(lgamma(x))
//   3 < x <= 30                    (x-1)(x-2)...f R(f), 2 < f <= 3
//   2 < x <= 3                     R(x)
//   1 < x <= 2                     R(x + 1) / x
//   0 < x <= 1, or x non-zero      R(x + 2) / (x (x + 1))
//     but of no double magnitude
// where R(t) = gmma23n(t) / gmma23d(t), the rational approximation of Gamma
// on 2 < t <= 3. Every product and quotient rounds as bcdmul and bcddiv do.
void bcdgamma(const bcdnum* x, bcdnum* r);

// bcdgamma of v into a value that starts as zero.
BcdFloat gamma(BcdFloat v);

// n!: zero (no flag) for n < 0; the exact factr entry for n <= 53; beyond,
// exp(lgamma(n + 1)) with n + 1 taken through dbl2bcd (six significant
// digits), which saturates to kpmax from n = 3249 on.
BcdFloat factorial(int n);

}  // namespace decprobe

#endif
