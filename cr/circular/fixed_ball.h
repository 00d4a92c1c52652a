// FixedBall<L>: the first stage's ball, a fixed-point midpoint of L limbs
// after the point and one before, and an error bound in units of its last
// place, so that the cheap evaluation that decides nearly every argument
// works on a few limbs with no exponent and no allocation. What it cannot
// decide goes to the generic balls of ball/ball.h.
//
// The value is mid = sum limb[i] 10^(18 (i - L)), i = 0 .. L (limb[L] the
// integer part), and the ball holds every v with |v - mid| <= err ulp,
// ulp = 10^(-18 L). Every operation returns a ball that holds the exact
// result for every pair of values its operands hold: err adds the
// operands' propagated errors and the operation's own truncation, all
// truncations being toward zero. The integer part stays below 4 where
// products are formed (mul asserts it), and errors stay below 2^31
// (kMaxError); an error beyond that marks the ball as useless (the caller
// gets an undecided rounding and moves on to the generic balls).
#ifndef DECIMA_CR_CIRCULAR_FIXED_BALL_H
#define DECIMA_CR_CIRCULAR_FIXED_BALL_H

#include <stdint.h>

#include "ball/ball.h"
#include "wide/wide_int.h"

namespace decima::internal::cr::circular {

template <int L>
struct FixedBall {
    static_assert(L >= 2);
    uint64_t limb[L + 1] = {};
    uint64_t err = 0;

