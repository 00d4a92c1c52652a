// Balls hold the exact results of their operations, radii bound in the
// direction they say, and round_ball decides exactly when the whole ball
// rounds alike; round_or_retry climbs the ladder and stops at the cap.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "ball/ball.h"
#include "constants/constants.h"
#include "retry/round_or_retry.h"
#include "round/round_exact.h"

namespace decima::internal::cr {
namespace {

using Exact = Decimal<40>;

Exact exact_of(const BallMid& m) {
    Exact e;
    e.negative = m.negative;
    e.coefficient = wide::resized<40>(m.coefficient);
    e.exponent = m.exponent;
    return e;
}

Exact exact_of(Radius r) { return radius::decimal_of<40>(r); }

Exact sum(const Exact& a, const Exact& b) {
    Exact r;
    exact_sum(r, a, b);
    return r;
}

Exact product(const Exact& a, const Exact& b) {
    Decimal<80> p;
    exact_product(p, a, b);
    Exact r;
    r.negative = p.negative;
    r.coefficient = wide::resized<40>(p.coefficient);
    r.exponent = p.exponent;
    return r;
}

Exact integer(int64_t v) { return exact_of(ball::of_integer(v).mid); }

// The ball's end points, exactly.
Exact low(const Ball& b) { return sum(exact_of(b.mid), negated(exact_of(b.rad))); }
Exact high(const Ball& b) { return sum(exact_of(b.mid), exact_of(b.rad)); }

TEST(CrBall, QuotientsAndRootsHoldTheirValues) {
    for (int digits : {20, 72, 144, 288, kBallDigits}) {
        // 1/3: 3 low <= 1 <= 3 high.
        const Ball third = ball::div(ball::of_integer(1), ball::of_integer(3), digits);
        EXPECT_LE(exact_compare(product(low(third), integer(3)), integer(1)), 0);
        EXPECT_GE(exact_compare(product(high(third), integer(3)), integer(1)), 0);
        EXPECT_GE(wide::digit_count(third.mid.coefficient), digits - 1);
        // sqrt(2): low^2 <= 2 <= high^2, and the radius near one unit.
        const Ball root = ball::sqrt(ball::of_integer(2), digits);
        EXPECT_LE(exact_compare(product(low(root), low(root)), integer(2)), 0);
        EXPECT_GE(exact_compare(product(high(root), high(root)), integer(2)), 0);
        EXPECT_LE(root.rad.e + 1, -digits + 3);
        // A chain: (sqrt(2)^2 - 2) / 3 holds 0, and its radius stays small.
        const Ball chain =
            ball::div(ball::sub(ball::mul(root, root, digits), ball::of_integer(2), digits), ball::of_integer(3), digits);
        EXPECT_LE(exact_compare(low(chain), integer(0)), 0);
        EXPECT_GE(exact_compare(high(chain), integer(0)), 0);
        EXPECT_LE(chain.rad.e + 9, -digits + 5);
    }
    // A divisor or a radicand whose ball reaches zero says nothing.
    const Ball around_zero = ball::widen(ball::of_integer(0), Radius::unit(-5));
    EXPECT_TRUE(ball::div(ball::of_integer(1), around_zero, 72).rad.is_infinite());
    EXPECT_TRUE(ball::sqrt(ball::of_integer(-4), 72).rad.is_infinite());
    EXPECT_EQ(ball::sign(around_zero), 0);
    EXPECT_EQ(ball::sign(ball::of_integer(-4)), -1);
}

TEST(CrBall, ConstantsHoldTheirValues) {
    // pi and ln 10 to 100 digits, from their definitions' well-known values.
    const char* pi100 =
        "31415926535897932384626433832795028841971693993751058209749445923078164062862089986280348253421170679";
    Exact pi;
    for (const char* c = pi100; *c != 0; ++c) wide::mul_small(pi.coefficient, pi.coefficient, 10, static_cast<uint64_t>(*c - '0'));
    pi.exponent = -100;  // pi cut to 100 decimals; pi - it < 1E-100
    for (int digits : {10, 58, 99}) {
        const Ball b = constant_ball(Constant::pi, digits);
        EXPECT_LE(exact_compare(low(b), pi), 0) << digits;
        EXPECT_GE(exact_compare(high(b), pi), 0) << digits;
    }
}

TEST(CrBall, RadiiBoundInTheirDirection) {
    std::mt19937_64 rng(6);
    auto random_radius = [&rng]() {
        return Radius{1 + rng() % (Radius::kLimit - 1), static_cast<int64_t>(rng() % 41) - 20};
    };
    for (int i = 0; i < 20000; ++i) {
        const Radius a = random_radius(), b = random_radius();
        const Exact ea = exact_of(a), eb = exact_of(b);
        EXPECT_GE(exact_compare(exact_of(radius::add(a, b)), sum(ea, eb)), 0);
        EXPECT_GE(exact_compare(exact_of(radius::mul(a, b)), product(ea, eb)), 0);
        // a / b rounded up: its product with b is at least a.
        EXPECT_GE(exact_compare(product(exact_of(radius::div(a, b)), eb), ea), 0);
        // sqrt(a) rounded down: its square is at most a.
        const Exact s = exact_of(radius::sqrt_down(a));
        EXPECT_LE(exact_compare(product(s, s), ea), 0);
        // a - b rounded down (zero when b >= a).
        const Exact d = exact_of(radius::sub_down(a, b));
        if (exact_compare(eb, ea) < 0) {
            EXPECT_LE(exact_compare(sum(d, eb), ea), 0);
        } else {
            EXPECT_TRUE(d.is_zero());
        }
        EXPECT_EQ(radius::compare(a, b), exact_compare(ea, eb));
    }
}

bcdnum record_of(const char* digits, int exponent) {
    Decimal<4> d;
    for (const char* c = digits; *c != 0; ++c) wide::mul_small(d.coefficient, d.coefficient, 10, static_cast<uint64_t>(*c - '0'));
    d.exponent = exponent;
    bcdnum r;
    round_exact(false, d.coefficient, d.exponent, false, DECIMA_NEAREST_EVEN, 0, &r);
    return r;
}

TEST(CrBall, RoundBallDecidesOnlyWhenTheWholeBallAgrees) {
    // 1 + 5E-58 (a midpoint) with a radius of 1E-70.
    Ball tie;
    tie.mid.coefficient = wide::from_u64<kBallLimbs>(1);
    wide::shift_up(tie.mid.coefficient, tie.mid.coefficient, 58);
    wide::add_small(tie.mid.coefficient, tie.mid.coefficient, 5);
    tie.mid.exponent = -58;
    tie.rad = Radius::unit(-70);
    bcdnum r;
    EXPECT_EQ(ball::round_ball(tie, DECIMA_NEAREST_EVEN, 0, &r), ball::kUndecided);
    EXPECT_EQ(ball::round_ball(tie, DECIMA_NEAREST_AWAY, 0, &r), ball::kUndecided);
    EXPECT_EQ(ball::round_ball(tie, DECIMA_UPWARD, 0, &r), DECIMA_ABOVE);
    const bcdnum one_up = record_of("1000000000000000000000000000000000000000000000000000000001", -57);
    EXPECT_EQ(std::memcmp(&r, &one_up, sizeof r), 0);
    EXPECT_EQ(ball::round_ball(tie, DECIMA_TOWARD_ZERO, 0, &r), DECIMA_BELOW);
    // A ball around a representable value: the direction is not known.
    Ball one = ball::widen(ball::of_integer(1), Radius::unit(-70));
    for (decima_rounding mode : {DECIMA_NEAREST_EVEN, DECIMA_UPWARD, DECIMA_DOWNWARD}) {
        EXPECT_EQ(ball::round_ball(one, mode, 0, &r), ball::kUndecided);
    }
    // An exact ball rounds as its value.
    EXPECT_EQ(ball::round_ball(ball::of_integer(1), DECIMA_UPWARD, 0, &r), 0);
    // Past the range on both ends: decided, with the overflow bits.
    Ball huge = ball::widen(ball::scaled(ball::of_integer(3), 10000), Radius::unit(9000));
    EXPECT_EQ(ball::round_ball(huge, DECIMA_NEAREST_EVEN, 0, &r), DECIMA_OVERFLOW | DECIMA_ABOVE);
    EXPECT_EQ(r.flags, BCD_OVF);
    // A ball that reaches zero is never decided.
    EXPECT_EQ(ball::round_ball(ball::widen(ball::of_integer(0), Radius::unit(-20000)), DECIMA_UPWARD, 0, &r),
              ball::kUndecided);
}

TEST(CrRetry, ClimbsTheLadderAndStopsAtTheCap) {
    // e = sum 1/k!, each evaluation with its truncation bound.
    auto e_ball = [](int digits) {
        Ball sum = ball::of_integer(0);
        Ball term = ball::of_integer(1);
        int k = 0;
        // Stop when the term is below 10^-(digits + 2); the rest of the series
        // is at most twice the last term.
        while (term.mid.is_zero() || term.mid.top() >= -digits - 2) {
            sum = ball::add(sum, term, digits + 4);
            ++k;
            term = ball::div_int(term, k, digits + 4);
        }
        return ball::widen(sum, Radius{2, -digits - 2});
    };
    RetryStats stats;
    bcdnum r;
    EXPECT_EQ(round_or_retry(e_ball, DECIMA_NEAREST_EVEN, 0, &r, &stats), DECIMA_ABOVE);
    EXPECT_EQ(std::memcmp(&r, &(const bcdnum&)record_of("2718281828459045235360287471352662497757247093699959574967", -57),
                          sizeof r),
              0);
    EXPECT_EQ(stats.decided_at, kLadder[0]);
    EXPECT_EQ(stats.evaluations, 1);
    // A value that is exactly a midpoint is never decided: the cap, then
    // the midpoint's own rounding.
    auto tie = [](int digits) {
        Ball b;
        b.mid.coefficient = wide::from_u64<kBallLimbs>(15);
        b.mid.exponent = -1;
        b.rad = Radius::unit(-digits);
        return b;
    };
    RetryStats at_cap;
    decima_rounding mode = DECIMA_NEAREST_EVEN;
    round_or_retry(tie, mode, 0, &r, &at_cap);
    EXPECT_EQ(at_cap.decided_at, 0);
    EXPECT_EQ(at_cap.evaluations, kRungs);
}

}  // namespace
}  // namespace decima::internal::cr
