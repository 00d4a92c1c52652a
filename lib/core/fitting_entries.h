// Core routines.
// How often a table entry fits into a remainder: the count of the digit
// loops that use up an argument by subtracting table entries (the
// exponential's R, the rotation's angle A), as greedy as the loops are.
#ifndef DECIMA_CORE_FITTING_ENTRIES_H
#define DECIMA_CORE_FITTING_ENTRIES_H

#include "arith/decimal_limbs.h"

DECIMA_INTERNAL_BEGIN

// entry is taken from rest as often as it fits, at most `most` times; both
// below 10^(18 L). Returns the count.
template <int L, int N>
int take_entries_one_by_one(DecimalLimbs<N>& rest, const DecimalLimbs<N>& entry, int most) {
    int taken = 0;
    while (taken < most && !rest.less_than(entry)) {
        rest.template sub<L>(entry);
        ++taken;
    }
    return taken;
}

// The same for an entry T in (10/11 10^w, 10^w] and rest R < 10^(w + 1),
// read from R's digit d of weight 10^w: T <= 10^w gives d T <= R, and
// R < (d + 1) 10^w < (d + 1) (11/10) T <= (d + 2) T for d <= 9, so T fits
// d or d + 1 times. Returns -1 (R unchanged) when R >= 10^(w + 1).
template <int L, int N>
int take_entries(DecimalLimbs<N>& rest, const DecimalLimbs<N>& entry, int w) {
    if (!rest.below_power_of_ten(w + 1)) return -1;
    int taken = rest.digit(w);
    rest.template sub_multiple<L>(entry, static_cast<uint64_t>(taken));
    if (!rest.less_than(entry)) {
        rest.template sub<L>(entry);
        ++taken;
    }
    return taken;
}

DECIMA_INTERNAL_END

#endif
