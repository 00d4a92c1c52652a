// Exponential and logarithm.
// Exponential functions: expcore with its reduction and pseudo-
// multiplication, and the exports bcdexp and bcdten2x.
#include "core/core.h"
#include "core/decoded_constants.h"
#include "core/operand_values.h"
#include "explog/exp_pseudo_multiplication.h"
#include "explog/explog.h"

DECIMA_INTERNAL_BEGIN

namespace {

// The value of an integer operand below 10000 (at most four integer digits;
// zero or a negative exponent gives 0).
int small_integer(const Operand& n) {
    if (is_zero(n)) return 0;
    const int e = n.exponent;
    if (e < 0 || e > 3) return 0;
    int v = 0;
    for (int i = 0; i <= e; ++i) v = v * 10 + digit(n, i);
    return v;
}

}  // namespace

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
// Literal form: reference/explog/exp.cpp, expcore.
Operand expcore(const Operand& x) {
    if (is_zero(x)) return decoded::kp1;
    const bool negative = is_negative(x);
    const Operand ax = magnitude(x);

    const Operand t = divcore(decoded::kln10, ax);
    const Operand n = intcore(t);
    const Operand f = fraccore(t);
    const Operand r = mulcore(f, decoded::kln10);  // 0 <= r < ln 10

    if (!is_zero(n) && n.exponent >= 4) return negative ? zero_operand() : decoded::kpmax;
    const Operand e_r = pseudo_multiply(r, small_integer(n));

    if (!negative) return e_r;
    if (e_r.exponent == 9999) return zero_operand();
    return divcore(e_r, decoded::kp1);
}

DECIMA_INTERNAL_END

using namespace decima::internal;

extern "C" {

void bcdexp(const bcdnum* a, bcdnum* r) { encode_to(r, expcore(decode(*a))); }

// 10^a = e^(a ln 10). A negative argument carrying BCD_OVF (a saturated
// -infinity such as kmmax) gives zero; a positive one, or one not below
// klnmax (10000 ln 10 one unit low), gives kpmax without reduction; the
// product a ln 10 is rounded by mulcore and saturates to kmmax beyond the
// exponent range, whose exponential is zero.
void bcdten2x(const bcdnum* a, bcdnum* r) {
    const Operand x = decode(*a);
    if ((x.flags & BCD_OVF) != 0 && is_negative(x) && !is_zero(x)) {
        encode_to(r, zero_operand());
        return;
    }
    if ((x.flags & BCD_OVF) != 0 || cmpcore(x, decoded::klnmax) >= 0) {
        encode_to(r, decoded::kpmax);
        return;
    }
    encode_to(r, expcore(mulcore(x, decoded::kln10)));
}
}
