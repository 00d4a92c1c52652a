// Inverse hyperbolic functions: the six exports, each one closed formula
// over the logarithm, preceded where the domain is restricted by a
// comparison with 1 through cmpcore.
//
// No symmetry is used and there is no small-argument path: asinh(-x) is not
// -asinh(x) in its last digits, and a sum that cancels to zero hands lncore a
// zero, whose result (kmmax) is returned.
#include "core/core.h"
#include "explog/explog.h"

using namespace decima;

namespace {

// The result of an argument outside the domain: zero with BCD_ERR alone.
bcdnum domain_error() { return marked(k0, BCD_ERR); }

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
    return mulcore(log_ratio, kphalf);
}

}  // namespace

extern "C" {

// asinh a = ln(a + sqrt(a^2 + 1)), for every a. asinh 0 is canonical zero
// (ln of exactly 1); asinh of -1E+30 meets ln 0.
void bcdasinh(const bcdnum* a, bcdnum* r) { *r = log_of_t_plus_root(*a, kp1); }

// acosh a = ln(a + sqrt(a^2 - 1)). a < 1 (by cmpcore): zero with BCD_ERR;
// a = 1: k0.
void bcdacosh(const bcdnum* a, bcdnum* r) {
    const int order = cmpcore(*a, kp1);
    if (order == -1) {
        *r = domain_error();
    } else if (order == 0) {
        *r = k0;
    } else {
        *r = log_of_t_plus_root(*a, with_neg(kp1));
    }
}

// atanh a = 1/2 ln((1 + a) / (1 - a)). |a| > 1: zero with BCD_ERR;
// |a| = 1: k0 (no flag).
void bcdatanh(const bcdnum* a, bcdnum* r) {
    const int order = cmpcore(magnitude(*a), kp1);
    if (order == 1) {
        *r = domain_error();
        return;
    }
    if (order == 0) {
        *r = k0;
        return;
    }
    // |a| < 1
    const bcdnum one_plus_a = addcore(*a, kp1);
    const bcdnum one_minus_a = addcore(negated(*a), kp1);
    *r = half_log_of_ratio(one_plus_a, one_minus_a);
}

// acsch a = ln(1/a + sqrt(1/a^2 + 1)). A zero of either sign gives kpmax
// with BCD_OVF alone.
void bcdacsch(const bcdnum* a, bcdnum* r) {
    if (is_zero(*a)) {
        *r = kpmax;
        return;
    }
    const bcdnum reciprocal = divcore(*a, kp1);
    *r = log_of_t_plus_root(reciprocal, kp1);
}

// asech a = ln(1/a + sqrt(1/a^2 - 1)), tested in this order: a zero, a
// negative, a > 1 give zero with BCD_ERR; a = 1 gives k0.
void bcdasech(const bcdnum* a, bcdnum* r) {
    if (is_zero(*a) || is_negative(*a)) {
        *r = domain_error();
        return;
    }
    const int order = cmpcore(*a, kp1);
    if (order == 1) {
        *r = domain_error();
        return;
    }
    if (order == 0) {
        *r = k0;
        return;
    }
    // 0 < a < 1
    const bcdnum reciprocal = divcore(*a, kp1);
    *r = log_of_t_plus_root(reciprocal, with_neg(kp1));
}

// acoth a = 1/2 ln((a + 1) / (a - 1)). Unless |a| > 1 (zero and +-1
// included): zero with BCD_ERR.
void bcdacoth(const bcdnum* a, bcdnum* r) {
    if (cmpcore(magnitude(*a), kp1) != 1) {
        *r = domain_error();
        return;
    }
    const bcdnum a_plus_one = addcore(*a, kp1);
    const bcdnum a_minus_one = addcore(*a, negated(kp1));
    *r = half_log_of_ratio(a_plus_one, a_minus_one);
}

}
