// The multiples table shared by multiplication and division.
#ifndef DECIMA_REFERENCE_CORE_MULTIPLES_H
#define DECIMA_REFERENCE_CORE_MULTIPLES_H

#include "digit_window.h"

DECIMA_REFERENCE_BEGIN_NAMESPACE

// slot[d] = d times the mantissa of A, d = 1..9, as 64-digit numbers
// (positions 0..63) with A's units digit at position 4: positions 0..3 take
// the integer overflow of the multiple. slot[0] stays zero.
struct Multiples {
    DigitWindow slot[10];
};

// Builds the table by repeated 64-digit addition of slot 1.
inline Multiples mkmultab(const bcdnum& a) {
    Multiples m;
    m.slot[1].load_mantissa(a, 4);
    for (int d = 1; d <= 8; ++d) {
        m.slot[d + 1] = m.slot[d];
        m.slot[d + 1].add(m.slot[1], 0, 63);
    }
    return m;
}

DECIMA_REFERENCE_END_NAMESPACE

#endif
