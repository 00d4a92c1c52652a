// PackedDigits: the 58 mantissa digits of a record as four 64-bit words of
// packed decimal digits, most significant first. Word 0 holds d0..d15 (d0 in
// bits 63..60), word 1 d16..d31, word 2 d32..d47, word 3 d48..d57 in bits
// 63..24; bits 23..0 of word 3 are zero in a mantissa and free for guard
// digits in a working value. Read as one 256-bit number the words are the
// mantissa times 10^6, so comparisons and shifts by whole digits are plain
// word operations. This is the mantissa form of the decoded operands and of
// the word-level kernels.
#ifndef DECIMA_CORE_PACKED_DIGITS_H
#define DECIMA_CORE_PACKED_DIGITS_H

#include <stdint.h>
#include <string.h>

#include <bit>

#include "arith/config.h"
#include "decima.h"

DECIMA_INTERNAL_BEGIN

struct PackedDigits {
    uint64_t w[4];
};

// Eight bytes read and written as one word, the first byte most significant,
// on any machine: one load or store, and a byte swap where words are stored
// least significant byte first.
inline uint64_t byte_swapped(uint64_t v) {
    v = (v & 0x00FF00FF00FF00FFu) << 8 | ((v >> 8) & 0x00FF00FF00FF00FFu);
    v = (v & 0x0000FFFF0000FFFFu) << 16 | ((v >> 16) & 0x0000FFFF0000FFFFu);
    return v << 32 | v >> 32;
}
inline uint64_t load_be64(const unsigned char* p) {
    uint64_t v;
    memcpy(&v, p, sizeof v);
    if constexpr (std::endian::native == std::endian::little) v = byte_swapped(v);
    return v;
}
inline void store_be64(unsigned char* p, uint64_t v) {
    if constexpr (std::endian::native == std::endian::little) v = byte_swapped(v);
    memcpy(p, &v, sizeof v);
}

// The mantissa bytes of x as packed words (byte order independent of the
// machine's). Nibbles A..F are taken as they are; callers that need decimal
// digits clamp them.
inline PackedDigits load_digits(const bcdnum& x) {
    const unsigned char* m = x.mantissa;
    PackedDigits d;
    d.w[0] = load_be64(m);
    d.w[1] = load_be64(m + 8);
    d.w[2] = load_be64(m + 16);
    // Word 3 takes bytes 24..28: the last eight bytes moved up by three.
    const uint64_t last = load_be64(m + 21);
    d.w[3] = last << 24;
    return d;
}

// The inverse of load_digits: the top 58 digits of d into x's mantissa.
inline void store_digits(bcdnum& x, const PackedDigits& d) {
    unsigned char* m = x.mantissa;
    store_be64(m, d.w[0]);
    store_be64(m + 8, d.w[1]);
    store_be64(m + 16, d.w[2]);
    // Bytes 21..23 again from word 2, then bytes 24..28 from word 3.
    store_be64(m + 21, d.w[2] << 40 | d.w[3] >> 24);
}

DECIMA_INTERNAL_END

#endif
