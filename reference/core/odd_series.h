// The Horner form shared by the odd series of the library: the sine, the
// tangent, and the area-tangent series of the logarithm.
#ifndef DECIMA_REFERENCE_CORE_ODD_SERIES_H
#define DECIMA_REFERENCE_CORE_ODD_SERIES_H

#include "constants.h"
#include "core.h"

DECIMA_REFERENCE_BEGIN_NAMESPACE

// r (1 + c[1] r^2 + ... + c[n-1] r^(2n-2)), n >= 2, over r^2: every product
// by mulcore, every sum by addcore with the coefficient (or kp1, which
// stands for c[0]) as its first operand.
inline bcdnum odd_series(const bcdnum* c, const bcdnum& r, int n) {
    const bcdnum r2 = mulcore(r, r);
    bcdnum u = mulcore(c[n - 1], r2);
    for (int k = n - 2; k >= 1; --k) {
        u = addcore(c[k], u);
        u = mulcore(u, r2);
    }
    u = addcore(ref_kp1, u);
    return mulcore(r, u);
}

DECIMA_REFERENCE_END_NAMESPACE

#endif
