// decima_lgamma and decima_tgamma: ln |Gamma(x)| from gamma_stage.h, with
// the precision raised by the digits that a value next to a zero of ln
// |Gamma| lacks; Gamma(x) = +-e^(ln |Gamma(x)|), whose relative error is the
// absolute error of the logarithm.
//
// Exact cases: ln Gamma(1) = ln Gamma(2) = 0, and Gamma(n) = (n - 1)! for
// the positive integers n up to 54, whose factorials have at most 58
// significant digits. For every integer n >= 55, (n - 1)! has more, and
// once its trailing zeros are dropped it is even (it holds more factors 2
// than 5): it is neither a record nor a midpoint between two. At the other
// integers ln((n - 1)!) is the logarithm of a rational other than 1, which
// is transcendental. At the half-integers Gamma is a rational multiple of
// sqrt(pi), transcendental; at the other rationals Gamma and ln |Gamma| are
// believed transcendental (a theorem only for a few denominators), so that
// no exact value lies on a rounding boundary and the loop ends; the
// hard-case search and the sweeps needed at most 144 digits (tgamma next to
// a short 1/x, for x near 10^-100), lgamma at most 108 (next to its zeros on
// the negative axis the rung after the first stage adds the digits that
// cancel, up to 60, to its working precision).
//
// Special values: 0 and the negative integers (every record of magnitude
// 10^57 or more among them) are poles of both, +kpmax. Without evaluation:
// ln Gamma above 10^9996 (beyond 10^10000, overflow); Gamma from 3300 up
// (beyond 10^10000) and at negative non-integers below -3300 (below
// 10^-10100: |Gamma(x)| = pi / (|sin(pi x)| Gamma(1 - x)) with |sin(pi x)|
// at least 2 10^-54 for such records), with the sign (-1)^(n+1) on (-n-1,
// -n); Gamma(x) = (1/x)(1 - gamma x + O(x^2)) within 10^-119 of 1/x for
// |x| < 10^-120.
#include "algebraic/frame.h"
#include "explog/ball_stage.h"
#include "explog/exp_stage.h"
#include "explog/known_results.h"
#include "explog/operand_kinds.h"
#include "gamma/gamma.h"
#include "gamma/gamma_stage.h"
#include "hyperbolic/first_kernels.h"
#include "hyperbolic/near_exact.h"

