// WideInt against exact integers of its own kind: products checked by the
// division and the division by the product (q v + r = u with r < v), roots
// by their bounds, shifts by their digit models, on random operands of
// every size the library uses.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "wide/wide_int.h"

namespace decima::internal::cr {
namespace {

// 24 limbs of 18 digits hold 432 digits. The operand sizes below are chosen to fit: the largest
// shift gives 200 + 229 = 429 digits, and the square of a 120-digit number at most 240.
constexpr int N = 24;
using W = WideInt<N>;

// Decimal digits of x, most significant first ("0" for zero).
template <int M>
std::string digits_of(const WideInt<M>& x) {
    // Zero is answered first, because the next step reads the limb at size - 1.
    if (x.is_zero()) return "0";
    std::string s = std::to_string(x.limb[x.size - 1]);
    for (int i = x.size - 2; i >= 0; --i) {
        std::string l = std::to_string(x.limb[i]);
        // Limbs under the top one need their leading zeros: a top limb 12 over a limb 5 reads 12,
        // then seventeen zeros, then 5. The top limb is printed bare, so it must not be zero, or
        // the text would not match digit_count.
        s += std::string(18 - l.size(), '0') + l;
    }
    return s;
}

W from_digits(const std::string& s) {
    W x;
    // Horner's rule, x = 10 x + c, with the result written over the operand: "907" goes through 9
    // and 90 to 907. Leading zeros vanish.
    for (char c : s) wide::mul_small(x, x, 10, static_cast<uint64_t>(c - '0'));
    return x;
}

// A random number of up to `max_digits` digits, often with runs of 9s or 0s.
W random_wide(std::mt19937_64& rng, int max_digits) {
    const int n = static_cast<int>(1 + rng() % static_cast<uint64_t>(max_digits));
    std::string s;
    // Style 1 turns about three digits in four into 9, which provokes long carries and borrows;
    // style 2 does the same with 0, which gives empty limbs. Leading zeros are allowed, so the
    // number can be shorter than n digits or even zero, and callers must cope with that.
    const int style = static_cast<int>(rng() % 4);
    for (int i = 0; i < n; ++i) {
        char c = static_cast<char>('0' + rng() % 10);
        if (style == 1 && rng() % 4 != 0) c = '9';
        if (style == 2 && rng() % 4 != 0) c = '0';
        s += c;
    }
    return from_digits(s);
}

TEST(CrWideInt, DigitsAndShifts) {
    std::mt19937_64 rng(3);
    for (int i = 0; i < 20000; ++i) {
        const W x = random_wide(rng, 200);
        const std::string s = digits_of(x);
        // digit_count gives 0 for zero, although its text has one character.
        const int count = x.is_zero() ? 0 : static_cast<int>(s.size());
        ASSERT_EQ(wide::digit_count(x), count) << s;
        // Goes up to 229, past the 200 digits of x, so that some shifts drop the whole number.
        const int k = static_cast<int>(rng() % 230);
        W up;
        if (count + k <= 18 * N) {
            wide::shift_up(up, x, k);
            ASSERT_EQ(digits_of(up), x.is_zero() ? "0" : s + std::string(static_cast<size_t>(k), '0'));
        }
        W down;
        const Dropped dropped = wide::shift_down(down, x, k);
        const std::string kept = k >= count ? "0" : s.substr(0, s.size() - static_cast<size_t>(k));
        ASSERT_EQ(digits_of(down), kept) << s << " / 10^" << k;
        // The dropped digits against half: the leading one and the rest.
        std::string cut = k >= count ? std::string(static_cast<size_t>(k - count), '0') + (x.is_zero() ? "" : s)
                                     : s.substr(s.size() - static_cast<size_t>(k));
        // cut holds exactly the k dropped digits, filled with zeros on the left when k exceeds the
        // length: 7 shifted down by 3 drops "007", which is below half although its last digit is
        // above 5.
        if (k == 0) cut = "";
        Dropped want = Dropped::zero;
        if (!cut.empty()) {
            const bool rest = cut.find_first_not_of('0', 1) != std::string::npos;
            const char lead = cut[0];
            // For example "51" is above half, "50" exactly half, "49" and "01" below, and "00" is
            // zero. A tie therefore needs a leading 5 with nothing but zeros after it.
            want = lead > '5' || (lead == '5' && rest) ? Dropped::above_half
                   : lead == '5'                        ? Dropped::half
                   : lead != '0' || rest                ? Dropped::below_half
                                                        : Dropped::zero;
        }
        ASSERT_EQ(static_cast<int>(dropped), static_cast<int>(want)) << s << " / 10^" << k;
        // In place.
        W same = x;
        wide::shift_down(same, same, k);
        ASSERT_EQ(digits_of(same), kept);
        ASSERT_EQ(wide::divisible_by_power_of_ten(x, k), want == Dropped::zero);
    }
}

TEST(CrWideInt, ProductsQuotientsAndRemainders) {
    std::mt19937_64 rng(4);
    for (int i = 0; i < 20000; ++i) {
        const W u = random_wide(rng, 240);
        W v = random_wide(rng, 1 + static_cast<int>(rng() % 120));
        // The random digits can all be 0, and a divisor must not be zero.
        if (v.is_zero()) v = wide::from_u64<N>(7);
        W q, r;
        wide::divmod(q, r, u, v);
        // Together with q v + r = u, checked further on, this bound leaves only one possible
        // quotient and remainder, so no second implementation is needed for comparison.
        ASSERT_LT(wide::compare(r, v), 0) << digits_of(u) << " / " << digits_of(v);
        W back;
        wide::mul(back, q, v);
        wide::add(back, back, r);
        // The quotient alone, and whether a remainder is left.
        W q_only;
        // divide returns true when the division leaves a remainder.
        ASSERT_EQ(wide::divide(q_only, u, v), !r.is_zero());
        ASSERT_EQ(wide::compare(q_only, q), 0);
        ASSERT_EQ(wide::compare(back, u), 0) << digits_of(u) << " / " << digits_of(v) << " = " << digits_of(q)
                                              << " r " << digits_of(r);
        // Sums and differences undo each other.
        W s, d;
        wide::add(s, u, v);
        wide::sub(d, s, v);
        ASSERT_EQ(wide::compare(d, u), 0);
        // A small factor and a small divisor.
        const uint64_t f = 1 + rng() % (limb::kBase - 1);
        W m;
        if (u.size + 1 <= N) {
            // f - 1 is the largest remainder that f allows, so dividing u f + (f - 1) by f must
            // give back u and f - 1. One more would raise the quotient.
            wide::mul_small(m, u, f, f - 1);
            W q2, r2;
            wide::divmod(q2, r2, m, wide::from_u64<N>(f));
            ASSERT_EQ(wide::compare(q2, u), 0);
            ASSERT_EQ(wide::to_u64(r2), f - 1);
        }
    }
}

TEST(CrWideInt, DigitCounts) {
    for (int n = 1; n <= 19; ++n) {
        // For n = 19 only 10^18, the smallest number of 19 digits, is checked, and p is not used.
        const uint64_t p = n == 19 ? 0 : limb::pow10(n);
        if (n < 19) {
            ASSERT_EQ(wide::limb_digits(p - 1), n) << n;
            ASSERT_EQ(wide::limb_digits(p), n + 1) << n;
        }
        ASSERT_EQ(wide::limb_digits(limb::pow10(n - 1)), n) << n;
    }
    // Unlike digit_count, this counts zero as one digit.
    EXPECT_EQ(wide::limb_digits(0), 1);
    std::mt19937_64 rng(7);
    for (int i = 0; i < 100000; ++i) {
        // The random shift spreads the values over all bit lengths, where plain random words would
        // nearly all have 19 or 20 digits. The modulus 10^19 keeps them to 19 at most.
        const uint64_t v = (rng() >> (rng() % 64)) % 10000000000000000000u;
        ASSERT_EQ(wide::limb_digits(v), static_cast<int>(std::to_string(v).size())) << v;
    }
}

TEST(CrWideInt, TwoLimbRoots) {
    std::mt19937_64 rng(8);
    for (int i = 0; i < 100000; ++i) {
        // Every third round takes t1 within 1000 of the largest limb, where the root comes close
        // to 10^18 - 1 and an estimate is most likely to leave the limb range.
        const uint64_t t1 = i % 3 == 0 ? limb::kBase - 1 - rng() % 1000 : rng() % limb::kBase;
        const uint64_t t0 = rng() % limb::kBase;
        const uint64_t r = wide::isqrt_two_limbs(t1, t0);
        // r^2 <= t < (r + 1)^2 for t = t1 10^18 + t0.
        const limb::Split sq = limb::mul(r, r);
        ASSERT_TRUE(sq.high < t1 || (sq.high == t1 && sq.low <= t0)) << t1 << " " << t0;
        // When r + 1 is 10^18 it is no longer a limb and cannot be passed to mul. Its square,
        // 10^36, exceeds every two-limb t, so the upper bound holds without a check.
        if (r + 1 < limb::kBase) {
            const limb::Split next = limb::mul(r + 1, r + 1);
            ASSERT_TRUE(next.high > t1 || (next.high == t1 && next.low > t0)) << t1 << " " << t0;
        }
    }
}

TEST(CrWideInt, SquareRoots) {
    std::mt19937_64 rng(5);
    for (int i = 0; i < 20000; ++i) {
        const W s = random_wide(rng, 250);
        W root, rem;
        wide::isqrt(root, rem, s);
        // root^2 + rem = s and rem <= 2 root (so (root + 1)^2 > s).
        W square;
        wide::mul(square, root, root);
        W back;
        wide::add(back, square, rem);
        ASSERT_EQ(wide::compare(back, s), 0) << digits_of(s);
        W twice;
        wide::add(twice, root, root);
        // The bound can be reached: 15 has root 3 and remainder 6 = 2 * 3, while 16 already has
        // root 4.
        ASSERT_LE(wide::compare(rem, twice), 0) << digits_of(s);
    }
    // Exact squares, and one less.
    for (int i = 0; i < 2000; ++i) {
        const W x = random_wide(rng, 120);
        W s;
        wide::mul(s, x, x);
        W root, rem;
        wide::isqrt(root, rem, s);
        ASSERT_EQ(wide::compare(root, x), 0);
        ASSERT_TRUE(rem.is_zero());
        // Zero has no predecessor to test, and x - 1 below would not exist either.
        if (!s.is_zero()) {
            wide::sub_small(s, s, 1);
            wide::isqrt(root, rem, s);
            W x1;
            wide::sub_small(x1, x, 1);
            // x^2 - 1 is the largest number with root x - 1: 24 gives 4 with remainder 8. A root
            // that is rounded to nearest would give x here.
            ASSERT_EQ(wide::compare(root, x1), 0);
        }
    }
}

}  // namespace
}  // namespace decima::internal::cr
