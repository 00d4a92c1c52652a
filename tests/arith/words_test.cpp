// The square root of a word: the fast form (a double's square root,
// corrected) against the exact condition s^2 <= x < (s + 1)^2 and the
// portable form, at the squares and their neighbours, where a root off by
// one shows, and on random words up to the bound of 2^54.
#include <gtest/gtest.h>

#include <random>

#include "arith/words.h"

using namespace decima::internal;

namespace {

bool is_root(uint64_t x, uint64_t s) { return s * s <= x && (s + 1) * (s + 1) > x; }

void check_root(uint64_t x) {
    const uint64_t s = isqrt_word(x);
    ASSERT_TRUE(is_root(x, s)) << x << " -> " << s;
    ASSERT_EQ(s, isqrt_newton(x)) << x;
}

TEST(WordSquareRoot, SquaresAndTheirNeighbours) {
    std::mt19937_64 rng(20260105);
    const uint64_t roots[] = {1, 2, 3, 31622776, 94906265, 94906266, 99999999, 100000000, 134217727, 134217728};
    for (uint64_t n : roots) {
        for (uint64_t d = 0; d <= 2; ++d) {
            check_root(n * n + d);
            if (n * n >= d) check_root(n * n - d);
        }
    }
    for (int i = 0; i < 200000; ++i) {
        const uint64_t n = 1 + rng() % 134217727;  // n^2 + 2n < 2^54
        check_root(n * n - 1);
        check_root(n * n);
        check_root(n * n + 2 * n);
    }
    check_root(0);
    check_root((uint64_t{1} << 54) - 1);
}

TEST(WordSquareRoot, RandomWords) {
    std::mt19937_64 rng(20260106);
    for (int i = 0; i < 200000; ++i) check_root(rng() >> (10 + i % 40));
}

}  // namespace
