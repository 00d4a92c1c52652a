// The kernels' limb products against a plain long multiplication: the full
// product, and the top half alone, which must be exact wherever it does not
// give way to the full product. Random limbs below the base and below 1.7
// bases (the values of nibbles above 9), and products whose carry estimate
// lies next to a multiple of the base with the most that the columns it
// leaves out can add.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "arith/kernel_limbs.h"

using namespace decima::internal;

namespace {

// The limb type's own double-width type: wide enough for the long product
// (and present where the limb type is, on every target).
template <class L>
using Wide = typename L::wide;

// a b in 2N limbs of base `base`, most significant first, one limb product
// at a time.
template <class L>
std::vector<Wide<L>> long_product(const typename L::limb* a, const typename L::limb* b) {
    constexpr int n = L::kCount;
    std::vector<Wide<L>> p(2 * n, 0);
    for (int i = n - 1; i >= 0; --i) {
        Wide<L> carry = 0;
        for (int j = n - 1; j >= 0; --j) {
            const Wide<L> t = p[static_cast<size_t>(i + j + 1)] + Wide<L>{a[i]} * b[j] + carry;
            p[static_cast<size_t>(i + j + 1)] = t % L::kBase;
            carry = t / L::kBase;
        }
        p[static_cast<size_t>(i)] += carry;
    }
    return p;
}

template <class L>
class LimbProductTest : public ::testing::Test {};

#ifdef DECIMA_HAVE_INT128
using LimbTypes = ::testing::Types<Limbs8, Limbs16>;
#else
using LimbTypes = ::testing::Types<Limbs8>;
#endif
TYPED_TEST_SUITE(LimbProductTest, LimbTypes);

// Checks both products of a and b; returns whether the top half was given.
template <class L>
bool check(const typename L::limb* a, const typename L::limb* b) {
    constexpr int n = L::kCount;
    const std::vector<Wide<L>> want = long_product<L>(a, b);
    typename L::limb full[2 * n], top[2 * n];
    LimbProduct<L>::full(a, b, full);
    for (int k = 0; k < 2 * n; ++k) EXPECT_EQ(static_cast<uint64_t>(full[k]), static_cast<uint64_t>(want[static_cast<std::size_t>(k)])) << k;
    if (!LimbProduct<L>::top_half(a, b, top)) return false;
    for (int k = 0; k < n; ++k) EXPECT_EQ(static_cast<uint64_t>(top[k]), static_cast<uint64_t>(want[static_cast<std::size_t>(k)])) << k;
    return true;
}

TYPED_TEST(LimbProductTest, RandomLimbs) {
    using L = TypeParam;
    using limb = typename L::limb;
    constexpr int n = L::kCount;
    std::mt19937_64 rng(20260103);
    for (int t = 0; t < 20000; ++t) {
        // Below the base, below 1.7 bases, or at the ends of either.
        const uint64_t bound = t % 3 == 0 ? L::kBase / 10 * 17 : L::kBase;
        limb a[n], b[n];
        for (int i = 0; i < n; ++i) {
            const uint64_t pick = rng() % 8;
            a[i] = static_cast<limb>(pick == 0 ? bound - 1 : pick == 1 ? 0 : rng() % bound);
            b[i] = static_cast<limb>(rng() % bound);
        }
        check<L>(a, b);
    }
}

// x^-1 modulo m, for x prime to m.
uint64_t inverse_mod(uint64_t x, uint64_t m) {
    int64_t t = 0, next_t = 1, r = static_cast<int64_t>(m), next_r = static_cast<int64_t>(x % m);
    while (next_r != 0) {
        const int64_t q = r / next_r;
        const int64_t t2 = t - q * next_t, r2 = r - q * next_r;
        t = next_t, next_t = t2, r = next_r, next_r = r2;
    }
    return static_cast<uint64_t>(t < 0 ? t + static_cast<int64_t>(m) : t);
}

// The estimate E = column_N + floor(column_(N+1) / base) at base - 1 -
// offset, for limbs near 1.7 bases, so that the columns the estimate leaves
// out add nearly the most they can: b0 enters E only as a_(N-1) b0, so b0 is
// solved modulo the base for an a_(N-1) prime to ten. Where the top half is
// given it must be exact; it must give way below the margin and be given
// above it.
TYPED_TEST(LimbProductTest, CarryEstimateAtTheMargin) {
    using L = TypeParam;
    using limb = typename L::limb;
    constexpr int n = L::kCount;
    const uint64_t base = L::kBase;
    std::mt19937_64 rng(20260104);
    int given = 0, refused = 0;
    for (int offset = 0; offset < 3 * static_cast<int>(LimbProduct<L>::kCarryMargin); ++offset) {
        for (int t = 0; t < 8; ++t) {
            limb a[n], b[n];
            for (int i = 0; i < n; ++i) {
                a[i] = static_cast<limb>(base / 10 * 17 - 1 - rng() % (base / 100));
                b[i] = static_cast<limb>(base / 10 * 17 - 1 - rng() % (base / 100));
            }
            if (a[n - 1] % 2 == 0) --a[n - 1];
            if (a[n - 1] % 5 == 0) a[n - 1] -= 2;
            b[0] = 0;
            const Wide<L> k = LimbProduct<L>::column(a, b, n) + LimbProduct<L>::column(a, b, n + 1) / base;
            const uint64_t target = base - 1 - static_cast<uint64_t>(offset);
            b[0] = static_cast<limb>(Wide<L>{(target + base - static_cast<uint64_t>(k % base)) % base} *
                                     inverse_mod(a[n - 1], base) % base);
            const Wide<L> e = LimbProduct<L>::column(a, b, n) + LimbProduct<L>::column(a, b, n + 1) / base;
            ASSERT_EQ(static_cast<uint64_t>(e % base), target);
            // The kernel's estimate may stand one below E (a split one base
            // short): refused below the margin less one, given from it on.
            const bool top = check<L>(a, b);
            const int margin = static_cast<int>(LimbProduct<L>::kCarryMargin);
            if (offset < margin - 1) {
                EXPECT_FALSE(top) << offset;
            }
            if (offset >= margin) {
                EXPECT_TRUE(top) << offset;
            }
            (top ? given : refused) += 1;
        }
    }
    EXPECT_GT(given, 0);
    EXPECT_GT(refused, 0);
}

}  // namespace
