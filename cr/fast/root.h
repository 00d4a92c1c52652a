// The integer square root of a 127- or 128-digit radicand with the verdict
// of its remainder, for the fast paths of sqrt and hypot: the long-hand
// method in chunks of eight digits (limbs of base 10^8, whose products fit
// 64 bits on every machine), each chunk estimated from leading digits and
// corrected by the sign of the remainder.
#ifndef DECIMA_CR_FAST_ROOT_H
#define DECIMA_CR_FAST_ROOT_H

#include <stdint.h>

#include "wide/substrate.h"

namespace decima::internal::cr::fast {

// T = floor(sqrt(Y)) for 10^126 <= Y < 10^128 given as sixteen limbs of
// eight digits (the first most significant): T's eight limbs (10^63 <= T <
// 10^64) and whether Y - T^2 is non-zero.
struct IntegerRoot {
    uint32_t chunks[8];
    bool inexact;
};

// Let Y_j be Y's first 2j limbs (Y_8 = Y) and T_j = floor(sqrt(Y_j)), j
// chunks. T_1 is the root of a 64-bit number (the first sixteen digits, at
// least 10^14, so T_1 >= 10^7). Given T' = T_j and R = Y_j - T'^2, with 0 <=
// R <= 2 T' (as T' + 1 is too large), the next chunk is the largest t with
// (T' 10^8 + t)^2 <= Y_(j+1), that is (D + t) t <= X for D = 2 T' 10^8 and
// X = R 10^16 + the next two limbs of Y; and t < 10^8, as X < (D + 10^8)
// 10^8. Then T_(j+1) = T' 10^8 + t and the new remainder is X - (D + t) t.
//
// The chunk is estimated as t' = floor(Xh / Dh) at the scale 10^s, s = 8j - 2:
// Xh = floor(X / 10^s) exactly, from four limbs of X (those below weigh less
// than one unit of the fourth's millions, which the floor drops), and Dh =
// 200 t_1 + floor(2 t_2 / 10^6) for T' = t_1 t_2 ... (only 200 t_1 for j = 1),
// which lies in (D / 10^s - 2, D / 10^s] and is at least 2 10^9. It is never
// too small: (D + t) t <= X gives Xh >= floor(t D / 10^s) >= t Dh. And with
// X < (D + t + 1)(t + 1),
//   t' < X / (D - 2 10^s) < (t + 1) (1 + (t + 1 + 2 10^s) / (D - 2 10^s)),
// where D >= 2 10^(8j + 7): from the second chunk on the fraction is below
// 1.1 10^-9, so t' <= t + 1; for the first, below 5.1 10^-8, so t' <= t + 6.
// X - (D + t') t' formed limb by limb shows by its borrow that t' is too
// large; each step back adds D + 2 t' - 1.
//
// Only T's first 59 digits and whether anything follows them are read, so
// the last chunk's estimate t' (the chunk or one more) decides alone when
// t' mod 10^5 >= 2: the chunk, t' or t' - 1, then has the same first three
// digits, and its last five are not all zero. chunks[7] is then t' and
// inexact is set; the subtraction runs only for the few estimates that end
// in 0 or 1 units of 10^5.
IntegerRoot integer_root(const uint32_t* y);

}  // namespace decima::internal::cr::fast

#endif
