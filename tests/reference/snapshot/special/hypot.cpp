// Hypotenuse: hypotcore and bcdhypot.
#include "core/core.h"
#include "special/special.h"

namespace decima {

// hypotcore: sqrt(a^2 + b^2), square root truncated.
// Both squares are formed unscaled (each rounded half up by mulcore) and
// summed by addcore, so a zero operand leaves the other square unchanged and
// a square lying beyond the 58th digit of the other drops out. A square
// outside the exponent range follows mulcore's saturation.
bcdnum hypotcore(const bcdnum& a, const bcdnum& b) {
    const bcdnum a_squared = mulcore(a, a);
    const bcdnum b_squared = mulcore(b, b);
    const bcdnum sum = addcore(a_squared, b_squared);  // a^2 taken as operand A
    return sqrtcore(sum);
}

}  // namespace decima

using namespace decima;

extern "C" {

void bcdhypot(const bcdnum* a, const bcdnum* b, bcdnum* r) { *r = hypotcore(*a, *b); }

}
