// Levels 22..58 of the rotation in closed form.
//
// Write Z = X + iY for the pair. A turn at level k is Z' = Z (1 + i t) +
// d 10^-62 with t = 10^-k and d = frac(S / 10^2k) in [0, 1): the digits of
// W = 10^-2k S that the cut drops, which X keeps. Everything else is exact,
// so from the pair Z_22 at the start of level 22
//
//   Z_59 = Z_22 P + 10^-62 sum_j d_j P_j,
//
// where P is the product of all the turns of levels 22..58 and P_j that of
// the turns after turn j. Every such product is 1 + i (at most 10^-21) with
// a real part within 10^-42 of 1, so
//
//   X_59 = Re(Z_22 P) + 10^-62 sum_j d_j + (below 10^-100),
//   Y_59 = Im(Z_22 P) + (below 10^-80).
//
// P itself follows from the counts: with e_n the elementary symmetric sums
// of the multiset {10^-k taken c_k times}, Re P = 1 - e2 + e4 - ... and
// Im P = e1 - e3 + ..., where e1 = sum c_k 10^-k is the string of counts
// itself, e2 = (e1^2 - p2) / 2 and e3 = (e1^3 - 3 e1 p2 + 2 p3) / 6 with the
// power sums p_n = sum c_k 10^-nk, and e4 < e1^4 / 24 < 10^-85.
//
// X_59 is a whole number of units of 10^-62, so knowing it to within half
// a unit gives it exactly; the products below are good to about 10^-71 and
// the sum of the d_j comes from a simulation of the rotation on the digits
// of S and X around S's cut, good to 1.4 10^-6 units. Y_59 is known to
// within 2 10^-71, which decides its first 58 digits unless they are
// followed by a run of ten or more nines or zeros (about once in 10^10
// angles); the simulation may also meet a cut it cannot place (about once
// in 10^6 angles). Either leaves the levels to the rotations one at a time.
#include "trig/rotation_tail.h"

#include "core/bcd_format.h"
#include "trig/nine_digit_limbs.h"

