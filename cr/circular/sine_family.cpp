// decima_sin, decima_cos, decima_tan, decima_cot, decima_sec, decima_csc and
// decima_sin2: x = k pi/2 + r reduced exactly (reduction.h), sin |r| and
// cos |r| evaluated (sin_cos.h), and the function put together from them by
// k mod 4 and the signs; first on the fixed-point first stage, then on the
// retry ladder's generic balls.
//
// Exact cases: sin 0 = tan 0 = sin2 0 = 0 and cos 0 = sec 0 = 1; cot and csc
// have their pole at 0 (kpmax, positive). Every other result is
// transcendental: by Lindemann's theorem sin x, cos x and so tan x are
// transcendental for every algebraic x other than 0, a fortiori for the
// records' rationals. So no result is a rounding boundary (a rational), the
// balls shrink past every boundary, and the ladder ends; and no result is a
// zero or a pole but at 0, so the relative accuracy that the reduction keeps
// (|x 2/pi - k| > 10^-62, reduction.h) is all that the zeros of sin and cos
// near multiples of pi/2 need.
//
// Next to the exact values the functions leave the ladder, whose precision
// would not reach them (beside.h): sin x, tan x and sin2 x for |x| < 10^-31
// are x (1 + e) with |e| < x^2 / 3 < 10^-62; cos x and sec x for
// |x| < 10^-30 are 1 -+ x^2/2 (1 + ...) within 10^-60 of 1; cot x and csc x
// for |x| < 10^-61 are (1/x)(1 -+ x^2/3 ...), the correction below 10^-121.
//
// Precision. The first stage's balls are within 10^-69 of the value, so
// that it leaves about one random argument in 10^11 undecided. What it
// leaves are results next to a boundary and, most often, cos x and sec x
// (sin x, csc x and sin2 x in the odd quadrants) of an x next to a multiple
// of pi/2, which lie within r^2/2 of +-1 for the reduced |r| >= 10^-62. The
// hard cases and the sweeps needed at most 108 digits for tan and cot, and
// 144 for sin, cos, sec, csc and sin2 (those next to +-1, and the
// reciprocals of tiny arguments), far below the cap
// (tests/cr/circular_internal_test.cpp records it).
#include "algebraic/frame.h"
#include "circular/beside.h"
#include "circular/circular.h"
#include "circular/sin_cos.h"
#include "circular/staged.h"

