// decima_log and decima_log10: the first stage (ln_stage.h) at the ladder's
// first rung, one Newton step in ball arithmetic from it (ball_stage.h) at
// the others.
//
// Exact cases: ln x is rational only at x = 1 (for an algebraic ln x != 0,
// x = e^(ln x) would be transcendental), and log10 x only at the powers of
// ten (x^q = 10^p with p/q in lowest terms makes x rational only for q = 1;
// an irrational log10 x is transcendental, by Gelfond and Schneider, as x =
// 10^(log10 x) is algebraic). Every other result lies off the rounding
// boundaries, which are rational, and the loop ends.
//
// Depth: the committed hard cases needed the first stage alone, the sweeps
// at DECIMA_SWEEP_SCALE=20 at most 108 digits for log (x = 1 + a 10^-57
// for a small a, where ln x = a 10^-57 - a^2/2 10^-114 + ... lies within
// 10^-114 of a boundary) and the first stage for log10.
#include "arith/frame.h"
#include "explog/ball_stage.h"
#include "explog/explog.h"
#include "explog/known_results.h"
#include "constants/constants.h"
#include "explog/ln_stage.h"
#include "explog/operand_kinds.h"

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

template <class Stage, class Later>
int logarithm(const Operand& x, Stage stage, Later later, decima_rounding mode, unsigned char markers, bcdnum* r,
              RetryStats* stats, int first_rung) {
    LnFirstStage first;
    bool have_first = false;
    auto evaluate = [&](int digits) {
        if (!have_first) {
            first = ln_first_stage(x);
            have_first = true;
        }
        return digits == kLadder[0] ? stage(first) : later(first, digits);
    };
    return round_or_retry(evaluate, mode, markers, r, stats, first_rung);
}

}  // namespace

// The first stage's ln x (relative radius below 2.5 10^-82) times log10 e
// at 100 digits (a unit of its last digit), the product cut to 100: a
// relative radius below 3 10^-82.
Ball log10_first_stage(const LnFirstStage& first) {
    return ball::mul(first.ln, constant_ball(Constant::log10e, 100), 100);
}

int log_rounded(const Operand& x, decima_rounding mode, unsigned char markers, bcdnum* r, RetryStats* stats,
                int first_rung) {
    const int s = special(x, r);
    if (s >= 0) return s;
    if (is_unit(x)) return round_small(false, 0, 0, mode, markers, r);  // ln 1 = 0
    return logarithm(
        x, [](const LnFirstStage& first) { return first.ln; }, ln_ball, mode, markers, r, stats, first_rung);
}

int log10_rounded(const Operand& x, decima_rounding mode, unsigned char markers, bcdnum* r, RetryStats* stats,
                  int first_rung) {
    const int s = special(x, r);
    if (s >= 0) return s;
    if (is_power_of_ten(x)) {
        const int64_t n = x.exponent;
        return round_small(n < 0, static_cast<uint64_t>(n < 0 ? -n : n), 0, mode, markers, r);
    }
    return logarithm(x, log10_first_stage, log10_ball, mode, markers, r, stats, first_rung);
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
