// Natural and common logarithm: lncore with its pseudo-division and series,
// and the exports ref_bcdlog and ref_bcdlog10.
#include "explog.h"
#include "ln1p_table.h"
#include "reference/core/constants.h"
#include "reference/core/core.h"
#include "reference/core/digit_window.h"
#include "reference/core/odd_series.h"

DECIMA_REFERENCE_BEGIN_NAMESPACE

namespace {

// Levels of the pseudo-division: factors 1 + 10^-k for k = 0..58.
constexpr int kLevels = 59;
// A valid mantissa accepts at most nine factors per level; the bound only
// keeps a record of garbage digits from looping long.
constexpr int kMaxFactorsPerLevel = 20;
// Terms of the area-tangent series.
constexpr int kSeriesTerms = 17;

// Fixed-point positions. S: units digit at 3, table entries from 4 on.
constexpr int kSumUnits = 3;
constexpr int kEntryFirst = 4;
// Y: hundreds, tens, units at 2, 3, 4; fraction to 63.
constexpr int kYHundreds = 2;
constexpr int kYTens = 3;
constexpr int kYUnits = 4;
constexpr int kYLast = 63;
constexpr int kYShiftLast = 65;

// The integer v (|v| <= 10000) as a record, in the form e2fcore gives an
// exponent: digits without leading zeros, BCD_NEG for a negative v, zero
// as canonical zero.
bcdnum integer_record(int v) {
    bcdnum r{};
    if (v == 0) return r;
    const bool negative = v < 0;
    int m = negative ? -v : v;
    int digits[5];
    int count = 0;
    while (m != 0) {
        digits[count++] = m % 10;
        m /= 10;
    }
    // digits[count - 1] is the leading digit.
    for (int i = 0; i < count; ++i) set_digit(r, i, digits[count - 1 - i]);
    set_exponent(r, count - 1);
    if (negative) r.flags = static_cast<unsigned char>(r.flags | BCD_NEG);
    return r;
}

// The companion of e2fcore: x's signed exponent plus one, as a value (zero
// for exponent -1, 10000 for exponent 9999).
bcdnum exponent_plus_one(const bcdnum& x) { return integer_record(exponent(x) + 1); }

// lnseries: ln w for w near 1 by the area-tangent series
//   ln w = -2 (v + v^3/3 + v^5/5 + ...),  v = (1 - w) / (1 + w),
// with `terms` terms (2..20), summed by Horner's rule over the reciprocals of
// the odd numbers. Every step is a core operation, so each is truncated or
// rounded as that routine does. w = 1 gives canonical zero.
bcdnum lnseries(const bcdnum& w, int terms) {
    if (terms < 2) terms = 2;
    if (terms > 20) terms = 20;
    const bcdnum one_plus_w = addcore(w, ref_kp1);
    const bcdnum one_minus_w = addcore(with_neg(w), ref_kp1);
    if (is_zero(one_minus_w)) return zero_record();

    const bcdnum v = divcore(one_plus_w, one_minus_w);
    // v (1 + v^2/3 + v^4/5 + ...), doubled and negated.
    const bcdnum t = odd_series(oddrecip, v, terms);
    return negated(addcore(t, t));
}

}  // namespace

