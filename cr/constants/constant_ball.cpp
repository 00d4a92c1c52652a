/*
 * Cuts a stored constant to the working precision and makes it a ball; the enum overload only
 * picks the table row.
 */
#include "constants/constants.h"

namespace decima::internal::cr {

Ball constant_ball(Constant c, int digits) { return constant_ball(kConstantDigits[static_cast<int>(c)], digits); }

Ball constant_ball(const ConstantDigits& t, int digits) {
    Decimal<kConstantLimbs> table;
    table.coefficient.size = kConstantLimbs;
    for (int i = 0; i < kConstantLimbs; ++i) table.coefficient.limb[i] = t.limb[i];
    table.exponent = t.exponent;
    // Relies on the table's leading digit being non-zero, since none are counted here: 50 of 360
    // digits gives a cut of 310.
    const int cut = limb::kDigits * kConstantLimbs - digits;
    Ball b;
    WideInt<kConstantLimbs> kept;
    wide::shift_down(kept, table.coefficient, cut);
    b.mid.coefficient = wide::resized<kBallLimbs>(kept);
    b.mid.exponent = t.exponent + cut;
    b.rad = Radius::unit(b.mid.exponent);
    return b;
}

}  // namespace decima::internal::cr
