// decima_from_double: the exact value of a double, m 2^q with m < 2^53, as
// a decimal (m 2^q for q >= 0, m 5^-q 10^q for q < 0: at most 309 and 767
// digits), rounded once. Finite doubles lie between 4.9E-324 and 1.8E+308,
// well inside the records' range.
#include <bit>

#include "algebraic/frame.h"
#include "convert/powers.h"

using namespace decima::internal::cr;

extern "C" DECIMA_CR_API int decima_from_double(double d, bcdnum* r, decima_rounding mode) {
    const uint64_t bits = std::bit_cast<uint64_t>(d);
    const bool negative = (bits >> 63) != 0;
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    uint64_t m = bits & ((uint64_t{1} << 52) - 1);
    if (!valid_mode(static_cast<int>(mode))) return invalid_result(r);
    if (biased == 0x7FF) {
        if (m != 0) return invalid_result(r);  // NaN
        write_largest(r, negative, BCD_OVF);    // an infinity
        return DECIMA_OVERFLOW;
    }
    int q = -1074;
    if (biased != 0) {
        m |= uint64_t{1} << 52;
        q = biased - 1075;
    }
    if (m == 0) {
        write_zero(r);
        return 0;
    }
    while ((m & 1u) == 0) {
        m >>= 1;
        ++q;
    }
    // 767 digits at most: m 5^1074 < 2^53 10^751.
    WideInt<44> n = wide::from_u64<44>(m);
    if (q >= 0) {
        multiply_by_power_of_two(n, q);
        return round_exact(negative, n, 0, false, mode, 0, r);
    }
    multiply_by_power_of_five(n, -q);
    return round_exact(negative, n, q, false, mode, 0, r);
}
