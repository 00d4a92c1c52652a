#include "gamma/gamma_stage.h"

#include "circular/sin_cos.h"
#include "constants/constants.h"
#include "gamma/gamma_tables.h"
#include "hyperbolic/first_kernels.h"
#include "hyperbolic/inverse_stage.h"

namespace decima::internal::cr::gamma {

namespace {

using explog::Fixed;
namespace fx = explog::fixed;
namespace first = hyperbolic::first;

// The `digits` that select the first stage's forms below.
constexpr int kFirst = 0;
constexpr int kFirstDigits = first::kDigits;

Ball one() { return ball::of_integer(1); }

Ball half() {
    Ball h = ball::of_integer(5);
    return ball::scaled(h, -1);
}

Ball constant(GammaConstant c, int digits) { return constant_ball(kGammaConstants[static_cast<int>(c)], digits); }

template <int N>
Argument plus_integer(const Decimal<N>& x, int64_t k) {
    Decimal<1> n;
    n.negative = k < 0;
    n.coefficient = wide::from_u64<1>(static_cast<uint64_t>(k < 0 ? -k : k));
    Argument r;
    exact_sum(r, x, n);
    return r;
}

// An upper bound of a table entry: its top limb plus one unit of it.
Radius table_magnitude(const ConstantDigits& t) {
    return radius::up(t.limb[kConstantLimbs - 1] + 1, t.exponent + limb::kDigits * (kConstantLimbs - 1));
}

// floor(x) for 0 <= x < 10^18.
uint64_t whole_part(const Argument& x) {
    if (x.exponent >= 0) {
        WideInt<5> w;
        wide::shift_up(w, x.coefficient, static_cast<int>(x.exponent));
        return wide::to_u64(w);
    }
    WideInt<5> w;
    wide::shift_down(w, x.coefficient, static_cast<int>(-x.exponent));
    return wide::to_u64(w);
}

// ln v for a ball of positive values: the first stage's logarithm, or one
// Newton step from it at w digits.
Ball ln_of(const Ball& v, int w) {
    const Ball y0 = first::ln_first(v);
    if (w == kFirst) return y0;
    return hyperbolic::log_ball(v, y0, w);
}

// --- Taylor's series at 1 and 2 ------------------------------------------------
//
// ln Gamma(c - s) for |s| < 10^-6, c = 1 or 2 (two): with a_k = zeta(k)/k (c
// = 1) or (zeta(k) - 1)/k (c = 2) and A(s) = sum_{k>=2} a_k s^(k-2),
//   ln Gamma(1 - s) = s (gamma + s A(s)),  ln Gamma(2 - s) = -s ((1 - gamma) - s A(s)),
// where the inner factors lie near 0.58 and 0.42: s times them keeps s's
// relative precision. The part of s A(s) beyond the term in s^(K-1) is
// below sum_{k>K} a_k |s|^(k-1) < 1.65 |s|^K / ((K + 1)(1 - |s|)) < |s|^K.

// The first stage: A by Horner at five limbs from k = 16 down (alternating
// when s < 0, so that every step stays positive); each step costs less than
// four units and all but the last reach the sum times |s| <= 10^-6; gamma's
// cut costs its own; the remainder is below 10^-95. 12 units of 10^-89 and
// gamma's, on inner factors of at least 0.42.
Ball taylor_first(bool two, const Argument& s) {
    const Ball sb = ball::exact(s);
    uint64_t es = 0;
    const Fixed<5> a = first::fixed_of(ball::abs(sb), 0, &es);
    const bool positive = !s.negative;
    const Fixed<5>* coefficient = two ? kZetaMinusOneFirst : kZetaFirst;  // entry k - 2
    Fixed<5> acc = coefficient[kFirstZetaTerms - 2];
    for (int k = kFirstZetaTerms - 1; k >= 2; --k) acc = fx::horner_step<5>(coefficient[k - 2], a, acc, !positive);
    uint64_t eg = 0;
    Fixed<5> g = first::fixed_of(constant(GammaConstant::euler, kFirstDigits), 0, &eg);
    if (two) g = fx::sub(fx::of_integer<5>(1), g);
    // gamma + s A or (1 - gamma) - s A: a subtraction of |s| A exactly where
    // the sign of s and the centre make it one.
    const Fixed<5> inner = fx::horner_step<5>(g, a, acc, two == positive);
    const Ball v = ball::mul(sb, first::ball_of(false, inner, 0, 12 + eg + es), kFirstDigits);
    return two ? ball::negated(v) : v;
}

// The ball stage: K terms with K (-top - 1) >= w + 3 for |s| < 10^(top + 1),
// so that |s|^K < 10^-(w+3), far below the inner factor's 0.42.
Ball taylor_ball(bool two, const Argument& s, int w) {
    const Ball sb = ball::exact(s);
    const int64_t per_term = -s.top() - 1;  // >= 6
    int64_t k_max = (w + 3 + per_term - 1) / per_term;
    if (k_max < 2) k_max = 2;
    if (k_max > kZetaTerms) k_max = kZetaTerms;
    const int terms = static_cast<int>(k_max);
    auto coefficient = [&](int k) {
        Ball z = constant_ball(kZetaMinusOne[k - 2], w + 2);
        if (!two) z = ball::add(z, one(), w + 2);
        return ball::div_int(z, k, w + 2);
    };
    Ball acc = coefficient(terms);
    for (int k = terms - 1; k >= 2; --k) acc = ball::add(coefficient(k), ball::mul(sb, acc, w), w);
    Ball g = constant(GammaConstant::euler, w + 2);
    if (two) g = ball::sub(one(), g, w + 2);
    const Ball sa = ball::mul(sb, acc, w);
    Ball inner = two ? ball::sub(g, sa, w) : ball::add(g, sa, w);
    Radius tail = radius::magnitude_up(s);
    Radius power = tail;
    for (int k = 1; k < terms; ++k) power = radius::mul(power, tail);
    inner = ball::widen(inner, power);
    const Ball v = ball::mul(sb, inner, w);
    return two ? ball::negated(v) : v;
}

Ball taylor(bool two, const Argument& s, int w) { return w == kFirst ? taylor_first(two, s) : taylor_ball(two, s, w); }

// --- Stirling's series -----------------------------------------------------------

// ln Gamma(x) as value - ln divisor: Stirling's sum at y and the product P
// of the shift (no divisor without a shift), whose logarithm the caller
// takes, or merges with the reflection's (one logarithm fewer).
struct Parts {
    Ball value;
    Ball divisor;
    bool has_divisor = false;
};

// The fewest terms K (at most `most`) whose remainder |c_(K+1)| u^(2K+1) is
// below `limit`, for u an upper bound of 1/y; *remainder receives it.
int stirling_terms(Radius u, int most, Radius limit, Radius* remainder) {
    const Radius u2 = radius::mul(u, u);
    Radius power = u;  // u^(2K+1)
    for (int k = 1;; ++k) {
        power = radius::mul(power, u2);
        const Radius r = radius::mul(table_magnitude(kStirling[k]), power);  // |c_(k+1)|
        if (radius::compare(r, limit) < 0 || k == most) {
            *remainder = r;
            return k;
        }
    }
}

// P = x (x + 1) ... (x + N - 1) on six limbs, cut after each factor: a cut
// drops less than one unit of the sixth limb from the top of a number whose
// top limb is not zero, less than 10^-90 of it, and later factors scale
// value and error alike: the relative error is below (cuts + 1) 10^-90.
Ball product_first(const Argument& x, int64_t n) {
    WideInt<6> p = wide::from_u64<6>(1);
    int64_t exponent = 0;
    uint64_t cuts = 0;
    for (int64_t i = 0; i < n; ++i) {
        const Argument f = plus_integer(x, i);
        WideInt<11> t;
        wide::mul(t, p, f.coefficient);
        exponent += f.exponent;
        const int drop = t.size > 6 ? t.size - 6 : 0;
        bool cut = false;
        for (int j = 0; j < drop; ++j) cut = cut || t.limb[j] != 0;
        for (int j = 0; j + drop < t.size; ++j) p.limb[j] = t.limb[j + drop];
        p.size = t.size - drop;
        exponent += int64_t{limb::kDigits} * drop;
        cuts += cut ? 1 : 0;
    }
    Decimal<6> d;
    d.coefficient = p;
    d.exponent = exponent;
    Ball b = ball::exact(d);
    if (cuts != 0) b.rad = radius::mul(radius::magnitude_up(d), radius::up(cuts + 1, -90));
    return b;
}

// The first stage: y = x + N in [50, 51) for x < 50 (FIRST_Y of the tables'
// generator, which checks that the terms decrease there), else y = x; the
// terms and the remainder's bound by the decimal exponent of y
// (kStirlingFirstRows). The sum sum (-1)^(k+1) d_k
// v^(k-1), d_k = |c_k| / 50^(2k-2), v = (50/y)^2 <= 1, by Horner at five
// limbs: K steps of less than four units each (v <= 1 does not shrink
// them), v's own error moving the sum by less than 0.003 of it. Then S =
// u sum with u = 1/y, and the remainder.
Parts stirling_first(const Argument& x) {
    int64_t n = 0;
    if (x.top() < 2) {
        const uint64_t whole = whole_part(x);
        if (whole < kFirstY) n = static_cast<int64_t>(kFirstY - whole);
    }
    const Argument y = plus_integer(x, n);
    const Ball yb = ball::exact(y);
    const Ball lny = first::ln_first(yb);
    Ball sum = ball::sub(ball::mul(ball::sub(yb, half(), kBallDigits), lny, kFirstDigits), yb, kFirstDigits);
    sum = ball::add(sum, constant(GammaConstant::half_ln_2pi, kFirstDigits), kFirstDigits);

    const Ball u = ball::div(one(), yb, kFirstDigits);
    const Ball scaled_u = ball::mul_int(u, kFirstY, kFirstDigits);
    uint64_t ev = 0;
    const Fixed<5> v = first::fixed_of(ball::mul(scaled_u, scaled_u, kFirstDigits), 0, &ev);
    const int64_t e = y.top();
    const StirlingRow row = e < kFirstRows ? kStirlingFirstRows[e] : StirlingRow{1, Radius{3, -3 * e - 3}};
    const int terms = row.terms;
    const Radius remainder = row.remainder;
    Fixed<5> acc = kStirlingFirst[terms - 1];
    for (int k = terms - 1; k >= 1; --k) acc = fx::horner_step<5>(kStirlingFirst[k - 1], v, acc, true);
    const uint64_t err = ev >= first::kErrorLimit ? ev : 4 * static_cast<uint64_t>(terms) + ev / 100 + 2;
    const Ball series = ball::widen(ball::mul(u, first::ball_of(false, acc, 0, err), kFirstDigits), remainder);
    sum = ball::add(sum, series, kFirstDigits);
    if (n == 0) return {sum, Ball{}, false};
    return {sum, product_first(x, n), true};
}

// The ball stage: y >= Y of the precision's tier; the product by pairs of
// factors, exact, each multiplied in at w digits; the sum of the signed c_k
// by Horner in v = 1/y^2, each step at the digits its term needs (term k
// lies about (2k - 2) log10 y + log10(c_1 / c_k) digits below the first).
Parts stirling_ball(const Argument& x, int w) {
    int y_min = kStirlingTiers[6].y;
    for (const StirlingTier& t : kStirlingTiers) {
        if (t.digits >= w) {
            y_min = t.y;
            break;
        }
    }
    int64_t n = 0;
    if (x.top() < 4) {
        const uint64_t whole = whole_part(x);
        if (whole < static_cast<uint64_t>(y_min)) n = static_cast<int64_t>(static_cast<uint64_t>(y_min) - whole);
    }
    const Argument y = plus_integer(x, n);
    const Ball yb = ball::exact(y);
    Ball sum = ball::sub(ball::mul(ball::sub(yb, half(), kBallDigits), ln_of(yb, w), w), yb, w);
    sum = ball::add(sum, constant(GammaConstant::half_ln_2pi, w + 2), w);

    const Ball u = ball::div(one(), yb, w);
    const Ball v = ball::mul(u, u, w);
    Radius remainder;
    const int terms = stirling_terms(radius::add(radius::magnitude_up(u.mid), u.rad), kStirlingTerms - 1,
                                     Radius{1, -(w + 1)}, &remainder);
    const int64_t y_top = y.top();
    const int64_t c1_top = -2;  // c_1 = 1/12
    auto signed_term = [&](int k, int digits) {
        const Ball c = constant_ball(kStirling[k - 1], digits);
        return k % 2 == 1 ? c : ball::negated(c);
    };
    auto digits_of = [&](int k) {
        const ConstantDigits& t = kStirling[k - 1];
        const int64_t c_top = t.exponent + limb::kDigits * kConstantLimbs - 1;
        const int64_t drop = (2 * k - 2) * y_top - (c_top - c1_top) - 2;
        const int64_t d = w - (drop > 0 ? drop : 0);
        return static_cast<int>(d < 12 ? 12 : d);
    };
    Ball acc = signed_term(terms, digits_of(terms));
    for (int k = terms - 1; k >= 1; --k) {
        const int d = digits_of(k);
        acc = ball::add(signed_term(k, d + 2), ball::mul(v, acc, d), d);
    }
    sum = ball::add(sum, ball::widen(ball::mul(u, acc, w), remainder), w);
    if (n == 0) return {sum, Ball{}, false};
    Ball p = one();
    int64_t i = 0;
    for (; i + 1 < n; i += 2) {
        Decimal<10> pair;
        exact_product(pair, plus_integer(x, i), plus_integer(x, i + 1));
        p = ball::mul(p, ball::exact(pair), w);
    }
    if (i < n) p = ball::mul(p, ball::exact(plus_integer(x, i)), w);
    return {sum, p, true};
}

// ln Gamma(x) for x > 0 past the zone next to 0, as parts.
Parts positive_parts(const Argument& x, int w) {
    for (int c = 1; c <= 2 && x.top() <= 0; ++c) {
        const Argument d = plus_integer(x, -c);
        if (d.is_zero()) return {ball::of_integer(0), Ball{}, false};
        if (d.top() <= -7) return {taylor(c == 2, negated(d), w), Ball{}, false};
    }
    return w == kFirst ? stirling_first(x) : stirling_ball(x, w);
}

Ball positive(const Argument& x, int w) {
    const Parts p = positive_parts(x, w);
    if (!p.has_divisor) return p.value;
    return ball::sub(p.value, ln_of(p.divisor, w), w == kFirst ? kFirstDigits : w);
}

// --- The reflection ----------------------------------------------------------------

// sin(pi g) for the fraction g in (0, 1) of |x|: with r = min(g, 1 - g),
// sin(pi r) or, above 1/4, cos(pi (1/2 - r)), so that the angle stays below
// pi/4 (the circular functions' reduced range).
Ball sine_of_fraction(const Argument& g, int w) {
    const int digits = w == kFirst ? kFirstDigits : w;
    Argument r = g;
    const Ball gb = ball::exact(g);
    if (ball::sign(ball::sub(gb, half(), kBallDigits)) > 0) r = plus_integer(negated(g), 1);
    Decimal<1> quarter{false, wide::from_u64<1>(25), -2};
    const bool low = exact_compare(r, quarter) <= 0;
    Argument angle = r;
    if (!low) {
        Decimal<1> h{false, wide::from_u64<1>(5), -1};
        exact_sum(angle, h, negated(r));
    }
    const Ball theta = ball::mul(constant_ball(Constant::pi, digits + 4), ball::exact(angle), digits + 2);
    const circular::SinCosBalls sc = circular::sin_cos_ball(theta, digits + 2, low, !low);
    return low ? sc.sin : sc.cos;
}

// ln |Gamma(x)| = ln pi - ln |sin(pi x)| - ln Gamma(1 - x) for a negative
// non-integer x, |x| >= 10^-6 (1 - x = 1 + |x| is exact), with the
// logarithms of pi, the sine and the shift's product taken as one.
Ball reflection(const Argument& x, int w) {
    const int digits = w == kFirst ? kFirstDigits : w;
    // g = |x| - floor(|x|), from the digits below the units.
    Argument g = x;
    g.negative = false;
    if (x.exponent < 0) {
        WideInt<5> whole;
        wide::shift_down(whole, x.coefficient, static_cast<int>(-x.exponent));
        WideInt<5> back;
        wide::shift_up(back, whole, static_cast<int>(-x.exponent));
        wide::sub(g.coefficient, x.coefficient, back);
    }
    const Argument one_minus_x = plus_integer(negated(x), 1);
    const Ball sine = sine_of_fraction(g, w);
    // ln pi - ln |sin| - (value - ln P) = ln(pi P / |sin|) - value.
    const Parts p = positive_parts(one_minus_x, w);
    Ball quotient = ball::div(constant_ball(Constant::pi, digits + 2), sine, digits + 2);
    if (p.has_divisor) quotient = ball::mul(quotient, p.divisor, digits + 2);
    return ball::sub(ln_of(quotient, w), p.value, digits);
}

Ball lgamma_any(const Argument& x, int w) {
    if (x.top() <= -7) {
        // ln Gamma(x) = ln Gamma(1 + x) - ln |x|.
        Argument a = x;
        a.negative = false;
        const int digits = w == kFirst ? kFirstDigits : w;
        return ball::sub(taylor(false, negated(x), w), ln_of(ball::exact(a), w), digits);
    }
    if (x.negative) return reflection(x, w);
    return positive(x, w);
}

}  // namespace

Ball lgamma_first_stage(const Argument& x) { return lgamma_any(x, kFirst); }

Ball lgamma_ball(const Argument& x, int digits) { return lgamma_any(x, digits); }

}  // namespace decima::internal::cr::gamma
