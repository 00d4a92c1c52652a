// decima_asinh, decima_acosh, decima_atanh, decima_acoth, decima_asech and
// decima_acsch: the first stage (inverse_stage.h) at the ladder's first
// rung, the ball evaluation at the others.
//
// Exact cases: asinh 0 = atanh 0 = 0, acosh 1 = asech 1 = 0. Every other
// value is transcendental: were f(x) = y algebraic and non-zero, x would be
// sinh y, cosh y, tanh y, coth y, sech y or csch y, transcendental (see
// forward.cpp), while x is a record. Every rounding boundary is rational,
// so the loop ends. The hard-case search and the sweeps needed at most 144
// digits: acoth and acsch next to a short 1/x; the others at most 108.
//
// Special values: atanh at +-1 and acoth at +-1 are poles with x's sign,
// acsch and asech at 0 poles (positive); domain errors: acosh below 1,
// atanh beyond +-1, acoth inside (-1, 1), asech outside [0, 1].
//
// Without evaluation:
//   |x| < 10^-30: asinh and atanh lie within x^2/6 and x^2/3 of x (relative
//     < 10^-60), below and above it in magnitude;
//   |x| >= 10^60: acoth and acsch within 1/(3x^2) and 1/(6x^2) of 1/x
//     (relative < 10^-120), above and below it.
#include "algebraic/frame.h"
#include "explog/known_results.h"
#include "explog/operand_kinds.h"
#include "hyperbolic/hyperbolic.h"
#include "hyperbolic/inverse_stage.h"
#include "hyperbolic/near_exact.h"

namespace decima::internal::cr::hyperbolic {

namespace {

bool is_odd(Inverse f) { return f == Inverse::asinh || f == Inverse::atanh || f == Inverse::acoth || f == Inverse::acsch; }

// The value without evaluation, or -1.
int special(Inverse f, const Operand& x, decima_rounding mode, unsigned char markers, bcdnum* r) {
    const Decimal<1> zero{};
    const bool unit = !x.is_zero() && explog::is_unit(x);           // |x| = 1
    const bool below_one = x.is_zero() || x.exponent < 0;           // |x| < 1
    switch (f) {
        case Inverse::asinh:
            if (x.is_zero()) return explog::round_decimal(zero, mode, markers, r);
            if (x.exponent <= -31) return round_near_argument(x, false, mode, markers, r);
            break;
        case Inverse::acosh:
            if (x.is_zero() || x.negative || below_one) return invalid_result(r);
            if (unit) return explog::round_decimal(zero, mode, markers, r);
            break;
        case Inverse::atanh:
            if (x.is_zero()) return explog::round_decimal(zero, mode, markers, r);
            if (unit) return pole_result(r, x.negative);
            if (!below_one) return invalid_result(r);
            if (x.exponent <= -31) return round_near_argument(x, true, mode, markers, r);
            break;
        case Inverse::acoth:
            if (below_one) return invalid_result(r);
            if (unit) return pole_result(r, x.negative);
            if (x.exponent >= 60) return round_near_reciprocal(x, true, mode, markers, r);
            break;
        case Inverse::asech:
            if (x.is_zero()) return pole_result(r, false);
            if (x.negative || !(below_one || unit)) return invalid_result(r);
            if (unit) return explog::round_decimal(zero, mode, markers, r);
            break;
        case Inverse::acsch:
            if (x.is_zero()) return pole_result(r, false);
            if (x.exponent >= 60) return round_near_reciprocal(x, false, mode, markers, r);
            break;
    }
    return -1;
}

}  // namespace

int inverse_rounded(Inverse f, const Operand& x, decima_rounding mode, unsigned char markers, bcdnum* r,
                    RetryStats* stats, int first_rung) {
    const int s = special(f, x, mode, markers, r);
    if (s >= 0) return s;
    const bool negate = is_odd(f) && x.negative;
    Ball first;
    bool have_first = false;
    auto evaluate = [&](int digits) {
        if (!have_first) {
            first = inverse_first_stage(f, x);
            have_first = true;
        }
        const Ball v = digits == kLadder[0] ? first : inverse_ball(f, x, first, digits);
        return negate ? ball::negated(v) : v;
    };
    return round_or_retry(evaluate, mode, markers, r, stats, first_rung);
}

}  // namespace decima::internal::cr::hyperbolic

using namespace decima::internal::cr;

namespace {

int inverse_export(hyperbolic::Inverse f, const bcdnum* a, bcdnum* r, decima_rounding mode) {
    const Operand x = read_operand(*a);
    if (refused(mode, x)) return invalid_result(r);
    return hyperbolic::inverse_rounded(f, x, mode, carried_markers(x), r, nullptr, 0);
}

}  // namespace

extern "C" DECIMA_CR_API int decima_asinh(const bcdnum* a, bcdnum* r, decima_rounding mode) {
    return inverse_export(hyperbolic::Inverse::asinh, a, r, mode);
}
extern "C" DECIMA_CR_API int decima_acosh(const bcdnum* a, bcdnum* r, decima_rounding mode) {
    return inverse_export(hyperbolic::Inverse::acosh, a, r, mode);
}
extern "C" DECIMA_CR_API int decima_atanh(const bcdnum* a, bcdnum* r, decima_rounding mode) {
    return inverse_export(hyperbolic::Inverse::atanh, a, r, mode);
}
extern "C" DECIMA_CR_API int decima_acoth(const bcdnum* a, bcdnum* r, decima_rounding mode) {
    return inverse_export(hyperbolic::Inverse::acoth, a, r, mode);
}
extern "C" DECIMA_CR_API int decima_asech(const bcdnum* a, bcdnum* r, decima_rounding mode) {
    return inverse_export(hyperbolic::Inverse::asech, a, r, mode);
}
extern "C" DECIMA_CR_API int decima_acsch(const bcdnum* a, bcdnum* r, decima_rounding mode) {
    return inverse_export(hyperbolic::Inverse::acsch, a, r, mode);
}