namespace decima::internal::cr::gamma {

namespace {

// The largest working precision of the ball evaluations: the ladder's cap
// and its guard, which leaves room for the guards of the exponential and
// logarithm inside (kBallDigits).
constexpr int kMaxDigits = kCapDigits + 8;
// Guard digits of the ball evaluations beyond those asked for.
constexpr int kGuard = 8;

int clamp_digits(int64_t d) { return static_cast<int>(d > kMaxDigits ? kMaxDigits : d); }

// The digits by which a ball's relative precision falls short of `digits`:
// digits minus the leading digits its radius leaves certain (all of them
// when it holds zero).
int64_t shortfall(const Ball& b, int digits) {
    if (b.rad.is_infinite()) return digits;
    if (b.rad.is_zero()) return 0;
    if (ball::sign(b) == 0) return digits;
    const int64_t certain = b.mid.top() - (b.rad.e + wide::limb_digits(b.rad.m) - 1);
    return digits > certain ? digits - certain : 0;
}

// |x| is the integer n, 1 <= n <= 9.
bool is_small_integer(const Operand& x, uint64_t n) {
    return x.exponent == 0 && x.digits.limb[3] == n * 1000 && x.digits.limb[2] == 0 && x.digits.limb[1] == 0 &&
           x.digits.limb[0] == 0;
}

// The first stage's nominal precision, for its shortfall.
constexpr int kFirstStageDigits = 86;

// Gamma(n) for 1 <= n <= 54, exactly.
int exact_factorial(uint64_t n, decima_rounding mode, unsigned char markers, bcdnum* r) {
    WideInt<4> f = wide::from_u64<4>(1);
    for (uint64_t k = 2; k < n; ++k) wide::mul_small(f, f, k);
    return round_exact(false, f, 0, false, mode, markers, r);
}

// e^t for a ball t (|t| < 24000 over it) at the first stage: explog's
// reduction and exp_fixed on the midpoint (24 units of 10^-89 of e^r,
// which is at least 0.31), and e^(t - mid) within 1.01 rad of 1.
Ball exp_first(const Ball& t) {
    if (t.rad.is_infinite() || radius::compare(t.rad, Radius{1, -3}) >= 0) return ball::widen(Ball{}, Radius::infinite());
    const explog::Reduced<5> red = explog::reduce(explog::reduction_input<5>(t.mid));
    const explog::Fixed<5> p = explog::exp_fixed(t.mid.negative != red.r_negative, red.r);
    const int64_t n = t.mid.negative ? -red.n : red.n;
    Ball e = explog::ball_of_fixed<5>(false, p, n, 24);
    if (!t.rad.is_zero()) {
        e.rad = radius::add(e.rad, radius::mul(radius::add(radius::magnitude_up(e.mid), e.rad),
                                               radius::mul(t.rad, Radius{101, -2})));
    }
    return e;
}

// The sign of Gamma(x) for a negative non-integer x: (-1)^(n+1) on (-n-1,
// -n), n = floor(|x|), whose parity is that of its units digit.
bool gamma_negative(const Operand& x) {
    if (!x.negative) return false;
    if (x.exponent < 0) return true;
    return wide::digit(x.digits, kDigits - 1 - x.exponent) % 2 == 0;
}

}  // namespace

Argument argument_of(const Operand& x) { return decimal_of<5>(x); }

int lgamma_rounded(const Operand& x, decima_rounding mode, unsigned char markers, bcdnum* r, RetryStats* stats,
                   int first_rung) {
    if (x.is_zero() || (x.negative && explog::is_integer(x))) return pole_result(r, false);
    if (!x.negative && (is_small_integer(x, 1) || is_small_integer(x, 2))) {
        return explog::round_decimal(Decimal<1>{}, mode, markers, r);  // ln Gamma(1) = ln Gamma(2) = 0
    }
    if (x.exponent >= 9996) return explog::round_beyond_range(true, false, mode, markers, r);
    const Argument a = argument_of(x);
    // Digits the value lacks, from the last evaluation: next to a zero of ln
    // |Gamma| the absolute error of the evaluation is a larger relative one.
    int64_t extra = 0;
    auto evaluate = [&](int digits) {
        if (digits == kLadder[0]) {
            const Ball b = lgamma_first_stage(a);
            extra = shortfall(b, kFirstStageDigits);
            return b;
        }
        // Again with the digits lost added, until the ball has those the
        // rung asks for (or the precision is at its largest). A value that
        // lost digits to cancellation was not decided for that reason
        // alone, most likely: the rung asks for those of the one before.
        const int target = extra > kGuard && digits > kLadder[1] ? digits : (extra > kGuard ? kFirstStageDigits : digits);
        for (;;) {
            const int w = clamp_digits(target + extra + kGuard);
            const Ball b = lgamma_ball(a, w);
            const int64_t lost = shortfall(b, w);
            if (w - lost >= target + 2 || w == kMaxDigits || lost <= extra) return b;
            extra = lost;
        }
    };
    return round_or_retry(evaluate, mode, markers, r, stats, first_rung);
}

int tgamma_rounded(const Operand& x, decima_rounding mode, unsigned char markers, bcdnum* r, RetryStats* stats,
                   int first_rung) {
    const bool integer = explog::is_integer(x);
    if (x.is_zero() || (x.negative && integer)) return pole_result(r, false);
    if (!x.negative && explog::magnitude_at_least(x, 3, 3300)) return explog::round_beyond_range(true, false, mode, markers, r);
    const bool negative = gamma_negative(x);
    if (x.negative && explog::magnitude_at_least(x, 3, 3300)) return explog::round_beyond_range(false, negative, mode, markers, r);
    if (integer && x.exponent <= 1) {
        WideInt<4> whole;
        wide::shift_down(whole, x.digits, kDigits - 1 - x.exponent);
        const uint64_t n = wide::to_u64(whole);
        if (n <= 54) return exact_factorial(n, mode, markers, r);
    }
    if (x.exponent <= -121) return hyperbolic::round_near_reciprocal(x, x.negative, mode, markers, r);
    const Argument a = argument_of(x);
    auto evaluate = [&](int digits) {
        Ball e;
        if (digits == kLadder[0]) {
            e = exp_first(lgamma_first_stage(a));
        } else {
            // ln |Gamma| to an absolute error below 10^-(digits + 2): its
            // terms are below 10^5 (x below 3300 and the reflection's).
            const Ball l = lgamma_ball(a, clamp_digits(digits + 5 + kGuard));
            e = explog::exp_ball(l, digits);
        }
        return negative ? ball::negated(e) : e;
    };
    return round_or_retry(evaluate, mode, markers, r, stats, first_rung);
}

}  // namespace decima::internal::cr::gamma

using namespace decima::internal::cr;

extern "C" DECIMA_CR_API int decima_lgamma(const bcdnum* a, bcdnum* r, decima_rounding mode) {
    const Operand x = read_operand(*a);
    if (refused(mode, x)) return invalid_result(r);
    return gamma::lgamma_rounded(x, mode, carried_markers(x), r, nullptr, 0);
}

extern "C" DECIMA_CR_API int decima_tgamma(const bcdnum* a, bcdnum* r, decima_rounding mode) {
    const Operand x = read_operand(*a);
    if (refused(mode, x)) return invalid_result(r);
    return gamma::tgamma_rounded(x, mode, carried_markers(x), r, nullptr, 0);
}
