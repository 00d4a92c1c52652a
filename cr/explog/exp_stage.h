// The first stage of the exponentials: e^t at a fixed precision of 89
// digits on Fixed<5>, with a proven bound, as a ball for the rounding.
//
// t = n ln 10 + r with an integer n and |r| <= 1.1514; e^t = 10^n e^r, and
// e^r comes from three tables and a short series:
//   r = j1/100 + j2/10^4 + j3/10^6 + u,  |u| <= 5 10^-7,
//   e^r = e^(j1/100) e^(j2/10^4) e^(j3/10^6) e^u.
#ifndef DECIMA_CR_EXPLOG_EXP_STAGE_H
#define DECIMA_CR_EXPLOG_EXP_STAGE_H

#include <stdint.h>

#include "ball/ball.h"
#include "explog/fixed_point.h"

namespace decima::internal::cr::explog {

// A magnitude |t| < 24000 in units of 10^-95, six limbs.
struct ReductionInput {
    uint64_t limb[6];
};

// floor(|d| 10^95) for |d| < 24000 (the digits below 10^-95 cut).
template <int N>
ReductionInput reduction_input(const Decimal<N>& d) {
    // The shifts may pass through a limb more than the result keeps.
    constexpr int kRoom = N > 6 ? N : 7;
    WideInt<kRoom> t;
    const int64_t k = d.exponent + 95;
    if (k >= 0) {
        wide::shift_up(t, d.coefficient, static_cast<int>(k));
    } else {
        wide::shift_down(t, d.coefficient, static_cast<int>(-k));
    }
    assert(t.size <= 6);
    ReductionInput in{};
    for (int i = 0; i < t.size; ++i) in.limb[i] = t.limb[i];
    return in;
}

// t = sign (n ln 10 + r) for t's magnitude T 10^-95 (T exact): n =
// round(|t| / ln 10) up to 10^-12, r_negative and r the sign and magnitude
// of |t| - n ln 10, r within 1.006 units of 10^-89 of it (the half unit of
// the table's ln 10 times n <= 10 500, and the cut to 89 digits), r <=
// 1.1514.
struct Reduced {
    int64_t n;
    bool r_negative;
    Fixed<5> r;
};
Reduced reduce(const ReductionInput& t);

// e^(-r) or e^r for an exact r <= 1.1515, within 20 units of 10^-89;
// between 0.31 and 3.2.
Fixed<5> exp_fixed(bool negative, const Fixed<5>& r);

// A ball holding (-1)^negative p 10^(scale - 89) with a radius of
// radius_units units of 10^(scale - 89).
Ball ball_of_fixed(bool negative, const Fixed<5>& p, int64_t scale, uint64_t radius_units);

// e^x for a finite x with 10^-61 <= |x| < 24000, as a ball of relative
// radius below 10^-87.
Ball exp_first_stage(const Operand& x);

// 10^x for a finite x with 10^-62 <= |x| < 10000 that is not an integer,
// as a ball of relative radius below 10^-87.
Ball exp10_first_stage(const Operand& x);

}  // namespace decima::internal::cr::explog

#endif