// ln(10 / m) for a mantissa m (1.1 <= m < 9.9, exponent and sign ignored)
// by pseudo-division: m is multiplied by factors 1 + 10^-k, k = 0..58, as
// long as the product Q stays at most 10, and the logarithms of the accepted
// factors are summed from ln1ptab. Y holds 10^k (10 - Q) so that a factor
// costs one shifted addition. The sum is cut (not rounded) to 58 digits and
// returned negated: -ln(10 / m), at least 0.01 in magnitude.
bcdnum minus_ln_ten_over(const bcdnum& x) {
    bcdnum m = x;
    m.flags = 0;
    set_exponent(m, 0);
    bcdnum minus_ten = ref_kp1;
    minus_ten.flags = BCD_NEG;
    set_exponent(minus_ten, 1);
    const bcdnum y = addcore(m, minus_ten);  // m - 10, exact, exponent 0 or -1

    DigitWindow sum;   // S
    DigitWindow rest;  // Y
    int y_pos = kYUnits - exponent(y);
    if (y_pos < kYUnits) y_pos = kYUnits;
    rest.load_mantissa(y, y_pos);
    rest.clear(kYLast + 1, DigitWindow::kSize - 1);

    for (int k = 0; k < kLevels; ++k) {
        DigitWindow entry;
        entry.load_fixed(ln1ptab[k], kEntryFirst);
        // Y = 10^k (10 - Q) < 100.
        for (int accepted = 0; accepted < kMaxFactorsPerLevel; ++accepted) {
            const DigitWindow before = rest;
            rest.add_shifted(before, k, kYHundreds, kYLast);  // Z = Y (1 + 10^-k), cut to the window
            if (rest.is_zero(kYHundreds, kYTens)) {           // Z < 10: rejected
                rest = before;
                break;
            }
            // Q (1 + 10^-k) <= 10: take the factor; Y = Z - 10.
            rest.sub_digit(kYTens, 1, kYHundreds);
            sum.add(entry, 0, kEntryFirst + 63);
        }
        rest.shift_left(0, kYShiftLast);
    }
    // S = ln(10 / m), 0.01 < S < 2.21, with no correction for the last Y.

    int lead = kSumUnits;
    while (lead < kSumUnits + 2 && sum.digit(lead) == 0) ++lead;
    bcdnum s{};
    s.flags = BCD_NEG;
    set_exponent(s, kSumUnits - lead);
    sum.store_mantissa(s, lead);
    return s;
}

// lncore: ln x.
// x = m 10^e is taken as ln x = n ln 10 + ln(m 10^(e - n)). A mantissa of
// 1.0x (n = e) or 9.9x (n = e + 1, w = m / 10) goes through the 17-term
// series; all others through the pseudo-division, with n = e + 1, as
// n ln 10 - ln(10 / m). n ln 10 is rounded by mulcore, the series and the
// pseudo-division sum are cut, and the final addition truncates.
// Special values:
//   negative, or zero with BCD_NEG   zero with flag byte BCD_ERR
//   zero                             kmmax
//   exactly kp1 (all 32 bytes)       canonical zero
// Marker bits of any other x are ignored.
bcdnum lncore(const bcdnum& x) {
    if (is_negative(x)) {
        bcdnum err{};
        err.flags = BCD_ERR;
        return err;
    }
    if (is_zero(x)) return kmmax;
    if (same_record(x, ref_kp1)) return zero_record();

    const int lead_pair = digit(x, 0) * 10 + digit(x, 1);
    bcdnum w = x;  // the series argument
    w.flags = 0;
    set_exponent(w, 0);
    bcdnum n;
    if (lead_pair == 99) {
        set_exponent(w, -1);
        n = exponent_plus_one(x);
    } else if (lead_pair == 10) {
        n = e2fcore(x);
    } else {
        n = exponent_plus_one(x);
    }
    const bcdnum n_ln10 = is_zero(n) ? zero_record() : mulcore(n, ref_kln10);

    if (lead_pair == 99 || lead_pair == 10) return addcore(lnseries(w, kSeriesTerms), n_ln10);
    return addcore(n_ln10, minus_ln_ten_over(x));
}

DECIMA_REFERENCE_END_NAMESPACE

using namespace decima_reference;

extern "C" {

void ref_bcdlog(const bcdnum* a, bcdnum* r) { *r = lncore(*a); }

// A logarithm carrying BCD_OVF or BCD_ERR is passed on undivided.
void ref_bcdlog10(const bcdnum* a, bcdnum* r) {
    const bcdnum ln = lncore(*a);
    *r = (ln.flags & (BCD_OVF | BCD_ERR)) != 0 ? ln : divcore(ref_kln10, ln);
}
}
