/*
 * Computes atan(y/x) for a point given as two non-negative balls. arc_angle puts the smaller
 * coordinate over the larger and takes away the angle of the nearest hundredth, which a table
 * holds, so that only a small tangent t is left for the Taylor series; the table angle and then
 * the swap are undone afterwards. The series has two forms, one in balls at the caller's precision
 * and one in four fixed-point limbs for the first stage, and both put their truncation error into
 * the returned radius.
 */
#include "circular/arc_tangent.h"

#include "circular/circular_tables.h"
#include "circular/fixed_ball.h"
#include "circular/series_divisors.h"

namespace decima::internal::cr::circular {

namespace {

constexpr int L = 4;
using Fast = FixedBall<L>;

// The nearest j to 100 lo/hi (0 <= j <= 100), from nine leading digits of
// each: within one of it, which keeps |t| below 0.0051.
int nearest_hundredth(const BallMid& lo, const BallMid& hi) {
    const Radius a = radius::magnitude_down(lo);
    const Radius b = radius::magnitude_down(hi);
    const int64_t shift = a.e - b.e + 2;
    uint64_t n;
    if (shift >= 0) {
        // 100 lo/hi <= 101 (or a little more), so n stays below 2^40.
        if (shift > 12) return 100;
        n = a.m * limb::pow10(static_cast<int>(shift));
    } else {
        if (shift < -18) return 0;
        n = a.m / limb::pow10(static_cast<int>(-shift));
    }
    // Adding half the divisor rounds to nearest: lo = 3 and hi = 7 give n = 300 and j = 607 / 14 =
    // 43, for a true 42.86.
    const uint64_t j = (2 * n + b.m) / (2 * b.m);
    return j > 100 ? 100 : static_cast<int>(j);
}

// The number of ulp (units of 10^ulp_exponent) that a radius spans, rounded
// up, or kMaxError when it is that many or more.
uint64_t ulps_of(const Radius& rad, int64_t ulp_exponent) {
    if (rad.is_zero()) return 0;
    if (rad.is_infinite()) return fixed::kMaxError;
    const int64_t shift = rad.e - ulp_exponent;
    if (shift >= 0) return shift > 9 ? fixed::kMaxError : rad.m * limb::pow10(static_cast<int>(shift));
    // A mantissa below 10^9 is under one ulp here, but an upper bound must not fall to 0.
    if (shift < -18) return 1;
    const uint64_t p = limb::pow10(static_cast<int>(-shift));
    return (rad.m + p - 1) / p;
}

}  // namespace

Ball atan_series_ball(const Ball& t, int work) {
    const Ball w = ball::mul(t, t, work);
    const Radius limit = Radius::unit(-(work + 2));
    Ball power = ball::of_integer(1);  // w^n
    Ball sum = ball::of_integer(1);
    for (int n = 1;; ++n) {
        power = ball::mul(power, w, work);
        const Ball term = ball::div_int(power, 2 * n + 1, work);
        sum = n % 2 != 0 ? ball::sub(sum, term, work) : ball::add(sum, term, work);
        const Radius bound = radius::add(radius::magnitude_up(term.mid), term.rad);
        // An infinite bound never gets below the limit, so it has to end the loop as well.
        if (radius::compare(bound, limit) < 0 || bound.is_infinite()) {
            // The signs alternate and the terms shrink, so the last term added bounds everything
            // left out.
            sum = ball::widen(sum, bound);
            break;
        }
    }
    return ball::mul(t, sum, work);
}

Ball atan_series_fast(const Ball& t) {
    // |t| = m 10^-scale with the mantissa m in [1/10, 1): 72 digits of it.
    if (t.mid.is_zero()) return t.rad.is_zero() ? t : ball::widen(t, Radius::infinite());
    if (t.rad.is_infinite()) return t;
    const int count = wide::digit_count(t.mid.coefficient);
    // For t = 123 10^-5 the count is 3, so scale = 2 and m = 0.123.
    const int64_t scale = -(t.mid.exponent + count);
    Fast m;
    {
        WideInt<kBallLimbs + 1> digits;
        bool cut = false;
        if (count >= limb::kDigits * L) {
            cut = wide::shift_down(digits, t.mid.coefficient, count - limb::kDigits * L) != Dropped::zero;
        } else {
            wide::shift_up(digits, t.mid.coefficient, limb::kDigits * L - count);
        }
        for (int i = 0; i < L; ++i) m.limb[i] = digits.at(i);
        // One ulp of m is 10^-72, which is 10^(-72 - scale) in t; cut digits cost at most one
        // more.
        m.err = ulps_of(t.rad, -limb::kDigits * L - scale) + (cut ? 1 : 0);
    }
    const Fast w = fixed::shift_down(fixed::mul(m, m), 2 * scale);
    Fast power = fixed::integer<L>(1);
    Fast pos = power, neg;
    uint64_t tail = fixed::kMaxError;
    for (int n = 1; n < kSeriesTerms; ++n) {
        power = fixed::mul(power, w);
        const Fast term = fixed::div_small(power, kOddNumbers.of[n]);
        Fast& sum = n % 2 != 0 ? neg : pos;
        sum = fixed::add(sum, term);
        if (term.is_zero()) {
            // The true term is at most its err and the later ones are smaller. If the terms run
            // out first, tail stays at kMaxError.
            tail = term.err;
            break;
        }
    }
    Fast a = fixed::sub(pos, neg);
    a = fixed::saturate(a, a.err + tail);
    return fixed::to_ball(fixed::mul(m, a), scale, t.mid.negative);
}

Ball arc_angle(const Ball& y, const Ball& x, int work, SeriesForm form) {
    const bool swap = exact_compare(y.mid, x.mid) > 0;
    const Ball& lo = swap ? x : y;
    const Ball& hi = swap ? y : x;
    const int j = nearest_hundredth(lo.mid, hi.mid);
    Ball t;
    if (j == 0) {
        t = ball::div(lo, hi, work);
    } else {
        // With c = j/100, atan(lo/hi) = atan(c) + atan(t). For 3/7, c = 0.43 and t = -0.01/8.29,
        // about -0.0012.
        const Ball c = ball::scaled(ball::of_integer(j), -2);
        const Ball num = ball::sub(lo, ball::mul(c, hi, work), work);
        const Ball den = ball::add(hi, ball::mul(c, lo, work), work);
        t = ball::div(num, den, work);
    }
    Ball theta = form == SeriesForm::first_stage ? atan_series_fast(t) : atan_series_ball(t, work);
    if (j != 0) theta = ball::add(table_ball(kAtanTable[j], work), theta, work);
    // For positive coordinates atan(y/x) = pi/2 - atan(x/y).
    if (swap) theta = ball::sub(table_ball(kHalfPi, work), theta, work);
    return theta;
}

}  // namespace decima::internal::cr::circular
