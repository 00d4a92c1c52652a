/*
 * Converts between packed decimal records, two digits to a byte, and base 10^18 limbs, least
 * significant limb first. Reading settles the markers and zero first, then checks the nibbles, and
 * only then turns digits into binary. Writing reverses the split: four digits from the top limb,
 * then eighteen from each of the other three.
 */
#include "record/record.h"

#include <string.h>

namespace decima::internal::cr {

namespace {

// A word of packed digits has a nibble above 9: one with bit 3 and bit 2 or
// bit 1 set.
constexpr bool has_non_decimal_nibble(uint64_t w) {
    // Both shifts bring bits of the same nibble up to its bit 3, so neighbours cannot disturb the
    // test: 1010 (10) is caught by its bit 1, while 1001 (9) passes.
    return (w & ((w << 1) | (w << 2)) & 0x8888888888888888u) != 0;
}

constexpr uint64_t byte_value(unsigned char b) { return static_cast<uint64_t>(b >> 4) * 10 + (b & 0x0Fu); }

// Nine mantissa bytes (18 digits) from p as one limb.
inline uint64_t limb_of(const unsigned char* p) {
    return limb::packed16_value(limb::load_be64(p)) * 100 + byte_value(p[8]);
}

inline unsigned char packed_byte(uint64_t v) {  // v < 100
    return static_cast<unsigned char>((v / 10) << 4 | (v % 10));
}

// The 18 digits of a limb into nine mantissa bytes at p.
inline void store_limb(unsigned char* p, uint64_t v) {
    const limb::Split s = limb::split(v, 2);
    limb::store_be64(p, limb::packed16_digits(s.high));
    p[8] = packed_byte(s.low);
}

}  // namespace

Operand read_operand(const bcdnum& x) {
    Operand op;
    // Taken before the early returns, so that a zero carrying BCD_ERR still counts as invalid.
    op.markers = static_cast<unsigned char>(x.flags & (BCD_OVF | BCD_ERR));
    const unsigned char* m = x.mantissa;
    if (m[0] == 0) return op;  // zero
    const uint64_t exponent_word = static_cast<uint64_t>(x.exponent[0]) << 8 | x.exponent[1];
    // The last load starts at byte 21 and overlaps the one before it, because 29 mantissa bytes
    // are not a multiple of eight and a load at 24 would run past the end.
    if ((m[0] >> 4) == 0 || has_non_decimal_nibble(exponent_word) || has_non_decimal_nibble(limb::load_be64(m)) ||
        has_non_decimal_nibble(limb::load_be64(m + 8)) || has_non_decimal_nibble(limb::load_be64(m + 16)) ||
        has_non_decimal_nibble(limb::load_be64(m + 21))) {
        op.kind = Operand::Kind::not_a_number;
        return op;
    }
    op.kind = Operand::Kind::finite;
    op.negative = (x.flags & BCD_NEG) != 0;
    // Bytes 0x12 0x34 give 12 * 100 + 34 = 1234.
    const int magnitude = static_cast<int>(byte_value(x.exponent[0]) * 100 + byte_value(x.exponent[1]));
    op.exponent = (x.flags & BCD_EXPNEG) != 0 ? -magnitude : magnitude;
    // d0..d3 in bytes 0..1, then three limbs of nine bytes each.
    op.digits.limb[3] = byte_value(m[0]) * 100 + byte_value(m[1]);
    op.digits.limb[2] = limb_of(m + 2);
    op.digits.limb[1] = limb_of(m + 11);
    op.digits.limb[0] = limb_of(m + 20);
    op.digits.size = 4;
    return op;
}

void write_zero(bcdnum* r) { memset(r, 0, sizeof *r); }

void write_invalid(bcdnum* r) {
    write_zero(r);
    // Must follow write_zero, which clears the flag byte too.
    r->flags = BCD_ERR;
}

void write_largest(bcdnum* r, bool negative, unsigned char markers) {
    r->flags = static_cast<unsigned char>((negative ? BCD_NEG : 0) | markers);
    r->exponent[0] = 0x99;
    r->exponent[1] = 0x99;
    memset(r->mantissa, 0x99, sizeof r->mantissa);
}

void write_number(bcdnum* r, bool negative, int exponent, const Coefficient& digits, unsigned char markers) {
    // A smaller top limb would store a leading zero digit, which read_operand takes as zero or not
    // a number.
    assert(digits.size == 4 && digits.limb[3] >= 1000 && digits.limb[3] < 10000);
    assert(exponent >= -kMaxExponent && exponent <= kMaxExponent);
    const unsigned magnitude = static_cast<unsigned>(exponent < 0 ? -exponent : exponent);
    r->flags = static_cast<unsigned char>((negative ? BCD_NEG : 0) | (exponent < 0 ? BCD_EXPNEG : 0) | markers);
    r->exponent[0] = packed_byte(magnitude / 100);
    r->exponent[1] = packed_byte(magnitude % 100);
    unsigned char* m = r->mantissa;
    m[0] = packed_byte(digits.limb[3] / 100);
    m[1] = packed_byte(digits.limb[3] % 100);
    store_limb(m + 2, digits.limb[2]);
    store_limb(m + 11, digits.limb[1]);
    store_limb(m + 20, digits.limb[0]);
}

}  // namespace decima::internal::cr
