// Results that the exponentials and the power round without evaluating:
// values that lie, by a bound of the caller's, strictly inside an interval
// that no rounding boundary reaches, given to the one rounding as a value
// with a sticky digit.
#ifndef DECIMA_CR_EXPLOG_KNOWN_RESULTS_H
#define DECIMA_CR_EXPLOG_KNOWN_RESULTS_H

#include "decima/cr.h"
#include "exact/decimal.h"
#include "round/round_exact.h"

namespace decima::internal::cr::explog {

// (-1)^negative v for a v strictly between 1 and 1 + 10^-60 (above) or
// between 1 - 10^-61 and 1 (not above): between 1 and its neighbour, nearer
// to 1 than their midpoint.
inline int round_next_to_one(bool above, bool negative, decima_rounding mode, unsigned char markers, bcdnum* r) {
    WideInt<4> c = wide::from_u64<4>(1);
    if (above) {
        wide::shift_up(c, c, 60);  // (10^60 + s) 10^-60
        return round_exact(negative, c, -60, true, mode, markers, r);
    }
    wide::shift_up(c, c, 61);  // (10^61 - 1 + s) 10^-61
    wide::sub_small(c, c, 1);
    return round_exact(negative, c, -61, true, mode, markers, r);
}

// (-1)^negative v for a v above 10^10001 (huge) or below 10^-10001: an
// overflow or an underflow in every mode.
inline int round_beyond_range(bool huge, bool negative, decima_rounding mode, unsigned char markers, bcdnum* r) {
    WideInt<4> c = wide::from_u64<4>(1);
    wide::shift_up(c, c, 60);
    return round_exact(negative, c, huge ? 10100 : -10100, true, mode, markers, r);
}

// (-1)^negative m 10^e exactly, for m < 10^18 (zero for m = 0).
inline int round_small(bool negative, uint64_t m, int64_t e, decima_rounding mode, unsigned char markers,
                       bcdnum* r) {
    WideInt<4> c{};
    if (m != 0) {
        c.limb[0] = m;
        c.size = 1;
    }
    return round_exact(negative, c, e, false, mode, markers, r);
}

// An exact value.
template <int N>
int round_decimal(const Decimal<N>& d, decima_rounding mode, unsigned char markers, bcdnum* r) {
    return round_exact(d.negative, d.coefficient, d.exponent, false, mode, markers, r);
}

}  // namespace decima::internal::cr::explog

#endif
