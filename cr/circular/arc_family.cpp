// decima_atan, decima_atan2, decima_acot, decima_asin, decima_acos,
// decima_acsc and decima_asec: each is the angle of a point (x, y),
// atan2(y, x), with
//   atan a = atan2(a, 1)             acot a = atan2(1, a)
//   asin a = atan2(a, sqrt(1 - a^2)) acos a = atan2(sqrt(1 - a^2), a)
//   acsc a = atan2(sgn a, sqrt(a^2 - 1))   asec a = atan2(sqrt(a^2 - 1), sgn a)
// (the last two from asin(1/a) and acos(1/a) with both coordinates times
// |a|), and atan2(y, x) = +-theta for x > 0, +-(pi - theta) for x < 0, with
// theta = atan(|y| / |x|) from arc_tangent.h (pi/2 for x = 0, 0 for
// y = 0). 1 - a^2 and a^2 - 1 are formed as the products (1 - |a|)(1 + |a|)
// and (|a| - 1)(|a| + 1), whose factors are exact sums or cut only past
// the working precision, so that the square roots keep their relative
// accuracy next to |a| = 1, where acos, asec (and asin's pi/2 - ...) need
// it.
//
// Exact cases: atan 0 = asin 0 = 0, acos 1 = asec 1 = 0, atan2(0, x) = 0 for
// x >= 0 (x = 0 included). Every other result is transcendental: for an
// algebraic a other than those, atan a, asin a, acos a are transcendental (if
// one were an algebraic b, then tan b, sin b or cos b, algebraic, would
// contradict Lindemann's theorem; b = 0 is excluded), and so are pi - theta
// and pi/2 - theta (tan of them is -tan theta or cot theta, algebraic, and
// they are not 0), pi/2 and pi. So no result is a rounding boundary and the
// ladder ends.
//
// Precision. The first stage decided every random argument of the sweeps;
// the hard cases, within 10^-16 units of the 58th digit of a boundary,
// needed 108 digits at most, for every one of these functions.
//
// Next to exact values (beside.h): atan a and asin a for |a| < 10^-31 are
// a (1 -+ e) with |e| < a^2/3 < 10^-62; atan2(y, x) for x > 0 and y/x below
// 10^-61, acot a for a >= 10^62 and acsc a for |a| >= 10^62 are an exact
// quotient moved by less than 10^-121 of it.
#include "algebraic/frame.h"
#include "circular/arc_tangent.h"
#include "circular/beside.h"
#include "circular/circular.h"
#include "circular/circular_tables.h"
#include "circular/staged.h"
#include "constants/constants.h"

