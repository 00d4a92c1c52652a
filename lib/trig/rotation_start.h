// Trigonometric functions.
// The first four levels of the rotation behind rottan as one exact
// product.
#ifndef DECIMA_TRIG_ROTATION_START_H
#define DECIMA_TRIG_ROTATION_START_H

#include "trig/rotation_registers.h"

DECIMA_INTERNAL_BEGIN

namespace rotation {

// Counts up to these bounds at levels 0..3 are those of an angle up to pi/2
// (T_0 fits it once, T_1 seven times): the ones start_pair takes.
constexpr int kStartLevels = 4;
constexpr int kStartMostCounts[kStartLevels] = {1, 7, 9, 9};

// The pair at the start of level 4 after c_k turns by atan(10^-k) at each
// level k = 0..3 from (1, 0), for counts within kStartMostCounts whose
// angles sum to at most pi/2.
//
// No turn of these levels cuts a digit: after turns of total weight
// n = sum k c_k (at most 7 + 18 + 27 = 52), X and Y have at most n fraction
// digits, and at level k <= 3 S = Y 10^(62 + k) moved 2k places drops none
// of them (62 + k - 2k >= 59 > 52), nor does X's 62-place window. The
// loop's pair is then the exact product (1 + i)^c0 (1 + i/10)^c1
// (1 + i/100)^c2 (1 + i/1000)^c3, X the real part and Y the imaginary one:
// a product of two table entries. X stays positive for angles up to pi/2.
Pair start_pair(const int* counts);

}  // namespace rotation

DECIMA_INTERNAL_END

#endif