    constexpr bool is_zero() const {
        for (int i = 0; i <= L; ++i) {
            if (limb[i] != 0) return false;
        }
        return true;
    }
};

namespace fixed {

inline constexpr uint64_t kMaxError = uint64_t{1} << 31;
inline constexpr uint64_t kBillion = 1000000000u;

// An upper bound of 10^9 |v| for every v in the ball (err < 2^31 and the
// integer part below 4 keep it below 2^32).
template <int L>
constexpr uint64_t bound9(const FixedBall<L>& a) {
    return a.limb[L] * kBillion + limb::split(a.limb[L - 1], 9).high + 2;
}

template <int L>
constexpr FixedBall<L> saturate(FixedBall<L> a, uint64_t err) {
    a.err = err < kMaxError ? err : kMaxError;
    return a;
}

// The integer n (n < 4) exactly.
template <int L>
constexpr FixedBall<L> integer(uint64_t n) {
    FixedBall<L> r;
    r.limb[L] = n;
    return r;
}

// The top L fraction limbs of a stored table value (integer part, then
// fraction limbs least significant first, `count` of them): the stored
// digits are the value truncated, and so are the limbs left out, so the
// value lies less than one ulp above the midpoint.
template <int L>
constexpr FixedBall<L> from_stored(uint64_t integer_part, const uint64_t* fraction, int count) {
    FixedBall<L> r;
    for (int i = 0; i < L; ++i) r.limb[i] = fraction[count - L + i];
    r.limb[L] = integer_part;
    r.err = 1;
    return r;
}

// a + b.
template <int L>
constexpr FixedBall<L> add(const FixedBall<L>& a, const FixedBall<L>& b) {
    FixedBall<L> r;
    uint64_t carry = 0;
    for (int i = 0; i <= L; ++i) {
        r.limb[i] = a.limb[i];
        carry = limb::add_with_carry(r.limb[i], b.limb[i], carry);
    }
    return saturate(r, a.err + b.err);
}

// a - b for mid(a) >= mid(b).
template <int L>
constexpr FixedBall<L> sub(const FixedBall<L>& a, const FixedBall<L>& b) {
    FixedBall<L> r;
    uint64_t borrow = 0;
    for (int i = 0; i <= L; ++i) {
        r.limb[i] = a.limb[i];
        borrow = limb::sub_with_borrow(r.limb[i], b.limb[i], borrow);
    }
    assert(borrow == 0);
    return saturate(r, a.err + b.err);
}

// mid(a) >= mid(b).
template <int L>
constexpr bool not_below(const FixedBall<L>& a, const FixedBall<L>& b) {
    for (int i = L; i >= 0; --i) {
        if (a.limb[i] != b.limb[i]) return a.limb[i] > b.limb[i];
    }
    return true;
}

// a b, truncated. Only the limb products of columns L - 1 and up are
// formed: those below sum to less than (L - 1)(1 + 10^-17) 10^(18 L) in
// units of 10^-(36 L), a hair above L - 1 ulp, and the discarded column
// L - 1 to less than one, so the midpoint lies within L + 1 ulp below the
// exact product of the midpoints. The propagated error |ab - mid(a) mid(b)| <= err(a) |b| +
// |mid(a)| err(b) is bounded with bound9 of each and rounded up.
template <int L>
constexpr FixedBall<L> mul(const FixedBall<L>& a, const FixedBall<L>& b) {
    assert(a.limb[L] < 4 && b.limb[L] < 4);
    int na = L + 1, nb = L + 1;
    while (na > 0 && a.limb[na - 1] == 0) --na;
    while (nb > 0 && b.limb[nb - 1] == 0) --nb;
    uint64_t col[2 * L + 3] = {};
    for (int i = 0; i < na; ++i) {
        const int j0 = L - 1 - i > 0 ? L - 1 - i : 0;
        if (j0 >= nb) continue;
        uint64_t carry = 0;
        for (int j = j0; j < nb; ++j) {
            const limb::Split p = limb::mul_add(a.limb[i], b.limb[j], carry);
            uint64_t c = col[i + j];
            carry = p.high + limb::add_with_carry(c, p.low, 0);
            col[i + j] = c;
        }
        // Column i + nb is untouched by this row so far; it may hold an
        // earlier row's limb.
        for (int c = i + nb; carry != 0; ++c) {
            uint64_t v = col[c];
            carry = limb::add_with_carry(v, carry, 0);
            col[c] = v;
        }
    }
    FixedBall<L> r;
    for (int i = 0; i <= L; ++i) r.limb[i] = col[L + i];
    assert(col[2 * L + 1] == 0 && col[2 * L + 2] == 0);
    const uint64_t spread = a.err * bound9(b) + b.err * bound9(a);  // < 2^63
    return saturate(r, spread / kBillion + 2 + static_cast<uint64_t>(L));
}

// a k for a small integer k (k err(a) < 2^63).
template <int L>
constexpr FixedBall<L> mul_small(const FixedBall<L>& a, uint64_t k) {
    FixedBall<L> r;
    uint64_t carry = 0;
    for (int i = 0; i <= L; ++i) {
        const limb::Split p = limb::mul_add(a.limb[i], k, carry);
        r.limb[i] = p.low;
        carry = p.high;
    }
    assert(carry == 0);
    return saturate(r, a.err * k);
}

// a / d, truncated: err(a) / d rounded up, and one ulp for the cut.
template <int L>
constexpr FixedBall<L> div_small(const FixedBall<L>& a, const limb::LimbDivisor& d) {
    FixedBall<L> r;
    uint64_t rem = 0;
    for (int i = L; i >= 0; --i) {
        const limb::Split s = d.divide(rem, a.limb[i]);
        r.limb[i] = s.high;
        rem = s.low;
    }
    const uint64_t dv = d.divisor();
    return saturate(r, (a.err + dv - 1) / dv + (rem != 0 ? 1 : 0));
}

// a 10^-k for 0 <= k, truncated.
template <int L>
constexpr FixedBall<L> shift_down(const FixedBall<L>& a, int64_t k) {
    if (k == 0) return a;
    FixedBall<L> r;
    if (k >= limb::kDigits * (L + 1)) {
        // Everything below the last place: every value of the ball is below
        // 10^18 (1 + 10^-9), so below 2 ulp once moved.
        return saturate(r, 2);
    }
    const int whole = static_cast<int>(k / limb::kDigits);
    const int part = static_cast<int>(k % limb::kDigits);
    bool cut = false;
    for (int i = 0; i < whole; ++i) cut = cut || a.limb[i] != 0;
    for (int i = 0; i + whole <= L; ++i) {
        const uint64_t at = a.limb[i + whole];
        if (part == 0) {
            r.limb[i] = at;
        } else {
            const limb::Split s = limb::split(at, part);
            const uint64_t above = i + whole + 1 <= L ? limb::split(a.limb[i + whole + 1], part).low : 0;
            r.limb[i] = s.high + above * limb::pow10(limb::kDigits - part);
            if (i == 0) cut = cut || s.low != 0;
        }
    }
    const uint64_t scale = k < 10 ? limb::pow10(static_cast<int>(k)) : limb::pow10(9);
    return saturate(r, (a.err + scale - 1) / scale + (cut ? 1 : 0));
}

// The ball as a generic ball of value mid 10^-shift (the scale a
// floating caller keeps beside the fixed point), with the sign given.
template <int L>
Ball to_ball(const FixedBall<L>& a, int64_t shift, bool negative) {
    Ball b;
    b.mid.coefficient.size = L + 1;
    for (int i = 0; i <= L; ++i) b.mid.coefficient.limb[i] = a.limb[i];
    wide::trim(b.mid.coefficient);
    b.mid.negative = negative && !b.mid.coefficient.is_zero();
    b.mid.exponent = -static_cast<int64_t>(limb::kDigits) * L - shift;
    if (a.err >= kMaxError) {
        b.rad = Radius::infinite();
    } else {
        b.rad = radius::up(a.err, b.mid.exponent);
    }
    return b;
}

}  // namespace fixed
}  // namespace decima::internal::cr::circular

#endif
