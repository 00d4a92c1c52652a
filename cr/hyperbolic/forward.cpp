// decima_sinh, decima_cosh, decima_tanh, decima_coth, decima_sech and
// decima_csch: the first stage (forward_stage.h) at the ladder's first rung,
// the ball evaluation at the others.
//
// Exact cases: sinh 0 = tanh 0 = 0 and cosh 0 = sech 0 = 1; coth and csch
// have their pole there. Every other value is transcendental: each function
// is a rational function of e^|x| with rational coefficients, so a rational
// value would make e^|x| algebraic, and e^a is transcendental for every
// algebraic a != 0 (Lindemann and Weierstrass). Every rounding boundary is
// rational, so the loop ends. The hard-case search and the sweeps needed at
// most 144 digits: coth, csch and sech where the value lies next to 1/x or
// 1 by design (x^2/3, x^2/6, x^2/2 below 10^-73 of it); sinh, cosh and tanh
// at most 108.
//
// Without evaluation:
//   |x| < 10^-30 (10^-31 for sech): sinh and tanh lie within x^2/6 and x^2/3
//     of x, above and below it (relative: < 10^-60); cosh and sech within
//     x^2/2 of 1 (< 10^-60 above, < 10^-61 below);
//   |x| < 10^-60: coth and csch within x^2/3 and x^2/6 of 1/x (relative
//     < 10^-120), above and below it in magnitude;
//   |x| >= 71: tanh and coth within 2 e^-2|x| < 10^-61 of +-1, below and
//     above it in magnitude;
//   |x| >= 23100: sinh and cosh beyond 10^10000 (overflow), sech and csch
//     below 10^-10000 (underflow).
#include "algebraic/frame.h"
#include "explog/known_results.h"
#include "explog/operand_kinds.h"
#include "hyperbolic/forward_stage.h"
#include "hyperbolic/hyperbolic.h"
#include "hyperbolic/near_exact.h"

namespace decima::internal::cr::hyperbolic {

namespace {

bool is_odd(Forward f) { return f == Forward::sinh || f == Forward::tanh || f == Forward::coth || f == Forward::csch; }

// The value without evaluation, or -1.
int special(Forward f, const Operand& x, decima_rounding mode, unsigned char markers, bcdnum* r) {
    if (x.is_zero()) {
        switch (f) {
            case Forward::sinh:
            case Forward::tanh: return explog::round_decimal(Decimal<1>{}, mode, markers, r);
            case Forward::cosh:
            case Forward::sech: return explog::round_decimal(Decimal<1>{false, wide::from_u64<1>(1), 0}, mode, markers, r);
            case Forward::coth:
            case Forward::csch: return pole_result(r, false);
        }
    }
    const bool huge = explog::magnitude_at_least(x, 4, 2310);  // |x| >= 23100
    switch (f) {
        case Forward::sinh:
            if (x.exponent <= -31) return round_near_argument(x, true, mode, markers, r);
            if (huge) return explog::round_beyond_range(true, x.negative, mode, markers, r);
            break;
        case Forward::cosh:
            if (x.exponent <= -31) return explog::round_next_to_one(true, false, mode, markers, r);
            if (huge) return explog::round_beyond_range(true, false, mode, markers, r);
            break;
        case Forward::tanh:
            if (x.exponent <= -31) return round_near_argument(x, false, mode, markers, r);
            if (explog::magnitude_at_least(x, 1, 7100)) return explog::round_next_to_one(false, x.negative, mode, markers, r);
            break;
        case Forward::coth:
            if (x.exponent <= -61) return round_near_reciprocal(x, true, mode, markers, r);
            if (explog::magnitude_at_least(x, 1, 7100)) return explog::round_next_to_one(true, x.negative, mode, markers, r);
            break;
        case Forward::sech:
            if (x.exponent <= -32) return explog::round_next_to_one(false, false, mode, markers, r);
            if (huge) return explog::round_beyond_range(false, false, mode, markers, r);
            break;
        case Forward::csch:
            if (x.exponent <= -61) return round_near_reciprocal(x, false, mode, markers, r);
            if (huge) return explog::round_beyond_range(false, x.negative, mode, markers, r);
            break;
    }
    return -1;
}

}  // namespace

int forward_rounded(Forward f, const Operand& x, decima_rounding mode, unsigned char markers, bcdnum* r,
                    RetryStats* stats, int first_rung) {
    const int s = special(f, x, mode, markers, r);
    if (s >= 0) return s;
    const bool negate = is_odd(f) && x.negative;
    auto evaluate = [&](int digits) {
        const Ball v = digits == kLadder[0] ? forward_first_stage(f, x) : forward_ball(f, x, digits);
        return negate ? ball::negated(v) : v;
    };
    return round_or_retry(evaluate, mode, markers, r, stats, first_rung);
}

}  // namespace decima::internal::cr::hyperbolic

using namespace decima::internal::cr;

namespace {

int forward_export(hyperbolic::Forward f, const bcdnum* a, bcdnum* r, decima_rounding mode) {
    const Operand x = read_operand(*a);
    if (refused(mode, x)) return invalid_result(r);
    return hyperbolic::forward_rounded(f, x, mode, carried_markers(x), r, nullptr, 0);
}

}  // namespace

extern "C" DECIMA_CR_API int decima_sinh(const bcdnum* a, bcdnum* r, decima_rounding mode) {
    return forward_export(hyperbolic::Forward::sinh, a, r, mode);
}
extern "C" DECIMA_CR_API int decima_cosh(const bcdnum* a, bcdnum* r, decima_rounding mode) {
    return forward_export(hyperbolic::Forward::cosh, a, r, mode);
}
extern "C" DECIMA_CR_API int decima_tanh(const bcdnum* a, bcdnum* r, decima_rounding mode) {
    return forward_export(hyperbolic::Forward::tanh, a, r, mode);
}
extern "C" DECIMA_CR_API int decima_coth(const bcdnum* a, bcdnum* r, decima_rounding mode) {
    return forward_export(hyperbolic::Forward::coth, a, r, mode);
}
extern "C" DECIMA_CR_API int decima_sech(const bcdnum* a, bcdnum* r, decima_rounding mode) {
    return forward_export(hyperbolic::Forward::sech, a, r, mode);
}
extern "C" DECIMA_CR_API int decima_csch(const bcdnum* a, bcdnum* r, decima_rounding mode) {
    return forward_export(hyperbolic::Forward::csch, a, r, mode);
}
