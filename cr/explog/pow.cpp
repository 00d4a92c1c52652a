// decima_pow: x^y = e^(y ln |x|), with the sign of a negative base raised
// to an integer.
//
// Special cases, in this order: y = 0 gives 1 for every x (0^0 = 1); x = 0
// gives 0 for y > 0 and a pole, kpmax positive, for y < 0 (records have no
// signed zero); a negative x with a non-integer y is a domain error; |x| = 1
// and y = 1 are exact. Then the exact powers (exact_power.h), before the
// loop. For the others the first stage's logarithm (relative radius below
// 2 10^-83) bounds t = y ln |x|: beyond 23100 in magnitude the result
// overflows or underflows in every mode, below 10^-61 it lies next to 1 on
// t's side, and otherwise the exponential's stages take t, up the retry
// ladder (stage_ladder.h): the logarithm's and the exponential's
// fixed-point stages, then ball evaluations of both.
//
// Depth: the committed hard cases and the sweeps at DECIMA_SWEEP_SCALE=20
// needed the second stage (the rung of 108 digits) now and then (powers of
// 58-digit bases next to a short decimal, whose exact values of 116 to 175
// digits lie within 10^-110 of a boundary), nothing beyond it.
#include "algebraic/frame.h"
#include "explog/ball_stage.h"
#include "explog/exact_power.h"
#include "explog/exp_stage.h"
#include "explog/explog.h"
#include "explog/known_results.h"
#include "explog/ln_stage.h"
#include "explog/operand_kinds.h"
#include "explog/stage_ladder.h"

namespace decima::internal::cr::explog {

namespace {

// t = y ln x as an exact midpoint and a radius from a logarithm's stage.
struct Exponent {
    Decimal<kBallLimbs + 4> mid;
    Radius rad;
};

Exponent exponent_of(const Operand& y, const LnStage& stage) {
    Exponent t;
    exact_product(t.mid, decimal_of<4>(y), stage.ln.mid);
    t.rad = radius::mul(radius::magnitude_up(decimal_of<4>(y)), stage.ln.rad);
    return t;
}

// A fixed-point stage: e^t from the exponential's, widened by t's radius.
// t's midpoint is cut to 10^-(18 N + 5) (less than a unit there, 10^-6 of
// one of r), so reduce() and exp_fixed() give e^t_mid within 24 units of
// Fixed<N> at the scale 10^n, as in exp_stage; the radius rho of t (below
// 23100 times the logarithm's relative 2 10^-(18 N - 7), so below 10^-70)
// moves e^t <= 3.17 10^n by at most 3.17 (e^rho - 1) 10^n < 3.2 rho 10^n.
template <int N>
Ball stage_of(const Exponent& t) {
    const Reduced<N> red = reduce<N>(reduction_input<N>(t.mid));
    const Fixed<N> p = exp_fixed<N>(t.mid.negative != red.r_negative, red.r);
    const int64_t n = t.mid.negative ? -red.n : red.n;
    Ball b = ball_of_fixed<N>(false, p, n, 24);
    Radius spread = radius::mul(t.rad, Radius{32, -1});
    spread.e += n;
    return ball::widen(b, spread);
}

}  // namespace

template <int N>
Ball pow_stage(const Operand& y, const LnStage& stage) {
    return stage_of<N>(exponent_of(y, stage));
}

template Ball pow_stage<5>(const Operand&, const LnStage&);
template Ball pow_stage<8>(const Operand&, const LnStage&);

int pow_rounded(const Operand& x, const Operand& y, decima_rounding mode, unsigned char markers, bcdnum* r,
                RetryStats* stats, int first_rung) {
    if (y.is_zero()) return round_small(false, 1, 0, mode, markers, r);
    if (x.is_zero()) {
        if (y.negative) return pole_result(r, false);
        write_zero(r);
        return 0;
    }
    bool negative = false;
    if (x.negative) {
        if (!is_integer(y)) return invalid_result(r);
        negative = is_odd_integer(y);
    }
    Operand base = x;
    base.negative = false;
    if (is_unit(base)) return round_small(negative, 1, 0, mode, markers, r);
    if (!y.negative && is_unit(y)) return round_decimal(decimal_of<4>(x), mode, markers, r);
    Decimal<4> exact;
    if (exact_power(base, y, exact)) {
        exact.negative = negative;
        return round_decimal(exact, mode, markers, r);
    }

    LnStage deepest = ln_stage<5>(base);
    const Exponent t = exponent_of(y, deepest);
    const Radius low = radius::sub_down(radius::magnitude_down(t.mid), t.rad);
    const Radius high = radius::add(radius::magnitude_up(t.mid), t.rad);
    if (radius::compare(low, Radius{23100, 0}) >= 0) {
        return round_beyond_range(!t.mid.negative, negative, mode, markers, r);
    }
    if (radius::compare(high, Radius{1, -61}) < 0) return round_next_to_one(!t.mid.negative, negative, mode, markers, r);

    const Ball yb = ball::of_operand(y);
    auto sign = [&](const Ball& b) { return negative ? ball::negated(b) : b; };
    StageLadder evaluate([&] { return sign(stage_of<5>(t)); },
                         [&] {
                             deepest = ln_stage<8>(base);
                             return sign(pow_stage<8>(y, deepest));
                         },
                         [&](int digits) {
                             const int w = digits + 10;
                             return sign(exp_ball(ball::mul(yb, ln_ball(deepest, w), w), digits));
                         });
    return round_or_retry(evaluate, mode, markers, r, stats, first_rung);
}

}  // namespace decima::internal::cr::explog

using namespace decima::internal::cr;

extern "C" DECIMA_CR_API int decima_pow(const bcdnum* a, const bcdnum* b, bcdnum* r, decima_rounding mode) {
    const Operand x = read_operand(*a);
    const Operand y = read_operand(*b);
    if (refused(mode, x, y)) return invalid_result(r);
    return explog::pow_rounded(x, y, mode, carried_markers(x, y), r, nullptr, 0);
}
