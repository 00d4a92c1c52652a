// Core routines.
// The Horner form shared by the odd series of the library: the sine, the
// tangent, the arctangent, and the area-tangent series of the logarithm.
#ifndef DECIMA_CORE_ODD_SERIES_H
#define DECIMA_CORE_ODD_SERIES_H

#include "arith/config.h"
#include "core/core.h"
#include "core/decoded_constants.h"

DECIMA_INTERNAL_BEGIN

// r (1 + c[1] r^2 + ... + c[n-1] r^(2n-2)), n >= 2, over r^2: every product
// by mulcore, every sum by addcore with the coefficient (or kp1, which
// stands for c[0]: c[0] is not read) as its first operand, over a table of
// decoded coefficients; the values pass between the steps decoded.
inline Operand odd_series(const Operand* c, const Operand& r, int n) {
    const Operand r2 = mulcore(r, r);
    Operand u = mulcore(c[n - 1], r2);
    for (int k = n - 2; k >= 1; --k) {
        u = addcore(c[k], u);
        u = mulcore(u, r2);
    }
    u = addcore(decoded::kp1, u);
    return mulcore(r, u);
}

DECIMA_INTERNAL_END

#endif
