// Hyperbolic and special functions.
// Inverse hyperbolic functions: the six exports, each one closed formula
// over the logarithm, preceded where the domain is restricted by an exact
// comparison with 1.
//
// The closed formulas hold over most of each domain. Where a formula's
// intermediate cancels or leaves the exponent range, the function takes a
// form that keeps its digits instead, decided from the argument alone:
//   |x| < 1E-29 (x^2 negligible)      asinh x = atanh x = x
//   |x| >= 1E+29 (1/x^2 negligible)   acsch x = acoth x = 1/x
//   x <= -1E+15, -1E-15 <= x < 0      asinh x = -asinh(-x), acsch x = -acsch(-x)
//   |x| >= 1E+5000                    asinh, acosh: +-(ln |x| + ln 2)
//   0 < |x| <= 1E-5000                acsch, asech: +-(ln 2 - ln |x|)
//   0 < d = x - 1 < 1E-29             acosh x = sqrt(2d) (1 - d/12)
//   0 < d = 1 - x < 1E-29             asech x = sqrt(2d) (1 + 5d/12)
//   x = +-1                           atanh, acoth: kpmax / kmmax (BCD_OVF)
// Away from these no symmetry is used: asinh(-x) is not -asinh(x) in its last
// digits. Values pass between the core calls as decoded operands; each export
// decodes its argument and encodes its result once.
#include "core/core.h"
#include "core/decoded_constants.h"
#include "core/operand_literal.h"
#include "core/operand_values.h"
#include "core/unit_distance.h"
#include "explog/explog.h"

using namespace decima::internal;

