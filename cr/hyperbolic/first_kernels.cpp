#include "hyperbolic/first_kernels.h"

#include "explog/exp_stage.h"
#include "explog/explog_tables.h"
#include "explog/ln_stage.h"
#include "hyperbolic/hyperbolic_tables.h"

namespace decima::internal::cr::hyperbolic::first {

namespace {

namespace fx = explog::fixed;

constexpr int kUnitDigits = 89;

WideInt<5> wide_of(const Fixed<5>& x) {
    WideInt<5> w;
    for (int i = 0; i < 5; ++i) w.limb[i] = x.limb[i];
    w.size = 5;
    wide::trim(w);
    return w;
}

template <int N>
Fixed<5> fixed_of_wide(const WideInt<N>& w) {
    assert(w.size <= 5);
    Fixed<5> r{};
    for (int i = 0; i < w.size; ++i) r.limb[i] = w.limb[i];
    return r;
}

// x / 2 cut (by half a unit at most): the limbs halved from the top, each
// odd limb passing half a base down.
Fixed<5> halved(Fixed<5> x) {
    uint64_t carry = 0;
    for (int i = 4; i >= 0; --i) {
        const uint64_t l = x.limb[i];
        x.limb[i] = l / 2 + carry;
        carry = (l & 1u) != 0 ? limb::kBase / 2 : 0;
    }
    return x;
}

// sqrt(a) for a in [0.4, 10) (an exact Fixed), with its error in units.
//
// r = 1/sqrt(a) by Newton's iteration r' = r + r (1 - a r^2) / 2 from r0 =
// 10^9 / floor(sqrt(10^9 a)) (about nine digits: four steps pass 89), then
// s = a r. Whatever the iteration left, the bound comes from the exact
// residual: with A = a 10^89 and S = s in units, |sqrt(A) - S| = |A - S^2| /
// (sqrt(A) + S) <= |A - S^2| / S units.
Fixed<5> fixed_sqrt(const Fixed<5>& a, uint64_t* err) {
    const uint64_t top = a.limb[4];
    const uint64_t s9 = wide::isqrt_u64(top * 10);  // floor(sqrt(a) 10^9), a < 10: top 10 < 10^19
    Fixed<5> r{};
    r.limb[4] = limb::LimbDivisor(s9).divide(limb::pow10(8), 0).high;  // 10^26 / s9: r 10^17
    const Fixed<5> one = fx::of_integer<5>(1);
    for (int step = 0; step < 4; ++step) {
        const Fixed<5> p = fx::mul(a, fx::mul(r, r));
        bool above = false;
        const Fixed<5> d = fx::distance(one, p, above);  // |1 - a r^2|, above when a r^2 > 1
        const Fixed<5> c = halved(fx::mul(r, d));
        r = above ? fx::sub(r, c) : fx::add(r, c);
    }
    const Fixed<5> s = fx::mul(a, r);
    const WideInt<5> sw = wide_of(s);
    WideInt<10> square;
    wide::mul(square, sw, sw);
    WideInt<10> scaled;
    wide::shift_up(scaled, wide_of(a), kUnitDigits);
    WideInt<10> residual;
    if (wide::compare(scaled, square) >= 0) {
        wide::sub(residual, scaled, square);
    } else {
        wide::sub(residual, square, scaled);
    }
    WideInt<10> q;
    WideInt<10> rem;
    wide::divmod(q, rem, residual, sw);
    *err = q.size <= 1 && wide::to_u64(q) < kErrorLimit ? wide::to_u64(q) + 1 : kErrorLimit;
    return s;
}

}  // namespace

Fixed<5> fixed_of(const Ball& v, int64_t scale, uint64_t* err) {
    Fixed<5> out{};
    if (v.rad.is_infinite()) {
        *err = kErrorLimit;
        return out;
    }
    const int64_t shift = v.mid.exponent - scale + kUnitDigits;
    bool cut = false;
    if (!v.mid.is_zero()) {
        WideInt<kBallLimbs> c;
        if (shift >= 0) {
            wide::shift_up(c, v.mid.coefficient, static_cast<int>(shift));
        } else {
            cut = wide::shift_down(c, v.mid.coefficient, static_cast<int>(-shift)) != Dropped::zero;
        }
        out = fixed_of_wide(c);
    }
    uint64_t units = 0;
    if (!v.rad.is_zero()) {
        const int64_t k = v.rad.e - scale + kUnitDigits;
        if (k > 6) {
            units = kErrorLimit;
        } else if (k >= 0) {
            units = v.rad.m * limb::pow10(static_cast<int>(k));
        } else if (k >= -18) {
            const uint64_t p = limb::pow10(static_cast<int>(-k));
            units = v.rad.m / p + (v.rad.m % p != 0 ? 1 : 0);
        } else {
            units = 1;
        }
    }
    units += cut ? 1 : 0;
    *err = units < kErrorLimit ? units : kErrorLimit;
    return out;
}

Ball ball_of(bool negative, const Fixed<5>& f, int64_t scale, uint64_t err) {
    if (err >= kErrorLimit) {
        Ball b;
        b.rad = Radius::infinite();
        return b;
    }
    return explog::ball_of_fixed<5>(negative, f, scale, err);
}

Fixed<5> shifted_down(const Fixed<5>& x, int k) {
    WideInt<5> w = wide_of(x);
    wide::shift_down(w, w, k);
    return fixed_of_wide(w);
}

Ball half(Ball b) {
    wide::mul_small(b.mid.coefficient, b.mid.coefficient, 5);
    b.mid.exponent -= 1;
    if (!b.rad.is_zero() && !b.rad.is_infinite()) b.rad = radius::up(b.rad.m * 5, b.rad.e - 1);
    return b;
}

// x = M 10^(e-57): x^2 = M^2 10^(2e - 25) units of 10^-89, e <= -8.
Fixed<5> square_of(const Operand& x) {
    WideInt<8> sq;
    wide::mul(sq, x.digits, x.digits);
    wide::shift_down(sq, sq, 25 - 2 * x.exponent);
    return fixed_of_wide(sq);
}

// Horner's rule at five limbs: each step costs less than four units
// (horner_step), and every step but the last reaches the sum multiplied by
// u^j <= 10^-13; the tails beyond the last terms are below 10^-92 (u^6 /
// 13! and u^6 / 12! for the even series, kAsinhSeries's check in its
// generator, u^7 / 15 for atanh's). A unit of u moves the sums by at most
// their derivatives in u: 1/6, 1/2, 1/6 and 1/3 (up to a hair).
Fixed<5> even_series(const Fixed<5>& u, bool odd) {
    const Fixed<5>* c = explog::kInverseFactorials5;
    const int shift = odd ? 1 : 0;
    Fixed<5> acc = c[10 + shift];
    for (int k = 4; k >= 0; --k) acc = fx::horner_step<5>(c[2 * k + shift], u, acc, false);
    return acc;
}

Fixed<5> asinh_series(const Fixed<5>& u) {
    Fixed<5> acc = kAsinhSeries[kAsinhTerms];
    for (int k = kAsinhTerms - 1; k >= 0; --k) acc = fx::horner_step<5>(kAsinhSeries[k], u, acc, true);
    return acc;
}

Fixed<5> atanh_series(const Fixed<5>& u) {
    const Fixed<5>* c = explog::kInverses5;  // 1/k
    Fixed<5> acc = c[13];
    for (int k = 5; k >= 0; --k) acc = fx::horner_step<5>(c[2 * k + 1], u, acc, false);
    return acc;
}

// v = a 10^2h with a in [0.1, 10); a below 1 is taken as 4a in [0.4, 4),
// whose root is halved. a within e units moves the root by at most e /
// (2 sqrt(a - e)) < 1.59 e units (a >= 0.1, e far below it).
Ball sqrt_first(const Ball& v) {
    if (v.rad.is_infinite() || v.mid.is_zero() || v.mid.negative) return ball_of(false, Fixed<5>{}, 0, kErrorLimit);
    const int64_t top = v.mid.top();
    const int64_t h = top >= 0 ? (top + 1) / 2 : -((-top) / 2);  // 2h = top or top + 1
    uint64_t e = 0;
    Fixed<5> a = fixed_of(v, 2 * h, &e);
    const bool small = a.limb[4] < fx::kTopUnit;
    if (small) a = fx::mul_small(a, 4);
    uint64_t es = 0;
    Fixed<5> s = fixed_sqrt(a, &es);
    if (small) {
        s = halved(s);
        es = es / 2 + 1;
    }
    const uint64_t moved = e >= kErrorLimit ? kErrorLimit : (e * 16 + 9) / 10;
    return ball_of(false, s, h, es + moved);
}

// v = w 10^t with w in [0.317, 3.17): ln v = t ln 10 + ln w
// (explog::ln_of_mantissa, ln_of_scaled); w within e units moves ln w by
// at most e / (w - e) < 3.16 e units.
Ball ln_first(const Ball& v) {
    if (v.rad.is_infinite() || v.mid.is_zero() || v.mid.negative) return ball_of(false, Fixed<5>{}, 0, kErrorLimit);
    const int64_t top = v.mid.top();
    // The leading three digits of the midpoint.
    const int count = wide::digit_count(v.mid.coefficient);
    uint64_t lead = 0;
    for (int i = 1; i <= 3; ++i) {
        lead = lead * 10 + (count - i >= 0 ? static_cast<uint64_t>(wide::digit(v.mid.coefficient, count - i)) : 0);
    }
    const int64_t tens = top + (lead > 316 ? 1 : 0);
    uint64_t e = 0;
    const Fixed<5> w = fixed_of(v, tens, &e);
    if (e >= kErrorLimit) return ball_of(false, Fixed<5>{}, 0, kErrorLimit);
    Ball ln_w = explog::ln_of_mantissa<5>(w);
    ln_w.rad = radius::add(ln_w.rad, radius::up((e * 316 + 99) / 100, -kUnitDigits));
    return explog::ln_of_scaled<5>(ln_w, tens);
}

}  // namespace decima::internal::cr::hyperbolic::first
