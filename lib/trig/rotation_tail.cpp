// Trigonometric functions.
// Levels 18..58 of the rotation in closed form: instead of up to 369 turns,
// the pair after level 58 is formed from a few exact products of the
// counts' symmetric sums and a simulation of the digits that the turns cut;
// where the bounds below cannot place its digits, the turns are taken one
// at a time.
//
// Write Z = X + iY for the pair. A turn at level k is Z' = Z (1 + i t) +
// d 10^-62 with t = 10^-k and d = frac(S / 10^2k) in [0, 1): the digits of
// W = 10^-2k S that the cut drops, which X keeps. Everything else is exact,
// so from the pair Z_m at the start of level m = 18
//
//   Z_59 = Z_m P + 10^-62 sum_j d_j P_j,
//
// where P is the product of all the turns of levels m..58 and P_j that of
// the turns after turn j. Every such product is 1 + i (at most 10^-17) with
// a real part within 10^-34 of 1, so
//
//   X_59 = Re(Z_m P) + 10^-62 sum_j d_j + (below 10^-92),
//   Y_59 = Im(Z_m P) + (below 10^-76).
//
// P itself follows from the counts: with e_n the elementary symmetric sums
// of the multiset {10^-k taken c_k times}, Re P = 1 - e2 + e4 - ... and
// Im P = e1 - e3 + ..., where e1 = sum c_k 10^-k is the string of counts
// itself, and e2, e3, e4 come from the power sums p_n = sum c_k 10^-nk
// (strings of counts n places apart) by Newton's identities; e_n <= e1^n /
// n!, so e5 < 10^-86 and the terms after e4 drop out.
//
// X_59 is a whole number of units of 10^-62, so knowing it to within half
// a unit gives it exactly; the products below give it to within 2 10^-66
// and the sum of the d_j comes from a simulation of the rotation on the
// digits of S and X around S's cut. Y_59 is known to within 8 10^-72, which
// decides its first 58 digits unless they are followed by a run of nine or
// more nines or zeros (about once in 10^10 angles); the simulation may also
// meet a cut it cannot place (about once in 4000). Either leaves the levels
// to the rotations one at a time.
#include "trig/rotation_tail.h"

#include "arith/nine_digit_limbs.h"
#include "core/bcd_format.h"
#include "trig/rotation_counts.h"

DECIMA_INTERNAL_BEGIN

