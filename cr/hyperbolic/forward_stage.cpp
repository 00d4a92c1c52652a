#include "hyperbolic/forward_stage.h"

#include "explog/ball_stage.h"
#include "explog/exp_stage.h"
#include "explog/explog_tables.h"
#include "explog/fixed_point.h"
#include "hyperbolic/first_kernels.h"

namespace decima::internal::cr::hyperbolic {

namespace {

using explog::Fixed;
using first::half;
using first::kDigits;

// Guard digits of the ball evaluations beyond the rung they serve.
constexpr int kGuard = 8;

// e^|x| = 10^n P and e^-|x| = 10^-n Q as D = P - Q 10^-2n and S = P + Q 10^-2n,
// each within `err` units of 10^-89.
//
// P = e^(+-r) and Q = e^(-+r) come from exp_fixed for the reduction |x| =
// n ln 10 + r, each within 24 units (exp_first_stage's bound: r within 1.006
// units moves them by 3.2, exp_fixed's own 20). For n = 0, r = |x| exactly
// (|x| >= 10^-31 has its last digit at 10^-88 or above) and D, S carry
// both errors, 48 units; D = 2 sinh |x| > 0. For n >= 1, Q 10^-2n is cut by
// less than one unit and keeps less than 0.24 of Q's: 26 units, and D >
// 0.31 - 0.032.
struct ExpPair {
    int64_t n;
    Fixed<5> d;
    Fixed<5> s;
    uint64_t err;
};

ExpPair exp_pair(const Operand& x) {
    const explog::Reduced<5> red = explog::reduce(explog::reduction_input<5>(decimal_of<4>(x)));
    const Fixed<5> p = explog::exp_fixed(red.r_negative, red.r);
    Fixed<5> q = explog::exp_fixed(!red.r_negative, red.r);
    ExpPair out;
    out.n = red.n;
    out.err = 48;
    if (red.n != 0) {
        q = red.n < 45 ? first::shifted_down(q, static_cast<int>(2 * red.n)) : Fixed<5>{};
        out.err = 26;
    }
    out.d = explog::fixed::sub(p, q);
    out.s = explog::fixed::add(p, q);
    return out;
}

Ball of_fixed(const Fixed<5>& v, int64_t scale, uint64_t err) {
    return explog::ball_of_fixed<5>(false, v, scale, err);
}

// The series form below 10^-7: sinh |x| = |x| Ps, cosh |x| = Pc.
Ball series_first_stage(Forward f, const Operand& x) {
    const Fixed<5> u = first::square_of(x);
    const Ball sinh = ball::mul(ball::abs(ball::of_operand(x)), of_fixed(first::even_series(u, true), 0, 5), kDigits);
    const Ball cosh = of_fixed(first::even_series(u, false), 0, 5);
    const Ball one = ball::of_integer(1);
    switch (f) {
        case Forward::sinh: return sinh;
        case Forward::cosh: return cosh;
        case Forward::tanh: return ball::div(sinh, cosh, kDigits);
        case Forward::coth: return ball::div(cosh, sinh, kDigits);
        case Forward::sech: return ball::div(one, cosh, kDigits);
        case Forward::csch: return ball::div(one, sinh, kDigits);
    }
    return Ball{};
}

}  // namespace

// Relative radii: D and S within 48 units of 10^-89 while D >= 2 10^-7 and
// S >= 2 (n = 0), within 26 while D > 0.27 and S > 0.31 (n >= 1): below
// 2.5 10^-81 of either; the quotients add their own (ball::div) and one
// unit of the 95th digit; the series below 10^-7 carry 5 units of 1.
Ball forward_first_stage(Forward f, const Operand& x) {
    if (x.exponent < -7 && f != Forward::cosh && f != Forward::sech) return series_first_stage(f, x);
    const ExpPair e = exp_pair(x);
    const Ball d = of_fixed(e.d, 0, e.err);
    const Ball s = of_fixed(e.s, 0, e.err);
    const Ball two = ball::of_integer(2);
    switch (f) {
        case Forward::sinh: return ball::scaled(half(d), e.n);
        case Forward::cosh: return ball::scaled(half(s), e.n);
        case Forward::tanh: return ball::div(d, s, kDigits);
        case Forward::coth: return ball::div(s, d, kDigits);
        case Forward::sech: return ball::scaled(ball::div(two, s, kDigits), -e.n);
        case Forward::csch: return ball::scaled(ball::div(two, d, kDigits), -e.n);
    }
    return Ball{};
}

// The same identities on balls: sinh and tanh from expm1 below 1 and 1/2,
// where e - 1/e would cancel: sinh a = m (m + 2) / (2 (m + 1)) with m =
// e^a - 1, tanh a = m / (m + 2) with m = e^2a - 1; cosh a = (e + 1/e) / 2;
// the reciprocals by one division more.
Ball forward_ball(Forward f, const Operand& x, int digits) {
    const int w = digits + kGuard;
    const Ball a = ball::abs(ball::of_operand(x));
    const Ball one = ball::of_integer(1);
    const Ball two = ball::of_integer(2);
    const bool small = x.exponent < 0;
    const bool below_half = x.exponent < -1 || (x.exponent == -1 && x.digits.limb[3] < 5000);
    Ball v;
    switch (f) {
        case Forward::sinh:
        case Forward::csch:
            if (small) {
                const Ball m = explog::expm1_ball(a, digits + 2);
                v = ball::div(ball::mul(m, ball::add(m, two, w), w), ball::mul_int(ball::add(m, one, w), 2, w), w);
            } else {
                const Ball e = explog::exp_ball(a, digits + 2);
                v = half(ball::sub(e, ball::div(one, e, w), w));
            }
            break;
        case Forward::cosh:
        case Forward::sech: {
            const Ball e = explog::exp_ball(a, digits + 2);
            v = half(ball::add(e, ball::div(one, e, w), w));
            break;
        }
        case Forward::tanh:
        case Forward::coth: {
            const Ball a2 = ball::mul_int(a, 2, w);
            if (below_half) {
                const Ball m = explog::expm1_ball(a2, digits + 2);
                v = ball::div(m, ball::add(m, two, w), w);
            } else {
                const Ball e = explog::exp_ball(a2, digits + 2);
                v = ball::div(ball::sub(e, one, w), ball::add(e, one, w), w);
            }
            break;
        }
    }
    if (f == Forward::coth || f == Forward::sech || f == Forward::csch) v = ball::div(one, v, w);
    return v;
}

}  // namespace decima::internal::cr::hyperbolic
