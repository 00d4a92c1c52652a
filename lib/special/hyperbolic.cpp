// Hyperbolic and special functions.
// Hyperbolic functions: sinhcore, coshcore, tanhcore and the six exports.
//
// Every value goes through the same closed formula over e^x and e^-x, with
// two exceptions decided from the argument: below 1E-29 in magnitude, where
// x^2 is negligible, sinh x and tanh x are x itself (the formula would lose
// digits to the cancellation of e^x - e^-x); and where e^|x| saturates to
// kpmax, sinh and cosh are e^(|x| - ln 2) while that is representable and
// saturate with BCD_OVF beyond. Elsewhere sinh of a small x still loses
// digits to the cancellation.
//
// e^x and e^-x come from one reduction of |x| (exponential_pair), exactly
// the two values expcore gives. Values pass between the core calls as
// decoded operands; each export decodes its argument and encodes its result
// once.
#include "core/core.h"
#include "core/decoded_constants.h"
#include "core/operand_literal.h"
#include "core/operand_values.h"
#include "core/unit_distance.h"
#include "explog/explog.h"
#include "special/special.h"

DECIMA_INTERNAL_BEGIN

namespace {

// Below 1E-29 in magnitude x^2 is negligible beside 1.
constexpr int kNegligibleSquare = -30;

// e/2 as mulcore(expcore(kp1), kphalf) forms it (e^1 halved): a constant of
// the library's own arithmetic, not e/2 rounded.
constexpr Operand kHalfE = operand_literal("+1.359140914229522617680143735676331248878623546849979787484E+0000");

bool negligible_square(const Operand& x) { return !is_zero(x) && x.exponent <= kNegligibleSquare; }

// e^(|x| - ln 2), which is sinh |x| and cosh x once e^|x| has saturated
// (e^-|x| is far below its last digit), as e^(|x| - 1) (e/2): |x| - 1 is
// exact where |x| is this large, so the argument keeps every digit; e/2 is
// e^1 halved by mulcore (kHalfE), and the product is rounded by mulcore.
// Where the product leaves the range (it saturates in mulcore, or
// e^(|x| - 1) already has), kpmax or, for a negative sinh, kmmax (BCD_OVF).
Operand half_of_large_exponential(const Operand& x, bool negative) {
    const Operand e_below = expcore(addcore(magnitude(x), decoded::km1));
    const Operand e = mulcore(e_below, kHalfE);
    if ((e_below.flags & BCD_OVF) != 0 || (e.flags & BCD_OVF) != 0) return saturated_operand(negative);
    return with_sign(e, negative);
}

// e^|x| saturated to kpmax (expcore marks nothing else).
bool saturated(const Operand& e) { return (e.flags & BCD_OVF) != 0; }

// e^x and e^-x, each exactly as expcore gives it.
struct Exponentials {
    Operand of_x;
    Operand of_minus_x;
};

Exponentials exponentials(const Operand& x) {
    const ExponentialPair pair = exponential_pair(x);
    if (is_negative(x)) return {pair.down, pair.up};
    return {pair.up, pair.down};
}

}  // namespace

// sinhcore: (e^x - e^-x) / 2.
// The difference is formed with -e^-x as operand A and e^x as operand B,
// then multiplied with 1/2 as operand A. 0 < |x| < 1E-29 gives x (its value,
// without markers); where e^|x| saturates, +-e^(|x| - ln 2) or the
// saturation value of the sign.
// Literal form: reference/special/hyperbolic.cpp, sinhcore.
Operand sinhcore(const Operand& x) {
    if (negligible_square(x)) return plain_value(x);
    const Exponentials e = exponentials(x);
    if (saturated(is_negative(x) ? e.of_minus_x : e.of_x)) return half_of_large_exponential(x, is_negative(x));
    const Operand difference = addcore(negated(e.of_minus_x), e.of_x);
    return mulcore(decoded::kphalf, difference);
}

// coshcore: (e^-x + e^x) / 2.
// The sum is formed with e^-x as operand A; the half is operand B of the
// product. Where e^|x| saturates, e^(|x| - ln 2) or kpmax.
// Literal form: reference/special/hyperbolic.cpp, coshcore.
Operand coshcore(const Operand& x) {
    const Exponentials e = exponentials(x);
    if (saturated(is_negative(x) ? e.of_minus_x : e.of_x)) return half_of_large_exponential(x, false);
    const Operand sum = addcore(e.of_minus_x, e.of_x);
    return mulcore(sum, decoded::kphalf);
}

// tanhcore: (e^x - e^-x) / (e^-x + e^x), divcore's rounding.
// Exactly +-1 once e^-|x| lies beyond the 58th digit of e^|x| (|x| >= 67
// or so), up to the saturation of e^|x|. 0 < |x| < 1E-29 gives x.
// Literal form: reference/special/hyperbolic.cpp, tanhcore.
Operand tanhcore(const Operand& x) {
    if (negligible_square(x)) return plain_value(x);
    const Exponentials e = exponentials(x);
    const Operand sum = addcore(e.of_minus_x, e.of_x);
    const Operand difference = addcore(e.of_x, negated(e.of_minus_x));
    return divcore(sum, difference);  // difference / sum
}

DECIMA_INTERNAL_END

using namespace decima::internal;

extern "C" {

void bcdsinh(const bcdnum* a, bcdnum* r) { encode_to(r, sinhcore(decode(*a))); }

void bcdcosh(const bcdnum* a, bcdnum* r) { encode_to(r, coshcore(decode(*a))); }

void bcdtanh(const bcdnum* a, bcdnum* r) { encode_to(r, tanhcore(decode(*a))); }

// 1 / tanh a (1/a below 1E-29). A zero argument of either sign gives kpmax
// with BCD_OVF alone.
void bcdcoth(const bcdnum* a, bcdnum* r) {
    const Operand x = decode(*a);
    encode_to(r, is_zero(x) ? decoded::kpmax : divcore(tanhcore(x), decoded::kp1));
}

// 1 / sinh a (1/a below 1E-29), with the zero handling of bcdcoth.
void bcdcsch(const bcdnum* a, bcdnum* r) {
    const Operand x = decode(*a);
    encode_to(r, is_zero(x) ? decoded::kpmax : divcore(sinhcore(x), decoded::kp1));
}

// 1 / cosh a; cosh is never below 1, so there is no zero test.
void bcdsech(const bcdnum* a, bcdnum* r) { encode_to(r, divcore(coshcore(decode(*a)), decoded::kp1)); }
}
