// Exponential and logarithm.
// Levels 4 to 58 of the logarithm's pseudo-division in binary words, for
// the fast form of minus_ln_ten_over.
#ifndef DECIMA_EXPLOG_LN_BINARY_LEVELS_H
#define DECIMA_EXPLOG_LN_BINARY_LEVELS_H

#include "arith/binary_words.h"
#include "arith/decimal_limbs.h"

DECIMA_INTERNAL_BEGIN

// From the register Y of the pseudo-division at the start of level 4
// (Y = 10^4 (10 - Q) in units of 10^-59, below 10^61): the counts of levels
// 4..31 into counts[4..31] and, in units of 10^-64, the sum of the entries
// that levels 32..58 take (each such entry is 10^-k) into tail. Returns false,
// with counts and tail of no use, where the binary form cannot decide a
// count for certain; the decimal loop then goes on from Y.
bool ln_binary_levels(const DecimalLimbs<4>& y, int* counts, BinaryWords& tail);

DECIMA_INTERNAL_END

#endif
