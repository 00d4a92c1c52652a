// Arcsine family: asincore and the exports bcdasin, bcdacos, bcdacsc and
// bcdasec, all through the arctangent.
#include "core/core.h"
#include "trig/trig.h"

namespace decima {

namespace {

// Zero with BCD_ERR: the value of every argument outside a domain,
// positive whatever the argument's sign.
bcdnum domain_error() {
    bcdnum r{};
    r.flags = BCD_ERR;
    return r;
}

// kpio2 with the sign bit of x: the arcsine of +-1.
bcdnum signed_pio2(const bcdnum& x) { return is_negative(x) ? with_neg(kpio2) : kpio2; }

// -1, 0 or +1 as |x| <, =, > 1, by the subtraction of cmpcore.
int compare_magnitude_with_one(const bcdnum& x) { return cmpcore(magnitude(x), kp1); }

// pi/2 - u: u with its sign bit inverted, kpio2 second.
bcdnum pio2_minus(const bcdnum& u) { return addcore(negated(u), kpio2); }

}  // namespace

// asincore: asin x = atan(x / sqrt(1 - x^2)).
// |x| > 1 (even by 10^-57) gives the domain-error value and |x| = 1 kpio2
// with the sign of x. Otherwise x^2 is rounded by mulcore and 1 - x^2
// truncated by addcore; when it vanishes (x = 0.99...9, 58 nines) the
// quotient is kpmax from divcore and the result kpio2. Zero gives canonical
// zero; markers of x do not reach the result.
bcdnum asincore(const bcdnum& x) {
    if (is_zero(x)) return k0;
    const int c = compare_magnitude_with_one(x);
    if (c == 1) return domain_error();
    if (c == 0) return signed_pio2(x);
    const bcdnum s = mulcore(x, x);
    const bcdnum d = addcore(kp1, with_neg(s));
    const bcdnum w = sqrtcore(d);
    return atancore(divcore(w, x));
}

}  // namespace decima

using namespace decima;

extern "C" {

void bcdasin(const bcdnum* a, bcdnum* r) { *r = asincore(*a); }

// pi/2 - asin a; the domain-error value passes through unchanged.
void bcdacos(const bcdnum* a, bcdnum* r) {
    const bcdnum u = asincore(*a);
    *r = (u.flags & BCD_ERR) != 0 ? u : pio2_minus(u);
}

// asin(1/a); |a| < 1, zero included, is outside the domain.
void bcdacsc(const bcdnum* a, bcdnum* r) {
    const bcdnum x = *a;
    const int c = compare_magnitude_with_one(x);
    if (c == -1) {
        *r = domain_error();
    } else if (c == 0) {
        *r = signed_pio2(x);
    } else {
        *r = asincore(divcore(x, kp1));
    }
}

// pi/2 - asin(1/a); |a| < 1 is outside the domain. asincore is reached only
// with |1/a| < 1, so no error value needs passing through.
void bcdasec(const bcdnum* a, bcdnum* r) {
    const bcdnum x = *a;
    const int c = compare_magnitude_with_one(x);
    if (c == -1) {
        *r = domain_error();
        return;
    }
    const bcdnum u = (c == 0) ? signed_pio2(x) : asincore(divcore(x, kp1));
    *r = pio2_minus(u);
}

}