namespace decima::internal::cr::circular {

namespace {

// The first stage's working precision.
constexpr int kFirstWork = kFirstStageDigits + 4;

// The point of a function, its coordinates as magnitudes and signs.
struct Point {
    Ball y;
    Ball x;
    bool y_negative = false;
    bool x_negative = false;
};

Ball magnitude(const Operand& a) { return ball::abs(ball::of_operand(a)); }

// sqrt(1 - a^2) for |a| <= 1, sqrt(a^2 - 1) for |a| >= 1.
Ball cathetus(const Operand& a, bool inside, int work) {
    const Ball one = ball::of_integer(1);
    const Ball m = magnitude(a);
    const Ball near = inside ? ball::sub(one, m, work) : ball::sub(m, one, work);
    const Ball square = ball::mul(near, ball::add(m, one, work), work);
    return ball::sqrt(square, work);
}

Point point_of(Arc f, const Operand& a, int work) {
    Point p;
    const Ball one = ball::of_integer(1);
    switch (f) {
        case Arc::atan:
            p = {magnitude(a), one, a.negative, false};
            break;
        case Arc::acot:
            p = {one, magnitude(a), false, a.negative};
            break;
        case Arc::asin:
            p = {magnitude(a), cathetus(a, true, work), a.negative, false};
            break;
        case Arc::acos:
            p = {cathetus(a, true, work), magnitude(a), false, a.negative};
            break;
        case Arc::acsc:
            p = {one, cathetus(a, false, work), a.negative, false};
            break;
        case Arc::asec:
            p = {cathetus(a, false, work), one, false, a.negative};
            break;
    }
    return p;
}

bool exactly_zero(const Ball& b) { return b.mid.is_zero() && b.rad.is_zero(); }

// atan2 of the point at `work` digits.
Ball angle_of(const Point& p, int work, SeriesForm form) {
    Ball theta;
    if (exactly_zero(p.y)) {
        theta = Ball{};
    } else if (exactly_zero(p.x)) {
        theta = table_ball(kHalfPi, work);
    } else {
        theta = arc_angle(p.y, p.x, work, form);
    }
    if (p.x_negative) theta = ball::sub(constant_ball(Constant::pi, work), theta, work);
    return p.y_negative ? ball::negated(theta) : theta;
}

// |a| compared with 1: -1, 0 or +1.
int compare_with_one(const Operand& a) {
    if (a.is_zero() || a.exponent < 0) return -1;
    if (a.exponent > 0) return 1;
    Coefficient one = wide::from_u64<4>(1);
    wide::shift_up(one, one, kDigits - 1);
    return wide::compare(a.digits, one);
}

// The results next to an exact value, or kUndecided.
int beside_exact(Arc f, const Operand& a, decima_rounding mode, unsigned char markers, bcdnum* r) {
    Coefficient one = wide::from_u64<4>(1);
    wide::shift_up(one, one, kDigits - 1);
    switch (f) {
        case Arc::atan:
        case Arc::asin:
            if (a.exponent > -32) return ball::kUndecided;
            return round_beside(decimal_of<4>(a), f == Arc::asin, mode, markers, r);
        case Arc::acot:
        case Arc::acsc:
            if (a.exponent < 62 || (f == Arc::acot && a.negative)) return ball::kUndecided;
            return round_quotient_beside(a.negative, one, a.digits, -(kDigits - 1) - a.unit_exponent(), f == Arc::acsc,
                                         mode, markers, r);
        default:
            return ball::kUndecided;
    }
}

}  // namespace

int arc_family(Arc f, const bcdnum* a, bcdnum* r, decima_rounding mode, RetryStats* stats, Stage stage) {
    const Operand x = read_operand(*a);
    if (refused(mode, x)) return invalid_result(r);
    const unsigned char markers = carried_markers(x);
    const int against_one = compare_with_one(x);
    if ((f == Arc::asin || f == Arc::acos) && against_one > 0) return invalid_result(r);
    if ((f == Arc::acsc || f == Arc::asec) && against_one < 0) return invalid_result(r);
    if (x.is_zero() && (f == Arc::atan || f == Arc::asin)) {
        write_zero(r);
        return 0;
    }
    const int near = beside_exact(f, x, mode, markers, r);
    if (near != ball::kUndecided) return near;
    return staged(
        [&] { return ball::round_ball(angle_of(point_of(f, x, kFirstWork), kFirstWork, SeriesForm::first_stage), mode,
                                      markers, r); },
        [&](int digits) {
            const int work = digits + 8;
            return angle_of(point_of(f, x, work), work, SeriesForm::generic);
        },
        mode, markers, r, stats, stage);
}

int arc_tangent2(const bcdnum* yr, const bcdnum* xr, bcdnum* r, decima_rounding mode, RetryStats* stats,
                 Stage stage) {
    const Operand y = read_operand(*yr);
    const Operand x = read_operand(*xr);
    if (refused(mode, y, x)) return invalid_result(r);
    const unsigned char markers = carried_markers(y, x);
    if (y.is_zero() && !(x.negative && !x.is_zero())) {
        write_zero(r);
        return 0;
    }
    if (!y.is_zero() && !x.is_zero() && !x.negative && y.exponent - x.exponent <= -62) {
        return round_quotient_beside(y.negative, y.digits, x.digits, y.unit_exponent() - x.unit_exponent(), false,
                                     mode, markers, r);
    }
    const auto point = [&] {
        return Point{magnitude(y), magnitude(x), y.negative && !y.is_zero(), x.negative && !x.is_zero()};
    };
    return staged([&] { return ball::round_ball(angle_of(point(), kFirstWork, SeriesForm::first_stage), mode, markers, r); },
                  [&](int digits) {
                      const int work = digits + 8;
                      return angle_of(point(), work, SeriesForm::generic);
                  },
                  mode, markers, r, stats, stage);
}

}  // namespace decima::internal::cr::circular

using decima::internal::cr::circular::Arc;
using decima::internal::cr::circular::arc_family;

extern "C" DECIMA_CR_API int decima_atan(const bcdnum* a, bcdnum* r, decima_rounding mode) {
    return arc_family(Arc::atan, a, r, mode);
}
extern "C" DECIMA_CR_API int decima_atan2(const bcdnum* y, const bcdnum* x, bcdnum* r, decima_rounding mode) {
    return decima::internal::cr::circular::arc_tangent2(y, x, r, mode);
}
extern "C" DECIMA_CR_API int decima_acot(const bcdnum* a, bcdnum* r, decima_rounding mode) {
    return arc_family(Arc::acot, a, r, mode);
}
extern "C" DECIMA_CR_API int decima_asin(const bcdnum* a, bcdnum* r, decima_rounding mode) {
    return arc_family(Arc::asin, a, r, mode);
}
extern "C" DECIMA_CR_API int decima_acos(const bcdnum* a, bcdnum* r, decima_rounding mode) {
    return arc_family(Arc::acos, a, r, mode);
}
extern "C" DECIMA_CR_API int decima_acsc(const bcdnum* a, bcdnum* r, decima_rounding mode) {
    return arc_family(Arc::acsc, a, r, mode);
}
extern "C" DECIMA_CR_API int decima_asec(const bcdnum* a, bcdnum* r, decima_rounding mode) {
    return arc_family(Arc::asec, a, r, mode);
}
