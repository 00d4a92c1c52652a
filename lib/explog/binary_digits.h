// Exponential and logarithm.
// The decimal digits of a binary fraction, for the results of the binary
// forms of the logarithm's and the exponential's loops.
#ifndef DECIMA_EXPLOG_BINARY_DIGITS_H
#define DECIMA_EXPLOG_BINARY_DIGITS_H

#include <stdint.h>

#include "arith/binary_words.h"
#include "arith/decimal_limbs.h"
#include "arith/digit_words.h"
#include "arith/packed_digits.h"

DECIMA_INTERNAL_BEGIN

constexpr uint64_t kChunkBase = 10000000000000000u;  // 10^16

// The first 64 decimal digits of the fraction x, exactly: x 10^64 =
// chunks[0] 10^48 + chunks[1] 10^32 + chunks[2] 10^16 + chunks[3] + the
// fraction x is left with.
inline void fraction_chunks(BinaryWords& x, uint64_t (&chunks)[4]) {
    for (int i = 0; i < 4; ++i) chunks[i] = times_word(x, kChunkBase);
}

// A register of the decimal loops as a binary integer (below 2^256).
inline BinaryWords binary_value(const DecimalLimbs<4>& y) {
    BinaryWords v{{y.limb(3), 0, 0, 0}};
    for (int i = 2; i >= 0; --i) {
        times_word(v, limb_arith::kLimbBase);
        add_to(v, BinaryWords{{y.limb(i), 0, 0, 0}});
    }
    return v;
}

// Four numbers below 10^16 as 64 packed digits.
inline PackedDigits packed_chunks(const uint64_t (&chunks)[4]) {
    PackedDigits d;
    for (int i = 0; i < 4; ++i) d.w[i] = bcd16_digits(chunks[i]);
    return d;
}

DECIMA_INTERNAL_END

#endif
