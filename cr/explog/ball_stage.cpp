#include "explog/ball_stage.h"

#include "constants/constants.h"
#include "explog/exp_stage.h"

namespace decima::internal::cr::explog {

namespace {

// Guard digits of the ladder's evaluations beyond the rung they serve.
constexpr int kGuard = 8;
// expm1 halves its argument down to this before the series (or takes it
// as it is when it is smaller).
constexpr Radius kSeriesBound{1, -7};
constexpr int kMaxHalvings = 27;  // 5^27 < 2^63

// An upper bound of |v| over the ball.
Radius magnitude_bound(const Ball& x) { return radius::add(radius::magnitude_up(x.mid), x.rad); }

Ball exact_integer(int64_t v) { return ball::of_integer(v); }

}  // namespace

// s = r / 2^k (r 5^k 10^-k, one cut), expm1(s) by its series, then k
// doublings expm1(2a) = expm1(a) (expm1(a) + 2), an identity, so that the
// balls carry every rounding. The series stops at the term s^m/m! once
// b^m / (m + 1)! <= 10^-(w + 2) for b >= |s|: the rest, below b^(m+1) /
// (m + 1)! / (1 - b), is then below 2 10^-(w+2) b, which widens the ball.
// Each doubling at most doubles the relative spread, and k <= 24 costs
// less than the 8 guard digits.
Ball expm1_ball(const Ball& r, int digits) {
    const int w = digits + kGuard;
    Radius b = magnitude_bound(r);
    int halvings = 0;
    while (radius::compare(b, kSeriesBound) > 0 && halvings < kMaxHalvings) {
        b = radius::div(b, Radius{2, 0});
        ++halvings;
    }
    Ball s = r;
    if (halvings > 0) {
        int64_t five = 1;
        for (int i = 0; i < halvings; ++i) five *= 5;
        s = ball::scaled(ball::mul_int(r, five, w), -halvings);
        b = magnitude_bound(s);
    }
    // Terms: b^m / (m + 1)! <= 10^-(w + 2).
    const Radius limit{1, -(w + 2)};
    int m = 1;
    Radius term = radius::div(b, Radius{2, 0});  // b / 2!
    while (radius::compare(term, limit) > 0) {
        ++m;
        term = radius::div(radius::mul(term, b), Radius{static_cast<uint64_t>(m + 1), 0});
    }
    const Ball one = exact_integer(1);
    Ball acc = one;
    for (int j = m; j >= 2; --j) acc = ball::add(one, ball::div_int(ball::mul(s, acc, w), j, w), w);
    Ball e = ball::mul(s, acc, w);
    e = ball::widen(e, radius::mul(radius::mul(term, b), Radius{2, 0}));
    const Ball two = exact_integer(2);
    for (int i = 0; i < halvings; ++i) e = ball::mul(e, ball::add(e, two, w), w);
    return e;
}

// e^t = 10^n (1 + expm1(t - n ln 10)), n = round(t / ln 10) from the
// midpoint (any integer near it keeps |t - n ln 10| <= 1.2).
Ball exp_ball(const Ball& t, int digits) {
    const int w = digits + kGuard;
    const Reduced<5> red = reduce<5>(reduction_input<5>(t.mid));
    const int64_t n = t.mid.negative ? -red.n : red.n;
    const Ball ln10 = constant_ball(Constant::ln10, w + 6);
    const Ball r = ball::sub(t, ball::mul_int(ln10, n, w + 6), w);
    const Ball e = ball::add(exact_integer(1), expm1_ball(r, digits + 2), w);
    return ball::scaled(e, n);
}

// 10^x = 10^n (1 + expm1(f ln 10)) with n = round(x) and f = x - n exact.
Ball exp10_ball(const Operand& x, int digits) {
    const int w = digits + kGuard;
    const Ball xb = ball::of_operand(x);
    // round(x) from the integer part of the midpoint.
    const Decimal<kBallLimbs>& mid = xb.mid;
    int64_t n = 0;
    if (mid.top() >= 0) {
        WideInt<kBallLimbs> whole;
        const Dropped rest = wide::shift_down(whole, mid.coefficient, static_cast<int>(-mid.exponent));
        n = static_cast<int64_t>(wide::to_u64(whole));
        if (rest == Dropped::above_half) ++n;
    } else if (mid.top() == -1 && wide::digit(mid.coefficient, wide::digit_count(mid.coefficient) - 1) >= 5) {
        n = 1;
    }
    if (x.negative) n = -n;
    const Ball f = ball::sub(xb, exact_integer(n), kBallDigits);  // exact: 58 digits and |n| < 10^4
    const Ball r = ball::mul(f, constant_ball(Constant::ln10, w + 2), w);
    const Ball e = ball::add(exact_integer(1), expm1_ball(r, digits + 2), w);
    return ball::scaled(e, n);
}

// ln(1 + u) = u - u^2/2 + ... to the term u^m / m, where b^m / (m + 1) <=
// 10^-(w + 2) for b >= |u|: the rest is below b^(m+1) / ((m + 1)(1 - b)) <=
// 2 10^-(w + 2) b, which widens the ball.
Ball log1p_series_ball(const Ball& u, int w) {
    const Ball one = exact_integer(1);
    const Radius b = magnitude_bound(u);
    const Radius limit{1, -(w + 2)};
    int m = 1;
    Radius power = b;  // b^m
    while (radius::compare(radius::div(power, Radius{static_cast<uint64_t>(m + 1), 0}), limit) > 0 && m < 400) {
        ++m;
        power = radius::mul(power, b);
    }
    // u (1 - u (1/2 - u (1/3 - ... u / m))).
    Ball acc = ball::div_int(one, m, w);
    for (int k = m - 1; k >= 1; --k) acc = ball::sub(ball::div_int(one, k, w), ball::mul(u, acc, w), w);
    return ball::widen(ball::mul(u, acc, w),
                       radius::div(radius::mul(radius::mul(power, b), Radius{2, 0}), Radius{static_cast<uint64_t>(m + 1), 0}));
}

// One Newton step from y0, a fixed-point stage's ln m': ln m' = y0 + ln(1 + u)
// with u = m' e^-y0 - 1 = (z - E) / (1 + E), z = m' - 1 exactly and E =
// expm1(y0), an identity for any y0; E carries its relative precision, so
// the result keeps one even where m' is close to 1. With a stage's |u| near
// its relative radius (10^-83, 10^-137), the series takes at most 4 terms.
Ball ln_ball(const LnStage& stage, int digits) {
    const int w = digits + kGuard;
    Ball y0 = stage.ln_mantissa;
    y0.rad = Radius{};
    const Ball one = exact_integer(1);
    const Ball e = expm1_ball(y0, w);
    const Ball z = ball::sub(ball::exact(stage.mantissa), one, kBallDigits);  // exact: 59 digits
    const Ball u = ball::div(ball::sub(z, e, w), ball::add(one, e, w), w);
    const Ball lnm = ball::add(y0, log1p_series_ball(u, w), w);
    if (stage.tens == 0) return lnm;
    const Ball ln10 = constant_ball(Constant::ln10, w + 6);
    return ball::add(ball::mul_int(ln10, stage.tens, w + 6), lnm, w);
}

Ball log10_ball(const LnStage& stage, int digits) {
    const int w = digits + kGuard;
    return ball::mul(ln_ball(stage, digits + 2), constant_ball(Constant::log10e, w), w);
}

}  // namespace decima::internal::cr::explog
