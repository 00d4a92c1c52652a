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
// digits.
#include "reference/core/core.h"
#include "reference/core/record_literal.h"
#include "reference/core/unit_distance.h"
#include "reference/explog/explog.h"

using namespace decima_reference;

namespace {

// Exponents that bound the special forms above.
constexpr int kNegligibleSquare = -30;     // |x| < 1E-29
constexpr int kNegligibleReciprocal = 29;  // |x| >= 1E+29
constexpr int kSymmetricAsinh = 15;        // |x| >= 1E+15
constexpr int kSymmetricAcsch = -15;       // |x| <= 1E-15
constexpr int kSquareOverflows = 5000;     // |x| >= 1E+5000
constexpr int kReciprocalSquareOverflows = -5000;

constexpr bcdnum kTwelve = bcd_literal("+1.200000000000000000000000000000000000000000000000000000000E+0001");
constexpr bcdnum kFive = bcd_literal("+5.000000000000000000000000000000000000000000000000000000000E+0000");

// The result of an argument outside the domain: zero with BCD_ERR alone.
bcdnum domain_error() { return marked(ref_k0, BCD_ERR); }

// True when x is a power of ten: mantissa 1.000...0.
bool is_power_of_ten(const bcdnum& x) {
    if (digit(x, 0) != 1) return false;
    for (int i = 1; i < kDigits; ++i) {
        if (digit(x, i) != 0) return false;
    }
    return true;
}

// 0 < |x| <= 10^e for a non-zero x.
bool at_most_power_of_ten(const bcdnum& x, int e) {
    const int ex = exponent(x);
    return ex < e || (ex == e && is_power_of_ten(x));
}

// ln(t + sqrt(t^2 + addend)), the shared tail of asinh/acsch (addend 1) and
// acosh/asech (addend -1). t is operand A of the square and of the final sum.
bcdnum log_of_t_plus_root(const bcdnum& t, const bcdnum& addend) {
    const bcdnum t_squared = mulcore(t, t);
    const bcdnum root = sqrtcore(addcore(t_squared, addend));
    return lncore(addcore(t, root));
}

// 1/2 ln(numerator / denominator), the shared tail of atanh and acoth.
bcdnum half_log_of_ratio(const bcdnum& numerator, const bcdnum& denominator) {
    const bcdnum log_ratio = lncore(divcore(denominator, numerator));
    return mulcore(log_ratio, ref_kphalf);
}

// ln |x| + ln 2 (addcore, ln |x| first): asinh and acosh of |x| >= 1E+5000,
// where x^2 would leave the exponent range.
bcdnum log_two_plus_log(const bcdnum& x) { return addcore(lncore(magnitude(x)), ref_kln2); }

// ln 2 - ln |x| (addcore, ln 2 first): acsch and asech of 0 < |x| <= 1E-5000.
bcdnum log_two_minus_log(const bcdnum& x) { return addcore(ref_kln2, negated(lncore(magnitude(x)))); }

// The leading terms of acosh(1 + d) and asech(1 - d) for 0 < d < 1E-29,
// where the closed formulas have lost more than half their digits; both are
// within 3E-59 relative of the function there. 2d is exact and its root
// truncated (sqrtcore).

// acosh(1 + d) = sqrt(2d) (1 - d/12): the bracket, below 1, is cut to 58
// digits (one_minus_magnitude, its last digit weighing 1E-58) and multiplies
// the root (mulcore).
bcdnum acosh_near_one(const bcdnum& d) {
    const bcdnum root = sqrtcore(addcore(d, d));
    return mulcore(root, one_minus_magnitude(divcore(kTwelve, d)));
}

// asech(1 - d) = sqrt(2d) (1 + 5d/12): the correction sqrt(2d) 5d/12 is added
// to the root (addcore, the root first), since a bracket above 1 would keep
// only digits to 1E-57.
bcdnum asech_near_one(const bcdnum& d) {
    const bcdnum root = sqrtcore(addcore(d, d));
    const bcdnum five_twelfths_d = mulcore(divcore(kTwelve, d), kFive);
    return addcore(root, mulcore(root, five_twelfths_d));
}

// acsch x for x > 0.
bcdnum positive_acsch(const bcdnum& x) {
    if (at_most_power_of_ten(x, kReciprocalSquareOverflows)) return log_two_minus_log(x);
    return log_of_t_plus_root(divcore(x, ref_kp1), ref_kp1);
}

// asinh x for x > 0.
bcdnum positive_asinh(const bcdnum& x) {
    if (exponent(x) >= kSquareOverflows) return log_two_plus_log(x);
    return log_of_t_plus_root(x, ref_kp1);
}

}  // namespace

