// The conversions between packed digits and binary limbs, and the limb
// split, against plain models: every eight-digit value, the four-word forms
// against the word-by-word ones (which they replace where SSE2 is there) for
// any bits, and the 128-bit split against division.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "arith/digit_words.h"
#include "arith/kernel_limbs.h"

using namespace decima::internal;

namespace {

// The value of packed digits read one nibble at a time (any nibble counts
// with its own value).
uint64_t nibble_value(uint64_t w, int nibbles) {
    uint64_t v = 0;
    for (int i = nibbles - 1; i >= 0; --i) v = v * 10 + ((w >> (4 * i)) & 0xF);
    return v;
}

// The packed digits of v, one digit at a time.
uint64_t nibble_digits(uint64_t v, int nibbles) {
    uint64_t w = 0;
    for (int i = 0; i < nibbles; ++i, v /= 10) w |= (v % 10) << (4 * i);
    return w;
}

TEST(DigitWords, EveryEightDigitValue) {
#ifdef DECIMA_SANITIZED
    constexpr uint32_t kStep = 97;
#else
    constexpr uint32_t kStep = 1;
#endif
    std::vector<uint32_t> four(10000);  // the packed digits of 0..9999
    for (uint32_t v = 0; v < 10000; ++v) four[v] = static_cast<uint32_t>(nibble_digits(v, 4));
    uint32_t bad = 0;
    for (uint32_t hi = 0; hi < 10000; ++hi) {
        for (uint32_t lo = 0; lo < 10000; lo += kStep) {
            const uint32_t v = hi * 10000 + lo;
            const uint32_t d = bcd8_digits(v);
            bad += d != (four[hi] << 16 | four[lo]) || bcd8_value(d) != v;
        }
    }
    EXPECT_EQ(bad, 0u);
    EXPECT_EQ(bcd8_value(0xFFFFFFFFu), nibble_value(0xFFFFFFFFu, 8));
}

TEST(DigitWords, FourWordFormsAgreeWithThePlainOnes) {
    std::mt19937_64 rng(20261231);
    for (int n = 0; n < 200000; ++n) {
        PackedDigits d;
        for (uint64_t& w : d.w) {
            // Any bits, or decimal digits only.
            w = rng();
            if (n % 2 == 0) w = nibble_digits(w % 10000000000000000u, 16);
        }
        uint64_t fast[4], plain[4];
        half_values(d, fast);
        half_values_plain(d, plain);
        for (int i = 0; i < 4; ++i) {
            ASSERT_EQ(fast[i], plain[i]);
            ASSERT_EQ(plain[i] >> 32, nibble_value(d.w[i] >> 32, 8));
            ASSERT_EQ(plain[i] & 0xFFFFFFFF, nibble_value(d.w[i] & 0xFFFFFFFF, 8));
        }
        values(d, fast);
        values_plain(d, plain);
        for (int i = 0; i < 4; ++i) {
            ASSERT_EQ(fast[i], plain[i]);
            ASSERT_EQ(plain[i], nibble_value(d.w[i], 16));
        }

        uint64_t v[4], y[4];
        for (int i = 0; i < 4; ++i) {
            v[i] = n < 8 ? ((n >> (i % 3)) & 1) * 9999999999999999u : rng() % 10000000000000000u;
            y[i] = (rng() % 100000000) << 32 | rng() % 100000000;
        }
        const PackedDigits from_values = words_of_values(v), from_halves = words_of_half_values(y);
        const PackedDigits plain_values = words_of_values_plain(v), plain_halves = words_of_half_values_plain(y);
        for (int i = 0; i < 4; ++i) {
            ASSERT_EQ(from_values.w[i], plain_values.w[i]);
            ASSERT_EQ(plain_values.w[i], nibble_digits(v[i], 16));
            ASSERT_EQ(from_halves.w[i], plain_halves.w[i]);
            ASSERT_EQ(plain_halves.w[i], nibble_digits(y[i] >> 32, 8) << 32 | nibble_digits(y[i] & 0xFFFFFFFF, 8));
        }
    }
}

// The value of a word with its nibbles above 9 read as 9, against the
// clamped nibbles read one at a time.
TEST(DigitWords, DecimalValueReadsNibblesAboveNineAsNine) {
    EXPECT_EQ(decimal_value(0xFFFFFFFFFFFFFFFFu), 9999999999999999u);
    EXPECT_EQ(decimal_value(0xA0000000000000B1u), 9000000000000091u);
    EXPECT_EQ(decimal_value(0x1234567890123456u), 1234567890123456u);
    std::mt19937_64 rng(20261232);
    for (int n = 0; n < 100000; ++n) {
        const uint64_t w = rng();
        uint64_t clamped = 0;
        for (int i = 0; i < 16; ++i) {
            const uint64_t d = (w >> (4 * i)) & 0xF;
            clamped |= (d > 9 ? 9 : d) << (4 * i);
        }
        ASSERT_EQ(decimal_value(w), nibble_value(clamped, 16)) << w;
    }
}

#ifdef DECIMA_HAVE_INT128
TEST(Limbs16, SplitIsDivisionByTheBase) {
    const uint128_t base = Limbs16::kBase;
    const uint128_t top = (static_cast<uint128_t>(1) << 112) - 1;
    std::vector<uint128_t> xs = {0, 1, base - 1, base, base + 1, 2 * base - 1, top, top - base, base * base - 1,
                                 base * base, 4 * base * base + 12345};
    std::mt19937_64 rng(11);
    for (int n = 0; n < 200000; ++n) xs.push_back(((static_cast<uint128_t>(rng()) << 64) | rng()) >> (16 + n % 60));
    for (const uint128_t x : xs) {
        Limbs16::limb low = 0;
        const uint64_t q = Limbs16::split(x, low);
        ASSERT_TRUE(q == x / base && low == x % base) << static_cast<uint64_t>(x >> 64) << ":" << static_cast<uint64_t>(x);
    }
}
#endif

}  // namespace