namespace decima::internal::cr::circular {

namespace {

constexpr bool is_odd(Sine f) { return f != Sine::cos && f != Sine::sec && f != Sine::sin2; }

// Which of sin |r| and cos |r| make sin x and cos x (for x >= 0), and their
// signs.
struct Parts {
    bool sin_from_cos;  // sin x = +-cos |r|
    bool sin_negative;
    bool cos_from_sin;  // cos x = +-sin |r|
    bool cos_negative;
};

constexpr Parts parts_of(Quadrant q) {
    Parts p{};
    p.sin_from_cos = q.k % 2 != 0;
    p.sin_negative = p.sin_from_cos ? q.k == 3 : (q.k == 2) != q.r_negative;
    p.cos_from_sin = p.sin_from_cos;
    p.cos_negative = p.cos_from_sin ? (q.k == 1) != q.r_negative : q.k == 2;
    return p;
}

// The function wants sin x, cos x or both.
constexpr bool wants_sin(Sine f) { return f != Sine::cos && f != Sine::sec; }
constexpr bool wants_cos(Sine f) { return f == Sine::cos || f == Sine::sec || f == Sine::tan || f == Sine::cot; }

// The function of x >= 0 from the balls of sin x and cos x; a quotient at
// `digits` digits.
Ball compose(Sine f, const Ball& sin_x, const Ball& cos_x, int digits) {
    switch (f) {
        case Sine::sin:
            return sin_x;
        case Sine::cos:
            return cos_x;
        case Sine::tan:
            return ball::div(sin_x, cos_x, digits);
        case Sine::cot:
            return ball::div(cos_x, sin_x, digits);
        case Sine::sec:
            return ball::div(ball::of_integer(1), cos_x, digits);
        case Sine::csc:
            return ball::div(ball::of_integer(1), sin_x, digits);
        case Sine::sin2:
            return ball::abs(sin_x);
    }
    return Ball{};
}

// Which of sin |r| and cos |r| a function needs in quadrant q.
void needs(Sine f, const Parts& p, bool& need_sin, bool& need_cos) {
    need_sin = need_cos = false;
    if (wants_sin(f)) (p.sin_from_cos ? need_cos : need_sin) = true;
    if (wants_cos(f)) (p.cos_from_sin ? need_sin : need_cos) = true;
}

Ball with_sign(Ball b, bool negative) { return negative ? ball::negated(b) : b; }

// The generic form at a rung of the ladder.
Ball generic(Sine f, const Operand& x, int digits) {
    const int work = digits + 8;
    const AngleBall angle = angle_ball(x, work);
    const Parts p = parts_of(angle.quadrant);
    bool need_sin, need_cos;
    needs(f, p, need_sin, need_cos);
    const SinCosBalls sc = sin_cos_ball(angle.magnitude, work, need_sin, need_cos);
    const Ball sin_x = with_sign(p.sin_from_cos ? sc.cos : sc.sin, p.sin_negative);
    const Ball cos_x = with_sign(p.cos_from_sin ? sc.sin : sc.cos, p.cos_negative);
    const Ball v = compose(f, sin_x, cos_x, work);
    return is_odd(f) && x.negative ? ball::negated(v) : v;
}

// The first stage: decided, or kUndecided.
int first_stage(Sine f, const Operand& x, decima_rounding mode, unsigned char markers, bcdnum* r) {
    const FastAngle angle = fast_angle(x);
    const Parts p = parts_of(angle.quadrant);
    bool need_sin, need_cos;
    needs(f, p, need_sin, need_cos);
    const FastSinCos sc = fast_sin_cos(angle, need_sin, need_cos);
    const Ball sin_r = fixed::to_ball(sc.sin, sc.sin_scale, false);
    const Ball cos_r = fixed::to_ball(sc.cos, 0, false);
    const Ball sin_x = with_sign(p.sin_from_cos ? cos_r : sin_r, p.sin_negative);
    const Ball cos_x = with_sign(p.cos_from_sin ? sin_r : cos_r, p.cos_negative);
    Ball v = compose(f, sin_x, cos_x, kFirstStageDigits + 4);
    if (is_odd(f) && x.negative) v = ball::negated(v);
    return ball::round_ball(v, mode, markers, r);
}

// The results next to an exact value (beside.h), or kUndecided.
int beside_exact(Sine f, const Operand& x, decima_rounding mode, unsigned char markers, bcdnum* r) {
    switch (f) {
        case Sine::sin:
        case Sine::tan:
        case Sine::sin2: {
            if (x.exponent > -32) return ball::kUndecided;
            Decimal<4> v = decimal_of<4>(x);
            if (f == Sine::sin2) v.negative = false;
            return round_beside(v, f == Sine::tan, mode, markers, r);
        }
        case Sine::cos:
        case Sine::sec: {
            if (x.exponent > -31) return ball::kUndecided;
            Decimal<4> one;
            one.coefficient = wide::from_u64<4>(1);
            return round_beside(one, f == Sine::sec, mode, markers, r);
        }
        case Sine::cot:
        case Sine::csc: {
            if (x.exponent > -62) return ball::kUndecided;
            Coefficient one = wide::from_u64<4>(1);
            wide::shift_up(one, one, kDigits - 1);
            return round_quotient_beside(x.negative, one, x.digits, -(kDigits - 1) - x.unit_exponent(),
                                         f == Sine::csc, mode, markers, r);
        }
    }
    return ball::kUndecided;
}

}  // namespace

int sine_family(Sine f, const bcdnum* a, bcdnum* r, decima_rounding mode, RetryStats* stats, Stage stage) {
    const Operand x = read_operand(*a);
    if (refused(mode, x)) return invalid_result(r);
    const unsigned char markers = carried_markers(x);
    if (x.is_zero()) {
        switch (f) {
            case Sine::cot:
            case Sine::csc:
                return pole_result(r, false);
            case Sine::cos:
            case Sine::sec:
                return round_exact(false, wide::from_u64<1>(1), 0, false, mode, markers, r);
            default:
                write_zero(r);
                return 0;
        }
    }
    const int near = beside_exact(f, x, mode, markers, r);
    if (near != ball::kUndecided) return near;
    return staged([&] { return first_stage(f, x, mode, markers, r); },
                  [&](int digits) { return generic(f, x, digits); }, mode, markers, r, stats, stage);
}

}  // namespace decima::internal::cr::circular

using decima::internal::cr::circular::Sine;
using decima::internal::cr::circular::sine_family;

extern "C" DECIMA_CR_API int decima_sin(const bcdnum* a, bcdnum* r, decima_rounding mode) {
    return sine_family(Sine::sin, a, r, mode);
}
extern "C" DECIMA_CR_API int decima_cos(const bcdnum* a, bcdnum* r, decima_rounding mode) {
    return sine_family(Sine::cos, a, r, mode);
}
extern "C" DECIMA_CR_API int decima_tan(const bcdnum* a, bcdnum* r, decima_rounding mode) {
    return sine_family(Sine::tan, a, r, mode);
}
extern "C" DECIMA_CR_API int decima_cot(const bcdnum* a, bcdnum* r, decima_rounding mode) {
    return sine_family(Sine::cot, a, r, mode);
}
extern "C" DECIMA_CR_API int decima_sec(const bcdnum* a, bcdnum* r, decima_rounding mode) {
    return sine_family(Sine::sec, a, r, mode);
}
extern "C" DECIMA_CR_API int decima_csc(const bcdnum* a, bcdnum* r, decima_rounding mode) {
    return sine_family(Sine::csc, a, r, mode);
}
extern "C" DECIMA_CR_API int decima_sin2(const bcdnum* a, bcdnum* r, decima_rounding mode) {
    return sine_family(Sine::sin2, a, r, mode);
}
