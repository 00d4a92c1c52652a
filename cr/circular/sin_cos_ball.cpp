#include "circular/circular_tables.h"
#include "circular/reduction.h"
#include "circular/sin_cos.h"

namespace decima::internal::cr::circular {

namespace {

// floor(100 v) for the midpoint v in [0, 1) of a ball.
int hundredths(const BallMid& v) {
    if (v.is_zero()) return 0;
    const int64_t shift = -(v.exponent + 2);
    if (shift <= 0) return static_cast<int>(wide::to_u64(v.coefficient) * limb::pow10(static_cast<int>(-shift)));
    if (shift > wide::digit_count(v.coefficient)) return 0;
    WideInt<kBallLimbs> whole;
    wide::shift_down(whole, v.coefficient, static_cast<int>(shift));
    return static_cast<int>(wide::to_u64(whole));
}

}  // namespace

bool needs_reduction(const Operand& x) {
    // pi/4 = 0.785398163397448309615...: below the leading 18 digits
    // 0.785398163397448309 no reduction is needed.
    if (x.exponent != -1) return x.exponent >= 0;
    return x.digits.limb[3] * 100000000000000u + limb::split(x.digits.limb[2], 4).high >= 785398163397448309u;
}

AngleBall angle_ball(const Operand& x, int work) {
    AngleBall out;
    if (!needs_reduction(x)) {
        out.magnitude = ball::abs(ball::of_operand(x));
        return out;
    }
    const int digits = work + 2;
    const Reduced red = reduce(x, digits);
    out.quadrant = {red.quadrant, red.negative};
    // |f| cut to `digits` digits, its radius the cut and the reduction's
    // error.
    const int count = wide::digit_count(red.f.coefficient);
    const int cut = count > digits ? count - digits : 0;
    WideInt<kReducedLimbs> kept;
    const Dropped dropped = wide::shift_down(kept, red.f.coefficient, cut);
    Ball f;
    f.mid.coefficient = wide::resized<kBallLimbs>(kept);
    f.mid.exponent = red.f.exponent + cut;
    f.rad = Radius::unit(red.error_exponent);
    if (dropped != Dropped::zero) f.rad = radius::add(f.rad, Radius::unit(f.mid.exponent));
    out.magnitude = ball::mul(f, table_ball(kHalfPi, digits), work);
    return out;
}

SinCosBalls sin_cos_ball(const Ball& r, int work, bool need_sin, bool need_cos) {
    const int j = hundredths(r.mid);
    assert(j < kSinCosEntries);
    const Ball h = ball::sub(r, ball::scaled(ball::of_integer(j), -2), work);
    const Ball w = ball::mul(h, h, work);
    // The series S(w) and C(w) to a term below 10^-(work + 2), their values
    // being near 1; |w| < 1.1 10^-4 keeps the terms decreasing.
    const bool table = j != 0;
    const bool series_sin = need_sin || table;
    const Radius limit = Radius::unit(-(work + 2));
    Ball term = ball::of_integer(1);  // w^n / (2n)!
    Ball s = ball::of_integer(1);
    Ball c = ball::of_integer(1);
    for (int n = 1;; ++n) {
        term = ball::div_int(ball::mul(term, w, work), (2 * n - 1) * (2 * n), work);
        Ball s_term;
        if (series_sin) s_term = ball::div_int(term, 2 * n + 1, work);
        if (n % 2 != 0) {
            c = ball::sub(c, term, work);
            s = ball::sub(s, s_term, work);
        } else {
            c = ball::add(c, term, work);
            s = ball::add(s, s_term, work);
        }
        const Radius bound = radius::add(radius::magnitude_up(term.mid), term.rad);
        if (radius::compare(bound, limit) < 0 || bound.is_infinite()) {
            // The rest alternates and decreases: within the next term,
            // below this one. (An infinite bound leaves infinite balls.)
            c = ball::widen(c, bound);
            s = ball::widen(s, bound);
            break;
        }
    }
    SinCosBalls out;
    const Ball sin_h = series_sin ? ball::mul(h, s, work) : Ball{};
    if (!table) {
        if (need_sin) out.sin = sin_h;
        if (need_cos) out.cos = c;
        return out;
    }
    const Ball sin_a = table_ball(kSinTable[j], work);
    const Ball cos_a = table_ball(kCosTable[j], work);
    if (need_sin) out.sin = ball::add(ball::mul(sin_a, c, work), ball::mul(cos_a, sin_h, work), work);
    if (need_cos) out.cos = ball::sub(ball::mul(cos_a, c, work), ball::mul(sin_a, sin_h, work), work);
    return out;
}

}  // namespace decima::internal::cr::circular
