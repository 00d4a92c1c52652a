// PackedDigits: the 58 mantissa digits of a record as four 64-bit words of
// packed decimal digits, most significant first. Word 0 holds d0..d15 (d0 in
// bits 63..60), word 1 d16..d31, word 2 d32..d47, word 3 d48..d57 in bits
// 63..24; bits 23..0 of word 3 are zero in a mantissa and free for guard
// digits in a working value. Read as one 256-bit number the words are the
// mantissa times 10^6, so comparisons and shifts by whole digits are plain
// word operations. This is the mantissa form of the decoded operands and of
// the word-level kernels.
#ifndef DECIMA_REFERENCE_CORE_PACKED_DIGITS_H
#define DECIMA_REFERENCE_CORE_PACKED_DIGITS_H

#include <stdint.h>

#include "reference/include/decima_reference.h"

DECIMA_REFERENCE_BEGIN_NAMESPACE

struct PackedDigits {
    uint64_t w[4];
};

// The mantissa bytes of x as packed words (byte order independent of the
// machine's). Nibbles A..F are taken as they are; callers that need decimal
// digits clamp them.
inline PackedDigits load_digits(const bcdnum& x) {
    PackedDigits d{};
    for (int i = 0; i < 29; ++i) {
        d.w[i / 8] |= static_cast<uint64_t>(x.mantissa[i]) << (56 - 8 * (i % 8));
    }
    return d;
}

// The inverse of load_digits: the top 58 digits of d into x's mantissa.
inline void store_digits(bcdnum& x, const PackedDigits& d) {
    for (int i = 0; i < 29; ++i) {
        x.mantissa[i] = static_cast<unsigned char>(d.w[i / 8] >> (56 - 8 * (i % 8)));
    }
}

DECIMA_REFERENCE_END_NAMESPACE

#endif
