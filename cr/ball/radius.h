// Radius: a bound m 10^e on a non-negative quantity, with m below 10^9, in
// integers only, so that every bound is the same on every machine. Each
// operation states its direction: the _up ones give a value at least the
// exact result, the _down ones at most; a ball's radius is always an upper
// bound, and lower bounds serve the divisions of its error terms.
#ifndef DECIMA_CR_BALL_RADIUS_H
#define DECIMA_CR_BALL_RADIUS_H

#include <stdint.h>

#include "exact/decimal.h"

namespace decima::internal::cr {

struct Radius {
    static constexpr uint64_t kLimit = 1000000000u;  // m < kLimit
    static constexpr uint64_t kInfinite = ~uint64_t{0};

    uint64_t m = 0;  // 0 for zero, kInfinite for a bound that says nothing
    int64_t e = 0;

    constexpr bool is_zero() const { return m == 0; }
    constexpr bool is_infinite() const { return m == kInfinite; }
    static constexpr Radius infinite() { return {kInfinite, 0}; }
    // One unit of weight 10^e.
    static constexpr Radius unit(int64_t e) { return {1, e}; }
};

namespace radius {

// m 10^e with m reduced below 10^9, rounded up or down.
constexpr Radius up(uint64_t m, int64_t e) {
    if (m == 0) return {};
    while (m >= Radius::kLimit) {
        m = m / 10 + (m % 10 != 0 ? 1 : 0);
        ++e;
    }
    return {m, e};
}
constexpr Radius down(uint64_t m, int64_t e) {
    if (m == 0) return {};
    while (m >= Radius::kLimit) {
        m /= 10;
        ++e;
    }
    return {m, e};
}

// a + b, rounded up.
constexpr Radius add(Radius a, Radius b) {
    if (a.is_infinite() || b.is_infinite()) return Radius::infinite();
    if (b.is_zero()) return a;
    if (a.is_zero()) return b;
    if (a.e < b.e) {
        const Radius t = a;
        a = b;
        b = t;
    }
    const int64_t gap = a.e - b.e;
    // a.m 10^gap < 10^18 for gap <= 9; beyond, b < 10^(b.e + 9) <= 10^a.e
    // is at most one unit of a.
    if (gap <= 9) return up(a.m * limb::pow10(static_cast<int>(gap)) + b.m, b.e);
    return up(a.m + 1, a.e);
}

// a b, rounded up.
constexpr Radius mul(Radius a, Radius b) {
    if (a.is_infinite() || b.is_infinite()) return Radius::infinite();
    if (a.is_zero() || b.is_zero()) return {};
    return up(a.m * b.m, a.e + b.e);
}

// a k for an integer k, rounded up.
constexpr Radius mul(Radius a, uint64_t k) {
    if (a.is_infinite()) return a;
    if (a.is_zero() || k == 0) return {};
    const Radius kr = up(k, 0);
    return mul(a, kr);
}

// a / b for a lower bound b of the divisor, rounded up (infinite when b is
// zero).
constexpr Radius div(Radius a, Radius b) {
    if (a.is_infinite() || b.is_zero() || b.is_infinite()) return Radius::infinite();
    if (a.is_zero()) return {};
    const uint64_t n = a.m * limb::pow10(9);  // < 10^18
    const uint64_t q = n / b.m + (n % b.m != 0 ? 1 : 0);
    return up(q, a.e - 9 - b.e);
}

// a - b, rounded down (zero when b >= a).
constexpr Radius sub_down(Radius a, Radius b) {
    if (a.is_infinite()) return a;
    if (b.is_infinite()) return {};
    if (b.is_zero()) return a;
    if (a.is_zero()) return {};
    if (a.e >= b.e) {
        const int64_t gap = a.e - b.e;
        if (gap <= 9) {
            const uint64_t am = a.m * limb::pow10(static_cast<int>(gap));
            return am > b.m ? down(am - b.m, b.e) : Radius{};
        }
        return down(a.m - 1, a.e);  // b < 10^a.e
    }
    const int64_t gap = b.e - a.e;
    if (gap > 9) return {};  // b >= 10^(a.e + 10) > a
    const uint64_t bm = b.m * limb::pow10(static_cast<int>(gap));
    return a.m > bm ? down(a.m - bm, a.e) : Radius{};
}

// sqrt(a), rounded down.
constexpr Radius sqrt_down(Radius a) {
    if (a.is_infinite()) return a;
    if (a.is_zero()) return {};
    // a.m 10^8 or a.m 10^9, whichever leaves an even exponent.
    const int shift = (a.e - 8) % 2 == 0 ? 8 : 9;
    const uint64_t m = a.m * limb::pow10(shift);
    return down(wide::isqrt_u64(m), (a.e - shift) / 2);
}

// -1, 0 or +1 as a is below, equal to or above b.
constexpr int compare(Radius a, Radius b) {
    if (a.is_infinite() || b.is_infinite()) {
        if (a.is_infinite() && b.is_infinite()) return 0;
        return a.is_infinite() ? 1 : -1;
    }
    if (a.is_zero() || b.is_zero()) return a.is_zero() == b.is_zero() ? 0 : (a.is_zero() ? -1 : 1);
    // Leading weights first, then the mantissas aligned.
    const int64_t ta = a.e + wide::limb_digits(a.m);
    const int64_t tb = b.e + wide::limb_digits(b.m);
    if (ta != tb) return ta < tb ? -1 : 1;
    uint64_t am = a.m, bm = b.m;
    if (a.e > b.e) am *= limb::pow10(static_cast<int>(a.e - b.e));
    if (b.e > a.e) bm *= limb::pow10(static_cast<int>(b.e - a.e));
    return am < bm ? -1 : (am > bm ? 1 : 0);
}

// Bounds of |x| from its leading nine digits: above (the digits plus one
// unit unless nothing was cut) and below.
template <int N>
constexpr Radius magnitude_up(const Decimal<N>& x) {
    if (x.is_zero()) return {};
    const int count = wide::digit_count(x.coefficient);
    if (count <= 9) return {wide::to_u64(x.coefficient), x.exponent};
    WideInt<N> top;
    const Dropped cut = wide::shift_down(top, x.coefficient, count - 9);
    return up(wide::to_u64(top) + (cut != Dropped::zero ? 1 : 0), x.exponent + count - 9);
}
template <int N>
constexpr Radius magnitude_down(const Decimal<N>& x) {
    if (x.is_zero()) return {};
    const int count = wide::digit_count(x.coefficient);
    if (count <= 9) return {wide::to_u64(x.coefficient), x.exponent};
    WideInt<N> top;
    wide::shift_down(top, x.coefficient, count - 9);
    return {wide::to_u64(top), x.exponent + count - 9};
}

// The radius as an exact decimal.
template <int N>
constexpr Decimal<N> decimal_of(Radius a) {
    Decimal<N> d;
    d.coefficient = wide::from_u64<N>(a.m);
    d.exponent = a.e;
    return d;
}

}  // namespace radius
}  // namespace decima::internal::cr

#endif
