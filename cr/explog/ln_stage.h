// The fixed-point stages of the logarithms: ln x on Fixed<N> (the first
// stage N = 5, 89 digits; the second N = 8, 143), with a proven relative
// bound, as a ball.
//
// x = m' 10^e' with m' in [0.317, 3.17) (the mantissa, or a tenth of it);
// ln x = e' ln 10 + ln m', and ln m' comes from the exponential's tables
// run backwards and a short series:
//   w3 = m' e^(-j1/100) e^(-j2/10^4) e^(-j3/10^6) = 1 + z3,  |z3| <= 5.02 10^-7,
//   ln m' = j1/100 + j2/10^4 + j3/10^6 + ln(1 + z3).
// The indices are exact decimals, so only z3 carries the products' errors;
// when all three are zero (m' within about 5 10^-7 of 1) z3 = m' - 1 is
// exact and the result keeps its relative precision however close x is to 1.
#ifndef DECIMA_CR_EXPLOG_LN_STAGE_H
#define DECIMA_CR_EXPLOG_LN_STAGE_H

#include <stdint.h>

#include "ball/ball.h"
#include "explog/fixed_point.h"

namespace decima::internal::cr::explog {

struct LnStage {
    int64_t tens;         // e'
    Decimal<4> mantissa;  // m', exactly
    Ball ln_mantissa;     // ln m', relative radius below 2 10^-(18 N - 7)
    Ball ln;              // ln x = e' ln 10 + ln m', the same relative bound
};

// For a finite x > 0 other than 1; the relative radius is below 2
// 10^-(18 N - 7): 2 10^-83, 2 10^-137.
template <int N>
LnStage ln_stage(const Operand& x);

// ln w for an exact w in [0.317, 3.17) on Fixed<N> (units of
// 10^-(18 N - 1)), by the reductions and the series above: the midpoint is
// the exact sum of the indices and the series (at most 2 N + 1 limbs), the
// radius 9 units, or 3 |w - 1| units when no factor was taken (|w - 1| below
// about 5 10^-7), which keeps the result relatively exact however close w
// is to 1. For a w known within d units, ln moves by less than d / (w - d)
// more.
template <int N>
Ball ln_of_mantissa(const Fixed<N>& w);

// tens ln 10 + ln w from a ball of ln w, with ln 10 to the nearest unit of
// 10^-(18 N + 5) (|tens| half units of it added to the radius), cut to
// 18 N + 10 digits.
template <int N>
Ball ln_of_scaled(const Ball& ln_mantissa, int64_t tens);

}  // namespace decima::internal::cr::explog

#endif
