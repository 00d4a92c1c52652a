#include "ball/ball.h"

#include <string.h>

#include "round/round_exact.h"

namespace decima::internal::cr::ball {

namespace {

// Room for the exact result of an operation on two midpoints of up to
// kBallDigits digits: a product, an aligned sum, a scaled dividend.
constexpr int kWideLimbs = 2 * kBallLimbs + 2;
using WideMid = Decimal<kWideLimbs>;

// r's midpoint = x cut toward zero to `digits` digits; r's radius grows by
// one unit of the last kept digit when anything was cut (the cut is below
// one unit).
template <int N>
void set_cut(Ball& r, const Decimal<N>& x, int digits) {
    assert(digits >= 1 && digits <= kBallDigits);
    r.mid.negative = x.negative;
    const int count = wide::digit_count(x.coefficient);
    if (count <= digits) {
        r.mid.coefficient = wide::resized<kBallLimbs>(x.coefficient);
        r.mid.exponent = x.exponent;
        return;
    }
    WideInt<N> kept;
    const Dropped dropped = wide::shift_down(kept, x.coefficient, count - digits);
    r.mid.coefficient = wide::resized<kBallLimbs>(kept);
    r.mid.exponent = x.exponent + (count - digits);
    if (dropped != Dropped::zero) r.rad = radius::add(r.rad, Radius::unit(r.mid.exponent));
}

Ball infinite_ball() {
    Ball b;
    b.rad = Radius::infinite();
    return b;
}

}  // namespace

Ball of_operand(const Operand& x) { return exact(decimal_of<kBallLimbs>(x)); }

Ball of_integer(int64_t v) {
    Ball b;
    const uint64_t magnitude = v < 0 ? uint64_t{0} - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    b.mid.negative = v < 0;
    b.mid.coefficient = wide::from_u64<kBallLimbs>(magnitude);
    return b;
}

Ball add(const Ball& x, const Ball& y, int digits) {
    if (x.rad.is_infinite() || y.rad.is_infinite()) return infinite_ball();
    Ball r;
    r.rad = radius::add(x.rad, y.rad);
    if (x.mid.is_zero() || y.mid.is_zero()) {
        set_cut(r, x.mid.is_zero() ? y.mid : x.mid, digits);
        return r;
    }
    // An addend wholly below the last kept digit of the other goes into the
    // radius; otherwise the two span at most 2 digits + 3 digits exactly.
    const bool x_higher = x.mid.top() >= y.mid.top();
    const BallMid& high = x_higher ? x.mid : y.mid;
    const BallMid& low = x_higher ? y.mid : x.mid;
    if (low.top() < high.top() - digits - 2) {
        set_cut(r, high, digits);
        r.rad = radius::add(r.rad, radius::magnitude_up(low));
        return r;
    }
    WideMid sum;
    exact_sum(sum, x.mid, y.mid);
    set_cut(r, sum, digits);
    return r;
}

Ball sub(const Ball& x, const Ball& y, int digits) { return add(x, negated(y), digits); }

Ball mul(const Ball& x, const Ball& y, int digits) {
    if (x.rad.is_infinite() || y.rad.is_infinite()) return infinite_ball();
    Ball r;
    // |xy - mx my| <= |mx| ry + |my| rx + rx ry.
    const Radius mx = radius::magnitude_up(x.mid), my = radius::magnitude_up(y.mid);
    r.rad = radius::add(radius::add(radius::mul(mx, y.rad), radius::mul(my, x.rad)), radius::mul(x.rad, y.rad));
    WideMid product;
    exact_product(product, x.mid, y.mid);
    set_cut(r, product, digits);
    return r;
}

Ball div(const Ball& x, const Ball& y, int digits) {
    if (x.rad.is_infinite() || y.rad.is_infinite()) return infinite_ball();
    // The divisor's ball must stay clear of zero: |my| - ry > 0.
    const Radius y_low = radius::sub_down(radius::magnitude_down(y.mid), y.rad);
    if (y_low.is_zero()) return infinite_ball();
    Ball r;
    if (!x.mid.is_zero()) {
        // q = floor(|mx| 10^k / |my|) with at least digits + 1 digits.
        const int dx = wide::digit_count(x.mid.coefficient);
        const int dy = wide::digit_count(y.mid.coefficient);
        const int k = digits + 1 + dy - dx > 0 ? digits + 1 + dy - dx : 0;
        WideInt<kWideLimbs> n;
        wide::shift_up(n, x.mid.coefficient, k);
        WideMid q;
        const bool inexact = wide::divide(q.coefficient, n, y.mid.coefficient);
        q.negative = x.mid.negative != y.mid.negative;
        q.exponent = x.mid.exponent - y.mid.exponent - k;
        if (inexact) r.rad = Radius::unit(q.exponent);
        set_cut(r, q, digits);
    }
    // |x/y - mx/my| <= (rx + |mx/my| ry) / (|my| - ry).
    const Radius ratio = radius::div(radius::magnitude_up(x.mid), radius::magnitude_down(y.mid));
    const Radius spread = radius::div(radius::add(x.rad, radius::mul(ratio, y.rad)), y_low);
    r.rad = radius::add(r.rad, spread);
    return r;
}

Ball sqrt(const Ball& x, int digits) {
    if (x.rad.is_infinite()) return infinite_ball();
    if (x.mid.is_zero() && x.rad.is_zero()) return x;
    // The ball must lie above zero: |sqrt(v) - sqrt(mx)| = |v - mx| /
    // (sqrt(v) + sqrt(mx)) <= rx / sqrt(mx) for every v >= 0 it holds.
    if (x.mid.negative || x.mid.is_zero() || radius::compare(radius::magnitude_down(x.mid), x.rad) <= 0) {
        return infinite_ball();
    }
    Ball r;
    // floor(sqrt(|mx| 10^k)) with at least digits + 1 digits, k making the
    // exponent even.
    const int dx = wide::digit_count(x.mid.coefficient);
    int k = 2 * (digits + 1) - dx + 1;
    if (k < 0) k = 0;
    if ((x.mid.exponent - k) % 2 != 0) ++k;
    WideInt<kWideLimbs> n;
    wide::shift_up(n, x.mid.coefficient, k);
    WideMid root;
    WideInt<kWideLimbs> rem;
    wide::isqrt(root.coefficient, rem, n);
    root.exponent = (x.mid.exponent - k) / 2;
    if (!rem.is_zero()) r.rad = Radius::unit(root.exponent);
    set_cut(r, root, digits);
    r.rad = radius::add(r.rad, radius::div(x.rad, radius::sqrt_down(radius::magnitude_down(x.mid))));
    return r;
}

Ball mul_int(const Ball& x, int64_t k, int digits) {
    if (x.rad.is_infinite()) return infinite_ball();
    const uint64_t magnitude = k < 0 ? uint64_t{0} - static_cast<uint64_t>(k) : static_cast<uint64_t>(k);
    const Ball factor = of_integer(k);
    Ball r;
    r.rad = radius::mul(x.rad, magnitude);
    WideMid product;
    exact_product(product, x.mid, factor.mid);
    set_cut(r, product, digits);
    return r;
}

Ball div_int(const Ball& x, int64_t k, int digits) {
    assert(k != 0);
    return div(x, of_integer(k), digits);
}

Ball scaled(Ball x, int64_t k) {
    x.mid.exponent += k;
    if (!x.rad.is_zero() && !x.rad.is_infinite()) x.rad.e += k;
    return x;
}

Ball negated(Ball x) {
    if (!x.mid.is_zero()) x.mid.negative = !x.mid.negative;
    return x;
}

Ball abs(Ball x) {
    x.mid.negative = false;
    return x;
}

Ball widen(Ball x, Radius e) {
    x.rad = radius::add(x.rad, e);
    return x;
}

Ball cut(const Ball& x, int digits) {
    Ball r;
    r.rad = x.rad;
    set_cut(r, x.mid, digits);
    return r;
}

int sign(const Ball& x) {
    if (x.rad.is_infinite() || x.mid.is_zero()) return 0;
    if (radius::compare(radius::magnitude_down(x.mid), x.rad) <= 0) return 0;
    return x.mid.negative ? -1 : 1;
}

int round_ball(const Ball& x, decima_rounding mode, unsigned char markers, bcdnum* r) {
    if (x.rad.is_infinite()) return kUndecided;
    if (x.rad.is_zero()) return round_exact(x.mid.negative, x.mid.coefficient, x.mid.exponent, false, mode, markers, r);
    // The endpoints mid - rad and mid + rad, exactly or by stand-ins that
    // round alike (rounded_sum).
    // (rounded_sum needs max(324, 61) + 9 + 1 or max(9, 61) + 324 + 1 digits.)
    using Endpoint = Decimal<kBallLimbs + 4>;
    const Endpoint rad = radius::decimal_of<kBallLimbs + 4>(x.rad);
    Endpoint low;
    Endpoint high;
    rounded_sum(low, x.mid, negated(rad));
    rounded_sum(high, x.mid, rad);
    bcdnum low_record;
    bcdnum high_record;
    const int low_bits =
        round_exact(low.negative, low.coefficient, low.exponent, false, mode, markers, &low_record);
    const int high_bits =
        round_exact(high.negative, high.coefficient, high.exponent, false, mode, markers, &high_record);
    const int direction = DECIMA_BELOW | DECIMA_ABOVE;
    if (low_bits != high_bits || (low_bits & direction) == 0) return kUndecided;
    if (memcmp(&low_record, &high_record, sizeof low_record) != 0) return kUndecided;
    *r = low_record;
    return low_bits;
}

int round_midpoint(const Ball& x, decima_rounding mode, unsigned char markers, bcdnum* r) {
    return round_exact(x.mid.negative, x.mid.coefficient, x.mid.exponent, false, mode, markers, r);
}

}  // namespace decima::internal::cr::ball
