// Fixed<M>: the fixed-point numbers of the stages of the exponentials and
// logarithms. A value is a non-negative number below 10 held as M limbs of
// 18 digits (the substrate's base 10^18), least significant first, in units
// of 10^-(18 M - 1): the top limb holds the units digit and the first 17
// fraction digits. The first stage works in Fixed<5> (89 fraction digits),
// the second in Fixed<8> (143); their series take fewer limbs for the terms
// whose weight lets them (Fixed<M> for a smaller M has the same top limb
// and fewer below it).
//
// Every operation here is exact but the product, which is cut toward zero
// by less than two units of its last place (mul).
#ifndef DECIMA_CR_EXPLOG_FIXED_POINT_H
#define DECIMA_CR_EXPLOG_FIXED_POINT_H

#include <assert.h>
#include <stdint.h>

#include "wide/substrate.h"

namespace decima::internal::cr::explog {

template <int M>
struct Fixed {
    uint64_t limb[M];
};

namespace fixed {

inline constexpr uint64_t kTopUnit = limb::pow10(limb::kDigits - 1);  // 1 in the top limb

template <int M>
constexpr Fixed<M> zero() {
    Fixed<M> x{};
    return x;
}

// The integer n (0 <= n <= 9).
template <int M>
constexpr Fixed<M> of_integer(uint64_t n) {
    Fixed<M> x{};
    x.limb[M - 1] = n * kTopUnit;
    return x;
}

template <int M>
constexpr bool is_zero(const Fixed<M>& x) {
    for (int i = 0; i < M; ++i) {
        if (x.limb[i] != 0) return false;
    }
    return true;
}

// -1, 0 or +1 as x is below, equal to or above y.
template <int M>
constexpr int compare(const Fixed<M>& x, const Fixed<M>& y) {
    for (int i = M - 1; i >= 0; --i) {
        if (x.limb[i] != y.limb[i]) return x.limb[i] < y.limb[i] ? -1 : 1;
    }
    return 0;
}

// x + y (below 10).
template <int M>
constexpr Fixed<M> add(const Fixed<M>& x, const Fixed<M>& y) {
    Fixed<M> r = x;
    uint64_t carry = 0;
    for (int i = 0; i < M; ++i) carry = limb::add_with_carry(r.limb[i], y.limb[i], carry);
    assert(carry == 0 && r.limb[M - 1] < 10 * kTopUnit);
    return r;
}

// x - y for x >= y.
template <int M>
constexpr Fixed<M> sub(const Fixed<M>& x, const Fixed<M>& y) {
    Fixed<M> r = x;
    uint64_t borrow = 0;
    for (int i = 0; i < M; ++i) borrow = limb::sub_with_borrow(r.limb[i], y.limb[i], borrow);
    assert(borrow == 0);
    return r;
}

// |x - y|, and whether x < y.
template <int M>
constexpr Fixed<M> distance(const Fixed<M>& x, const Fixed<M>& y, bool& below) {
    below = compare(x, y) < 0;
    return below ? sub(y, x) : sub(x, y);
}

// x cut to its top M limbs (toward zero, by less than one unit of Fixed<M>),
// or widened with zero limbs below (exactly).
template <int M, int K>
constexpr Fixed<M> resized(const Fixed<K>& x) {
    Fixed<M> r{};
    for (int i = 0; i < M && i < K; ++i) r.limb[M - 1 - i] = x.limb[K - 1 - i];
    return r;
}

// A column of a product: a sum of up to nine products of two limbs (below
// 9 10^36 < 2^123) in two 64-bit words, split in base 10^18 once at the end.
class Column {
public:
    void add(uint64_t a, uint64_t b) {
        const uint64_t low = a * b;
        low_ += low;
        high_ += limb::mul_high(a, b) + (low_ < low ? 1u : 0u);
    }
    void add_word(uint64_t v) {
        low_ += v;
        high_ += low_ < v ? 1u : 0u;
    }
    // The sum S as floor(S / 10^18) and S mod 10^18. With t = floor(S /
    // 2^59) < 2^64 and m = floor(2^123 / 10^18) < 2^64, q' = floor(t m /
    // 2^64) falls short of floor(S / 10^18) by less than three (t cut by
    // 2^59 / 10^18 < 0.6, m by less than one, t m by less than one more), so
    // that S - q' 10^18 < 4 10^18 is exact in its low word.
    limb::Split split() const {
        constexpr uint64_t kReciprocal = 10633823966279326983u;  // floor(2^123 / 10^18)
        const uint64_t t = high_ << 5 | low_ >> 59;
        uint64_t q = limb::mul_high(t, kReciprocal);
        uint64_t r = low_ - q * limb::kBase;
        while (r >= limb::kBase) {
            r -= limb::kBase;
            ++q;
        }
        return {q, r};
    }

private:
    uint64_t low_ = 0;
    uint64_t high_ = 0;
};

// x y cut toward zero: x y - 2 units < mul(x, y) <= x y, for x y below 10.
//
// The exact product has 2M limbs in units of 10^-(36 M - 2); the result is
// its floor in units of 10^-(18 M - 1), limbs M - 1 up moved one digit. The
// products x_i y_j with i + j < M - 2 are left out: each is below
// 10^(36 + 18 (M - 3)) = 10^(18 M - 18) of those units, at most
// (M - 2)(M - 1) / 2 of them, far below the 10^(18 M - 1) of one unit of
// the result, so that leaving them out costs at most one unit beyond the
// floor's one.
template <int M>
constexpr Fixed<M> mul(const Fixed<M>& x, const Fixed<M>& y) {
    static_assert(M >= 1 && M <= 8);  // a column and its carry below 9 10^36
    constexpr int first = M >= 2 ? M - 2 : 0;
    uint64_t column[2 * M];
    uint64_t carry = 0;
#pragma GCC unroll 16
    for (int k = first; k < 2 * M - 1; ++k) {
        Column c;
#pragma GCC unroll 8
        for (int i = 0; i < M; ++i) {
            if (k - i >= 0 && k - i < M) c.add(x.limb[i], y.limb[k - i]);
        }
        c.add_word(carry);
        const limb::Split s = c.split();
        column[k] = s.low;
        carry = s.high;
    }
    column[2 * M - 1] = carry;
    Fixed<M> r{};
#pragma GCC unroll 8
    for (int i = 0; i < M; ++i) {
        const uint64_t below = limb::split(column[M - 1 + i], limb::kDigits - 1).high;
        const uint64_t above = i + 1 < M ? limb::split(column[M + i], limb::kDigits - 1).low : column[2 * M - 1];
        assert(i + 1 < M || above < kTopUnit);
        r.limb[i] = below + 10 * above;
    }
    return r;
}

// x k for a small integer k, exactly (x k below 10).
template <int M>
constexpr Fixed<M> mul_small(const Fixed<M>& x, uint64_t k) {
    Fixed<M> r{};
    uint64_t carry = 0;
    for (int i = 0; i < M; ++i) {
        const limb::Split p = limb::mul_add(x.limb[i], k, carry);
        r.limb[i] = p.low;
        carry = p.high;
    }
    assert(carry == 0 && r.limb[M - 1] < 10 * kTopUnit);
    return r;
}

// round(s / 10^d) for |s| < 90 10^d (ties either way), by an offset that
// keeps the division unsigned: the indices of the table reductions, read
// from a top limb.
inline int64_t nearest_multiple(int64_t s, int d) {
    const int64_t unit = static_cast<int64_t>(limb::pow10(d));
    const int64_t offset = 100 * unit + unit / 2;
    return static_cast<int64_t>(limb::split(static_cast<uint64_t>(s + offset), d).high) - 100;
}

// One step of Horner's rule at M limbs, c + v acc or c - v acc (the series
// use it where the difference is positive), for c and v given at N >= M
// limbs: cutting c and v to M limbs and the product cost together at most
// four units of Fixed<M> (for acc at most 1).
template <int M, int N>
Fixed<M> horner_step(const Fixed<N>& c, const Fixed<N>& v, const Fixed<M>& acc, bool subtract) {
    const Fixed<M> term = mul(resized<M>(v), acc);
    const Fixed<M> coefficient = resized<M>(c);
    return subtract ? sub(coefficient, term) : add(coefficient, term);
}

// The limbs at which Horner's rule may take a step whose error reaches the
// sum times v^power, for v <= 5.013 10^-7 (the stages' series arguments),
// when four units of Fixed<M> times v^power must stay below a hundredth of
// a unit of Fixed<N>: 18 (N - M) <= 6.2999 power - 2.603, so M = N -
// floor((6.2999 power - 2.603) / 18), at least one limb.
template <int N>
constexpr int term_limbs(int power) {
    const int numerator = 6299 * power - 2603;
    const int drop = numerator > 0 ? numerator / 18000 : 0;
    return N - drop >= 1 ? N - drop : 1;
}

// Horner's rule for sum_(k=First..K) c[k] (-+v)^(k - First) from the
// accumulator of the coefficient above K: acc = c[k] +- v acc down to
// c[First], each step at the limbs its power allows, the accumulator
// widened exactly between them.
template <int N, int First, int K, int M>
Fixed<N> horner(const Fixed<N>* c, const Fixed<N>& v, const Fixed<M>& acc, bool subtract) {
    constexpr int L = term_limbs<N>(K - First);
    static_assert(L >= M);
    const Fixed<L> next = horner_step<L>(c[K], v, resized<L>(acc), subtract);
    if constexpr (K == First) {
        static_assert(L == N);
        return next;
    } else {
        return horner<N, First, K - 1, L>(c, v, next, subtract);
    }
}

// sum_(k=First..K) c[k] (-v)^(k - First) (subtract) or c[k] v^(k - First).
template <int N, int First, int K>
Fixed<N> series(const Fixed<N>* c, const Fixed<N>& v, bool subtract) {
    constexpr int L = term_limbs<N>(K - First);
    return horner<N, First, K - 1, L>(c, v, resized<L>(c[K]), subtract);
}

}  // namespace fixed
}  // namespace decima::internal::cr::explog

#endif
