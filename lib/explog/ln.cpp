// Exponential and logarithm.
// Natural and common logarithm: lncore with its pseudo-division and series,
// and the exports bcdlog and bcdlog10.
#include "core/core.h"
#include "core/decoded_constants.h"
#include "core/odd_series.h"
#include "core/operand_values.h"
#include "explog/explog.h"
#include "explog/ln_pseudo_division.h"

DECIMA_INTERNAL_BEGIN

namespace {

// Terms of the area-tangent series.
constexpr int kSeriesTerms = 17;

// The integer v (|v| <= 10000) as e2fcore gives an exponent: digits without
// leading zeros, BCD_NEG for a negative v, zero as canonical zero.
Operand integer_operand(int v) { return v < 0 ? with_neg(small_integer_operand(-v)) : small_integer_operand(v); }

// The companion of e2fcore: x's signed exponent plus one, as a value (zero
// for exponent -1, 10000 for exponent 9999).
Operand exponent_plus_one(const Operand& x) { return integer_operand(x.exponent + 1); }

// All of x's record bytes are kp1's.
bool is_exactly_one(const Operand& x) {
    const Operand& one = decoded::kp1;
    return x.flags == one.flags && x.exponent == one.exponent && x.digits.w[0] == one.digits.w[0] &&
           x.digits.w[1] == one.digits.w[1] && x.digits.w[2] == one.digits.w[2] && x.digits.w[3] == one.digits.w[3];
}

// lnseries: ln w for w near 1 by the area-tangent series
//   ln w = -2 (v + v^3/3 + v^5/5 + ...),  v = (1 - w) / (1 + w),
// with `terms` terms (2..20), summed by Horner's rule over the reciprocals of
// the odd numbers. Every step is a core operation, so each is truncated or
// rounded as that routine does. w = 1 gives canonical zero.
// Literal form: reference/explog/ln.cpp, lnseries.
Operand lnseries(const Operand& w, int terms) {
    if (terms < 2) terms = 2;
    if (terms > 20) terms = 20;
    const Operand one_plus_w = addcore(w, decoded::kp1);
    const Operand one_minus_w = addcore(with_neg(w), decoded::kp1);
    if (is_zero(one_minus_w)) return zero_operand();

    const Operand v = divcore(one_plus_w, one_minus_w);
    // v (1 + v^2/3 + v^4/5 + ...), doubled and negated.
    const Operand t = odd_series(decoded::oddrecip, v, terms);
    return negated(addcore(t, t));
}

}  // namespace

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
// Literal form: reference/explog/ln.cpp, lncore.
Operand lncore(const Operand& x) {
    if (is_negative(x)) return marked(zero_operand(), BCD_ERR);
    if (is_zero(x)) return decoded::kmmax;
    if (is_exactly_one(x)) return zero_operand();

    const int lead_pair = digit(x, 0) * 10 + digit(x, 1);
    Operand w{0, 0, x.digits};  // the series argument
    Operand n;
    if (lead_pair == 99) {
        w = with_exponent(w, -1);
        n = exponent_plus_one(x);
    } else if (lead_pair == 10) {
        n = e2fcore(x);
    } else {
        n = exponent_plus_one(x);
    }
    const Operand n_ln10 = is_zero(n) ? zero_operand() : mulcore(n, decoded::kln10);

    if (lead_pair == 99 || lead_pair == 10) return addcore(lnseries(w, kSeriesTerms), n_ln10);
    return addcore(n_ln10, minus_ln_ten_over(x));
}

DECIMA_INTERNAL_END

using namespace decima::internal;

extern "C" {

void bcdlog(const bcdnum* a, bcdnum* r) { encode_to(r, lncore(decode(*a))); }

// A logarithm carrying BCD_OVF or BCD_ERR is passed on undivided.
void bcdlog10(const bcdnum* a, bcdnum* r) {
    const Operand ln = lncore(decode(*a));
    encode_to(r, (ln.flags & (BCD_OVF | BCD_ERR)) != 0 ? ln : divcore(decoded::kln10, ln));
}
}
