// Multiplying a wide integer by a power of 2 or 5, for the conversions
// between binary and decimal: 2^q = 5^-q 10^q and 5^q = 2^-q 10^q, so a
// binary scale is a decimal one times one of these.
#ifndef DECIMA_CR_CONVERT_POWERS_H
#define DECIMA_CR_CONVERT_POWERS_H

#include "wide/wide_int.h"

namespace decima::internal::cr {

// x = x 2^k or x 5^k (k >= 0), in steps of 2^59 and 5^25, the largest powers
// below one limb.
template <int N>
void multiply_by_power_of_two(WideInt<N>& x, int k) {
    for (; k >= 59; k -= 59) wide::mul_small(x, x, uint64_t{1} << 59);
    if (k > 0) wide::mul_small(x, x, uint64_t{1} << k);
}

template <int N>
void multiply_by_power_of_five(WideInt<N>& x, int k) {
    constexpr uint64_t kFive25 = 298023223876953125u;  // 5^25
    for (; k >= 25; k -= 25) wide::mul_small(x, x, kFive25);
    uint64_t f = 1;
    for (; k > 0; --k) f *= 5;
    if (f != 1) wide::mul_small(x, x, f);
}

}  // namespace decima::internal::cr

#endif