namespace {

// Exponents that bound the special forms above.
constexpr int kNegligibleSquare = -30;     // |x| < 1E-29
constexpr int kNegligibleReciprocal = 29;  // |x| >= 1E+29
constexpr int kSymmetricAsinh = 15;        // |x| >= 1E+15
constexpr int kSymmetricAcsch = -15;       // |x| <= 1E-15
constexpr int kSquareOverflows = 5000;     // |x| >= 1E+5000
constexpr int kReciprocalSquareOverflows = -5000;

constexpr Operand kTwelve = operand_literal("+1.200000000000000000000000000000000000000000000000000000000E+0001");
constexpr Operand kFive = operand_literal("+5.000000000000000000000000000000000000000000000000000000000E+0000");
constexpr Operand kMinusOne = with_neg(decoded::kp1);

// The result of an argument outside the domain: zero with BCD_ERR alone.
constexpr Operand kDomainError = marked(decoded::k0, BCD_ERR);

// 0 < |x| <= 10^e for a non-zero x.
bool at_most_power_of_ten(const Operand& x, int e) {
    return x.exponent < e || (x.exponent == e && is_single_digit(x, 1));
}

// ln(t + sqrt(t^2 + addend)), the shared tail of asinh/acsch (addend 1) and
// acosh/asech (addend -1). t is operand A of the square and of the final sum.
Operand log_of_t_plus_root(const Operand& t, const Operand& addend) {
    const Operand t_squared = mulcore(t, t);
    const Operand root = sqrtcore(addcore(t_squared, addend));
    return lncore(addcore(t, root));
}

// 1/2 ln(numerator / denominator), the shared tail of atanh and acoth.
Operand half_log_of_ratio(const Operand& numerator, const Operand& denominator) {
    const Operand log_ratio = lncore(divcore(denominator, numerator));
    return mulcore(log_ratio, decoded::kphalf);
}

// ln |x| + ln 2 (addcore, ln |x| first): asinh and acosh of |x| >= 1E+5000,
// where x^2 would leave the exponent range.
Operand log_two_plus_log(const Operand& x) { return addcore(lncore(magnitude(x)), decoded::kln2); }

// ln 2 - ln |x| (addcore, ln 2 first): acsch and asech of 0 < |x| <= 1E-5000.
Operand log_two_minus_log(const Operand& x) { return addcore(decoded::kln2, negated(lncore(magnitude(x)))); }

// The leading terms of acosh(1 + d) and asech(1 - d) for 0 < d < 1E-29,
// where the closed formulas have lost more than half their digits; both are
// within 3E-59 relative of the function there. 2d is exact and its root
// truncated (sqrtcore).

// acosh(1 + d) = sqrt(2d) (1 - d/12): the bracket, below 1, is cut to 58
// digits (one_minus_magnitude, its last digit weighing 1E-58) and multiplies
// the root (mulcore).
Operand acosh_near_one(const Operand& d) {
    const Operand root = sqrtcore(addcore(d, d));
    return mulcore(root, one_minus_magnitude(divcore(kTwelve, d)));
}

// asech(1 - d) = sqrt(2d) (1 + 5d/12): the correction sqrt(2d) 5d/12 is added
// to the root (addcore, the root first), since a bracket above 1 would keep
// only digits to 1E-57.
Operand asech_near_one(const Operand& d) {
    const Operand root = sqrtcore(addcore(d, d));
    const Operand five_twelfths_d = mulcore(divcore(kTwelve, d), kFive);
    return addcore(root, mulcore(root, five_twelfths_d));
}

// acsch x for x > 0.
Operand positive_acsch(const Operand& x) {
    if (at_most_power_of_ten(x, kReciprocalSquareOverflows)) return log_two_minus_log(x);
    return log_of_t_plus_root(divcore(x, decoded::kp1), decoded::kp1);
}

// asinh x for x > 0.
Operand positive_asinh(const Operand& x) {
    if (x.exponent >= kSquareOverflows) return log_two_plus_log(x);
    return log_of_t_plus_root(x, decoded::kp1);
}

// The bodies of the exports, over the decoded argument.

// Literal form: reference/special/inverse_hyperbolic.cpp, bcdasinh.
Operand asinh_of(const Operand& x) {
    if (!is_zero(x) && x.exponent <= kNegligibleSquare) return plain_value(x);
    if (is_negative(x) && !is_zero(x) && x.exponent >= kSymmetricAsinh) return with_neg(positive_asinh(magnitude(x)));
    if (x.exponent >= kSquareOverflows) return positive_asinh(x);
    return log_of_t_plus_root(x, decoded::kp1);
}

// Literal form: reference/special/inverse_hyperbolic.cpp, bcdacosh.
Operand acosh_of(const Operand& x) {
    const int order = is_negative(x) ? -1 : compare_magnitude_with_one(x);
    if (order == -1) return kDomainError;
    if (order == 0) return decoded::k0;
    if (x.exponent == 0) {
        const Operand d = addcore(x, decoded::km1);  // exact: x has no digit below 1E-57
        if (d.exponent <= kNegligibleSquare) return acosh_near_one(d);
    }
    return x.exponent >= kSquareOverflows ? log_two_plus_log(x) : log_of_t_plus_root(x, kMinusOne);
}

// Literal form: reference/special/inverse_hyperbolic.cpp, bcdatanh.
Operand atanh_of(const Operand& x) {
    const int order = compare_magnitude_with_one(x);
    if (order == 1) return kDomainError;
    if (order == 0) return saturated_operand(is_negative(x));
    if (!is_zero(x) && x.exponent <= kNegligibleSquare) return plain_value(x);
    // |a| < 1
    Operand one_plus_a = addcore(x, decoded::kp1);
    Operand one_minus_a = addcore(negated(x), decoded::kp1);
    Operand& cancelling = is_negative(x) ? one_plus_a : one_minus_a;
    if (is_zero(cancelling)) cancelling = one_minus_magnitude(x);
    return half_log_of_ratio(one_plus_a, one_minus_a);
}

// Literal form: reference/special/inverse_hyperbolic.cpp, bcdacsch.
Operand acsch_of(const Operand& x) {
    if (is_zero(x)) return decoded::kpmax;
    if (x.exponent >= kNegligibleReciprocal) return divcore(x, decoded::kp1);
    if (is_negative(x) && at_most_power_of_ten(x, kSymmetricAcsch)) return with_neg(positive_acsch(magnitude(x)));
    if (is_negative(x)) return log_of_t_plus_root(divcore(x, decoded::kp1), decoded::kp1);
    return positive_acsch(x);
}

// Literal form: reference/special/inverse_hyperbolic.cpp, bcdasech.
Operand asech_of(const Operand& x) {
    if (is_zero(x) || is_negative(x)) return kDomainError;
    const int order = compare_magnitude_with_one(x);
    if (order == 1) return kDomainError;
    if (order == 0) return decoded::k0;
    // 0 < a < 1
    if (x.exponent == -1) {
        const Operand d = one_minus_magnitude(x);
        if (d.exponent <= kNegligibleSquare) return asech_near_one(d);
    }
    if (at_most_power_of_ten(x, kReciprocalSquareOverflows)) return log_two_minus_log(x);
    const Operand reciprocal = divcore(x, decoded::kp1);
    return log_of_t_plus_root(reciprocal, kMinusOne);
}

// Literal form: reference/special/inverse_hyperbolic.cpp, bcdacoth.
Operand acoth_of(const Operand& x) {
    const int order = compare_magnitude_with_one(x);
    if (order == -1) return kDomainError;
    if (order == 0) return saturated_operand(is_negative(x));
    if (x.exponent >= kNegligibleReciprocal) return divcore(x, decoded::kp1);
    const Operand a_plus_one = addcore(x, decoded::kp1);
    const Operand a_minus_one = addcore(x, negated(decoded::kp1));
    return half_log_of_ratio(a_plus_one, a_minus_one);
}

}  // namespace

