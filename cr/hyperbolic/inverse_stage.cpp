#include "hyperbolic/inverse_stage.h"

#include "explog/ball_stage.h"
#include "hyperbolic/first_kernels.h"

namespace decima::internal::cr::hyperbolic {

namespace {

using first::kDigits;

// Guard digits of the ball evaluations beyond the rung they serve.
constexpr int kGuard = 8;

Ball one() { return ball::of_integer(1); }

// a + b and a - b exactly, for the sums of a record and a small integer.
Ball exact_add(const Ball& a, const Ball& b) { return ball::add(a, b, kBallDigits); }
Ball exact_sub(const Ball& a, const Ball& b) { return ball::sub(a, b, kBallDigits); }

// y times a series in u = y^2 at Fixed<5>, for a y known as a ball (its
// square cut to Fixed<5> carries its own error: the series moves by at
// most a third of it).
template <class Series>
Ball times_series(const Ball& y, Series series) {
    uint64_t eu = 0;
    const first::Fixed<5> u = first::fixed_of(ball::mul(y, y, kDigits), 0, &eu);
    const uint64_t err = eu >= first::kErrorLimit ? eu : 5 + eu / 3 + 1;
    return ball::mul(y, first::ball_of(false, series(u), 0, err), kDigits);
}

// asinh a for a ball a >= 0: the series below 10^-7, ln(a + sqrt(1 + a^2))
// above (no cancellation: asinh a >= 10^-7 and the logarithm's error is
// absolute, a few units of 10^-89; beyond 10^45, 1 falls into the radius of
// 1 + a^2 and the ball still holds the value).
Ball asinh_first(const Ball& a, bool small) {
    if (small) return times_series(a, first::asinh_series);
    const Ball root = first::sqrt_first(ball::add(one(), ball::mul(a, a, kDigits), kDigits));
    return first::ln_first(ball::add(a, root, kDigits));
}

// 2 y P(y^2) = 2 asinh y with y^2 given: acosh(1 + t) = 2 asinh(sqrt(t/2)).
Ball twice_asinh_of_root(const Ball& square) {
    return ball::mul_int(times_series(first::sqrt_first(square), first::asinh_series), 2, kDigits);
}

// The midpoint of t lies below 10^-13 (t is exact, or nearly).
bool below_e13(const Ball& t) { return t.mid.is_zero() || t.mid.top() < -13; }

}  // namespace

// Relative radii: the series carry about 6 units of 10^-89 of values near
// 1; the logarithms' absolute error of a few tens of units is relative to
// results of at least 4.5 10^-7 (acosh and asech switch to the series at
// t = 10^-13, where their values are sqrt(2t)), 10^-7 (asinh, atanh,
// acoth, acsch): below 10^-80.
Ball inverse_first_stage(Inverse f, const Operand& x) {
    const Ball a = ball::abs(ball::of_operand(x));
    switch (f) {
        case Inverse::asinh:
            return asinh_first(a, x.exponent < -7);
        case Inverse::acosh: {
            const Ball t = exact_sub(a, one());
            if (below_e13(t)) return twice_asinh_of_root(first::half(t));
            const Ball root = first::sqrt_first(ball::mul(t, exact_add(a, one()), kDigits));
            return first::ln_first(ball::add(a, root, kDigits));
        }
        case Inverse::atanh:
            if (x.exponent < -7) return times_series(a, first::atanh_series);
            return first::half(ball::sub(first::ln_first(exact_add(one(), a)), first::ln_first(exact_sub(one(), a)), kDigits));
        case Inverse::acoth:
            if (x.exponent >= 7) return times_series(ball::div(one(), a, kDigits), first::atanh_series);
            return first::half(ball::sub(first::ln_first(exact_add(a, one())), first::ln_first(exact_sub(a, one())), kDigits));
        case Inverse::asech: {
            const Ball t = exact_sub(one(), a);
            if (below_e13(t)) return twice_asinh_of_root(ball::div(t, ball::mul_int(a, 2, kBallDigits), kDigits));
            const Ball root = first::sqrt_first(ball::mul(t, exact_add(one(), a), kDigits));
            return ball::sub(first::ln_first(ball::add(one(), root, kDigits)), first::ln_first(a), kDigits);
        }
        case Inverse::acsch:
            if (x.exponent >= 0) return asinh_first(ball::div(one(), a, kDigits), x.exponent >= 7);
            {
                const Ball root = first::sqrt_first(ball::add(one(), ball::mul(a, a, kDigits), kDigits));
                return ball::sub(first::ln_first(ball::add(one(), root, kDigits)), first::ln_first(a), kDigits);
            }
    }
    return Ball{};
}

namespace {

// y0 + ln(1 + u) for u = (z - E) / (1 + E), E = e^y0 - 1, when |y0| <= 1.2
// (z = v - 1 where only v is given: an absolute error of the working
// precision, as the result's), or u = v e^-y0 - 1 (v = 1 + z where only z
// is given: z then lies beyond 1.2 or so, and keeps its precision in the
// sum).
Ball log_step(const Ball* z, const Ball* v, const Ball& y0, int digits) {
    const int w = digits + kGuard;
    Ball y = ball::cut(y0, w);
    y.rad = Radius{};
    Ball u;
    if (radius::compare(radius::magnitude_up(y.mid), Radius{12, -1}) <= 0) {
        const Ball e = explog::expm1_ball(y, w);
        const Ball zz = z != nullptr ? *z : ball::sub(*v, one(), w + 4);
        u = ball::div(ball::sub(zz, e, w), ball::add(one(), e, w), w);
    } else {
        const Ball e = explog::exp_ball(ball::negated(y), w);
        const Ball vv = v != nullptr ? *v : ball::add(one(), *z, w);
        u = ball::sub(ball::mul(vv, e, w), one(), w);
    }
    return ball::add(y, explog::log1p_series_ball(u, w), w);
}

}  // namespace

Ball log1p_ball(const Ball& z, const Ball& y0, int digits) { return log_step(&z, nullptr, y0, digits); }

Ball log_ball(const Ball& v, const Ball& y0, int digits) { return log_step(nullptr, &v, y0, digits); }

// Every function as ln(1 + z) with z relatively exact (t = x - 1 and
// 1 - x exact, the square roots of positive products):
//   asinh a = ln(1 + a + a^2 / (1 + sqrt(1 + a^2)))
//   acosh x = ln(1 + t + sqrt(t (t + 2))),           t = x - 1
//   atanh a = ln(1 + 2a / (1 - a)) / 2
//   acoth a = ln(1 + 2 / (a - 1)) / 2
//   asech x = ln(1 + (t + sqrt(t (2 - t))) / x),    t = 1 - x
//   acsch a = asinh(1/a)
Ball inverse_ball(Inverse f, const Operand& x, const Ball& first, int digits) {
    const int w = digits + kGuard;
    const Ball a = ball::abs(ball::of_operand(x));
    const Ball two = ball::of_integer(2);
    auto asinh_z = [&](const Ball& v) {
        const Ball v2 = ball::mul(v, v, w);
        return ball::add(v, ball::div(v2, ball::add(one(), ball::sqrt(ball::add(one(), v2, w), w), w), w), w);
    };
    bool halved = false;
    Ball z;
    switch (f) {
        case Inverse::asinh: z = asinh_z(a); break;
        case Inverse::acosh: {
            const Ball t = exact_sub(a, one());
            z = ball::add(t, ball::sqrt(ball::mul(t, exact_add(t, two), w), w), w);
            break;
        }
        case Inverse::atanh:
            z = ball::div(ball::mul_int(a, 2, w), exact_sub(one(), a), w);
            halved = true;
            break;
        case Inverse::acoth:
            z = ball::div(two, exact_sub(a, one()), w);
            halved = true;
            break;
        case Inverse::asech: {
            const Ball t = exact_sub(one(), a);
            z = ball::div(ball::add(t, ball::sqrt(ball::mul(t, exact_sub(two, t), w), w), w), a, w);
            break;
        }
        case Inverse::acsch: z = asinh_z(ball::div(one(), a, w)); break;
    }
    if (!halved) return log1p_ball(z, first, digits);
    return first::half(log1p_ball(z, ball::mul_int(first, 2, w), digits));
}

}  // namespace decima::internal::cr::hyperbolic
