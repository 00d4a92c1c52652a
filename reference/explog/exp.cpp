// Exponential functions: expcore with its reduction and pseudo-
// multiplication, and the exports ref_bcdexp and ref_bcdten2x.
#include "explog.h"
#include "ln1p_table.h"
#include "reference/core/core.h"
#include "reference/core/digit_window.h"
#include "reference/core/result.h"

DECIMA_REFERENCE_BEGIN_NAMESPACE

namespace {

// Levels of the pseudo-multiplication: factors 1 + 10^-k for k = 0..58.
constexpr int kLevels = 59;
// A valid argument accepts at most nine factors per level; the bound only
// keeps a record of garbage digits from looping long.
constexpr int kMaxFactorsPerLevel = 20;

// Fixed-point positions. R: units digit at 3, fraction to 69, table entries
// from 4 on. P: units digit at 4, fraction to 69; only its positions 0..63
// feed the shifted copy; rounded on position 62, the 59th digit.
constexpr int kRUnits = 3;
constexpr int kEntryFirst = 4;
constexpr int kLast = 69;
constexpr int kPUnits = 4;
constexpr int kPCopyLast = 63;
constexpr int kPRound = 62;

// The value of an integer record below 10000 (at most four integer digits;
// zero or a negative exponent gives 0).
int small_integer(const bcdnum& n) {
    if (is_zero(n)) return 0;
    const int e = exponent(n);
    if (e < 0 || e > 3) return 0;
    int v = 0;
    for (int i = 0; i <= e; ++i) v = v * 10 + digit(n, i);
    return v;
}

}  // namespace

// e^r for 0 <= r < ln 10 by pseudo-multiplication: r is used up by
// subtracting ln(1 + 10^-k), k = 0..58, each as often as it fits, while P
// is multiplied by the same factors 1 + 10^-k (a shifted copy added). P is
// rounded half up on its 59th digit; the residual R below ln(1 + 10^-58) is
// not corrected for. The result is P with exponent n and flag byte 0.
bcdnum pseudo_multiply(const bcdnum& r, int n) {
    DigitWindow rest;  // R
    if (!is_zero(r)) {
        const int e = exponent(r);
        if (e <= 0) rest.load_mantissa(r, kRUnits - e);
    }
    rest.clear(kLast + 1, DigitWindow::kSize - 1);
    DigitWindow product;  // P
    product.set_digit(kPUnits, 1);

    for (int k = 0; k < kLevels; ++k) {
        DigitWindow entry;
        entry.load_fixed(ln1ptab[k], kEntryFirst);
        for (int accepted = 0; accepted < kMaxFactorsPerLevel; ++accepted) {
            if (rest.sub(entry, 0, kLast) != 0) {
                // R < ln(1 + 10^-k): undo and go down one level.
                rest.add(entry, 0, kLast);
                break;
            }
            // P e^R = e^r still holds with P (1 + 10^-k).
            DigitWindow head;
            head.copy(product, 0, 0, kPCopyLast + 1);
            product.add_shifted(head, k, kPUnits, kLast);
        }
    }

    product.add_digit(kPRound, 5);
    // P < 10, so the rounding stops at the units digit; a carry past it can
    // only come from garbage digits and is taken as one more power of ten.
    int lead = product.first_nonzero(0, kPUnits);
    if (lead < 0) lead = kPUnits;
    return make_result(0, n + (kPUnits - lead), product, lead);
}

// expcore: e^x.
// |x| is reduced by ln 10: t = |x| / ln 10 = n + f, r = f ln 10 (divcore,
// intcore, fraccore, mulcore in that order, each with its own rounding);
// e^r comes from the pseudo-multiplication, and n becomes the exponent. A
// negative x takes the reciprocal by divcore at the end.
// Special values:
//   zero (with or without BCD_NEG)    kp1
//   n >= 10000                        kpmax for x > 0, canonical zero for x < 0
//   x < 0 with n = 9999               canonical zero
// No marker is ever set.
bcdnum expcore(const bcdnum& x) {
    if (is_zero(x)) return ref_kp1;
    const bool negative = is_negative(x);
    const bcdnum ax = magnitude(x);

    const bcdnum t = divcore(ref_kln10, ax);
    const bcdnum n = intcore(t);
    const bcdnum f = fraccore(t);
    const bcdnum r = mulcore(f, ref_kln10);  // 0 <= r < ln 10

    if (!is_zero(n) && exponent(n) >= 4) return negative ? zero_record() : ref_kpmax;
    const bcdnum e_r = pseudo_multiply(r, small_integer(n));

    if (!negative) return e_r;
    if (exponent(e_r) == 9999) return zero_record();
    return divcore(e_r, ref_kp1);
}

DECIMA_REFERENCE_END_NAMESPACE

using namespace decima_reference;

extern "C" {

void ref_bcdexp(const bcdnum* a, bcdnum* r) { *r = expcore(*a); }

// 10^a = e^(a ln 10). A negative argument carrying BCD_OVF (a saturated
// -infinity such as kmmax) gives zero; a positive one, or one not below
// klnmax (10000 ln 10 one unit low), gives kpmax without reduction; the
// product a ln 10 is rounded by mulcore and saturates to kmmax beyond the
// exponent range, whose exponential is zero.
void ref_bcdten2x(const bcdnum* a, bcdnum* r) {
    const bcdnum x = *a;
    if ((x.flags & BCD_OVF) != 0 && is_negative(x) && !is_zero(x)) {
        *r = zero_record();
        return;
    }
    if ((x.flags & BCD_OVF) != 0 || cmpcore(x, ref_klnmax) >= 0) {
        *r = ref_kpmax;
        return;
    }
    *r = expcore(mulcore(x, ref_kln10));
}
}
