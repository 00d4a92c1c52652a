#include "explog/ln_stage.h"

#include "explog/explog_tables.h"
#include "explog/fixed_point.h"

namespace decima::internal::cr::explog {

namespace {

// sum_(k=1..14) (-+v)^(k-1) / k, the series of ln(1 + v) / v (subtract) or
// of -ln(1 - v) / v, for 0 <= v <= 5.013 10^-7, within 3 units of 10^-89.
//
// The tail beyond k = 14 is below v^14 / 15 < 4.3 10^-90. As in the
// exponential's series, an error e of acc_k (Horner's acc_k = 1/k -+ v
// acc_(k+1)) reaches the sum as v^(k-1) e, and the steps run at M limbs
// where v^(k-1) times four units of Fixed<M> stays below 0.01 units of
// 10^-89: k >= 13 at one limb, k >= 10 at two, k >= 8 at three, k >= 5 at
// four; the last four at five limbs cost at most 2.5 units, the first of
// them whole and the others times v. In all less than 2.5 + 0.1 + 0.05.
Fixed<5> ln_series(bool subtract, const Fixed<5>& v) {
    const Fixed<5>* c = kInverses;
    static_assert(kLnTerms == 14);
    Fixed<1> a1 = fixed::resized<1>(c[14]);
    a1 = fixed::horner_step<1>(c[13], v, a1, subtract);
    Fixed<2> a2 = fixed::horner_step<2>(c[12], v, fixed::resized<2>(a1), subtract);
    a2 = fixed::horner_step<2>(c[11], v, a2, subtract);
    a2 = fixed::horner_step<2>(c[10], v, a2, subtract);
    Fixed<3> a3 = fixed::horner_step<3>(c[9], v, fixed::resized<3>(a2), subtract);
    a3 = fixed::horner_step<3>(c[8], v, a3, subtract);
    Fixed<4> a4 = fixed::horner_step<4>(c[7], v, fixed::resized<4>(a3), subtract);
    a4 = fixed::horner_step<4>(c[6], v, a4, subtract);
    a4 = fixed::horner_step<4>(c[5], v, a4, subtract);
    Fixed<5> a5 = fixed::horner_step<5>(c[4], v, fixed::resized<5>(a4), subtract);
    a5 = fixed::horner_step<5>(c[3], v, a5, subtract);
    a5 = fixed::horner_step<5>(c[2], v, a5, subtract);
    return fixed::horner_step<5>(c[1], v, a5, subtract);
}

WideInt<5> wide_of(const Fixed<5>& x) {
    WideInt<5> w;
    for (int i = 0; i < 5; ++i) w.limb[i] = x.limb[i];
    w.size = 5;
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
// Errors of w3, in units of 10^-89: the first product cuts less than two and
// takes the entry's half unit times m' <= 3.17; the second and third add two
// and a half unit each on values within 1.011 of 1: at most 3.59, 6.14,
// 8.65. ln(1 + z) moves by less than 8.66 then, and z3's series by less
// than 3 v < 10^-5 units (the product v S is exact): 9 units in all. A
// reduction that took a factor leaves |ln m'| >= 4.98 10^-7 (j1 != 0: at
// least 0.004; j2 != 0: at least 0.5 10^-4 - 3.5 10^-7; j3 alone: z2 = m' -
// 1 exactly, at least 5 10^-7 - z2^2/2), so those 9 units are less than
// 1.9 10^-82 of it. With no factor z3 = m' - 1 exactly, and the series'
// 3 units of 10^-89 are its whole relative error.
Ball ln_of_mantissa(const Fixed<5>& mantissa) {
    Fixed<5> w = mantissa;
    // The leading three digits: 100..316 from 1 up, 317..999 below.
    const uint64_t top = w.limb[4];
    const uint64_t lead = top >= fixed::kTopUnit ? top / limb::pow10(15) : top / limb::pow10(14);
    assert(lead >= 100 && lead <= 999 && (top >= fixed::kTopUnit) == (lead <= 316));
    const Fixed<5> one = fixed::of_integer<5>(1);

    const int64_t j1 = kLnHundredths[lead - 100];
    if (j1 != 0) w = fixed::mul(w, kExpHundredths[kHundredths - j1]);
    bool below = false;
    Fixed<5> z = fixed::distance(w, one, below);
    int64_t j2;
    {
        // z1 - z1^2/2 in units of 10^-17 from the top limb Z: Z^2 / (2 10^17)
        // from Z^2 = high 10^18 + low.
        const uint64_t ztop = z.limb[4];
        const limb::Split square = limb::mul(ztop, ztop);
        const int64_t half_square =
            static_cast<int64_t>((10 * square.high + limb::split(square.low, 17).high) / 2);
        const int64_t t = static_cast<int64_t>(ztop);
        j2 = fixed::nearest_multiple(below ? -t - half_square : t - half_square, 13);
    }
    if (j2 != 0) {
        w = fixed::mul(w, kExpTenThousandths[kTenThousandths - j2]);
        z = fixed::distance(w, one, below);
    }
    const int64_t t2 = static_cast<int64_t>(z.limb[4]);
    const int64_t j3 = fixed::nearest_multiple(below ? -t2 : t2, 11);
    if (j3 != 0) {
        w = fixed::mul(w, kExpMillionths[kMillionths - j3]);
        z = fixed::distance(w, one, below);
    }

    // ln(1 + z3) = +-v S exactly, v = |z3|.
    const Fixed<5> s = ln_series(!below, z);
    const WideInt<5> v = wide_of(z);
    Decimal<10> series;
    wide::mul(series.coefficient, v, wide_of(s));
    series.negative = below && !series.coefficient.is_zero();
    series.exponent = -2 * 89;
    // j1/100 + j2/10^4 + j3/10^6 in units of 10^-6.
    const int64_t j = j1 * 10000 + j2 * 100 + j3;
    Decimal<1> indices;
    indices.negative = j < 0;
    indices.coefficient = wide::from_u64<1>(static_cast<uint64_t>(j < 0 ? -j : j));
    indices.exponent = -6;
    Decimal<11> ln_m;
    exact_sum(ln_m, series, indices);

    Ball out = ball::exact(ln_m);
    if (j == 0) {
        // 3 v 10^-89: the series' error times v.
        Decimal<5> vd;
        vd.coefficient = v;
        vd.exponent = -89;
        out.rad = radius::mul(radius::magnitude_up(vd), Radius{3, -89});
    } else {
        out.rad = Radius{9, -89};
    }
    return out;
}

// e' ln 10 with ln 10 at 10^-95: |e'| half units of 10^-95 at most.
Ball ln_of_scaled(const Ball& ln_mantissa, int64_t tens) {
    if (tens == 0) return ball::cut(ln_mantissa, 100);
    const uint64_t magnitude = static_cast<uint64_t>(tens < 0 ? -tens : tens);
    WideInt<6> ln10;
    for (int i = 0; i < 6; ++i) ln10.limb[i] = kLn10Reduction[i];
    ln10.size = 6;
    Decimal<7> multiple;
    wide::mul_small(multiple.coefficient, ln10, magnitude);
    multiple.negative = tens < 0;
    multiple.exponent = -95;
    Decimal<kBallLimbs + 1> sum;
    exact_sum(sum, multiple, ln_mantissa.mid);
    Ball ln = ball::exact(sum);
    ln.rad = radius::add(ln_mantissa.rad, radius::up(5 * magnitude, -96));
    return ball::cut(ln, 100);
}

LnFirstStage ln_first_stage(const Operand& x) {
    LnFirstStage out;
    // The leading three digits of the mantissa; m' = m / 10 from 3.17 up.
    const uint64_t lead = x.digits.limb[3] / 10;
    const bool tenth = lead > 316;
    out.tens = x.exponent + (tenth ? 1 : 0);
    out.mantissa.coefficient = x.digits;
    out.mantissa.exponent = tenth ? -kDigits : -(kDigits - 1);

    Fixed<5> w{};
    {
        WideInt<5> m;
        wide::shift_up(m, x.digits, tenth ? 31 : 32);  // m' in units of 10^-89
        for (int i = 0; i < 5; ++i) w.limb[i] = m.at(i);
    }
    const Ball mantissa_ball = ln_of_mantissa(w);
    out.ln_mantissa = ball::cut(mantissa_ball, 100);
    out.ln = ln_of_scaled(mantissa_ball, out.tens);
    return out;
}

}  // namespace decima::internal::cr::explog