namespace rotation {

namespace {

using namespace limb_arith;
namespace nd = nine_digits;

// The simulation keeps s = floor(S / 10^(2k - 8)) and x = floor(X 10^62 /
// 10^(2k - 8)) at level k; a level's move takes s one place down (S is
// multiplied by ten, the unit by a hundred) and x two. A turn reads d =
// frac(S / 10^2k) from the eight low digits v of s, adds x to s and takes
// floor(s / 10^2k) from x (W in x's unit). From level 24 on that W is below
// 1.5 10^(70 - 3k) < 1 and is left out, and from level 36 on x is zero
// (X 10^62 < 1.5 10^62 moved 64 places or more).
//
// The errors e_s = S / 10^(2k - 8) - s and e_x likewise start in [0, 1); a
// turn adds e_x to e_s and changes e_x by less than 1 (from level 24 on by
// less than 0.015, never upwards); a level's move divides them by 10 and
// 100 and adds less than 1. Followed through nine turns at every level,
// |e_s| stays below 41. So where v lies at least kSlack from a multiple of
// 10^8, S / 10^2k has the fraction (v + e_s) 10^-8: the d of the turn to
// within 41 10^-8, and the sum over at most 369 turns to within 2 10^-4.
constexpr int kGuardDigits = 8;
constexpr uint64_t kGuard = 100000000u;
constexpr uint64_t kSlack = 64;
constexpr int kLastFeedbackLevel = 23;
constexpr int kFirstRestingLevel = 27;
constexpr int kLastMovingLevel = 35;

inline bool cut_is_placed(uint64_t v) { return v >= kSlack && v < kGuard - kSlack; }

// The simulation's registers: s in three limbs, x in two, and the sum of
// the cuts read so far, in units of 10^-8.
struct Simulation {
    uint64_t s0, s1, s2, x0, x1;
    uint64_t sum;
};

// s and x one and two places down, for the next level.
inline void move_down(Simulation& m) {
    const Split a = split(m.s0, 1), b = split(m.s1, 1), c = split(m.s2, 1);
    m.s0 = a.high + b.low * kPowers.of[kLimbDigits - 1];
    m.s1 = b.high + c.low * kPowers.of[kLimbDigits - 1];
    m.s2 = c.high;
    const Split e = split(m.x0, 2), f = split(m.x1, 2);
    m.x0 = e.high + f.low * kPowers.of[kLimbDigits - 2];
    m.x1 = f.high;
}

// Level K <= 23, a turn at a time. W = floor(s / 10^2K) is floor(s2 /
// 10^(2K - 36)): s's two low limbs are below 10^36 <= 10^2K.
template <int K>
inline bool feedback_level(Simulation& m, int count) {
    constexpr int kWCut = 2 * K - 2 * kLimbDigits;
    for (int j = 0; j < count; ++j) {
        const uint64_t v = m.s0 % kGuard;
        if (!cut_is_placed(v)) return false;
        m.sum += v;
        const uint64_t w = kWCut == 0 ? m.s2 : m.s2 / power_of_ten(kWCut);
        uint64_t carry = add_limb(m.s0, m.x0, 0);
        carry = add_limb(m.s1, m.x1, carry);
        m.s2 += carry;
        if (m.x1 == 0 && m.x0 < w) return false;  // X ran out: not the pair of an angle below pi/2
        m.x1 -= sub_limb(m.x0, w, 0);
    }
    move_down(m);
    return true;
}

// Level K in 24..26: x stays for the level, so the turns' d are (v + j u)
// mod 10^8 for the low digits v of s and u of x, and s gains c x (c x0 <
// 9 10^18; x1 < 1.5 10^4, x being below 1.5 10^22 from level 24 on).
inline bool moving_level(Simulation& m, int count) {
    const uint64_t c = static_cast<uint64_t>(count);
    const uint64_t u = m.x0 % kGuard;
    uint64_t v = m.s0 % kGuard;
    for (uint64_t j = 0; j < c; ++j) {
        if (!cut_is_placed(v)) return false;
        m.sum += v;
        v += u;
        v -= mask_of(v >= kGuard ? 1 : 0) & kGuard;
    }
    const Split lo = split(c * m.x0, kLimbDigits);
    uint64_t carry = add_limb(m.s0, lo.low, 0);
    carry = add_limb(m.s1, lo.high + c * m.x1, carry);
    m.s2 += carry;
    move_down(m);
    return true;
}

// From level 27 on the registers stay where level 27 left them, s in three
// limbs and x below 1.5 10^16 in one (x1 is zero for the pair of an angle
// below pi/2; else the simulation gives up): at level 27 + M the values the
// moves would give are s_M = floor(s / 10^M) and x_M = floor(x / 10^2M), as
// long as level 27 + M adds c x_M 10^M to s. For with a = floor(s / 10^M)
// and b = s mod 10^M, floor((s + c x_M 10^M) / 10^(M + 1)) = floor((a + c
// x_M) / 10 + b / 10^(M + 1)) = floor((a + c x_M) / 10), the moved value,
// since b / 10^(M + 1) < 1/10. From level 36 on x_M = floor(x / 10^18) is
// zero.

// floor(s / 10^P) mod 10^8, from the one or two limbs the digits lie in.
template <int P>
inline uint64_t guard_digits(const Simulation& m) {
    constexpr int at = P / kLimbDigits;
    static_assert(at < 2, "the digits lie in s0 and s1 or in s1 and s2");
    const uint64_t l[3] = {m.s0, m.s1, m.s2};
    return digit_group(l[at], l[at + 1], P % kLimbDigits, kGuardDigits);
}

// Level 27 + M for M = 0..8, as moving_level takes it, on the resting
// registers: c x_M 10^M < 1.35 10^(17 + M) goes into s's two low limbs.
template <int M>
inline bool resting_level(Simulation& m, int count) {
    const uint64_t c = static_cast<uint64_t>(count);
    const uint64_t xm = M == 0 ? m.x0 : m.x0 / power_of_ten(2 * M);
    const uint64_t u = xm % kGuard;
    uint64_t v = guard_digits<M>(m);
    for (uint64_t j = 0; j < c; ++j) {
        if (!cut_is_placed(v)) return false;
        m.sum += v;
        v += u;
        v -= mask_of(v >= kGuard ? 1 : 0) & kGuard;
    }
    const uint64_t t = c * xm;
    uint64_t low = t;
    uint64_t high = 0;
    if constexpr (M > 0) {
        const Split p = split(t, kLimbDigits - M);
        low = p.low * power_of_ten(M);
        high = p.high;
    }
    uint64_t carry = add_limb(m.s0, low, 0);
    carry = add_limb(m.s1, high, carry);
    m.s2 += carry;
    return true;
}

// Level 36 + O: the cut is read from the digits O .. O + 7 of s at level
// 36, digits 9 + O .. 16 + O of the resting s.
template <int O>
inline bool window_level(const Simulation& m, uint64_t& sum, int count) {
    const uint64_t v = guard_digits<kLastMovingLevel + 1 - kFirstRestingLevel + O>(m);
    if (count != 0 && !cut_is_placed(v)) return false;
    sum += static_cast<uint64_t>(count) * v;
    return true;
}

template <int K>
inline bool simulate_from(Simulation& m, const int* counts) {
    if constexpr (K <= kLastFeedbackLevel) {
        return feedback_level<K>(m, counts[K]) && simulate_from<K + 1>(m, counts);
    } else if constexpr (K < kFirstRestingLevel) {
        return moving_level(m, counts[K]) && simulate_from<K + 1>(m, counts);
    } else if constexpr (K == kFirstRestingLevel) {
        if (m.x1 != 0) return false;  // not the pair of an angle below pi/2
        return resting_level<0>(m, counts[K]) && simulate_from<K + 1>(m, counts);
    } else if constexpr (K <= kLastMovingLevel) {
        return resting_level<K - kFirstRestingLevel>(m, counts[K]) && simulate_from<K + 1>(m, counts);
    } else if constexpr (K == kLastMovingLevel + 1) {
        return simulate_from<K + 1>(m, counts) && window_level<0>(m, m.sum, counts[K]);
    } else if constexpr (K < kSteps) {
        return window_level<K - kLastMovingLevel - 1>(m, m.sum, counts[K]) && simulate_from<K + 1>(m, counts);
    } else {
        return true;
    }
}

struct CutSum {
    bool decided;
    uint64_t sum;  // sum of the d of the turns, in units of 10^-8
};

// Kept out of line: inlined into close_tail, its registers and the products'
// crowd each other and cost some 400 instructions a call in spills.
__attribute__((noinline)) CutSum sum_of_cuts(const Pair& start, const int* counts) {
    // At level 18 S < 1.5 10^80 and X 10^62 < 1.5 10^62: s below 10^53,
    // x below 10^35.
    constexpr DecimalShift kDown(2 * kTailLevel - kGuardDigits);
    const DecimalLimbs<3> s = DecimalLimbs<3>::shifted_right<3>(start.s, kDown);
    const DecimalLimbs<2> x = DecimalLimbs<2>::shifted_right<2>(start.x, kDown);
    Simulation m{s.limb(0), s.limb(1), s.limb(2), x.limb(0), x.limb(1), 0};
    const bool decided = simulate_from<kTailLevel>(m, counts);
    return {decided, m.sum};
}

// The counts of levels 18..58 as the 41-digit integer E1 = e1 10^58: the
// counts of levels 18..20 and A's digits of weights 10^-21 .. 10^-58
// (positions 42 .. 5 of A before level 21).
nd::Limbs<5> count_string(const Counts& counts) {
    const Angle& a = counts.rest;
    const uint64_t top = static_cast<uint64_t>(counts.count[kTailLevel]) * 10000 +
                         static_cast<uint64_t>(counts.count[kTailLevel + 1]) * 1000 +
                         static_cast<uint64_t>(counts.count[kTailLevel + 2]) * 100;
    nd::Limbs<5> e;
#pragma GCC unroll 5
    for (int i = 0; i < 5; ++i) e.l[i] = static_cast<uint32_t>(a.digits(5 + nd::kDigits * i, nd::kDigits));
    e.l[4] += static_cast<uint32_t>(top);
    return e;
}

// A string of counts N places apart: sum c_k 10^(72 - Nk) over the levels
// with Nk <= 72 (the rest is below 0.1).
template <int L, int N>
nd::Limbs<L> power_sum(const int* counts) {
    uint64_t p[L] = {};
#pragma GCC unroll 24
    for (int k = kTailLevel; N * k <= 72; ++k) {
        const int place = 72 - N * k;
        p[place / nd::kDigits] += static_cast<uint64_t>(counts[k]) * power_of_ten(place % nd::kDigits);
    }
    nd::Limbs<L> out;
    for (int i = 0; i < L; ++i) out.l[i] = static_cast<uint32_t>(p[i]);
    return out;
}

// The elementary sums in units of 10^-72 (e1 as E1 in units of 10^-58):
// e2 below 5 10^37 within 1.5 units, e3 below 1.7 10^20 within 1.7, e4
// below 417 within 2, each no more than the true sum's bound.
struct Sums {
    nd::Limbs<5> e1;
    nd::Limbs<5> e2;
    nd::Limbs<3> e3;
    uint64_t e4;
};

// v / d for a small d, from the top limb down.
template <int N>
nd::Limbs<N> divided(nd::Limbs<N> v, uint32_t d) {
    uint64_t rest = 0;
    for (int i = N - 1; i >= 0; --i) {
        const uint64_t t = rest * nd::kBase + v.l[i];
        v.l[i] = static_cast<uint32_t>(t / d);
        rest = t % d;
    }
    return v;
}

Sums elementary_sums(const Counts& counts) {
    Sums t;
    const int* c = counts.count;
    t.e1 = count_string(counts);
    // e1^2 = E1^2 / 10^44 (cut within 1), and e2 = (e1^2 - p2) / 2; e1^2 >=
    // p2 holds for the cut values too, the cut p2 being the floor of a part
    // of e1^2.
    const nd::Limbs<5> e1sq = nd::shifted_right<5, 4, 8>(nd::product(t.e1, t.e1));
    const nd::Limbs<5> p2 = power_sum<5, 2>(c);
    nd::Limbs<5> d2 = e1sq;
    nd::sub(d2, p2);
    t.e2 = divided(d2, 2);
    // e3 = (e1^3 - 3 e1 p2 + 2 p3) / 6, e1^3 = e1^2 E1 / 10^58 and e1 p2 =
    // E1 p2 / 10^58, each cut within 1; the numerator is not negative for
    // the cut values (e1^3 - 3 e1 p2 + 2 p3 = 6 e3 >= 0 up to those cuts).
    const nd::Limbs<3> p3 = power_sum<3, 3>(c);
    nd::Limbs<3> n3 = nd::shifted_right<3, 6, 4>(nd::product(e1sq, t.e1));
    nd::add(n3, p3);
    nd::add(n3, p3);
    const nd::Limbs<3> e1p2 = nd::shifted_right<3, 6, 4>(nd::product(t.e1, p2));
    nd::Limbs<3> three = e1p2;
    nd::add(three, e1p2);
    nd::add(three, e1p2);
    if (nd::sub(n3, three) != 0) n3 = nd::Limbs<3>{};
    t.e3 = divided(n3, 6);
    // e4 = (e1^4 - 6 e1^2 p2 + 3 p2^2 + 8 e1 p3 - 6 p4) / 24 from the top
    // digits: q = e1^2 / 10^29 and r = p2 / 10^29 below 10^9 give e1^4 as
    // q^2 / 10^14, e1^2 p2 as q r / 10^14 and p2^2 as r^2 / 10^14, each
    // within 1; e1 p3 = (E1 / 10^32) (p3 / 10^10) / 10^16 and p4 = c18.
    const uint64_t q = nd::low_value(nd::shifted_right<2, 3, 2>(e1sq));
    const uint64_t r = nd::low_value(nd::shifted_right<2, 3, 2>(p2));
    const uint64_t e1p3 = nd::low_value(nd::shifted_right<2, 3, 5>(t.e1)) *
                          nd::low_value(nd::shifted_right<2, 1, 1>(p3)) / power_of_ten(16);
    const int64_t n4 = static_cast<int64_t>(q * q / power_of_ten(14) + 3 * (r * r / power_of_ten(14)) + 8 * e1p3) -
                       static_cast<int64_t>(6 * (q * r / power_of_ten(14)) + 6 * static_cast<uint64_t>(c[kTailLevel]));
    t.e4 = n4 > 0 ? static_cast<uint64_t>(n4) / 24 : 0;
    return t;
}

}  // namespace

// Literal form: reference/trig/rotate.cpp, rottan (its turns of levels 18..58).
Tail close_tail(const Pair& start, const Counts& counts) {
    Tail out{false, Vector(), DecimalLimbs<5>(), 0};
    const CutSum cuts = sum_of_cuts(start, counts.count);
    if (!cuts.decided) return out;
    const Sums p = elementary_sums(counts);

    // X 10^62 and S = Y 10^80 in limbs of nine digits.
    const nd::Limbs<7> x = nd::from<7>(start.x);
    const nd::Limbs<9> y = nd::from<9>(start.s);

    // Y_59 in units of 10^-75: Y - Y e2 + Y e4 + X e1 - X e3, each product
    // cut to the unit, Y from y / 10^36 and y / 10^72, X from x / 10^36:
    // within 7700 units in all (2207 from e2's error, 2941 from e4's, 2501
    // from e3's), e5 and beyond being below 10^-11.
    nd::Limbs<9> im = nd::shifted_right<9, 0, 5>(y);
    nd::sub(im, nd::shifted_right<5, 4, 5>(nd::product(nd::part<5, 4>(y), p.e2)));
    nd::add(im, nd::of_value<2>(static_cast<uint64_t>(y.l[8]) * p.e4 / power_of_ten(5)));
    nd::add(im, nd::shifted_right<8, 5, 0>(nd::product(x, p.e1)));
    nd::sub(im, nd::shifted_right<3, 2, 5>(nd::product(nd::part<3, 4>(x), p.e3)));
    // Y >= 10^-4 (at least 72 digits), and the 58 digits from its first are
    // followed by at least kYSlack units of neither run.
    constexpr uint64_t kYSlack = 16384;
    const int n = nd::digit_count(im);
    if (n < 72) return out;
    const uint64_t cut = kPowers.of[n - kDigits];
    const uint64_t residue = nd::low_value(im) % cut;
    if (residue < kYSlack || residue >= cut - kYSlack) return out;

    // X_59 = X - (X e2 + Y e1 - Y e3 - sum d) in units of 10^-62, the
    // bracket formed in units of 10^-72 (from x / 10^27, y / 10^27 and y /
    // 10^63: within 2 10^6 units, most of it from the sum of the cuts; X e4
    // < 613 is left out) and rounded.
    nd::Limbs<7> drop = nd::shifted_right<7, 3, 8>(nd::product(nd::part<4, 3>(x), p.e2));
    nd::add(drop, nd::shifted_right<7, 4, 3>(nd::product(nd::part<6, 3>(y), p.e1)));
    nd::Limbs<3> gain = nd::shifted_right<3, 1, 8>(nd::product(nd::part<2, 7>(y), p.e3));
    nd::add(gain, nd::of_value<2>(100 * cuts.sum));
    constexpr uint64_t kHalf = 5000000000u;
    constexpr uint64_t kTen = 10000000000u;
    constexpr uint64_t kUnitSlack = 100000000u;  // 10^-2 units: far more than the error
    Vector xf = start.x;
    nd::Limbs<7> fall = drop;
    if (nd::sub(fall, gain) == 0) {
        // X falls by the bracket: subtract its rounding.
        nd::add(fall, nd::of_value<2>(kHalf));
        const uint64_t r = nd::low_value(fall) % kTen;
        if (r < kHalf - kUnitSlack || r > kHalf + kUnitSlack) return out;
        xf.sub(nd::eighteen<Vector::kLimbs>(nd::shifted_right<7, 1, 1>(fall)));
    } else {
        // X grows: the sum of the cuts exceeds the products (the bracket is
        // then below 10^21, in gain's three limbs).
        nd::Limbs<3> rise = gain;
        nd::sub(rise, drop);
        nd::add(rise, nd::of_value<2>(kHalf));
        const uint64_t r = nd::low_value(rise) % kTen;
        if (r < kHalf - kUnitSlack || r > kHalf + kUnitSlack) return out;
        xf.add(nd::eighteen<Vector::kLimbs>(nd::shifted_right<3, 1, 1>(rise)));
    }

    out.decided = true;
    out.x = xf;
    out.y = nd::eighteen<5>(im);
    out.y_top = n - 1;  // 72 <= n <= 76
    return out;
}

}  // namespace rotation

DECIMA_INTERNAL_END
