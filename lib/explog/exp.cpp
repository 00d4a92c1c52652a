// Exponential functions: expcore with its reduction and pseudo-
// multiplication, and the exports bcdexp and bcdten2x.
#include "core/core.h"
#include "explog.h"
#include "exp_pseudo_multiplication.h"

namespace decima {

namespace {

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
    if (is_zero(x)) return kp1;
    const bool negative = is_negative(x);
    const bcdnum ax = magnitude(x);

    const bcdnum t = divcore(kln10, ax);
    const bcdnum n = intcore(t);
    const bcdnum f = fraccore(t);
    const bcdnum r = mulcore(f, kln10);  // 0 <= r < ln 10

    if (!is_zero(n) && exponent(n) >= 4) return negative ? zero_record() : kpmax;
    const bcdnum e_r = pseudo_multiply(r, small_integer(n));

    if (!negative) return e_r;
    if (exponent(e_r) == 9999) return zero_record();
    return divcore(e_r, kp1);
}

}  // namespace decima

using namespace decima;

extern "C" {

void bcdexp(const bcdnum* a, bcdnum* r) { *r = expcore(*a); }

// 10^a = e^(a ln 10). A negative argument carrying BCD_OVF (a saturated
// -infinity such as kmmax) gives zero; a positive one, or one not below
// klnmax (10000 ln 10 one unit low), gives kpmax without reduction; the
// product a ln 10 is rounded by mulcore and saturates to kmmax beyond the
// exponent range, whose exponential is zero.
void bcdten2x(const bcdnum* a, bcdnum* r) {
    const bcdnum x = *a;
    if ((x.flags & BCD_OVF) != 0 && is_negative(x) && !is_zero(x)) {
        *r = zero_record();
        return;
    }
    if ((x.flags & BCD_OVF) != 0 || cmpcore(x, klnmax) >= 0) {
        *r = kpmax;
        return;
    }
    *r = expcore(mulcore(x, kln10));
}

}
