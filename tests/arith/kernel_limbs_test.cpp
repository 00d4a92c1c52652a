// The split of a two-word sum in base 10^16: the remainder below the base
// and the parts recombining to the sum, at the ends of the range (up to
// 2^112) and on sums of every length; with the 128-bit type, the kernels'
// Limbs16 splits give the same parts.
#include "arith/kernel_limbs.h"

#include <gtest/gtest.h>

#include <random>

using namespace decima::internal;
using limb_arith::Split;

namespace {

// x = q 10^16 + r as two words, from q and r.
Wide recombined(uint64_t q, uint64_t r) {
    Wide x = product(q, kBase16);
    x.low += r;
    x.high += x.low < r ? 1u : 0u;
    return x;
}

void check_split(Wide x) {
    const Split s = split16(x);
    const Split near = split16_near(x);
    ASSERT_LT(s.low, kBase16) << x.high << " " << x.low;
    ASSERT_TRUE(near.high == s.high || near.high + 1 == s.high) << x.high << " " << x.low;
    const Wide back = recombined(s.high, s.low);
    ASSERT_EQ(back.low, x.low) << x.high << " " << x.low;
    ASSERT_EQ(back.high, x.high) << x.high << " " << x.low;
    const Wide back_near = recombined(near.high, near.low);
    ASSERT_EQ(back_near.low, x.low) << x.high << " " << x.low;
    ASSERT_EQ(back_near.high, x.high) << x.high << " " << x.low;
#ifdef DECIMA_HAVE_INT128
    const uint128_t wide = static_cast<uint128_t>(x.high) << 64 | x.low;
    uint64_t low = 0, low_near = 0;
    ASSERT_EQ(Limbs16::split(wide, low), s.high);
    ASSERT_EQ(low, s.low);
    ASSERT_EQ(Limbs16::split_near(wide, low_near), near.high);
    ASSERT_EQ(low_near, near.low);
#endif
}

TEST(KernelLimbs, Split16Recombines) {
    const Wide edges[] = {{0, 0},
                          {kBase16 - 1, 0},
                          {kBase16, 0},
                          {~uint64_t{0}, 0},
                          {~uint64_t{0}, (uint64_t{1} << 48) - 1},
                          {0, uint64_t{1} << 47}};
    for (const Wide& x : edges) check_split(x);
    std::mt19937_64 rng(5);
    for (int i = 0; i < 200000; ++i) {
        // Below 2^112: a sum of four products of limbs below 10^16 and more.
        check_split(Wide{rng(), rng() >> (16 + rng() % 48)});
    }
    // Next to multiples of the base, where the estimate falls one short.
    for (int i = 0; i < 20000; ++i) {
        const Wide x = recombined(rng() >> (rng() % 48 + 11), kBase16 - 1 - rng() % 4);
        check_split(x);
        check_split(recombined(rng() >> (rng() % 48 + 11), rng() % 4));
    }
}

}  // namespace
