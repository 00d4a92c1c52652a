// decima_exp and decima_exp10: the fixed-point stages (exp_stage.h) and the
// ball evaluation (ball_stage.h) up the retry ladder (stage_ladder.h).
//
// Exact cases: e^x is rational only at x = 0 (for an algebraic x != 0 it is
// transcendental, by Lindemann and Weierstrass), and 10^x only at integers
// (10^(p/q) with q > 1 in lowest terms is irrational: its exponent of 2
// would be p/q); every rounding boundary is rational, so every other result
// lies off them and the loop ends.
//
// Depth: the first stage decides every argument whose exact result lies
// farther than its radius (below 10^-87 relative) from a rounding boundary,
// so that a random argument fails it with a chance near 10^-28, and the
// second stage every one farther than 10^-141. The committed hard cases and
// the sweeps at DECIMA_SWEEP_SCALE=20 needed the second stage (the rung of
// 108 digits) now and then, the closest of them being exp of arguments
// within a few units of 5E-58, where e^x - (1 + 5 10^-58) = x - 5 10^-58 +
// x^2/2 comes within 10^-116 of a midpoint; none went further
// (tests/cr/explog_stages_test holds the hard cases to 144 digits).
#include "algebraic/frame.h"
#include "explog/ball_stage.h"
#include "explog/exp_stage.h"
#include "explog/explog.h"
#include "explog/known_results.h"
#include "explog/operand_kinds.h"
#include "explog/stage_ladder.h"

namespace decima::internal::cr::explog {

namespace {

// |x| >= 23100 (e^|x| > 10^10032): x's exponent is at least 5, or 4 with
// leading digits 2310 or more.
bool beyond_exp_range(const Operand& x) {
    return x.exponent >= 5 || (x.exponent == 4 && x.digits.limb[3] >= 2310);
}

}  // namespace

int exp_rounded(const Operand& x, decima_rounding mode, unsigned char markers, bcdnum* r, RetryStats* stats,
                int first_rung) {
    if (x.is_zero()) return round_small(false, 1, 0, mode, markers, r);
    // |x| < 10^-61: e^x - 1 has x's sign and lies within 1.01 |x| of zero.
    if (x.exponent <= -62) return round_next_to_one(!x.negative, false, mode, markers, r);
    if (beyond_exp_range(x)) return round_beyond_range(!x.negative, false, mode, markers, r);
    StageLadder evaluate([&] { return exp_stage<5>(x); }, [&] { return exp_stage<8>(x); },
                         [&](int digits) { return exp_ball(ball::of_operand(x), digits); });
    return round_or_retry(evaluate, mode, markers, r, stats, first_rung);
}

int exp10_rounded(const Operand& x, decima_rounding mode, unsigned char markers, bcdnum* r, RetryStats* stats,
                  int first_rung) {
    if (x.is_zero()) return round_small(false, 1, 0, mode, markers, r);
    // |x| < 10^-62: |x ln 10| < 10^-61.
    if (x.exponent <= -63) return round_next_to_one(!x.negative, false, mode, markers, r);
    if (is_integer(x)) {
        // 10^n exactly; beyond +-10000 only the range rule tells it, and
        // 10^+-20000 rounds as any of those.
        int64_t n = 20000;
        if (x.exponent <= 4) {
            WideInt<4> whole;
            wide::shift_down(whole, x.digits, kDigits - 1 - x.exponent);
            n = static_cast<int64_t>(wide::to_u64(whole));
        }
        return round_small(false, 1, x.negative ? -n : n, mode, markers, r);
    }
    // |x| > 10^4 (no integer): 10^x beyond 10^10000 or below 10^-10000.
    if (x.exponent >= 4) return round_beyond_range(!x.negative, false, mode, markers, r);
    StageLadder evaluate([&] { return exp10_stage<5>(x); }, [&] { return exp10_stage<8>(x); },
                         [&](int digits) { return exp10_ball(x, digits); });
    return round_or_retry(evaluate, mode, markers, r, stats, first_rung);
}

}  // namespace decima::internal::cr::explog

using namespace decima::internal::cr;

extern "C" DECIMA_CR_API int decima_exp(const bcdnum* a, bcdnum* r, decima_rounding mode) {
    const Operand x = read_operand(*a);
    if (refused(mode, x)) return invalid_result(r);
    return explog::exp_rounded(x, mode, carried_markers(x), r, nullptr, 0);
}

extern "C" DECIMA_CR_API int decima_exp10(const bcdnum* a, bcdnum* r, decima_rounding mode) {
    const Operand x = read_operand(*a);
    if (refused(mode, x)) return invalid_result(r);
    return explog::exp10_rounded(x, mode, carried_markers(x), r, nullptr, 0);
}
