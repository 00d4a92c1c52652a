// Decimal<N>: an exact decimal number (-1)^negative coefficient 10^exponent
// with a WideInt<N> coefficient and a 64-bit exponent, so that intermediate
// values may lie far outside the records' range. Sums and products of them
// are exact; rounded_sum, for a sum that is rounded next, replaces an
// addend that lies wholly below the other's rounding grid by a tiny
// stand-in that rounds the same, so that its size stays bounded whatever the
// gap between the exponents.
#ifndef DECIMA_CR_EXACT_DECIMAL_H
#define DECIMA_CR_EXACT_DECIMAL_H

#include <stdint.h>

#include "record/record.h"
#include "wide/wide_int.h"

namespace decima::internal::cr {

template <int N>
struct Decimal {
    bool negative = false;
    WideInt<N> coefficient;
    int64_t exponent = 0;

    constexpr bool is_zero() const { return coefficient.is_zero(); }
    // Decimal exponent of the leading digit (of a non-zero value).
    constexpr int64_t top() const { return exponent + wide::digit_count(coefficient) - 1; }
};

// A finite operand's exact value.
template <int N>
constexpr Decimal<N> decimal_of(const Operand& x) {
    Decimal<N> d;
    if (x.kind != Operand::Kind::finite) return d;
    d.negative = x.negative;
    d.coefficient = wide::resized<N>(x.digits);
    d.exponent = x.unit_exponent();
    return d;
}

template <int N>
constexpr Decimal<N> negated(Decimal<N> x) {
    x.negative = !x.negative;
    return x;
}

// r = x y, exactly. Needs x.size + y.size limbs.
template <int R, int N, int M>
constexpr void exact_product(Decimal<R>& r, const Decimal<N>& x, const Decimal<M>& y) {
    wide::mul(r.coefficient, x.coefficient, y.coefficient);
    r.negative = x.negative != y.negative;
    r.exponent = x.exponent + y.exponent;
}

// r = (-1)^xn xc 10^xe + (-1)^yn yc 10^ye, exactly. r needs the digits
// from the higher leading digit (plus a carry) down to the lower exponent.
template <int R, int N, int M>
constexpr void aligned_sum(Decimal<R>& r, bool xn, const WideInt<N>& xc, int64_t xe, bool yn, const WideInt<M>& yc,
                           int64_t ye) {
    const int64_t low = xe < ye ? xe : ye;
    WideInt<R> a;
    WideInt<R> b;
    wide::shift_up(a, xc, static_cast<int>(xe - low));
    wide::shift_up(b, yc, static_cast<int>(ye - low));
    r.exponent = low;
    if (xn == yn) {
        wide::add(r.coefficient, a, b);
        r.negative = xn;
    } else if (wide::compare(a, b) >= 0) {
        wide::sub(r.coefficient, a, b);
        r.negative = xn;
    } else {
        wide::sub(r.coefficient, b, a);
        r.negative = yn;
    }
    if (r.coefficient.is_zero()) r.negative = false;
}

// r = x + y exactly, for addends close enough that r has room for it.
template <int R, int N, int M>
constexpr void exact_sum(Decimal<R>& r, const Decimal<N>& x, const Decimal<M>& y) {
    if (y.is_zero()) {
        r.negative = x.negative;
        r.coefficient = wide::resized<R>(x.coefficient);
        r.exponent = x.exponent;
    } else if (x.is_zero()) {
        r.negative = y.negative;
        r.coefficient = wide::resized<R>(y.coefficient);
        r.exponent = y.exponent;
    } else {
        aligned_sum(r, x.negative, x.coefficient, x.exponent, y.negative, y.coefficient, y.exponent);
    }
}

// How far below the larger addend's leading digit rounded_sum keeps the
// other exactly: an addend whose leading digit lies lower than this (and
// below the larger addend's last digit) is replaced by its stand-in.
inline constexpr int kSumReach = 60;

// r = x + y, exact, or a value that every rounding of <decima/cr.h> to at
// most 58 digits (the range rule included) rounds to the same record with
// the same bits, whatever the gap between the exponents.
//
// Let X be the addend with the higher leading digit (weight 10^T) and Y the
// other, and let g = min(exponent of X's last digit, T - 60). X is a
// multiple of 10^g. When |Y| < 10^g (Y's leading digit below 10^g), the sum
// exceeds 10^(T-1) in magnitude, and every rounding boundary it can reach is
// a multiple of 10^g as well: its representable neighbours and their
// midpoints are multiples of 10^(T-59); the overflow threshold
// 9.99...95E+9999 is a multiple of 10^9941, reachable only when T >= 9999;
// the underflow thresholds 1E-9999 and 0.5E-9999 are multiples of 10^-10000,
// reachable only when T <= -9999 and then g <= -10059. So X + Y lies strictly
// between X and the next multiple of 10^g on Y's side, and so does
// X + sign(Y) 10^(g-1): both round alike, and neither is exact. With the
// stand-in, r has at most max(digits of X, 61) + digits of Y + 1 digits; r
// needs that many limbs.
template <int R, int N, int M>
constexpr void rounded_sum(Decimal<R>& r, const Decimal<N>& x, const Decimal<M>& y) {
    if (x.is_zero() || y.is_zero()) {
        exact_sum(r, x, y);
        return;
    }
    if (x.top() < y.top()) {
        rounded_sum(r, y, x);
        return;
    }
    const int64_t grid = x.exponent < x.top() - kSumReach ? x.exponent : x.top() - kSumReach;
    if (y.top() < grid) {
        aligned_sum(r, x.negative, x.coefficient, x.exponent, y.negative, wide::from_u64<1>(1), grid - 1);
    } else {
        aligned_sum(r, x.negative, x.coefficient, x.exponent, y.negative, y.coefficient, y.exponent);
    }
}

// -1, 0 or +1 as x is below, equal to or above y (exactly; zeros equal).
template <int N, int M>
constexpr int exact_compare(const Decimal<N>& x, const Decimal<M>& y) {
    const int sx = x.is_zero() ? 0 : (x.negative ? -1 : 1);
    const int sy = y.is_zero() ? 0 : (y.negative ? -1 : 1);
    if (sx != sy) return sx < sy ? -1 : 1;
    if (sx == 0) return 0;
    int magnitude;
    if (x.top() != y.top()) {
        magnitude = x.top() < y.top() ? -1 : 1;
    } else {
        // Same leading weight: compare with the coefficients aligned.
        const int64_t low = x.exponent < y.exponent ? x.exponent : y.exponent;
        constexpr int L = N > M ? N : M;
        WideInt<2 * L> a;
        WideInt<2 * L> b;
        wide::shift_up(a, x.coefficient, static_cast<int>(x.exponent - low));
        wide::shift_up(b, y.coefficient, static_cast<int>(y.exponent - low));
        magnitude = wide::compare(a, b);
    }
    return sx * magnitude;
}

}  // namespace decima::internal::cr

#endif