extern "C" {

// asinh a = ln(a + sqrt(a^2 + 1)). asinh 0 is canonical zero (ln of exactly
// 1); |a| < 1E-29 gives a itself, a <= -1E+15 -asinh(-a), |a| >= 1E+5000
// +-(ln |a| + ln 2).
void ref_bcdasinh(const bcdnum* a, bcdnum* r) {
    const bcdnum x = *a;
    if (!is_zero(x) && exponent(x) <= kNegligibleSquare) {
        *r = plain_value(x);
    } else if (is_negative(x) && !is_zero(x) && exponent(x) >= kSymmetricAsinh) {
        *r = with_neg(positive_asinh(magnitude(x)));
    } else if (exponent(x) >= kSquareOverflows) {
        *r = positive_asinh(x);
    } else {
        *r = log_of_t_plus_root(x, ref_kp1);
    }
}

// acosh a = ln(a + sqrt(a^2 - 1)). a < 1 (exactly): zero with BCD_ERR;
// a = 1: k0; 1 < a < 1 + 1E-29: sqrt(2d) (1 - d/12) with d = a - 1;
// a >= 1E+5000: ln a + ln 2.
void ref_bcdacosh(const bcdnum* a, bcdnum* r) {
    const bcdnum x = *a;
    const int order = is_negative(x) ? -1 : compare_magnitude_with_one(x);
    if (order == -1) {
        *r = domain_error();
        return;
    }
    if (order == 0) {
        *r = ref_k0;
        return;
    }
    if (exponent(x) == 0) {
        const bcdnum d = addcore(x, ref_km1);  // exact: x has no digit below 1E-57
        if (exponent(d) <= kNegligibleSquare) {
            *r = acosh_near_one(d);
            return;
        }
    }
    *r = exponent(x) >= kSquareOverflows ? log_two_plus_log(x) : log_of_t_plus_root(x, with_neg(ref_kp1));
}

// atanh a = 1/2 ln((1 + a) / (1 - a)). |a| > 1 (exactly): zero with
// BCD_ERR; a = +-1: kpmax / kmmax (BCD_OVF), the poles; 0 < |a| < 1E-29:
// a itself. The difference that cancels (1 - a for a positive a, 1 + a for
// a negative one) is truncated by addcore; where it comes out zero
// (1 - |a| < 1E-57) the exact 1 - |a| takes its place.
void ref_bcdatanh(const bcdnum* a, bcdnum* r) {
    const bcdnum x = *a;
    const int order = compare_magnitude_with_one(x);
    if (order == 1) {
        *r = domain_error();
        return;
    }
    if (order == 0) {
        *r = exponent_overflow(is_negative(x));
        return;
    }
    if (!is_zero(x) && exponent(x) <= kNegligibleSquare) {
        *r = plain_value(x);
        return;
    }
    // |a| < 1
    bcdnum one_plus_a = addcore(x, ref_kp1);
    bcdnum one_minus_a = addcore(negated(x), ref_kp1);
    bcdnum& cancelling = is_negative(x) ? one_plus_a : one_minus_a;
    if (is_zero(cancelling)) cancelling = one_minus_magnitude(x);
    *r = half_log_of_ratio(one_plus_a, one_minus_a);
}

// acsch a = ln(1/a + sqrt(1/a^2 + 1)). A zero of either sign gives kpmax
// with BCD_OVF alone; |a| >= 1E+29 gives 1/a, -1E-15 <= a < 0
// -acsch(-a), 0 < |a| <= 1E-5000 +-(ln 2 - ln |a|).
void ref_bcdacsch(const bcdnum* a, bcdnum* r) {
    const bcdnum x = *a;
    if (is_zero(x)) {
        *r = ref_kpmax;
        return;
    }
    if (exponent(x) >= kNegligibleReciprocal) {
        *r = divcore(x, ref_kp1);
    } else if (is_negative(x) && at_most_power_of_ten(x, kSymmetricAcsch)) {
        *r = with_neg(positive_acsch(magnitude(x)));
    } else if (is_negative(x)) {
        *r = log_of_t_plus_root(divcore(x, ref_kp1), ref_kp1);
    } else {
        *r = positive_acsch(x);
    }
}

// asech a = ln(1/a + sqrt(1/a^2 - 1)), tested in this order: a zero, a
// negative, a > 1 (exactly) give zero with BCD_ERR; a = 1 gives k0;
// 1 - 1E-29 < a < 1 gives sqrt(2d) (1 + 5d/12) with d = 1 - a exact;
// a <= 1E-5000 gives ln 2 - ln a.
void ref_bcdasech(const bcdnum* a, bcdnum* r) {
    const bcdnum x = *a;
    if (is_zero(x) || is_negative(x)) {
        *r = domain_error();
        return;
    }
    const int order = compare_magnitude_with_one(x);
    if (order == 1) {
        *r = domain_error();
        return;
    }
    if (order == 0) {
        *r = ref_k0;
        return;
    }
    // 0 < a < 1
    if (exponent(x) == -1) {
        const bcdnum d = one_minus_magnitude(x);
        if (exponent(d) <= kNegligibleSquare) {
            *r = asech_near_one(d);
            return;
        }
    }
    if (at_most_power_of_ten(x, kReciprocalSquareOverflows)) {
        *r = log_two_minus_log(x);
        return;
    }
    const bcdnum reciprocal = divcore(x, ref_kp1);
    *r = log_of_t_plus_root(reciprocal, with_neg(ref_kp1));
}

// acoth a = 1/2 ln((a + 1) / (a - 1)). |a| < 1 (exactly, zero included):
// zero with BCD_ERR; a = +-1: kpmax / kmmax (BCD_OVF), the poles;
// |a| >= 1E+29: 1/a.
void ref_bcdacoth(const bcdnum* a, bcdnum* r) {
    const bcdnum x = *a;
    const int order = compare_magnitude_with_one(x);
    if (order == -1) {
        *r = domain_error();
        return;
    }
    if (order == 0) {
        *r = exponent_overflow(is_negative(x));
        return;
    }
    if (exponent(x) >= kNegligibleReciprocal) {
        *r = divcore(x, ref_kp1);
        return;
    }
    const bcdnum a_plus_one = addcore(x, ref_kp1);
    const bcdnum a_minus_one = addcore(x, negated(ref_kp1));
    *r = half_log_of_ratio(a_plus_one, a_minus_one);
}
}
