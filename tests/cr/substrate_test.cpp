// The primitives that wide/substrate.h adds to the limb substrate, against
// arithmetic of their own (products of nine-digit halves, which fit 64
// bits), in whichever arithmetic this program is built.
#include "wide/substrate.h"

#include <gtest/gtest.h>

#include <random>

namespace decima::internal::cr {
namespace {

constexpr uint64_t kHalf = 1000000000u;  // 10^9

// a b + c = high 10^18 + low from nine-digit halves.
limb::Split reference_mul_add(uint64_t a, uint64_t b, uint64_t c) {
    const uint64_t a1 = a / kHalf, a0 = a % kHalf, b1 = b / kHalf, b0 = b % kHalf;
    // Digits of weight 10^0, 10^9, 10^18, 10^27, each below 2 10^18.
    uint64_t w0 = a0 * b0 + c % kHalf;
    uint64_t w1 = a1 * b0 + a0 * b1 + c / kHalf + w0 / kHalf;
    w0 %= kHalf;
    uint64_t w2 = a1 * b1 + w1 / kHalf;
    w1 %= kHalf;
    const uint64_t w3 = w2 / kHalf;
    w2 %= kHalf;
    return {w3 * kHalf + w2, w1 * kHalf + w0};
}

uint64_t random_limb(std::mt19937_64& rng) {
    switch (rng() % 4) {
        case 0:
            return rng() % limb::kBase;
        case 1:
            return limb::kBase - 1 - rng() % 1000;
        case 2:
            return rng() % 1000;
        default:
            return limb::pow10(static_cast<int>(rng() % 18)) * (1 + rng() % 9) - rng() % 2;
    }
}

TEST(CrSubstrate, MulAddIsTheBase18Product) {
    std::mt19937_64 rng(1);
    const uint64_t edge[] = {0, 1, 2, kHalf - 1, kHalf, limb::kBase / 2, limb::kBase - 2, limb::kBase - 1};
    for (uint64_t a : edge) {
        for (uint64_t b : edge) {
            for (uint64_t c : edge) {
                const limb::Split got = limb::mul_add(a, b, c), want = reference_mul_add(a, b, c);
                ASSERT_EQ(got.high, want.high) << a << " " << b << " " << c;
                ASSERT_EQ(got.low, want.low) << a << " " << b << " " << c;
            }
        }
    }
    for (int i = 0; i < 200000; ++i) {
        const uint64_t a = random_limb(rng), b = random_limb(rng), c = random_limb(rng);
        const limb::Split got = limb::mul_add(a, b, c), want = reference_mul_add(a, b, c);
        ASSERT_EQ(got.high, want.high) << a << " " << b << " " << c;
        ASSERT_EQ(got.low, want.low) << a << " " << b << " " << c;
    }
}

TEST(CrSubstrate, LimbDivisorDividesTwoLimbs) {
    std::mt19937_64 rng(2);
    auto check = [](uint64_t d, uint64_t h, uint64_t l) {
        const limb::LimbDivisor divisor(d);
        const limb::Split s = divisor.divide(h, l);
        ASSERT_LT(s.low, d) << d << " " << h << " " << l;
        ASSERT_LT(s.high, limb::kBase) << d << " " << h << " " << l;
        // q d + r = h 10^18 + l.
        const limb::Split back = limb::mul_add(s.high, d, s.low);
        ASSERT_EQ(back.high, h) << d << " " << h << " " << l;
        ASSERT_EQ(back.low, l) << d << " " << h << " " << l;
    };
    const uint64_t divisors[] = {1,
                                 2,
                                 3,
                                 7,
                                 10,
                                 kHalf,
                                 uint64_t{1} << 32,
                                 (uint64_t{1} << 59) - 1,
                                 uint64_t{1} << 59,
                                 limb::kBase / 2,
                                 limb::kBase - 1};
    for (uint64_t d : divisors) {
        for (uint64_t h : {uint64_t{0}, d - 1, d / 2}) {
            for (uint64_t l : {uint64_t{0}, uint64_t{1}, limb::kBase - 1}) check(d, h, l);
        }
    }
    for (int i = 0; i < 200000; ++i) {
        uint64_t d = random_limb(rng);
        if (d == 0) d = 1;
        check(d, rng() % d, random_limb(rng));
    }
}

// x = q 10^16 + r as two words, from q and r.
limb::Wide recombined(uint64_t q, uint64_t r) {
    limb::Wide x = limb::product(q, limb::kBase16);
    x.low += r;
    x.high += x.low < r ? 1u : 0u;
    return x;
}

TEST(CrSubstrate, Split16AndTheBase16DivisorRecombine) {
    std::mt19937_64 rng(5);
    const limb::Wide edges[] = {{0, 0},
                                {limb::kBase16 - 1, 0},
                                {limb::kBase16, 0},
                                {~uint64_t{0}, 0},
                                {~uint64_t{0}, (uint64_t{1} << 48) - 1},
                                {0, uint64_t{1} << 47}};
    for (const limb::Wide& x : edges) {
        const limb::Split s = limb::split16(x);
        const limb::Wide back = recombined(s.high, s.low);
        ASSERT_LT(s.low, limb::kBase16);
        ASSERT_EQ(back.low, x.low);
        ASSERT_EQ(back.high, x.high);
    }
    for (int i = 0; i < 200000; ++i) {
        // Below 2^112: a sum of four products of limbs below 10^16 and more.
        const limb::Wide x{rng(), rng() >> (16 + rng() % 48)};
        const limb::Split s = limb::split16(x);
        const limb::Wide back = recombined(s.high, s.low);
        ASSERT_LT(s.low, limb::kBase16) << x.high << " " << x.low;
        ASSERT_EQ(back.low, x.low) << x.high << " " << x.low;
        ASSERT_EQ(back.high, x.high) << x.high << " " << x.low;
    }
    for (int i = 0; i < 200000; ++i) {
        const uint64_t d = 1 + rng() % (limb::kBase16 - 1);
        const uint64_t h = rng() % d, l = rng() % limb::kBase16;
        const limb::Split s = limb::LimbDivisorIn<limb::kBase16>(d).divide(h, l);
        // q d + r = h 10^16 + l.
        limb::Wide back = limb::product(s.high, d);
        back.low += s.low;
        back.high += back.low < s.low ? 1u : 0u;
        const limb::Wide x = recombined(h, l);
        ASSERT_LT(s.low, d) << d << " " << h << " " << l;
        ASSERT_EQ(back.low, x.low) << d << " " << h << " " << l;
        ASSERT_EQ(back.high, x.high) << d << " " << h << " " << l;
    }
}

TEST(CrSubstrate, ShiftedRightLosingReportsTheDroppedDigits) {
    std::mt19937_64 rng(6);
    for (int i = 0; i < 20000; ++i) {
        limb::PackedDigits x{};
        // Random decimal digits, a few of them in the last positions only.
        const int first = static_cast<int>(rng() % 64);
        for (int p = first; p < 64; ++p) {
            const uint64_t digit = rng() % 10 * (rng() % 3 == 0 ? 0 : 1);
            x.w[p / 16] |= digit << (60 - 4 * (p % 16));
        }
        const int k = static_cast<int>(rng() % 64);
        bool lost = false;
        const limb::PackedDigits got = limb::shifted_right_losing(x, k, lost);
        const limb::PackedDigits want = limb::shifted_right(x, k);
        const limb::PackedDigits gone = limb::digits_from(x, 64 - k);
        for (int w = 0; w < 4; ++w) ASSERT_EQ(got.w[w], want.w[w]) << k;
        ASSERT_EQ(lost, (gone.w[0] | gone.w[1] | gone.w[2] | gone.w[3]) != 0) << k;
    }
}

TEST(CrSubstrate, BitLength) {
    EXPECT_EQ(limb::bit_length(0), 0);
    for (int k = 0; k < 64; ++k) {
        EXPECT_EQ(limb::bit_length(uint64_t{1} << k), k + 1);
        EXPECT_EQ(limb::bit_length((uint64_t{1} << k) | ((uint64_t{1} << k) - 1)), k + 1);
    }
}

}  // namespace
}  // namespace decima::internal::cr
