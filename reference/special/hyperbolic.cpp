// Hyperbolic functions: sinhcore, coshcore, tanhcore and the six exports.
//
// Every value goes through the same closed formula over e^x and e^-x, with
// two exceptions decided from the argument: below 1E-29 in magnitude, where
// x^2 is negligible, sinh x and tanh x are x itself (the formula would lose
// digits to the cancellation of e^x - e^-x); and where e^|x| saturates to
// kpmax, sinh and cosh are e^(|x| - ln 2) while that is representable and
// saturate with BCD_OVF beyond. Elsewhere sinh of a small x still loses
// digits to the cancellation.
#include "reference/core/core.h"
#include "reference/core/unit_distance.h"
#include "reference/explog/explog.h"
#include "reference/special/special.h"

DECIMA_REFERENCE_BEGIN_NAMESPACE

namespace {

// Below 1E-29 in magnitude x^2 is negligible beside 1.
constexpr int kNegligibleSquare = -30;

bool negligible_square(const bcdnum& x) { return !is_zero(x) && exponent(x) <= kNegligibleSquare; }

// e^(|x| - ln 2), which is sinh |x| and cosh x once e^|x| has saturated
// (e^-|x| is far below its last digit), as e^(|x| - 1) (e/2): |x| - 1 is
// exact where |x| is this large, so the argument keeps every digit; e/2 is
// e^1 halved by mulcore, and the product is rounded by mulcore. Where the
// product leaves the range (it saturates in mulcore, or e^(|x| - 1) already
// has), kpmax or, for a negative sinh, kmmax (BCD_OVF).
bcdnum half_of_large_exponential(const bcdnum& x, bool negative) {
    const bcdnum e_below = expcore(addcore(magnitude(x), ref_km1));
    const bcdnum half_e = mulcore(expcore(ref_kp1), ref_kphalf);
    const bcdnum e = mulcore(e_below, half_e);
    if ((e_below.flags & BCD_OVF) != 0 || (e.flags & BCD_OVF) != 0) return exponent_overflow(negative);
    return negative ? with_neg(e) : e;
}

// e^|x| saturated to kpmax (expcore marks nothing else).
bool saturated(const bcdnum& e) { return (e.flags & BCD_OVF) != 0; }

}  // namespace

// sinhcore: (e^x - e^-x) / 2.
// The difference is formed with -e^-x as operand A and e^x as operand B,
// then multiplied with 1/2 as operand A. 0 < |x| < 1E-29 gives x (its value,
// without markers); where e^|x| saturates, +-e^(|x| - ln 2) or the
// saturation value of the sign.
bcdnum sinhcore(const bcdnum& x) {
    if (negligible_square(x)) return plain_value(x);
    const bcdnum exp_x = expcore(x);
    const bcdnum exp_minus_x = expcore(negated(x));  // sign inverted also on a zero
    if (saturated(is_negative(x) ? exp_minus_x : exp_x)) return half_of_large_exponential(x, is_negative(x));
    const bcdnum difference = addcore(negated(exp_minus_x), exp_x);
    return mulcore(ref_kphalf, difference);
}

// coshcore: (e^-x + e^x) / 2.
// The sum is formed with e^-x as operand A; the half is operand B of the
// product. Where e^|x| saturates, e^(|x| - ln 2) or kpmax.
bcdnum coshcore(const bcdnum& x) {
    const bcdnum exp_x = expcore(x);
    const bcdnum exp_minus_x = expcore(negated(x));
    if (saturated(is_negative(x) ? exp_minus_x : exp_x)) return half_of_large_exponential(x, false);
    const bcdnum sum = addcore(exp_minus_x, exp_x);
    return mulcore(sum, ref_kphalf);
}

// tanhcore: (e^x - e^-x) / (e^-x + e^x), divcore's rounding.
// Exactly +-1 once e^-|x| lies beyond the 58th digit of e^|x| (|x| >= 67
// or so), up to the saturation of e^|x|. 0 < |x| < 1E-29 gives x.
bcdnum tanhcore(const bcdnum& x) {
    if (negligible_square(x)) return plain_value(x);
    const bcdnum exp_x = expcore(x);
    const bcdnum exp_minus_x = expcore(negated(x));
    const bcdnum sum = addcore(exp_minus_x, exp_x);
    const bcdnum difference = addcore(exp_x, negated(exp_minus_x));
    return divcore(sum, difference);  // difference / sum
}

DECIMA_REFERENCE_END_NAMESPACE

using namespace decima_reference;

extern "C" {

void ref_bcdsinh(const bcdnum* a, bcdnum* r) { *r = sinhcore(*a); }

void ref_bcdcosh(const bcdnum* a, bcdnum* r) { *r = coshcore(*a); }

void ref_bcdtanh(const bcdnum* a, bcdnum* r) { *r = tanhcore(*a); }

// 1 / tanh a (1/a below 1E-29). A zero argument of either sign gives kpmax
// with BCD_OVF alone.
void ref_bcdcoth(const bcdnum* a, bcdnum* r) {
    if (is_zero(*a)) {
        *r = ref_kpmax;
        return;
    }
    *r = divcore(tanhcore(*a), ref_kp1);
}

// 1 / sinh a (1/a below 1E-29), with the zero handling of bcdcoth.
void ref_bcdcsch(const bcdnum* a, bcdnum* r) {
    if (is_zero(*a)) {
        *r = ref_kpmax;
        return;
    }
    *r = divcore(sinhcore(*a), ref_kp1);
}

// 1 / cosh a; cosh is never below 1, so there is no zero test.
void ref_bcdsech(const bcdnum* a, bcdnum* r) { *r = divcore(coshcore(*a), ref_kp1); }
}
