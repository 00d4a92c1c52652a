// Limbs of 18 digits: the full product of two limbs with an addend against
// products of nine-digit halves (which fit 64 bits), and the division of
// two limbs by one, in base 10^18 and in base 10^16, by multiplying back.
// Limbs are drawn at the ends of their range and next to powers of ten.
#include "arith/limb_arith.h"

#include <gtest/gtest.h>

#include <random>

#include "arith/kernel_limbs.h"

using namespace decima::internal;
using limb_arith::kLimbBase;
using limb_arith::Split;

namespace {

constexpr uint64_t kHalf = 1000000000u;  // 10^9

// a b + c = high 10^18 + low from nine-digit halves.
Split long_mul_add(uint64_t a, uint64_t b, uint64_t c) {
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

// A limb below `base`: anywhere, at either end, or next to a power of ten.
uint64_t draw_limb(std::mt19937_64& rng, uint64_t base) {
    switch (rng() % 4) {
        case 0:
            return rng() % base;
        case 1:
            return base - 1 - rng() % 1000;
        case 2:
            return rng() % 1000;
        default: {
            uint64_t p = 1;
            for (uint64_t n = rng() % 18; n > 0 && p * 10 < base; --n) p *= 10;
            return (p * (1 + rng() % 9) - rng() % 2) % base;
        }
    }
}

void check_mul_add(uint64_t a, uint64_t b, uint64_t c) {
    const Split got = limb_arith::mul_add(a, b, c), want = long_mul_add(a, b, c);
    ASSERT_EQ(got.high, want.high) << a << " " << b << " " << c;
    ASSERT_EQ(got.low, want.low) << a << " " << b << " " << c;
}

TEST(LimbArith, MulAddIsTheBase18Product) {
    const uint64_t edge[] = {0, 1, 2, kHalf - 1, kHalf, kLimbBase / 2, kLimbBase - 2, kLimbBase - 1};
    for (uint64_t a : edge) {
        for (uint64_t b : edge) {
            for (uint64_t c : edge) check_mul_add(a, b, c);
        }
    }
    std::mt19937_64 rng(1);
    for (int i = 0; i < 200000; ++i) {
        const uint64_t a = draw_limb(rng, kLimbBase), b = draw_limb(rng, kLimbBase);
        check_mul_add(a, b, draw_limb(rng, kLimbBase));
    }
    const Split square = limb_arith::mul(kLimbBase - 1, kLimbBase - 1);  // (10^18 - 1)^2
    EXPECT_EQ(square.high, kLimbBase - 2);
    EXPECT_EQ(square.low, 1u);
}

// divide(h, l) for h < d in base Base: q d + r = h Base + l with r < d, as
// two words.
template <uint64_t Base>
void check_divide(uint64_t d, uint64_t h, uint64_t l) {
    const Split s = limb_arith::LimbDivisorIn<Base>(d).divide(h, l);
    ASSERT_LT(s.low, d) << d << " " << h << " " << l;
    ASSERT_LT(s.high, Base) << d << " " << h << " " << l;
    Wide back = product(s.high, d);
    back.low += s.low;
    back.high += back.low < s.low ? 1u : 0u;
    Wide x = product(h, Base);
    x.low += l;
    x.high += x.low < l ? 1u : 0u;
    ASSERT_EQ(back.low, x.low) << d << " " << h << " " << l;
    ASSERT_EQ(back.high, x.high) << d << " " << h << " " << l;
}

template <uint64_t Base>
void check_divisors(uint64_t seed) {
    const uint64_t divisors[] = {
        1, 2, 3, 7, 10, kHalf, uint64_t{1} << 32, (uint64_t{1} << 53) - 1, uint64_t{1} << 53, Base / 2, Base - 1};
    for (uint64_t d : divisors) {
        for (uint64_t h : {uint64_t{0}, d - 1, d / 2}) {
            for (uint64_t l : {uint64_t{0}, uint64_t{1}, Base - 1}) check_divide<Base>(d, h, l);
        }
    }
    std::mt19937_64 rng(seed);
    for (int i = 0; i < 200000; ++i) {
        const uint64_t d = draw_limb(rng, Base - 1) + 1;
        check_divide<Base>(d, rng() % d, draw_limb(rng, Base));
    }
}

TEST(LimbArith, DivisorDividesTwoLimbsInBase18) { check_divisors<kLimbBase>(2); }
TEST(LimbArith, DivisorDividesTwoLimbsInBase16) { check_divisors<kBase16>(3); }

// A divisor made at compile time, as the tables of divisors are.
constexpr limb_arith::LimbDivisor kSeven(7);
static_assert(kSeven.divide(6, kLimbBase - 1).high == 999999999999999999u && kSeven.divide(6, kLimbBase - 1).low == 6);

}  // namespace
