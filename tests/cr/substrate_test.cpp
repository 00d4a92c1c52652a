// The primitives that wide/substrate.h adds to the limb substrate, against
// arithmetic of their own (products of nine-digit halves, which fit 64
// bits), in whichever arithmetic this program is built.
#include <gtest/gtest.h>

#include <random>

#include "wide/substrate.h"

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
        case 0: return rng() % limb::kBase;
        case 1: return limb::kBase - 1 - rng() % 1000;
        case 2: return rng() % 1000;
        default: return limb::pow10(static_cast<int>(rng() % 18)) * (1 + rng() % 9) - rng() % 2;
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
    const uint64_t divisors[] = {1, 2, 3, 7, 10, kHalf, uint64_t{1} << 32, (uint64_t{1} << 59) - 1, uint64_t{1} << 59,
                                 limb::kBase / 2, limb::kBase - 1};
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

TEST(CrSubstrate, BitLength) {
    EXPECT_EQ(limb::bit_length(0), 0);
    for (int k = 0; k < 64; ++k) {
        EXPECT_EQ(limb::bit_length(uint64_t{1} << k), k + 1);
        EXPECT_EQ(limb::bit_length((uint64_t{1} << k) | ((uint64_t{1} << k) - 1)), k + 1);
    }
}

}  // namespace
}  // namespace decima::internal::cr
