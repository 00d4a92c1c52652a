// The gamma function on records, built from the library's tables (factr,
// gmma23n/gmma23d, kmaxgam) and functions: decprobe's. It is the C++ layer's
// decima::library::tgamma, with the branch chosen through this program's
// text conversion.
#ifndef DECIMA_RECORDS_BCD_GAMMA_H
#define DECIMA_RECORDS_BCD_GAMMA_H

#include "decima.h"

namespace decima_records {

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

}  // namespace decima_records

#endif
