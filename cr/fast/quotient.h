// The quotient of two mantissas to 64 digits with the verdict of its
// remainder, for the fast path of div: long division in limbs of 16 digits
// (Knuth's algorithm D in base 10^16, the substrate's 128-bit products).
#ifndef DECIMA_CR_FAST_QUOTIENT_H
#define DECIMA_CR_FAST_QUOTIENT_H

#include <stdint.h>

#include "wide/substrate.h"

namespace decima::internal::cr::fast {

// Q = floor(a 10^64 / b) for the 58-digit mantissas a < b, or floor(a
// 10^63 / b) for a >= b (a and b with d0 non-zero), so that 10^63 <= Q <
// 10^64: four limbs of 16 digits (the first most significant), whether the
// remainder is non-zero, and which of the two Q is.
struct MantissaQuotient {
    uint64_t limbs[4];
    bool inexact;
    bool scaled_down;  // a >= b: Q = floor(a 10^63 / b)
};

// With A = a 10^6, or a 10^5 for a >= b (exact: a's packed digits end in
// six zeros), and B = b 10^6 (four limbs each), A < B and Q = floor(A
// 10^64 / B). The divisor is normalised by f = floor(10^16 / (B's top limb
// + 1)) (1 <= f <= 9), which makes V = f B's top limb at least 10^16 / 2
// without lengthening it; U = f A 10^64 has nine limbs, the first below 10,
// and its first five are below V, so the quotient has four limbs. Each is then
// estimated from the two top limbs of the partial remainder and V's top
// limb, lowered while V's second limb shows it too large (after which it is
// at most one too large), and confirmed by the multiply-and-subtract, which
// adds V back in the rare case that it was. The remainder is the low four
// limbs of U at the end, divided by f: zero exactly when they are.
//
// Only Q's first 59 digits and whether any digit or remainder follows are
// read, so the last limb's estimate q' (Q's last limb or one more) decides
// alone when q' mod 10^5 >= 2: the last limb, q' or q' - 1, then has the
// same digits before its last five, and those are not all zero. limbs[3]
// is then q' and inexact is set; the subtraction runs only for the few
// estimates that end in 0 or 1 units of 10^5.
MantissaQuotient mantissa_quotient(const limb::PackedDigits& a, const limb::PackedDigits& b);

}  // namespace decima::internal::cr::fast

#endif
