#include "explog/exp_stage.h"

#include "explog/explog_tables.h"

namespace decima::internal::cr::explog {

namespace {

// e^v or e^(-v) for 0 <= v <= 5.0001 10^-7 by its series to the term in
// v^12, within 3 units of 10^-89.
//
// The tail beyond v^12 is below v^13 / 13! < 2 10^-92. Horner's rule
// computes acc_k = c_k +- v acc_(k+1) with c_k = 1/k!; an error e in acc_k
// reaches the sum as v^k e. The steps run at M limbs where v^k times four
// units of Fixed<M> stays below 0.01 units of 10^-89 (k >= 12 at one limb,
// k >= 9 at two, k >= 7 at three, k >= 4 at four: v^k <= 2.5
// 10^(18 M - 93)); the last four steps at five limbs cost at most 2.5 units
// each (the table's half unit and the product's two), the first of them
// reaching the sum whole and the others times v. In all: 2.5 + 9 x 0.01 +
// 0.002 + (tiny) < 3.
Fixed<5> exp_series(bool negative, const Fixed<5>& v) {
    const Fixed<5>* c = kInverseFactorials;
    static_assert(kExpTerms == 12);
    const Fixed<1> a12 = fixed::resized<1>(c[12]);
    Fixed<2> a2 = fixed::horner_step<2>(c[11], v, fixed::resized<2>(a12), negative);
    a2 = fixed::horner_step<2>(c[10], v, a2, negative);
    a2 = fixed::horner_step<2>(c[9], v, a2, negative);
    Fixed<3> a3 = fixed::horner_step<3>(c[8], v, fixed::resized<3>(a2), negative);
    a3 = fixed::horner_step<3>(c[7], v, a3, negative);
    Fixed<4> a4 = fixed::horner_step<4>(c[6], v, fixed::resized<4>(a3), negative);
    a4 = fixed::horner_step<4>(c[5], v, a4, negative);
    a4 = fixed::horner_step<4>(c[4], v, a4, negative);
    Fixed<5> a5 = fixed::horner_step<5>(c[3], v, fixed::resized<5>(a4), negative);
    a5 = fixed::horner_step<5>(c[2], v, a5, negative);
    a5 = fixed::horner_step<5>(c[1], v, a5, negative);
    return fixed::horner_step<5>(c[0], v, a5, negative);
}

}  // namespace

Reduced reduce(const ReductionInput& t) {
    constexpr int kTop = 5;
    // floor(|t| 10^13) = floor(T / 10^82): limb 5 has weight 10^90.
    const uint64_t t13 = t.limb[kTop] * limb::pow10(8) + limb::split(t.limb[4], 10).high;
    // q = t13 K / 2^108 lies within 10^-12 below |t| / ln 10 (t13 is cut by
    // less than 10^-13, K by less than one unit in 2^63); n = round(q), so
    // that |t| - n ln 10 is at most ln 10 (1/2 + 10^-12) < 1.1514.
    const uint64_t q44 = limb::mul_high(t13, kReductionMultiplier);  // q 2^44
    Reduced out;
    out.n = static_cast<int64_t>((q44 + (uint64_t{1} << 43)) >> 44);
    // n L, L = ln 10 to the nearest unit of 10^-95: n <= 10 500 keeps it in
    // six limbs and within 5250 units of n ln 10.
    uint64_t nl[6];
    uint64_t carry = 0;
    for (int i = 0; i < 6; ++i) {
        const limb::Split p = limb::mul_add(kLn10Reduction[i], static_cast<uint64_t>(out.n), carry);
        nl[i] = p.low;
        carry = p.high;
    }
    assert(carry == 0);
    // d = |T - n L|, then r = floor(d / 10^6) in units of 10^-89.
    int order = 0;
    for (int i = kTop; i >= 0 && order == 0; --i) {
        if (t.limb[i] != nl[i]) order = t.limb[i] < nl[i] ? -1 : 1;
    }
    out.r_negative = order < 0;
    const uint64_t* hi = order < 0 ? nl : t.limb;
    const uint64_t* lo = order < 0 ? t.limb : nl;
    uint64_t d[6];
    uint64_t borrow = 0;
    for (int i = 0; i < 6; ++i) {
        d[i] = hi[i];
        borrow = limb::sub_with_borrow(d[i], lo[i], borrow);
    }
    assert(borrow == 0 && d[kTop] < limb::pow10(6));
    for (int i = 0; i < 5; ++i) {
        const uint64_t above = limb::split(d[i + 1], 6).low;
        out.r.limb[i] = limb::split(d[i], 6).high + above * limb::pow10(12);
    }
    return out;
}

// e^(+-r) = e^(+-j1/100) e^(+-j2/10^4) e^(+-j3/10^6) e^(+-u).
//
// The indices come from the top limb R of r (units of 10^-17): j1 =
// round(R / 10^15) <= 115, then j2 and j3 round what remains at 10^13 and
// 10^11 (|j2|, |j3| <= 50), leaving s with |s| <= 5 10^10; u = s 10^-17 +
// the lower limbs, |u| <= 5 10^-7 + 10^-17.
//
// Error: the table entries are within half a unit, each product cuts less
// than two. With E1 <= 3.17, E2 <= 1.0051, E3 <= 1.00006 and the series
// within 3 units of e^(+-u) <= 1.0000006: E1 E2 is within 2 + 3.17/2 +
// 1.0051/2 < 4.09 units, times E3 within 2 + 4.09 1.00006 + 3.19/2 < 7.69,
// times the series within 2 + 7.69 1.0000006 + 3.19 x 3 < 19.3.
Fixed<5> exp_fixed(bool negative, const Fixed<5>& r) {
    const uint64_t top = r.limb[4];
    assert(top <= 115150000000000000u);
    const int64_t j1 = static_cast<int64_t>(limb::split(top + 500000000000000u, 15).high);
    int64_t s = static_cast<int64_t>(top) - j1 * 1000000000000000;
    const int64_t j2 = fixed::nearest_multiple(s, 13);
    s -= j2 * 10000000000000;
    const int64_t j3 = fixed::nearest_multiple(s, 11);
    s -= j3 * 100000000000;
    Fixed<5> v = r;
    bool u_negative = negative;
    if (s >= 0) {
        v.limb[4] = static_cast<uint64_t>(s);
    } else {
        // u = -(|s| 10^72 - the lower limbs) for a positive r.
        v.limb[4] = 0;
        Fixed<5> whole{};
        whole.limb[4] = static_cast<uint64_t>(-s);
        v = fixed::sub(whole, v);
        u_negative = !negative;
    }
    const int64_t sign = negative ? -1 : 1;
    Fixed<5> p = kExpHundredths[sign * j1 + kHundredths];
    if (j2 != 0) p = fixed::mul(p, kExpTenThousandths[sign * j2 + kTenThousandths]);
    if (j3 != 0) p = fixed::mul(p, kExpMillionths[sign * j3 + kMillionths]);
    return fixed::mul(p, exp_series(u_negative, v));
}

Ball ball_of_fixed(bool negative, const Fixed<5>& p, int64_t scale, uint64_t radius_units) {
    Ball b;
    b.mid.negative = negative;
    for (int i = 0; i < 5; ++i) b.mid.coefficient.limb[i] = p.limb[i];
    b.mid.coefficient.size = 5;
    wide::trim(b.mid.coefficient);
    b.mid.exponent = scale - 89;
    b.rad = radius::up(radius_units, scale - 89);
    return b;
}

// e^x = 10^(+-n) e^(+-r). reduce() takes |x| at 10^-95, cut below by less
// than one unit (10^-6 of a unit of r); r is then within 1.006 units of
// 10^-89, which moves e^r <= 3.17 by less than 3.2 units; with the 20 of
// exp_fixed, 24 units of 10^-89 bound the error. e^r >= 0.31, so the
// relative radius is below 10^-87.
Ball exp_first_stage(const Operand& x) {
    const Reduced red = reduce(reduction_input(decimal_of<4>(x)));
    const Fixed<5> p = exp_fixed(x.negative != red.r_negative, red.r);
    return ball_of_fixed(false, p, x.negative ? -red.n : red.n, 24);
}

// 10^x = 10^(+-n) 10^(+-f) with n = round(|x|) and |f| <= 1/2 exact; r =
// f ln 10 <= 1.1513 on Fixed<5>: f cut to 89 digits (by less than one unit,
// and only when |x| < 10^-32), times the table's ln 10 (half a unit), cut by
// the product (two units): within 2.31 + 0.25 + 2 < 4.6 units, which moves
// e^r <= 3.17 by less than 14.6 units; with exp_fixed's 20, 35 units.
Ball exp10_first_stage(const Operand& x) {
    // |x| = I + F with F the fraction digits, in units of 10^-89.
    const int fraction_digits = kDigits - 1 - x.exponent;  // of the 58
    uint64_t integer = 0;
    Fixed<5> f{};
    {
        WideInt<4> frac = x.digits;
        if (fraction_digits < kDigits) {
            WideInt<4> whole;
            wide::shift_down(whole, x.digits, fraction_digits);
            integer = wide::to_u64(whole);
            WideInt<4> shifted;
            wide::shift_up(shifted, whole, fraction_digits);
            wide::sub(frac, x.digits, shifted);
        }
        // frac 10^-fraction_digits in units of 10^-89.
        WideInt<5> units;
        if (fraction_digits <= 89) {
            wide::shift_up(units, frac, 89 - fraction_digits);
        } else {
            wide::shift_down(units, frac, fraction_digits - 89);
        }
        for (int i = 0; i < units.size; ++i) f.limb[i] = units.limb[i];
    }
    // f > 1/2: n = I + 1 and f - 1.
    const Fixed<5> half = [] {
        Fixed<5> h{};
        h.limb[4] = 5 * limb::pow10(limb::kDigits - 2);
        return h;
    }();
    bool f_negative = false;
    if (fixed::compare(f, half) > 0) {
        f = fixed::sub(fixed::of_integer<5>(1), f);
        f_negative = true;
        ++integer;
    }
    const Fixed<5> r = fixed::mul(f, kLn10);
    const Fixed<5> p = exp_fixed(x.negative != f_negative, r);
    const int64_t n = static_cast<int64_t>(integer);
    return ball_of_fixed(false, p, x.negative ? -n : n, 35);
}

}  // namespace decima::internal::cr::explog
