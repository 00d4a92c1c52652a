// Trigonometric functions.
// Arcsine family: asincore and the exports bcdasin, bcdacos, bcdacsc and
// bcdasec, all through the arctangent. Values pass between the core calls
// as decoded operands; each export decodes its argument and encodes its
// result once.
#include "core/core.h"
#include "core/decoded_constants.h"
#include "core/operand_values.h"
#include "core/unit_distance.h"
#include "trig/trig.h"

DECIMA_INTERNAL_BEGIN

namespace {

// Zero with BCD_ERR: the value of every argument outside a domain,
// positive whatever the argument's sign.
constexpr Operand kDomainError = marked(zero_operand(), BCD_ERR);

// kpio2 with the sign bit of x: the arcsine of +-1.
Operand signed_pio2(const Operand& x) { return with_sign(decoded::kpio2, is_negative(x)); }

// pi/2 - u: u with its sign bit inverted, kpio2 second.
Operand pio2_minus(const Operand& u) { return addcore(negated(u), decoded::kpio2); }

// 1 - x^2 for |x| < 1: x^2 rounded by mulcore, the difference truncated by
// addcore. Where that difference vanishes (x^2 rounds to within 1E-57 of 1,
// for |x| a few units of 1E-58 below 1) it is formed as (1 - |x|)(1 + |x|)
// instead, with the exact 1 - |x| as operand A and 1 + |x| truncated by
// addcore.
Operand one_minus_square(const Operand& x) {
    const Operand s = mulcore(x, x);
    const Operand d = addcore(decoded::kp1, with_neg(s));
    if (!is_zero(d)) return d;
    return mulcore(one_minus_magnitude(x), addcore(decoded::kp1, magnitude(x)));
}

}  // namespace

// asincore: asin x = atan(x / sqrt(1 - x^2)).
// |x| is compared with 1 exactly: |x| > 1 (even by 10^-57) gives the
// domain-error value and |x| = 1 kpio2 with the sign of x. Otherwise the
// difference 1 - x^2 of one_minus_square is rooted (sqrtcore) and divides x
// (divcore). Zero gives canonical zero; markers of x do not reach the
// result.
// Literal form: reference/trig/asin.cpp, asincore.
Operand asincore(const Operand& x) {
    if (is_zero(x)) return zero_operand();
    const int c = compare_magnitude_with_one(x);
    if (c == 1) return kDomainError;
    if (c == 0) return signed_pio2(x);
    const Operand w = sqrtcore(one_minus_square(x));
    return atancore(divcore(w, x));
}

DECIMA_INTERNAL_END

using namespace decima::internal;

extern "C" {

void bcdasin(const bcdnum* a, bcdnum* r) { encode_to(r, asincore(decode(*a))); }

// pi/2 - asin a; the domain-error value passes through unchanged.
void bcdacos(const bcdnum* a, bcdnum* r) {
    const Operand u = asincore(decode(*a));
    encode_to(r, (u.flags & BCD_ERR) != 0 ? u : pio2_minus(u));
}

// asin(1/a); |a| < 1 (exactly), zero included, is outside the domain.
void bcdacsc(const bcdnum* a, bcdnum* r) {
    const Operand x = decode(*a);
    const int c = compare_magnitude_with_one(x);
    if (c == -1) {
        encode_to(r, kDomainError);
    } else if (c == 0) {
        encode_to(r, signed_pio2(x));
    } else {
        encode_to(r, asincore(divcore(x, decoded::kp1)));
    }
}

// pi/2 - asin(1/a); |a| < 1 (exactly) is outside the domain. asincore is
// reached only with |1/a| < 1, so no error value needs passing through.
void bcdasec(const bcdnum* a, bcdnum* r) {
    const Operand x = decode(*a);
    const int c = compare_magnitude_with_one(x);
    if (c == -1) {
        encode_to(r, kDomainError);
        return;
    }
    const Operand u = (c == 0) ? signed_pio2(x) : asincore(divcore(x, decoded::kp1));
    encode_to(r, pio2_minus(u));
}
}
