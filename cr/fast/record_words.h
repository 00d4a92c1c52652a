// Records straight into packed words and back, for the fast paths: the 58
// mantissa digits of a record are already packed decimal digits, so reading
// them is four big-endian loads and a check, and writing them four stores.
#ifndef DECIMA_CR_FAST_RECORD_WORDS_H
#define DECIMA_CR_FAST_RECORD_WORDS_H

#include <stdint.h>

#include "decima.h"
#include "record/record.h"
#include "wide/substrate.h"

namespace decima::internal::cr::fast {

// What a fast path returns when it leaves the call to the general path, having
// written nothing.
inline constexpr int kDeclined = -1;

// A record as the fast paths take it.
struct Unpacked {
    bool negative;
    int exponent;               // of the leading digit d0, -9999..9999
    limb::PackedDigits digits;  // d0 (non-zero) at position 0, d57 at 57; positions 58..63 zero
};

// Reads x when the fast paths take it: finite and non-zero, every nibble of
// its exponent and mantissa decimal, d0 non-zero, and neither BCD_OVF nor
// BCD_ERR (BCD_NEG and BCD_EXPNEG are read; other flag bits are ignored,
// as the library's contract says). Every other record (zero, not a
// number, marked) gives false, for the general path.
//
// Bytes 21..28 of the mantissa (digits 42..57) are read as one word and
// moved up six digits, so that the fourth word holds d48..d57 and zeros; a
// nibble above 9 is one whose bit 3 and bit 1 or 2 are set (the
// substrate's test over all nibbles at once).
inline bool unpack(const bcdnum& x, Unpacked& u) {
    const unsigned char* m = x.mantissa;
    const uint64_t w0 = limb::load_be64(m);
    const uint64_t w1 = limb::load_be64(m + 8);
    const uint64_t w2 = limb::load_be64(m + 16);
    const uint64_t tail = limb::load_be64(m + 21);
    const uint32_t e = static_cast<uint32_t>(x.exponent[0]) << 8 | x.exponent[1];
    using limb::packed::over_nine_bits;
    const uint64_t over =
        over_nine_bits(w0) | over_nine_bits(w1) | over_nine_bits(w2) | over_nine_bits(tail) | over_nine_bits(e);
    if ((w0 >> 60) == 0 || (over & limb::packed::kEights) != 0 || (x.flags & (BCD_OVF | BCD_ERR)) != 0) return false;
    u.negative = (x.flags & BCD_NEG) != 0;
    // Each byte's two digits as a value (16 h + l - 6 h), then the two bytes.
    const uint32_t pairs = e - 6 * ((e >> 4) & 0x0F0Fu);
    const int magnitude = static_cast<int>((pairs >> 8) * 100 + (pairs & 0xFFu));
    u.exponent = (x.flags & BCD_EXPNEG) != 0 ? -magnitude : magnitude;
    u.digits = limb::PackedDigits{{w0, w1, w2, tail << 24}};
    return true;
}

// The packed digits of 0..99, one byte each: 16 (v / 10) + v % 10.
struct PackedPairs {
    unsigned char of[100];
};
constexpr PackedPairs make_packed_pairs() {
    PackedPairs t{};
    for (int v = 0; v < 100; ++v) t.of[v] = static_cast<unsigned char>(v + 6 * (v / 10));
    return t;
}
inline constexpr PackedPairs kPackedPairs = make_packed_pairs();

// Writes (-1)^negative d0.d1...d57 10^exponent for the digits at positions
// 0..57 of d (d0 non-zero; positions 58..63 are not written) and |exponent|
// <= 9999, with no markers: the record that write_number writes for the
// same value. Nothing is read from *r, which may be an operand.
inline void pack(bcdnum* r, bool negative, int exponent, const limb::PackedDigits& d) {
    const uint32_t magnitude = static_cast<uint32_t>(exponent < 0 ? -exponent : exponent);
    const uint32_t hundreds = magnitude / 100;
    r->flags = static_cast<unsigned char>((negative ? BCD_NEG : 0) | (exponent < 0 ? BCD_EXPNEG : 0));
    r->exponent[0] = kPackedPairs.of[hundreds];
    r->exponent[1] = kPackedPairs.of[magnitude - 100 * hundreds];
    unsigned char* m = r->mantissa;
    limb::store_be64(m, d.w[0]);
    limb::store_be64(m + 8, d.w[1]);
    limb::store_be64(m + 16, d.w[2]);
    // Bytes 21..28: digits 42..47 (again) and 48..57.
    limb::store_be64(m + 21, d.w[2] << 40 | d.w[3] >> 24);
}

}  // namespace decima::internal::cr::fast

#endif
