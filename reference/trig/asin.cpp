// Arcsine family: asincore and the exports ref_bcdasin, ref_bcdacos,
// ref_bcdacsc and ref_bcdasec, all through the arctangent.
#include "reference/core/core.h"
#include "reference/core/unit_distance.h"
#include "reference/trig/trig.h"

DECIMA_REFERENCE_BEGIN_NAMESPACE

namespace {

// Zero with BCD_ERR: the value of every argument outside a domain,
// positive whatever the argument's sign.
bcdnum domain_error() {
    bcdnum r{};
    r.flags = BCD_ERR;
    return r;
}

// kpio2 with the sign bit of x: the arcsine of +-1.
bcdnum signed_pio2(const bcdnum& x) { return is_negative(x) ? with_neg(ref_kpio2) : ref_kpio2; }

// pi/2 - u: u with its sign bit inverted, kpio2 second.
bcdnum pio2_minus(const bcdnum& u) { return addcore(negated(u), ref_kpio2); }

// 1 - x^2 for |x| < 1: x^2 rounded by mulcore, the difference truncated by
// addcore. Where that difference vanishes (x^2 rounds to within 1E-57 of 1,
// for |x| a few units of 1E-58 below 1) it is formed as (1 - |x|)(1 + |x|)
// instead, with the exact 1 - |x| as operand A and 1 + |x| truncated by
// addcore.
bcdnum one_minus_square(const bcdnum& x) {
    const bcdnum s = mulcore(x, x);
    const bcdnum d = addcore(ref_kp1, with_neg(s));
    if (!is_zero(d)) return d;
    return mulcore(one_minus_magnitude(x), addcore(ref_kp1, magnitude(x)));
}

}  // namespace

// asincore: asin x = atan(x / sqrt(1 - x^2)).
// |x| is compared with 1 exactly: |x| > 1 (even by 10^-57) gives the
// domain-error value and |x| = 1 kpio2 with the sign of x. Otherwise the
// difference 1 - x^2 of one_minus_square is rooted (sqrtcore) and divides x
// (divcore). Zero gives canonical zero; markers of x do not reach the
// result.
bcdnum asincore(const bcdnum& x) {
    if (is_zero(x)) return ref_k0;
    const int c = compare_magnitude_with_one(x);
    if (c == 1) return domain_error();
    if (c == 0) return signed_pio2(x);
    const bcdnum w = sqrtcore(one_minus_square(x));
    return atancore(divcore(w, x));
}

DECIMA_REFERENCE_END_NAMESPACE

using namespace decima_reference;

extern "C" {

void ref_bcdasin(const bcdnum* a, bcdnum* r) { *r = asincore(*a); }

// pi/2 - asin a; the domain-error value passes through unchanged.
void ref_bcdacos(const bcdnum* a, bcdnum* r) {
    const bcdnum u = asincore(*a);
    *r = (u.flags & BCD_ERR) != 0 ? u : pio2_minus(u);
}

// asin(1/a); |a| < 1 (exactly), zero included, is outside the domain.
void ref_bcdacsc(const bcdnum* a, bcdnum* r) {
    const bcdnum x = *a;
    const int c = compare_magnitude_with_one(x);
    if (c == -1) {
        *r = domain_error();
    } else if (c == 0) {
        *r = signed_pio2(x);
    } else {
        *r = asincore(divcore(x, ref_kp1));
    }
}

// pi/2 - asin(1/a); |a| < 1 (exactly) is outside the domain. asincore is
// reached only with |1/a| < 1, so no error value needs passing through.
void ref_bcdasec(const bcdnum* a, bcdnum* r) {
    const bcdnum x = *a;
    const int c = compare_magnitude_with_one(x);
    if (c == -1) {
        *r = domain_error();
        return;
    }
    const bcdnum u = (c == 0) ? signed_pio2(x) : asincore(divcore(x, ref_kp1));
    *r = pio2_minus(u);
}
}
