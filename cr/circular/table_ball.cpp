/*
 * Turns a fixed-point table entry, fraction limbs below one integer limb, into a ball of at most
 * `digits` significant digits.
 */
#include "circular/circular_tables.h"

namespace decima::internal::cr::circular {

Ball table_ball(const TableEntry& e, int digits) {
    WideInt<kEntryLimbs + 1> stored;
    stored.size = kEntryLimbs + 1;
    for (int i = 0; i < kEntryLimbs; ++i) stored.limb[i] = e.limb[i];
    stored.limb[kEntryLimbs] = e.integer;
    wide::trim(stored);
    Ball b;
    if (stored.is_zero()) return b;
    const int count = wide::digit_count(stored);
    // Digits count from the entry's leading one: 100 cut to 80 drops 20, and the exponent rises by
    // 20.
    const int cut = count > digits ? count - digits : 0;
    WideInt<kEntryLimbs + 1> kept;
    wide::shift_down(kept, stored, cut);
    b.mid.coefficient = wide::resized<kBallLimbs>(kept);
    b.mid.exponent = -kEntryDigits + cut;
    b.rad = Radius::unit(b.mid.exponent);
    return b;
}

}  // namespace decima::internal::cr::circular
