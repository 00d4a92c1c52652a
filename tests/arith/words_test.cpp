// Words: the square root of a word, the fast form (a double's square root,
// corrected) against the exact condition s^2 <= x < (s + 1)^2 and the
// portable form, at the squares and their neighbours, where a root off by
// one shows, and on random words up to the bound of 2^54; and the quotients
// by a prepared divisor against division, at the multiples of the divisor
// and next to them, for divisors of every length and the powers of two.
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

void check_quotients(uint64_t d, std::mt19937_64& rng) {
    const WordDivisor divisor(d);
    const uint64_t limit = uint64_t{1} << 62;
    for (int i = 0; i < 2000; ++i) {
        const uint64_t x = rng() % limit;
        const uint64_t multiple = x - x % d;
        for (uint64_t y : {x, multiple, multiple == 0 ? 0 : multiple - 1, multiple + d - 1}) {
            if (y >= limit) continue;
            ASSERT_EQ(divisor.quotient(y), y / d) << y << " / " << d;
        }
    }
    ASSERT_EQ(divisor.quotient(limit - 1), (limit - 1) / d) << d;
}

TEST(WordDivisor, QuotientsAreDivisions) {
    std::mt19937_64 rng(20260107);
    for (int bits = 3; bits <= 63; ++bits) {
        const uint64_t low = uint64_t{1} << (bits - 1);
        check_quotients(low, rng);
        if (low > 4) check_quotients(low + 1, rng);
        check_quotients(low + rng() % low, rng);
        check_quotients(2 * low - 1, rng);
    }
    for (uint64_t d : {5ull, 10ull, 1000000000ull, 9999999999ull, 4294967296ull, 8589934591ull}) check_quotients(d, rng);
}

}  // namespace
