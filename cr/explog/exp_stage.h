// The fixed-point stages of the exponentials: e^t on Fixed<N> with a proven
// bound, as a ball for the rounding. The first stage has N = 5 (89
// fraction digits), the second N = 8 (143); the same code serves both.
//
// t = n ln 10 + r with an integer n and |r| <= 1.1514; e^t = 10^n e^r, and
// e^r comes from three tables and a short series:
//   r = j1/100 + j2/10^4 + j3/10^6 + u,  |u| <= 5 10^-7,
//   e^r = e^(j1/100) e^(j2/10^4) e^(j3/10^6) e^u.
// Bounds below are in units of Fixed<N>'s last place, 10^-(18 N - 1).
#ifndef DECIMA_CR_EXPLOG_EXP_STAGE_H
#define DECIMA_CR_EXPLOG_EXP_STAGE_H

#include <stdint.h>

#include "ball/ball.h"
#include "explog/fixed_point.h"

namespace decima::internal::cr::explog {

// A magnitude |t| < 24000 in units of 10^-(18 N + 5), N + 1 limbs.
template <int N>
struct ReductionInput {
    uint64_t limb[N + 1];
};

// floor(|d| 10^(18 N + 5)) for |d| < 24000 (the digits below cut).
template <int N, int D>
ReductionInput<N> reduction_input(const Decimal<D>& d) {
    // The shifts may pass through a limb more than the result keeps.
    constexpr int kRoom = D > N + 1 ? D : N + 2;
    WideInt<kRoom> t;
    const int64_t k = d.exponent + (18 * N + 5);
    if (k >= 0) {
        wide::shift_up(t, d.coefficient, static_cast<int>(k));
    } else {
        wide::shift_down(t, d.coefficient, static_cast<int>(-k));
    }
    assert(t.size <= N + 1);
    ReductionInput<N> in{};
    for (int i = 0; i < t.size; ++i) in.limb[i] = t.limb[i];
    return in;
}

// t = sign (n ln 10 + r) for t's magnitude T 10^-(18 N + 5) (T exact): n =
// round(|t| / ln 10) up to 10^-12, r_negative and r the sign and magnitude
// of |t| - n ln 10, r within 1.006 units of it (the half unit of the
// table's ln 10, 10^-6 of a unit, times n <= 10 500, and the cut to
// Fixed<N>), r <= 1.1514.
template <int N>
struct Reduced {
    int64_t n;
    bool r_negative;
    Fixed<N> r;
};
template <int N>
Reduced<N> reduce(const ReductionInput<N>& t);

// e^(-r) or e^r for an exact r <= 1.1515, within 20 units; between 0.31
// and 3.2.
template <int N>
Fixed<N> exp_fixed(bool negative, const Fixed<N>& r);

// A ball holding (-1)^negative p 10^(scale - (18 N - 1)) with a radius of
// radius_units units of 10^(scale - (18 N - 1)).
template <int N>
Ball ball_of_fixed(bool negative, const Fixed<N>& p, int64_t scale, uint64_t radius_units);

// e^x for a finite x with 10^-61 <= |x| < 24000, as a ball of relative
// radius below 10^-(18 N - 3) (10^-87, 10^-141).
template <int N>
Ball exp_stage(const Operand& x);

// 10^x for a finite x with 10^-62 <= |x| < 10000 that is not an integer,
// as a ball of relative radius below 2 10^-(18 N - 3).
template <int N>
Ball exp10_stage(const Operand& x);

}  // namespace decima::internal::cr::explog

#endif
