// Core routines.
// The coefficient tables of the digit loops in limb form: the 64 digits of a
// fixed-point entry read as one integer (the entry in units of its last
// digit), converted at compile time from the digit tables.
#ifndef DECIMA_CORE_FIXED_LIMBS_H
#define DECIMA_CORE_FIXED_LIMBS_H

#include "arith/decimal_limbs.h"
#include "core/fixed64.h"

DECIMA_INTERNAL_BEGIN

using EntryLimbs = DecimalLimbs<4>;

// The 64 digits of f, first digit most significant, as an integer.
consteval EntryLimbs fixed_limbs(const fixed64& f) {
    uint64_t limbs[4] = {};
    for (int i = 0; i < 64; ++i) {
        const int d = (i % 2 == 0) ? f.digits[i / 2] >> 4 : f.digits[i / 2] & 0x0F;
        const int weight = 63 - i;
        limbs[weight / limb_arith::kLimbDigits] +=
            static_cast<uint64_t>(d) * limb_arith::power_of_ten(weight % limb_arith::kLimbDigits);
    }
    return EntryLimbs::from_limbs(limbs);
}

template <int K>
struct LimbTable {
    EntryLimbs entry[K];
};

template <int K>
consteval LimbTable<K> limb_table(const fixed64 (&digits)[K]) {
    LimbTable<K> t{};
    for (int k = 0; k < K; ++k) t.entry[k] = fixed_limbs(digits[k]);
    return t;
}

DECIMA_INTERNAL_END

#endif
