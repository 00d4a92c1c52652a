#include "explog/exp_stage.h"

#include "explog/explog_tables.h"

namespace decima::internal::cr::explog {

namespace {

// e^v or e^(-v) for 0 <= v <= 5.0001 10^-7 by its series to the term in
// v^K (K = StageTables<N>::exp_terms), within 3 units.
//
// The tail beyond v^K is below a hundredth of a unit (the tables' check).
// Horner's rule computes acc_k = c_k +- v acc_(k+1) with c_k = 1/k!; an
// error e in acc_k reaches the sum as v^k e. The steps run at fewer limbs
// where v^k times their four units stays below 0.01 units (fixed::term_limbs),
// and the last four or so at N limbs cost at most 2.5 units each (the
// table's half unit and the product's two), the first of them reaching the
// sum whole and the others times v. In all below 2.5 + 0.2 + 0.01 < 3.
template <int N>
Fixed<N> exp_series(bool negative, const Fixed<N>& v) {
    return fixed::series<N, 0, StageTables<N>::exp_terms>(StageTables<N>::inverse_factorials, v, negative);
}

}  // namespace

template <int N>
Reduced<N> reduce(const ReductionInput<N>& t) {
    // floor(|t| 10^13) = floor(T / 10^(18 N - 8)): the top limb has weight
    // 10^(18 N), |t| < 24000 keeps it below 2.4 10^9.
    const uint64_t t13 = t.limb[N] * limb::pow10(8) + limb::split(t.limb[N - 1], 10).high;
    // q = t13 K / 2^108 lies within 10^-12 below |t| / ln 10 (t13 is cut by
    // less than 10^-13, K by less than one unit in 2^63); n = round(q), so
    // that |t| - n ln 10 is at most ln 10 (1/2 + 10^-12) < 1.1514.
    const uint64_t q44 = limb::mul_high(t13, kReductionMultiplier);  // q 2^44
    Reduced<N> out;
    out.n = static_cast<int64_t>((q44 + (uint64_t{1} << 43)) >> 44);
    // n L, L = ln 10 to the nearest unit of 10^-(18 N + 5): n <= 10 500
    // keeps it in N + 1 limbs and within 5250 of those units of n ln 10.
    const uint64_t* ln10 = StageTables<N>::ln10_reduction;
    uint64_t nl[N + 1];
    uint64_t carry = 0;
    for (int i = 0; i <= N; ++i) {
        const limb::Split p = limb::mul_add(ln10[i], static_cast<uint64_t>(out.n), carry);
        nl[i] = p.low;
        carry = p.high;
    }
    assert(carry == 0);
    // d = |T - n L|, then r = floor(d / 10^6) in units of Fixed<N>.
    int order = 0;
    for (int i = N; i >= 0 && order == 0; --i) {
        if (t.limb[i] != nl[i]) order = t.limb[i] < nl[i] ? -1 : 1;
    }
    out.r_negative = order < 0;
    const uint64_t* hi = order < 0 ? nl : t.limb;
    const uint64_t* lo = order < 0 ? t.limb : nl;
    uint64_t d[N + 1];
    uint64_t borrow = 0;
    for (int i = 0; i <= N; ++i) {
        d[i] = hi[i];
        borrow = limb::sub_with_borrow(d[i], lo[i], borrow);
    }
    assert(borrow == 0 && d[N] < limb::pow10(6));
    for (int i = 0; i < N; ++i) {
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
template <int N>
Fixed<N> exp_fixed(bool negative, const Fixed<N>& r) {
    using T = StageTables<N>;
    const uint64_t top = r.limb[N - 1];
    assert(top <= 115150000000000000u);
    const int64_t j1 = static_cast<int64_t>(limb::split(top + 500000000000000u, 15).high);
    int64_t s = static_cast<int64_t>(top) - j1 * 1000000000000000;
    const int64_t j2 = fixed::nearest_multiple(s, 13);
    s -= j2 * 10000000000000;
    const int64_t j3 = fixed::nearest_multiple(s, 11);
    s -= j3 * 100000000000;
    Fixed<N> v = r;
    bool u_negative = negative;
    if (s >= 0) {
        v.limb[N - 1] = static_cast<uint64_t>(s);
    } else {
        // u = -(|s| 10^(18 (N - 1)) - the lower limbs) for a positive r.
        v.limb[N - 1] = 0;
        Fixed<N> whole{};
        whole.limb[N - 1] = static_cast<uint64_t>(-s);
        v = fixed::sub(whole, v);
        u_negative = !negative;
    }
    const int64_t sign = negative ? -1 : 1;
    Fixed<N> p = T::hundredths[sign * j1 + kHundredths];
    if (j2 != 0) p = fixed::mul(p, T::ten_thousandths[sign * j2 + kTenThousandths]);
    if (j3 != 0) p = fixed::mul(p, T::millionths[sign * j3 + kMillionths]);
    return fixed::mul(p, exp_series<N>(u_negative, v));
}

template <int N>
Ball ball_of_fixed(bool negative, const Fixed<N>& p, int64_t scale, uint64_t radius_units) {
    constexpr int kUnit = 18 * N - 1;
    Ball b;
    b.mid.negative = negative;
    for (int i = 0; i < N; ++i) b.mid.coefficient.limb[i] = p.limb[i];
    b.mid.coefficient.size = N;
    wide::trim(b.mid.coefficient);
    b.mid.exponent = scale - kUnit;
    b.rad = radius::up(radius_units, scale - kUnit);
    return b;
}

// e^x = 10^(+-n) e^(+-r). reduce() takes |x| at 10^-(18 N + 5), cut below
// by less than one unit there (10^-6 of a unit of r); r is then within 1.006
// units, which moves e^r <= 3.17 by less than 3.2 units; with the 20 of
// exp_fixed, 24 units bound the error. e^r >= 0.31, so the relative radius
// is below 7.8 10^-(18 N - 2).
template <int N>
Ball exp_stage(const Operand& x) {
    const Reduced<N> red = reduce<N>(reduction_input<N>(decimal_of<4>(x)));
    const Fixed<N> p = exp_fixed<N>(x.negative != red.r_negative, red.r);
    return ball_of_fixed<N>(false, p, x.negative ? -red.n : red.n, 24);
}

// 10^x = 10^(+-n) 10^(+-f) with n = round(|x|) and |f| <= 1/2 exact; r =
// f ln 10 <= 1.1513 on Fixed<N>: f cut to Fixed<N> (by less than one unit,
// and only when |x| < 10^-(18 N - 59)), times the table's ln 10 (half a
// unit), cut by the product (two units): within 2.31 + 0.25 + 2 < 4.6
// units, which moves e^r <= 3.17 by less than 14.6 units; with exp_fixed's
// 20, 35 units, below 1.2 10^-(18 N - 3) of e^r >= 0.31.
template <int N>
Ball exp10_stage(const Operand& x) {
    constexpr int kUnit = 18 * N - 1;
    // |x| = I + F with F the fraction digits, in units of Fixed<N>.
    const int fraction_digits = kDigits - 1 - x.exponent;  // of the 58
    uint64_t integer = 0;
    Fixed<N> f{};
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
        WideInt<N + 1> units;
        if (fraction_digits <= kUnit) {
            wide::shift_up(units, frac, kUnit - fraction_digits);
        } else {
            wide::shift_down(units, frac, fraction_digits - kUnit);
        }
        for (int i = 0; i < units.size; ++i) f.limb[i] = units.limb[i];
    }
    // f > 1/2: n = I + 1 and f - 1.
    Fixed<N> half{};
    half.limb[N - 1] = 5 * limb::pow10(limb::kDigits - 2);
    bool f_negative = false;
    if (fixed::compare(f, half) > 0) {
        f = fixed::sub(fixed::of_integer<N>(1), f);
        f_negative = true;
        ++integer;
    }
    const Fixed<N> r = fixed::mul(f, *StageTables<N>::ln10);
    const Fixed<N> p = exp_fixed<N>(x.negative != f_negative, r);
    const int64_t n = static_cast<int64_t>(integer);
    return ball_of_fixed<N>(false, p, x.negative ? -n : n, 35);
}

template Reduced<5> reduce<5>(const ReductionInput<5>&);
template Reduced<8> reduce<8>(const ReductionInput<8>&);
template Fixed<5> exp_fixed<5>(bool, const Fixed<5>&);
template Fixed<8> exp_fixed<8>(bool, const Fixed<8>&);
template Ball ball_of_fixed<5>(bool, const Fixed<5>&, int64_t, uint64_t);
template Ball ball_of_fixed<8>(bool, const Fixed<8>&, int64_t, uint64_t);
template Ball exp_stage<5>(const Operand&);
template Ball exp_stage<8>(const Operand&);
template Ball exp10_stage<5>(const Operand&);
template Ball exp10_stage<8>(const Operand&);

}  // namespace decima::internal::cr::explog
