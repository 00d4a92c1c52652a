// Hyperbolic functions: sinhcore, coshcore, tanhcore and the six exports.
//
// Every value goes through the same closed formula over e^x and e^-x: there
// is no series and no special path for small arguments, so sinh of a tiny x
// loses digits to the cancellation of e^x - e^-x. Where e^|x| saturates to
// kpmax, e^-|x| is zero and drops out of the sum unchanged.
#include "core/core.h"
#include "explog/explog.h"
#include "special/special.h"

namespace decima {

// sinhcore: (e^x - e^-x) / 2.
// The difference is formed with -e^-x as operand A and e^x as operand B,
// then multiplied with 1/2 as operand A. Large |x| gives +-5E+9999 (half of
// kpmax rounded up), with a fresh flag byte and no BCD_OVF.
bcdnum sinhcore(const bcdnum& x) {
    const bcdnum exp_x = expcore(x);
    const bcdnum exp_minus_x = expcore(negated(x));  // sign inverted also on a zero
    const bcdnum difference = addcore(negated(exp_minus_x), exp_x);
    return mulcore(kphalf, difference);
}

// coshcore: (e^-x + e^x) / 2.
// The sum is formed with e^-x as operand A; the half is operand B of the
// product. Large |x| gives +5E+9999 without BCD_OVF.
bcdnum coshcore(const bcdnum& x) {
    const bcdnum exp_x = expcore(x);
    const bcdnum exp_minus_x = expcore(negated(x));
    const bcdnum sum = addcore(exp_minus_x, exp_x);
    return mulcore(sum, kphalf);
}

// tanhcore: (e^x - e^-x) / (e^-x + e^x), divcore's rounding.
// Exactly +-1 once e^-|x| lies beyond the 58th digit of e^|x| (|x| >= 67
// or so), up to the saturation of e^|x|.
bcdnum tanhcore(const bcdnum& x) {
    const bcdnum exp_x = expcore(x);
    const bcdnum exp_minus_x = expcore(negated(x));
    const bcdnum sum = addcore(exp_minus_x, exp_x);
    const bcdnum difference = addcore(exp_x, negated(exp_minus_x));
    return divcore(sum, difference);  // difference / sum
}

}  // namespace decima

using namespace decima;

extern "C" {

void bcdsinh(const bcdnum* a, bcdnum* r) { *r = sinhcore(*a); }

void bcdcosh(const bcdnum* a, bcdnum* r) { *r = coshcore(*a); }

void bcdtanh(const bcdnum* a, bcdnum* r) { *r = tanhcore(*a); }

// 1 / tanh a. A zero argument of either sign gives kpmax with BCD_OVF alone;
// a tanh that comes out zero reaches divcore, which gives kpmax with
// BCD_OVF | BCD_ERR.
void bcdcoth(const bcdnum* a, bcdnum* r) {
    if (is_zero(*a)) {
        *r = kpmax;
        return;
    }
    *r = divcore(tanhcore(*a), kp1);
}

// 1 / sinh a, with the zero handling of bcdcoth.
void bcdcsch(const bcdnum* a, bcdnum* r) {
    if (is_zero(*a)) {
        *r = kpmax;
        return;
    }
    *r = divcore(sinhcore(*a), kp1);
}

// 1 / cosh a; cosh is never below 1, so there is no zero test.
void bcdsech(const bcdnum* a, bcdnum* r) { *r = divcore(coshcore(*a), kp1); }

}