namespace decima {

namespace rotation {

namespace {

using namespace limb_arith;
namespace nd = nine_digits;

// The simulation keeps s = floor(S / 10^(2k - 10)) and x = floor(X 10^62 /
// 10^(2k - 10)) at level k, both moved two places further down at every
// level (s one place, since S itself is multiplied by ten). A turn then
// reads d = frac(S / 10^2k) as the ten low digits of s, adds x to s and
// takes floor(s / 10^2k) from x (the W of the turn, in x's unit); for
// k >= 25 that W is below 1.5 10^(72 - 3k) < 1 and is left out.
//
// The errors e_s = S / 10^(2k - 10) - s and e_x likewise: they start in
// [0, 1); a turn adds e_x to e_s and changes e_x by less than 1 (by less
// than 0.0015, and never upwards, from k = 25 on); a level's move divides
// them by 10 and 100 and adds less than 1. Followed through nine turns at
// every level, |e_s| stays below 41 throughout. So where the ten low
// digits v of s lie at least kSlack from a multiple of 10^10, S / 10^2k
// has the fraction (v + e_s) 10^-10: the d of the turn to within 41
// 10^-10, and the sum over at most 333 turns to within 1.4 10^-6.
constexpr int kGuardDigits = 10;
constexpr uint64_t kGuard = 10000000000u;
constexpr uint64_t kSlack = 64;
constexpr int kLastFeedbackLevel = 24;

struct CutSum {
    bool decided;
    uint64_t sum;  // sum of the d of the turns, in units of 10^-10
};

// floor(v / 10) for three limbs, floor(v / 100) for two.
void divide_by_ten(uint64_t& v0, uint64_t& v1, uint64_t& v2) {
    const Split a = split(v0, 1), b = split(v1, 1), c = split(v2, 1);
    v0 = a.high + b.low * kPowers.of[kLimbDigits - 1];
    v1 = b.high + c.low * kPowers.of[kLimbDigits - 1];
    v2 = c.high;
}
void divide_by_hundred(uint64_t& v0, uint64_t& v1) {
    const Split a = split(v0, 2), b = split(v1, 2);
    v0 = a.high + b.low * kPowers.of[kLimbDigits - 2];
    v1 = b.high;
}

CutSum sum_of_cuts(const Pair& start, const int* counts) {
    // S < 1.5 10^84 and X 10^62 < 1.5 10^62 at level 22: s below 10^51, x
    // below 10^29.
    const DecimalShift down(2 * kTailLevel - kGuardDigits);
    const DecimalLimbs<3> s = DecimalLimbs<3>::shifted_right<3>(start.s, down);
    const DecimalLimbs<2> x = DecimalLimbs<2>::shifted_right<2>(start.x, down);
    uint64_t s0 = s.limb(0), s1 = s.limb(1), s2 = s.limb(2);
    uint64_t x0 = x.limb(0), x1 = x.limb(1);
    uint64_t sum = 0;
    for (int k = kTailLevel; k < kSteps; ++k) {
        const int c = counts[k];
        if (k <= kLastFeedbackLevel) {
            // W = floor(s / 10^2k) is floor(s2 / 10^(2k - 36)): s's two low
            // limbs are below 10^36 <= 10^2k.
            const int w_cut = 2 * k - 2 * kLimbDigits;
            for (int j = 0; j < c; ++j) {
                const uint64_t v = split(s0, kGuardDigits).low;
                if (v < kSlack || v >= kGuard - kSlack) return {false, 0};
                sum += v;
                const uint64_t w = split(s2, w_cut).high;
                uint64_t carry = add_limb(s0, x0, 0);
                carry = add_limb(s1, x1, carry);
                s2 += carry;
                if (x1 == 0 && x0 < w) return {false, 0};  // X ran out: not the pair of an angle below pi/2
                x1 -= sub_limb(x0, w, 0);
            }
        } else {
            // x stays for the level: the turns' d are (v + j u) mod 10^10
            // for the low digits v of s and u of x, and s gains c x.
            const uint64_t u = split(x0, kGuardDigits).low;
            uint64_t v = split(s0, kGuardDigits).low;
            for (int j = 0; j < c; ++j) {
                if (v < kSlack || v >= kGuard - kSlack) return {false, 0};
                sum += v;
                v += u;
                if (v >= kGuard) v -= kGuard;
            }
            // c x0 < 9 10^18 and c x1 < 10^6 (x < 1.5 10^22 from k = 25 on).
            const uint64_t cu = static_cast<uint64_t>(c);
            const Split lo = split(cu * x0, kLimbDigits);
            uint64_t carry = add_limb(s0, lo.low, 0);
            carry = add_limb(s1, lo.high + cu * x1, carry);
            s2 += carry;
        }
        divide_by_ten(s0, s1, s2);
        divide_by_hundred(x0, x1);
    }
    return {true, sum};
}

// The counts of levels 22..58 as the 37-digit integer E1 = e1 10^58: limb
// j holds the counts of levels 50 - 9j .. 58 - 9j.
nd::Limbs<5> count_string(const int* counts) {
    nd::Limbs<5> e{};
    for (int j = 0; j < 5; ++j) {
        const int last = kSteps - 1 - nd::kDigits * j;
        int first = last - nd::kDigits + 1;
        if (first < kTailLevel) first = kTailLevel;
        uint32_t v = 0;
        for (int k = first; k <= last; ++k) v = 10 * v + static_cast<uint32_t>(counts[k]);
        e.l[j] = v;
    }
    return e;
}

// Re P - 1 and Im P as the pieces the products need, in units of 10^-72:
// e2 (below 5 10^29, within 1.5 units), e3 (below 1.7 10^8, within 2) and
// the count string E1 (exact, in units of 10^-58).
struct Turned {
    nd::Limbs<5> e1;
    nd::Limbs<4> e2;
    uint64_t e3;
};

Turned closed_product(const int* counts) {
    Turned t;
    t.e1 = count_string(counts);
    // e1^2 10^72 = E1^2 / 10^44, cut (within 1 unit); p2 10^72: the counts
    // of levels 22..36 at the places 72 - 2k (the rest is below 0.1).
    const nd::Limbs<4> e1sq = nd::shifted_right<4>(nd::product(t.e1, t.e1), 4, 8);
    nd::Limbs<4> p2{};
    for (int k = kTailLevel; k <= 36; ++k) {
        const int place = 72 - 2 * k;
        p2.l[place / nd::kDigits] += static_cast<uint32_t>(counts[k]) * static_cast<uint32_t>(kPowers.of[place % nd::kDigits]);
    }
    // e2 = (e1^2 - p2) / 2, halved from the top limb down (e1^2 >= p2
    // holds for the cut values too: the cut p2 is the floor of a part of
    // e1^2).
    nd::Limbs<4> e2 = e1sq;
    nd::sub(e2, p2);
    uint32_t rest = 0;
    for (int i = 3; i >= 0; --i) {
        const uint64_t v = static_cast<uint64_t>(rest) * nd::kBase + e2.l[i];
        e2.l[i] = static_cast<uint32_t>(v / 2);
        rest = static_cast<uint32_t>(v % 2);
    }
    t.e2 = e2;
    // e3 from a = floor(e1 10^30) (the counts of levels 22..30) and b =
    // floor(p2 10^53) (levels 22..26): e1^3 10^72 is a^3 / 10^18 plus at
    // most 3, e1 p2 10^72 is a b / 10^11 plus at most 0.11 and p3 10^72 is
    // c22 10^6 + c23 10^3 + c24 plus at most 0.01; a^3 / 10^18 is formed
    // as h a / 10^9 + l a / 10^18 from a^2 = h 10^9 + l.
    uint64_t a = 0;
    for (int k = kTailLevel; k <= 30; ++k) a = 10 * a + static_cast<uint64_t>(counts[k]);
    uint64_t b = 0;
    for (int k = kTailLevel; k <= 26; ++k) b += static_cast<uint64_t>(counts[k]) * kPowers.of[53 - 2 * k];
    const uint64_t a2 = a * a;
    const uint64_t cube = (a2 / nd::kBase) * a / nd::kBase + (a2 % nd::kBase) * a / kPowers.of[18];
    const uint64_t e1p2 = a * b / kPowers.of[11];
    const uint64_t p3 = static_cast<uint64_t>(counts[22]) * 1000000u + static_cast<uint64_t>(counts[23]) * 1000u +
                        static_cast<uint64_t>(counts[24]);
    const uint64_t plus = cube + 2 * p3;
    t.e3 = plus > 3 * e1p2 ? (plus - 3 * e1p2) / 6 : 0;
    return t;
}

// floor(u e3 / 10^(9 + places)) for u = u1 10^9 + u0 given by two limbs,
// as two cut products (within 2).
uint64_t times_e3(uint64_t u1, uint64_t u0, uint64_t e3, int places) {
    return u1 * e3 / kPowers.of[places] + u0 * e3 / kPowers.of[9 + places];
}

}  // namespace

Tail close_tail(const Pair& start, const int* counts) {
    Tail out{false, Vector(), Operand{}};
    const CutSum cuts = sum_of_cuts(start, counts);
    if (!cuts.decided) return out;
    const Turned p = closed_product(counts);

    // X 10^62 and S = Y 10^84 in limbs of nine digits.
    const nd::Limbs<8> x = nd::from<8>(start.x);
    const nd::Limbs<10> y = nd::from<10>(start.s);

    // Y_59 in units of 10^-75: Y - Y e2 + X e1 - X e3, each product cut to
    // the unit, with the operands cut where they drop less than 10 units
    // (from y / 10^45, x / 10^9 and x / 10^45): within 5200 units in all,
    // most of it from e2 and e3.
    nd::Limbs<9> im = nd::from<9>(start.s, 1);
    {
        nd::Limbs<5> y45{};
        for (int i = 0; i < 5; ++i) y45.l[i] = y.l[5 + i];
        nd::sub(im, nd::shifted_right<5>(nd::product(y45, p.e2), 4, 0));
        nd::Limbs<6> x9{};
        for (int i = 0; i < 6; ++i) x9.l[i] = x.l[1 + i];
        nd::add(im, nd::shifted_right<7>(nd::product(x9, p.e1), 4, 0));
        nd::sub(im, nd::of_value<2>(times_e3(x.l[6], x.l[5], p.e3, 5)));
    }
    // Y >= 10^-4 (at least 72 digits), and the 58 digits from its first are
    // followed by at least kYSlack units of neither run.
    constexpr uint64_t kYSlack = 16384;
    const int n = nd::digit_count(im);
    if (n < 72) return out;
    const uint64_t cut = kPowers.of[n - kDigits];
    const uint64_t residue = nd::low_value(im) % cut;
    if (residue < kYSlack || residue >= cut - kYSlack) return out;

    // X_59 = X - (X e2 + Y e1 - Y e3 - sum d) in units of 10^-62, the
    // bracket formed in units of 10^-72 (within 14000 units, mostly from
    // the sum of the cuts) and rounded.
    nd::Limbs<6> drop{};
    {
        nd::Limbs<4> x27{};
        for (int i = 0; i < 4; ++i) x27.l[i] = x.l[3 + i];
        drop = nd::shifted_right<6>(nd::product(x27, p.e2), 3, 8);
        nd::Limbs<7> y27{};
        for (int i = 0; i < 7; ++i) y27.l[i] = y.l[3 + i];
        nd::add(drop, nd::shifted_right<6>(nd::product(y27, p.e1), 4, 7));
    }
    const uint64_t gained = times_e3(y.l[9], y.l[8], p.e3, 3) + cuts.sum;
    constexpr uint64_t kHalf = 5000000000u;
    constexpr uint64_t kUnitSlack = 100000000u;  // 10^-2 units: far more than the error
    Vector xf = start.x;
    const bool small = (drop.l[2] | drop.l[3] | drop.l[4] | drop.l[5]) == 0;
    if (small && nd::low_value(drop) < gained) {
        // X grows: sum d exceeds the products (both below 10^13 then).
        const uint64_t rise = gained - nd::low_value(drop) + kHalf;
        const uint64_t r = rise % kGuard;
        if (r < kHalf - kUnitSlack || r > kHalf + kUnitSlack) return out;
        const uint64_t limbs[Vector::kLimbs] = {rise / kGuard, 0, 0, 0};
        xf.add(Vector::from_limbs(limbs));
    } else {
        // X falls by the bracket: subtract its rounding.
        nd::sub(drop, nd::of_value<2>(gained));
        nd::add(drop, nd::of_value<2>(kHalf));
        const uint64_t r = nd::low_value(drop) % kGuard;
        if (r < kHalf - kUnitSlack || r > kHalf + kUnitSlack) return out;
        xf.sub(nd::eighteen<Vector::kLimbs>(nd::shifted_right<6>(drop, 1, 1)));
    }

    const DecimalLimbs<5> yl = nd::eighteen<5>(im);
    out.decided = true;
    out.x = xf;
    out.y = finished(0, n - 76, yl.mantissa_from(n - 1));
    return out;
}

}  // namespace rotation

}  // namespace decima
