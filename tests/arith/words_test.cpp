// Words: the square root of a word, the fast form (a double's square root,
// corrected) against the exact condition s^2 <= x < (s + 1)^2 and the
// portable form, at the squares and their neighbours, where a root off by
// one shows, and on random words up to the bound of 2^54; and the quotients
// by a prepared divisor against division, at the multiples of the divisor
// and next to them, for divisors of every length and the powers of two; and
// the quotient of two words by one against its defining inequalities, the
// run-time form against the portable one (Knuth's, whose corrections the
// divisors with a small or a full low half reach).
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

// floor(u / v) for u = u1 2^64 + u0, u1 < v: q v <= u < q v + v.
void check_wide_quotient(uint64_t u1, uint64_t u0, uint64_t v) {
    const uint64_t q = wide_quotient(u1, u0, v);
    ASSERT_EQ(q, wide_quotient_portable(u1, u0, v)) << u1 << " " << u0 << " " << v;
    const Wide p = product(q, v);
    const uint64_t borrow = u0 < p.low ? 1 : 0;
    ASSERT_EQ(p.high + borrow, u1) << u1 << " " << u0 << " " << v;  // u - q v fits a word
    ASSERT_LT(u0 - p.low, v) << u1 << " " << u0 << " " << v;
}

static_assert(wide_quotient(0, 7, 2) == 3 && wide_quotient(1, 0, 2) == uint64_t{1} << 63 &&
              wide_quotient(~uint64_t{0} - 1, ~uint64_t{0}, ~uint64_t{0}) == ~uint64_t{0});

TEST(WideQuotient, TwoWordsByOne) {
    std::mt19937_64 rng(20270103);
    for (int bits = 1; bits <= 64; ++bits) {
        const uint64_t top = uint64_t{1} << (bits - 1);
        const uint64_t span = bits == 64 ? ~uint64_t{0} - top : top - 1;
        // Divisors with the low half empty, full, or drawn.
        for (uint64_t v : {top, top | span, top | (span & 0xFFFFFFFF00000000u), top | (rng() & span)}) {
            for (uint64_t u1 : {uint64_t{0}, v - 1, v / 2, rng() % v}) {
                for (uint64_t u0 : {uint64_t{0}, ~uint64_t{0}, rng()}) check_wide_quotient(u1, u0, v);
            }
        }
    }
    for (int i = 0; i < 200000; ++i) {
        const uint64_t v = rng() >> (rng() % 64) | 1;
        check_wide_quotient(rng() % v, rng(), v);
    }
}

}  // namespace
