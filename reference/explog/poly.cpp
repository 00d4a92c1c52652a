// Polynomial evaluation: polycore and ref_bcdpoly.
#include "explog.h"
#include "reference/core/core.h"

DECIMA_REFERENCE_BEGIN_NAMESPACE

// polycore: c[0] + c[1] x + ... + c[n] x^n by Horner's rule,
//   c[0] + x (c[1] + x (c[2] + ... + x c[n])),
// each step rounded (mulcore) or truncated (addcore). The first product is
// x times c[n] (x feeds the multiples table), every later one the partial
// sum times x; each addition takes the partial sum first. Only c[0..n] are
// read. n = 0 gives c[0]'s record unchanged, n < 0 canonical zero.
bcdnum polycore(const bcdnum& x, const bcdnum* c, int n) {
    if (n < 0) return zero_record();
    if (n == 0) return c[0];

    bcdnum p = mulcore(x, c[n]);
    for (int k = n - 1; k != 0; --k) {
        p = addcore(p, c[k]);
        p = mulcore(p, x);
    }
    return addcore(p, c[0]);
}

DECIMA_REFERENCE_END_NAMESPACE

using namespace decima_reference;

extern "C" void ref_bcdpoly(const bcdnum* c, const bcdnum* x, bcdnum* r, int n) { *r = polycore(*x, c, n); }
