// Records that no routine produces (nibbles above 9, a zero leading digit, an
// unknown flag bit) must still give a decimal record, in bounded time.
#include <gtest/gtest.h>

#include <cstring>

#include "bcd_text.h"

using namespace decima_test;

namespace {

// Starts at byte 1 because byte 0 holds the flags, which are not digits. Both nibbles of the other
// 31 bytes must be at most 9.
bool decimal_nibbles(const bcdnum& r) {
    unsigned char bytes[32];
    std::memcpy(bytes, &r, sizeof bytes);
    for (int i = 1; i < 32; ++i) {
        if ((bytes[i] >> 4) > 9 || (bytes[i] & 0x0F) > 9) return false;
    }
    return true;
}

// One byte is repeated through the whole mantissa, so 0x5E gives the digits 5, 14, 5, 14 and so
// on, and 0x0F a leading zero followed by 15.
bcdnum filled(unsigned char flags, unsigned char exponent_byte, unsigned char mantissa_byte) {
    bcdnum x;
    x.flags = flags;
    x.exponent[0] = x.exponent[1] = exponent_byte;
    for (unsigned char& b : x.mantissa) b = mantissa_byte;
    return x;
}

// Only the form of the results is checked, not their values. bcdpow sees all 49 ordered pairs, so
// garbage meets garbage in both operands.
TEST(Garbage, GivesDecimalRecords) {
    const bcdnum inputs[] = {
        filled(0xFF, 0xFF, 0xFF),
        filled(0x00, 0xFF, 0xFF),
        filled(0x00, 0x00, 0xAF),
        filled(0x40, 0x9F, 0x0F),  // leading digit 0
        filled(0x00, 0x00, 0x09),
        filled(0x01, 0x12, 0x5E),
        filled(0x20, 0x99, 0xFA),
    };
    for (const bcdnum& a : inputs) {
        for (const bcdnum& b : inputs) {
            bcdnum r;
            bcdpow(&a, &b, &r);
            EXPECT_TRUE(decimal_nibbles(r)) << "bcdpow(" << show(a) << ", " << show(b) << ") = " << show(r);
        }
        bcdnum r;
        bcdlog(&a, &r);
        EXPECT_TRUE(decimal_nibbles(r)) << "bcdlog " << show(a) << " = " << show(r);
        bcdlog10(&a, &r);
        EXPECT_TRUE(decimal_nibbles(r)) << "bcdlog10 " << show(a) << " = " << show(r);
        bcdexp(&a, &r);
        EXPECT_TRUE(decimal_nibbles(r)) << "bcdexp " << show(a) << " = " << show(r);
        bcdten2x(&a, &r);
        EXPECT_TRUE(decimal_nibbles(r)) << "bcdten2x " << show(a) << " = " << show(r);
        // The polynomial 1 + 2x has ordinary coefficients, so the garbage enters through x alone.
        const bcdnum c[2] = {num("1"), num("2")};
        bcdpoly(c, &a, &r, 1);
        EXPECT_TRUE(decimal_nibbles(r)) << "bcdpoly at " << show(a) << " = " << show(r);
    }
}

}  // namespace
