#include "explog/ln_stage.h"

#include "explog/explog_tables.h"
#include "explog/fixed_point.h"

namespace decima::internal::cr::explog {

namespace {

// sum_(k=1..K) (-+v)^(k-1) / k (K = StageTables<N>::ln_terms), the series
// of ln(1 + v) / v (subtract) or of -ln(1 - v) / v, for 0 <= v <= 5.013
// 10^-7, within 3 units.
//
// The tail beyond k = K is below a hundredth of a unit (the tables' check).
// As in the exponential's series, an error e of acc_k (Horner's acc_k = 1/k
// -+ v acc_(k+1)) reaches the sum as v^(k-1) e, and the steps run at fewer
// limbs where v^(k-1) times four of their units stays below 0.01 units; the
// last four or so at N limbs cost at most 2.5 units, the first of them
// whole and the others times v. In all less than 2.5 + 0.25 + 0.01.
template <int N>
Fixed<N> ln_series(bool subtract, const Fixed<N>& v) {
    return fixed::series<N, 1, StageTables<N>::ln_terms>(StageTables<N>::inverses, v, subtract);
}

template <int N>
WideInt<N> wide_of(const Fixed<N>& x) {
    WideInt<N> w;
    for (int i = 0; i < N; ++i) w.limb[i] = x.limb[i];
    w.size = N;
    wide::trim(w);
    return w;
}

}  // namespace

// The reductions, with the tables' bounds (tools/cr/gen_explog_tables.py
// checks those of j1):
//  1. j1 from the leading three digits: |ln m' - j1/100| <= 0.01, so w1 =
//     m' e^(-j1/100) has |z1| = |w1 - 1| < 0.01006.
//  2. j2 = round(10^4 (z1 - z1^2/2)) from w1's top limb: |ln(1 + z1) - (z1
//     - z1^2/2)| <= |z1|^3 / (3 (1 - |z1|)) < 3.5 10^-7, so |j2| <= 101 and
//     |ln w2| < 0.5 10^-4 + 3.5 10^-7 + 10^-16, |z2| < 5.04 10^-5.
//  3. j3 = round(10^6 z2): |ln(1 + z2) - z2| <= z2^2/2 < 1.3 10^-9, so
//     |j3| <= 50 and |ln w3| < 5.013 10^-7, |z3| < 5.013 10^-7.
// Errors of w3, in units of Fixed<N>: the first product cuts less than two
// and takes the entry's half unit times m' <= 3.17; the second and third
// add two and a half units each on values within 1.011 of 1: at most 3.59,
// 6.14, 8.65. ln(1 + z) moves by less than 8.66 then, and z3's series by
// less than 3 v < 10^-5 units (the product v S is exact): 9 units in all.
// A reduction that took a factor leaves |ln m'| >= 4.98 10^-7 (j1 != 0: at
// least 0.004; j2 != 0: at least 0.5 10^-4 - 3.5 10^-7; j3 alone: z2 = m' -
// 1 exactly, at least 5 10^-7 - z2^2/2), so those 9 units are less than
// 1.9 10^6 units of it, 1.9 10^-(18 N - 7). With no factor z3 = m' - 1
// exactly, and the series' 3 units are its whole relative error.
template <int N>
Ball ln_of_mantissa(const Fixed<N>& mantissa) {
    using T = StageTables<N>;
    constexpr int kUnit = 18 * N - 1;
    Fixed<N> w = mantissa;
    // The leading three digits: 100..316 from 1 up, 317..999 below.
    const uint64_t top = w.limb[N - 1];
    const uint64_t lead = top >= fixed::kTopUnit ? top / limb::pow10(15) : top / limb::pow10(14);
    assert(lead >= 100 && lead <= 999 && (top >= fixed::kTopUnit) == (lead <= 316));
    const Fixed<N> one = fixed::of_integer<N>(1);
    const int64_t j1 = kLnHundredths[lead - 100];
    if (j1 != 0) w = fixed::mul(w, T::hundredths[kHundredths - j1]);
    bool below = false;
    Fixed<N> z = fixed::distance(w, one, below);
    int64_t j2;
    {
        // z1 - z1^2/2 in units of 10^-17 from the top limb Z: Z^2 / (2 10^17)
        // from Z^2 = high 10^18 + low.
        const uint64_t ztop = z.limb[N - 1];
        const limb::Split square = limb::mul(ztop, ztop);
        const int64_t half_square =
            static_cast<int64_t>((10 * square.high + limb::split(square.low, 17).high) / 2);
        const int64_t t = static_cast<int64_t>(ztop);
        j2 = fixed::nearest_multiple(below ? -t - half_square : t - half_square, 13);
    }
    if (j2 != 0) {
        w = fixed::mul(w, T::ten_thousandths[kTenThousandths - j2]);
        z = fixed::distance(w, one, below);
    }
    const int64_t t2 = static_cast<int64_t>(z.limb[N - 1]);
    const int64_t j3 = fixed::nearest_multiple(below ? -t2 : t2, 11);
    if (j3 != 0) {
        w = fixed::mul(w, T::millionths[kMillionths - j3]);
        z = fixed::distance(w, one, below);
    }

    // ln(1 + z3) = +-v S exactly, v = |z3|.
    const Fixed<N> s = ln_series<N>(!below, z);
    const WideInt<N> v = wide_of(z);
    Decimal<2 * N> series;
    wide::mul(series.coefficient, v, wide_of(s));
    series.negative = below && !series.coefficient.is_zero();
    series.exponent = -2 * kUnit;
    // j1/100 + j2/10^4 + j3/10^6 in units of 10^-6.
    const int64_t j = j1 * 10000 + j2 * 100 + j3;
    Decimal<1> indices;
    indices.negative = j < 0;
    indices.coefficient = wide::from_u64<1>(static_cast<uint64_t>(j < 0 ? -j : j));
    indices.exponent = -6;
    Decimal<2 * N + 1> ln_m;
    exact_sum(ln_m, series, indices);

    Ball mantissa_ball = ball::exact(ln_m);
    if (j == 0) {
        // 3 v units: the series' error times v.
        Decimal<N> vd;
        vd.coefficient = v;
        vd.exponent = -kUnit;
        mantissa_ball.rad = radius::mul(radius::magnitude_up(vd), Radius{3, -kUnit});
    } else {
        mantissa_ball.rad = Radius{9, -kUnit};
    }
    return mantissa_ball;
}

// e' ln 10 with ln 10 at 10^-(18 N + 5): |e'| half units of 10^-(18 N + 5)
// at most.
template <int N>
Ball ln_of_scaled(const Ball& ln_mantissa, int64_t tens) {
    using T = StageTables<N>;
    constexpr int kKept = 18 * N + 10;  // digits of the midpoints handed on (a unit there is below 10^-(18 N + 9))
    if (tens == 0) return ball::cut(ln_mantissa, kKept);
    const uint64_t magnitude = static_cast<uint64_t>(tens < 0 ? -tens : tens);
    WideInt<N + 1> ln10;
    for (int i = 0; i <= N; ++i) ln10.limb[i] = T::ln10_reduction[i];
    ln10.size = N + 1;
    Decimal<N + 2> multiple;
    wide::mul_small(multiple.coefficient, ln10, magnitude);
    multiple.negative = tens < 0;
    multiple.exponent = -(18 * N + 5);
    Decimal<kBallLimbs + 1> sum;
    exact_sum(sum, multiple, ln_mantissa.mid);
    Ball ln = ball::exact(sum);
    ln.rad = radius::add(ln_mantissa.rad, radius::up(5 * magnitude, -(18 * N + 6)));
    return ball::cut(ln, kKept);
}

template <int N>
LnStage ln_stage(const Operand& x) {
    constexpr int kUnit = 18 * N - 1;
    LnStage out;
    // The leading three digits of the mantissa; m' = m / 10 from 3.17 up.
    const uint64_t lead = x.digits.limb[3] / 10;
    const bool tenth = lead > 316;
    out.tens = x.exponent + (tenth ? 1 : 0);
    out.mantissa.coefficient = x.digits;
    out.mantissa.exponent = tenth ? -kDigits : -(kDigits - 1);

    Fixed<N> w{};
    {
        WideInt<N> m;
        wide::shift_up(m, x.digits, kUnit - (tenth ? kDigits : kDigits - 1));  // m' in units of Fixed<N>
        for (int i = 0; i < N; ++i) w.limb[i] = m.at(i);
    }
    const Ball mantissa_ball = ln_of_mantissa<N>(w);
    constexpr int kKept = 18 * N + 10;
    out.ln_mantissa = ball::cut(mantissa_ball, kKept);
    out.ln = ln_of_scaled<N>(mantissa_ball, out.tens);
    return out;
}

template LnStage ln_stage<5>(const Operand&);
template LnStage ln_stage<8>(const Operand&);
template Ball ln_of_mantissa<5>(const Fixed<5>&);
template Ball ln_of_mantissa<8>(const Fixed<8>&);
template Ball ln_of_scaled<5>(const Ball&, int64_t);
template Ball ln_of_scaled<8>(const Ball&, int64_t);

}  // namespace decima::internal::cr::explog
