// The gamma function and the factorial of the driver's value type. Gamma
// itself is decima_records::bcdgamma, which the calculator shares.
#ifndef DECPROBE_GAMMA_H
#define DECPROBE_GAMMA_H

#include "bcd_float.h"
#include "bcd_gamma.h"
#include "decima.h"

namespace decprobe {

// bcdgamma of v into a value that starts as zero.
BcdFloat gamma(BcdFloat v);

// n!: zero (no flag) for n < 0; the exact factr entry for n <= 53; beyond,
// exp(lgamma(n + 1)) with n + 1 taken through dbl2bcd (six significant
// digits), which saturates to kpmax from n = 3249 on.
BcdFloat factorial(int n);

}  // namespace decprobe

#endif
