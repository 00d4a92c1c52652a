// The record format's operand form: decode and encode inverse on records
// with decimal digits, nibbles above 9 written as 9.
#include "core/operand.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "bcd_text.h"

namespace {

// Every record with decimal digits comes back byte for byte, whatever its
// flags (unknown bits, BCD_EXPNEG on a zero exponent) or mantissa (zero with
// a kept exponent, a leading zero digit); other nibbles come back as 9.
TEST(Operand, EncodeInvertsDecode) {
    std::mt19937_64 rng(5);
    for (int i = 0; i < 100000; ++i) {
        unsigned char bytes[32];
        for (unsigned char& b : bytes) {
            b = static_cast<unsigned char>(rng());
            if (rng() % 4 != 0) b = static_cast<unsigned char>((b >> 4) % 10 << 4 | (b & 15) % 10);
        }
        bcdnum x;
        std::memcpy(&x, bytes, 32);
        unsigned char want[32];
        want[0] = bytes[0];
        for (int j = 1; j < 32; ++j) {
            const int hi = bytes[j] >> 4, lo = bytes[j] & 15;
            want[j] = static_cast<unsigned char>((hi > 9 ? 9 : hi) << 4 | (lo > 9 ? 9 : lo));
        }
        const decima::internal::Operand a = decima::internal::decode(x);
        const bcdnum back = decima::internal::encode(a);
        ASSERT_EQ(std::memcmp(&back, want, 32), 0) << decima_test::show(x);
        const int e = (want[1] >> 4) * 1000 + (want[1] & 15) * 100 + (want[2] >> 4) * 10 + (want[2] & 15);
        ASSERT_EQ(a.exponent, (bytes[0] & BCD_EXPNEG) ? -e : e);
        ASSERT_EQ(a.digits.w[3] & 0xFFFFFF, 0u);
    }
}

// The mantissa bytes land in the words most significant first, d0 in the
// top nibble of word 0, and positions 58..63 stay zero, on any machine.
TEST(Operand, WordsHoldTheMantissaInOrder) {
    bcdnum x{};
    for (int j = 0; j < 29; ++j) x.mantissa[j] = static_cast<unsigned char>(0x10 + j);
    x.exponent[0] = 0x12;
    x.exponent[1] = 0x34;
    x.flags = BCD_EXPNEG;
    const decima::internal::Operand a = decima::internal::decode(x);
    EXPECT_EQ(a.exponent, -1234);
    EXPECT_EQ(a.digits.w[0], 0x1011121314151617u);
    EXPECT_EQ(a.digits.w[1], 0x18191A1B1C1D1E1Fu);
    EXPECT_EQ(a.digits.w[2], 0x2021222324252627u);
    EXPECT_EQ(a.digits.w[3], 0x28292A2B2C000000u);
    constexpr bcdnum kConstant{0, {0x00, 0x07}, {0x98, 0x76}};
    constexpr decima::internal::Operand kDecoded = decima::internal::decode(kConstant);
    static_assert(kDecoded.exponent == 7 && kDecoded.digits.w[0] == 0x9876000000000000u);
}

}  // namespace
