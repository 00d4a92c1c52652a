#include "circular/circular_tables.h"
#include "circular/reduction.h"
#include "circular/series_divisors.h"
#include "circular/sin_cos.h"

namespace decima::internal::cr::circular {

namespace {

constexpr int L = kFastLimbs;

// Digits asked of the reduction: four past the 72 of the fixed point, so
// that its error stays below one ulp of the mantissa.
constexpr int kReducedDigits = limb::kDigits * L + 4;

// S(w) and C(w) for every w of the ball in [0, 1.1 10^-4], summed until a
// term's midpoint is zero: the rest, alternating and decreasing, lies
// within that term's error.
struct Series {
    Fast s;
    Fast c;
};

Series series(const Fast& w, bool need_s) {
    Fast term = fixed::integer<L>(1);  // w^n / (2n)!
    Fast s_pos = term, s_neg, c_pos = term, c_neg;
    uint64_t tail = fixed::kMaxError;
    for (int n = 1; n < kSeriesTerms; ++n) {
        term = fixed::div_small(fixed::mul(term, w), kEvenFactorials.of[n]);
        Fast& c_sum = n % 2 != 0 ? c_neg : c_pos;
        c_sum = fixed::add(c_sum, term);
        if (need_s) {
            Fast& s_sum = n % 2 != 0 ? s_neg : s_pos;
            s_sum = fixed::add(s_sum, fixed::div_small(term, kOddNumbers.of[n]));
        }
        if (term.is_zero()) {
            tail = term.err;
            break;
        }
    }
    Series out;
    out.c = fixed::sub(c_pos, c_neg);
    out.c = fixed::saturate(out.c, out.c.err + tail);
    if (need_s) {
        out.s = fixed::sub(s_pos, s_neg);
        out.s = fixed::saturate(out.s, out.s.err + tail);
    }
    return out;
}

}  // namespace

FastAngle fast_angle(const Operand& x) {
    FastAngle out;
    if (!needs_reduction(x)) {
        // |x| = 0.d0 d1 ... 10^(exponent + 1): the 58 digits moved up by 14
        // fill the 72 of the fraction exactly.
        Coefficient m = x.digits;
        wide::shift_up(m, m, limb::kDigits * L - kDigits);
        for (int i = 0; i < L; ++i) out.mantissa.limb[i] = m.limb[i];
        out.scale = -1 - x.exponent;
        return out;
    }
    const Reduced red = reduce(x, kReducedDigits);
    out.quadrant = {red.quadrant, red.negative};
    // |f| = (F / 10^count) 10^(count - W): its leading 72 digits as the
    // mantissa (one ulp for the cut, one for the reduction's error, below
    // 10^-76 of |f|).
    const int count = wide::digit_count(red.f.coefficient);
    WideInt<kReducedLimbs> top;
    const bool cut = wide::shift_down(top, red.f.coefficient, count - limb::kDigits * L) != Dropped::zero;
    Fast f;
    for (int i = 0; i < L; ++i) f.limb[i] = top.limb[i];
    f.err = (cut ? 1 : 0) + 1;
    int64_t scale = -red.f.exponent - count;
    Fast r = fixed::mul(f, fixed::from_stored<L>(kHalfPi.integer, kHalfPi.limb, kEntryLimbs));
    if (r.limb[L] != 0) {
        r = fixed::shift_down(r, 1);
        --scale;
    }
    out.mantissa = r;
    out.scale = scale;
    return out;
}

FastSinCos fast_sin_cos(const FastAngle& r, bool need_sin, bool need_cos) {
    FastSinCos out;
    if (r.scale >= 2) {
        // |r| < 1/100: h = |r| with its own scale.
        const Fast w = fixed::shift_down(fixed::mul(r.mantissa, r.mantissa), 2 * r.scale);
        const Series sc = series(w, need_sin);
        if (need_sin) {
            out.sin = fixed::mul(r.mantissa, sc.s);
            out.sin_scale = r.scale;
        }
        out.cos = sc.c;
        return out;
    }
    const Fast a = fixed::shift_down(r.mantissa, r.scale);
    const limb::Split top = limb::split(a.limb[L - 1], limb::kDigits - 2);
    const int j = static_cast<int>(top.high);
    assert(a.limb[L] == 0 && j < kSinCosEntries);
    Fast h = a;
    h.limb[L - 1] = top.low;
    const Fast w = fixed::mul(h, h);
    const Series sc = series(w, true);
    const Fast sin_h = fixed::mul(h, sc.s);
    if (j == 0) {
        out.sin = sin_h;
        out.cos = sc.c;
        return out;
    }
    const Fast sin_a = fixed::from_stored<L>(0, kSinTable[j].limb, kEntryLimbs);
    const Fast cos_a = fixed::from_stored<L>(0, kCosTable[j].limb, kEntryLimbs);
    if (need_sin) out.sin = fixed::add(fixed::mul(sin_a, sc.c), fixed::mul(cos_a, sin_h));
    if (need_cos) out.cos = fixed::sub(fixed::mul(cos_a, sc.c), fixed::mul(sin_a, sin_h));
    return out;
}

}  // namespace decima::internal::cr::circular
