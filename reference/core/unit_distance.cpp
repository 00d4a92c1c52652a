// Exact comparison with 1 and the exact 1 - |x|.
#include "unit_distance.h"

#include "bcd_format.h"
#include "digit_window.h"
#include "result.h"

DECIMA_REFERENCE_BEGIN_NAMESPACE

// The first non-zero digit d_p has weight 10^(e - p); |x| = 1 exactly when
// that weight is 1, d_p is 1 and no digit follows it.
int compare_magnitude_with_one(const bcdnum& x) {
    int p = 0;
    while (p < kDigits && digit(x, p) == 0) ++p;
    if (p == kDigits) return -1;
    const int weight = exponent(x) - p;
    if (weight != 0) return weight > 0 ? 1 : -1;
    if (digit(x, p) > 1) return 1;
    for (int i = p + 1; i < kDigits; ++i) {
        if (digit(x, i) != 0) return 1;
    }
    return 0;
}

// 1 at position 0, |x| = d0.d1 ... d57 E-k at positions k..k+57: the
// difference over positions 0..k+57 is exact and at least 10^-58 short of
// 1 in the first 58 positions after the point, so it starts at position 1
// or later and its 58 digits from there are the cut result. Beyond the
// window (k > 60) only the 58 nines after the point can remain.
bcdnum one_minus_magnitude(const bcdnum& x) {
    constexpr int kFarthest = 60;
    const int k = exponent(x) < -kFarthest ? kFarthest + 1 : -exponent(x);
    DigitWindow w;
    if (k > kFarthest) {
        w.clear();
        for (int p = 1; p <= kDigits; ++p) w.set_digit(p, 9);
    } else {
        DigitWindow v;
        w.set_digit(0, 1);
        v.load_mantissa(x, k);
        w.sub(v, 0, k + kDigits - 1);
    }
    // 0 < 1 - |x| < 1.
    const int lead = w.first_nonzero(1, kDigits);
    if (lead < 0) return zero_record();
    return make_result(0, -lead, w, lead);
}

DECIMA_REFERENCE_END_NAMESPACE