extern "C" {

// asinh a = ln(a + sqrt(a^2 + 1)). asinh 0 is canonical zero (ln of exactly
// 1); |a| < 1E-29 gives a itself, a <= -1E+15 -asinh(-a), |a| >= 1E+5000
// +-(ln |a| + ln 2).
void bcdasinh(const bcdnum* a, bcdnum* r) { encode_to(r, asinh_of(decode(*a))); }

// acosh a = ln(a + sqrt(a^2 - 1)). a < 1 (exactly): zero with BCD_ERR;
// a = 1: k0; 1 < a < 1 + 1E-29: sqrt(2d) (1 - d/12) with d = a - 1;
// a >= 1E+5000: ln a + ln 2.
void bcdacosh(const bcdnum* a, bcdnum* r) { encode_to(r, acosh_of(decode(*a))); }

// atanh a = 1/2 ln((1 + a) / (1 - a)). |a| > 1 (exactly): zero with
// BCD_ERR; a = +-1: kpmax / kmmax (BCD_OVF), the poles; 0 < |a| < 1E-29:
// a itself. The difference that cancels (1 - a for a positive a, 1 + a for
// a negative one) is truncated by addcore; where it comes out zero
// (1 - |a| < 1E-57) the exact 1 - |a| takes its place.
void bcdatanh(const bcdnum* a, bcdnum* r) { encode_to(r, atanh_of(decode(*a))); }

// acsch a = ln(1/a + sqrt(1/a^2 + 1)). A zero of either sign gives kpmax
// with BCD_OVF alone; |a| >= 1E+29 gives 1/a, -1E-15 <= a < 0
// -acsch(-a), 0 < |a| <= 1E-5000 +-(ln 2 - ln |a|).
void bcdacsch(const bcdnum* a, bcdnum* r) { encode_to(r, acsch_of(decode(*a))); }

// asech a = ln(1/a + sqrt(1/a^2 - 1)), tested in this order: a zero, a
// negative, a > 1 (exactly) give zero with BCD_ERR; a = 1 gives k0;
// 1 - 1E-29 < a < 1 gives sqrt(2d) (1 + 5d/12) with d = 1 - a exact;
// a <= 1E-5000 gives ln 2 - ln a.
void bcdasech(const bcdnum* a, bcdnum* r) { encode_to(r, asech_of(decode(*a))); }

// acoth a = 1/2 ln((a + 1) / (a - 1)). |a| < 1 (exactly, zero included):
// zero with BCD_ERR; a = +-1: kpmax / kmmax (BCD_OVF), the poles;
// |a| >= 1E+29: 1/a.
void bcdacoth(const bcdnum* a, bcdnum* r) { encode_to(r, acoth_of(decode(*a))); }
}
