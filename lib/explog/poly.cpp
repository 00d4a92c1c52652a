// Exponential and logarithm.
// Polynomial evaluation: polycore and bcdpoly.
#include "core/core.h"
#include "explog/explog.h"

DECIMA_INTERNAL_BEGIN

// polycore: c[0] + c[1] x + ... + c[n] x^n by Horner's rule,
//   c[0] + x (c[1] + x (c[2] + ... + x c[n])),
// each step rounded (mulcore) or truncated (addcore). The first product is
// x times c[n] (x feeds the multiples table), every later one the partial
// sum times x; each addition takes the partial sum first. Only c[0..n] are
// read. n = 0 gives c[0] as it is, n < 0 canonical zero. x and the partial
// sum stay decoded from step to step.
// Literal form: reference/explog/poly.cpp, polycore.
Operand polycore(const Operand& x, const bcdnum* c, int n) {
    if (n < 0) return zero_operand();
    if (n == 0) return decode(c[0]);

    Operand p = mulcore(x, decode(c[n]));
    for (int k = n - 1; k != 0; --k) {
        p = addcore(p, decode(c[k]));
        p = mulcore(p, x);
    }
    return addcore(p, decode(c[0]));
}

DECIMA_INTERNAL_END

using namespace decima::internal;

extern "C" void bcdpoly(const bcdnum* c, const bcdnum* x, bcdnum* r, int n) {
    encode_to(r, polycore(decode(*x), c, n));
}
