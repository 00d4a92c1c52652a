// The mathematical constants of the correctly rounded library, to 360
// significant digits (beyond the largest working precision), as balls at
// the precision an evaluation asks for.
#ifndef DECIMA_CR_CONSTANTS_CONSTANTS_H
#define DECIMA_CR_CONSTANTS_CONSTANTS_H

#include <stdint.h>

#include "ball/ball.h"

namespace decima::internal::cr {

// In the order of tools/cr/gen_constants.py's list.
enum class Constant { pi, ln2, ln10, log10e, count };

inline constexpr int kConstantLimbs = 20;  // limbs: 360 digits

// floor(c 10^-exponent) as 360 digits, least significant limb first:
// 0 <= c - digits 10^exponent < 10^exponent.
struct ConstantDigits {
    int64_t exponent;
    uint64_t limb[kConstantLimbs];
};

extern const ConstantDigits kConstantDigits[static_cast<int>(Constant::count)];

// A ball holding c at `digits` significant digits (1 <= digits <= 324): the
// table cut to that many digits, with one unit of the last as its radius
// (the table's own cut and this one together stay below it).
Ball constant_ball(Constant c, int digits);
// The same for any table entry in that form (the functions' own constants).
Ball constant_ball(const ConstantDigits& t, int digits);

}  // namespace decima::internal::cr

#endif
