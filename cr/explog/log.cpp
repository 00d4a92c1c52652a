// decima_log and decima_log10: the fixed-point stages (ln_stage.h) and one
// Newton step in ball arithmetic from the deepest of them (ball_stage.h)
// up the retry ladder (stage_ladder.h).
//
// Exact cases: ln x is rational only at x = 1 (for an algebraic ln x != 0,
// x = e^(ln x) would be transcendental), and log10 x only at the powers of
// ten (x^q = 10^p with p/q in lowest terms makes x rational only for q = 1;
// an irrational log10 x is transcendental, by Gelfond and Schneider, as x =
// 10^(log10 x) is algebraic). Every other result lies off the rounding
// boundaries, which are rational, and the loop ends.
//
// Depth: the committed hard cases needed the first stage alone; the sweeps
// at DECIMA_SWEEP_SCALE=20 needed the second (the rung of 108 digits) for
// log now and then (x = 1 + a 10^-57 for a small a, where ln x = a 10^-57 -
// a^2/2 10^-114 + ... lies within 10^-114 of a boundary) and the first
// stage alone for log10.
#include "algebraic/frame.h"
#include "explog/ball_stage.h"
#include "explog/explog.h"
#include "explog/known_results.h"
#include "constants/constants.h"
#include "explog/ln_stage.h"
#include "explog/operand_kinds.h"
#include "explog/stage_ladder.h"

namespace decima::internal::cr::explog {

namespace {

// The special values of both logarithms, or -1 when x is an ordinary
// positive number: log of 0 is a pole (negative), of a negative number a
// domain error.
int special(const Operand& x, bcdnum* r) {
    if (x.is_zero()) return pole_result(r, true);
    if (x.negative) return invalid_result(r);
    return -1;
}

// The stages up the ladder, of ln x or (common) of log10 x; the ball
// evaluation starts its Newton step from the deepest stage computed.
template <bool Common>
int logarithm(const Operand& x, decima_rounding mode, unsigned char markers, bcdnum* r, RetryStats* stats,
              int first_rung) {
    LnStage deepest;
    bool have_deepest = false;
    StageLadder evaluate(
        [&] {
            deepest = ln_stage<5>(x);
            have_deepest = true;
            return Common ? log10_stage<5>(deepest) : deepest.ln;
        },
        [&] {
            deepest = ln_stage<8>(x);
            have_deepest = true;
            return Common ? log10_stage<8>(deepest) : deepest.ln;
        },
        [&](int digits) {
            if (!have_deepest) {
                deepest = ln_stage<5>(x);
                have_deepest = true;
            }
            return Common ? log10_ball(deepest, digits) : ln_ball(deepest, digits);
        });
    return round_or_retry(evaluate, mode, markers, r, stats, first_rung);
}

}  // namespace

// A stage's ln x (relative radius below 2 10^-(18 N - 7)) times log10 e at
// 18 N + 10 digits (a unit of its last digit), the product cut there: a
// relative radius below 3 10^-(18 N - 7).
template <int N>
Ball log10_stage(const LnStage& stage) {
    constexpr int kKept = 18 * N + 10;
    return ball::mul(stage.ln, constant_ball(Constant::log10e, kKept), kKept);
}

template Ball log10_stage<5>(const LnStage&);
template Ball log10_stage<8>(const LnStage&);

int log_rounded(const Operand& x, decima_rounding mode, unsigned char markers, bcdnum* r, RetryStats* stats,
                int first_rung) {
    const int s = special(x, r);
    if (s >= 0) return s;
    if (is_unit(x)) return round_small(false, 0, 0, mode, markers, r);  // ln 1 = 0
    return logarithm<false>(x, mode, markers, r, stats, first_rung);
}

int log10_rounded(const Operand& x, decima_rounding mode, unsigned char markers, bcdnum* r, RetryStats* stats,
                  int first_rung) {
    const int s = special(x, r);
    if (s >= 0) return s;
    if (is_power_of_ten(x)) {
        const int64_t n = x.exponent;
        return round_small(n < 0, static_cast<uint64_t>(n < 0 ? -n : n), 0, mode, markers, r);
    }
    return logarithm<true>(x, mode, markers, r, stats, first_rung);
}

}  // namespace decima::internal::cr::explog

using namespace decima::internal::cr;

extern "C" DECIMA_CR_API int decima_log(const bcdnum* a, bcdnum* r, decima_rounding mode) {
    const Operand x = read_operand(*a);
    if (refused(mode, x)) return invalid_result(r);
    return explog::log_rounded(x, mode, carried_markers(x), r, nullptr, 0);
}

extern "C" DECIMA_CR_API int decima_log10(const bcdnum* a, bcdnum* r, decima_rounding mode) {
    const Operand x = read_operand(*a);
    if (refused(mode, x)) return invalid_result(r);
    return explog::log10_rounded(x, mode, carried_markers(x), r, nullptr, 0);
}
