// DecimalLimbs, the register of the digit loops, against a slow model: the
// same integers as arrays of decimal digits. Every operation on seeded random
// registers of every digit length (runs of nines and zeros among them, the
// carries' worst cases) and every shift.
#include "arith/decimal_limbs.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

using namespace decima::internal;

namespace {

// An integer of W decimal digits, least significant first, as the model.
struct Digits {
    // d[i] is the coefficient of 10^i. The width is fixed at construction, and add brings each
    // digit it writes back into 0..9.
    std::vector<int> d;

    explicit Digits(int width) : d(static_cast<size_t>(width), 0) {}
    int width() const { return static_cast<int>(d.size()); }
    // Positions outside the register read as 0. The shifts rely on this to bring in zeros, and the
    // digit-group test relies on it to read past the top digit.
    int at(int i) const { return i >= 0 && i < width() ? d[static_cast<size_t>(i)] : 0; }

    Digits shifted_right(int k) const {
        Digits r(width());
        for (int i = 0; i < width(); ++i) r.d[static_cast<size_t>(i)] = at(i + k);
        return r;
    }
    // Works modulo 10^W: digits pushed past the top are lost. At width 4, 1234 moved by 2 gives
    // 3400, and a move by the full width gives zero.
    Digits shifted_left(int k) const {
        Digits r(width());
        for (int i = 0; i < width(); ++i) r.d[static_cast<size_t>(i)] = at(i - k);
        return r;
    }
    // this + sign b modulo 10^W; returns the carry or borrow out of the top.
    int add(const Digits& b, int sign = 1) {
        int carry = 0;
        for (int i = 0; i < width(); ++i) {
            // With a carry of -1, 0 or 1, v lies in 0..19 when adding and -10..9 when subtracting,
            // so a single correction by 10 is enough. For 0 - 9 with a borrow pending, v = -10,
            // which leaves digit 0 and borrows again.
            int v = at(i) + sign * b.at(i) + carry;
            carry = v >= 10 ? 1 : v < 0 ? -1 : 0;
            d[static_cast<size_t>(i)] = v - 10 * carry;
        }
        // A borrow is held as -1 inside the loop but returned as 1, so the result compares
        // directly with the flag from the register's sub functions.
        return carry < 0 ? 1 : carry;
    }
    // Repeated addition that drops the carries, so the product is modulo 10^W; c = 0 gives zero.
    Digits times(int c) const {
        Digits r(width());
        for (int i = 0; i < c; ++i) r.add(*this);
        return r;
    }
    // Number of significant digits: one more than the position of the highest nonzero digit, and 0
    // for the value zero.
    int count() const {
        for (int i = width() - 1; i >= 0; --i) {
            if (at(i) != 0) return i + 1;
        }
        return 0;
    }
    // Leading zeros are kept, so texts of equal width sort as strings in the same order as their
    // numbers. check_arithmetic uses this to predict compare.
    std::string text() const {
        std::string s;
        for (int i = width() - 1; i >= 0; --i) s += static_cast<char>('0' + at(i));
        return s;
    }
};

// Limb i supplies digits 18i to 18i + 17, peeled off from the lowest by repeated division by ten.
template <int N>
Digits model(const DecimalLimbs<N>& v) {
    Digits m(DecimalLimbs<N>::kDigits);
    for (int i = 0; i < N; ++i) {
        uint64_t l = v.limb(i);
        for (int j = 0; j < 18; ++j, l /= 10) m.d[static_cast<size_t>(18 * i + j)] = static_cast<int>(l % 10);
    }
    return m;
}

// The inverse of model: each limb is built from its digit 17 downwards, so limb 1 collects the
// model's digits 35 down to 18. The array passed to from_limbs has the least significant limb
// first.
template <int N>
DecimalLimbs<N> limbs(const Digits& m) {
    uint64_t l[N] = {};
    for (int i = N - 1; i >= 0; --i) {
        for (int j = 17; j >= 0; --j) l[i] = l[i] * 10 + static_cast<uint64_t>(m.at(18 * i + j));
    }
    return DecimalLimbs<N>::from_limbs(l);
}

// One generator feeds a whole test and is passed by reference through its helpers, so adding or
// removing a draw changes all the inputs after it.
class RandomDigits {
public:
    explicit RandomDigits(uint64_t seed) : rng_(seed) {}
    // Both ends are included.
    int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    uint64_t word() { return rng_(); }

    // Below 10^digits, in one of several shapes.
    Digits below(int width, int digits) {
        // The shape is drawn once per number; shapes 4 and 5 keep the uniform digits. Positions
        // from `digits` up stay zero, and the top drawn digit may be zero too, so count() can be
        // less than `digits`. `digits` must not exceed `width`, because the digits are stored
        // without a range check.
        Digits m(width);
        const int shape = uniform(0, 5);
        for (int i = 0; i < digits; ++i) {
            int v = uniform(0, 9);
            if (shape == 0) v = 9;                                  // all nines
            if (shape == 1) v = uniform(0, 7) == 0 ? uniform(0, 9) : 9;  // mostly nines
            if (shape == 2) v = uniform(0, 7) == 0 ? uniform(0, 9) : 0;  // mostly zeros
            if (shape == 3 && i != digits - 1) v = 0;                // a power of ten times a digit
            m.d[static_cast<size_t>(i)] = v;
        }
        return m;
    }

private:
    std::mt19937_64 rng_;
};

// Each test adds its own offset, so its inputs do not depend on which other tests ran before it.
constexpr uint64_t kSeed = 20261221;

TEST(DecimalLimbs, SplitsDivideByPowersOfTen) {
    RandomDigits rng(kSeed + 1);
    for (int r = 1; r <= 18; ++r) {
        const uint64_t p = limb_arith::power_of_ten(r);
        // Values on both sides of p and of the limb base, up to the largest below 2^63.
        std::vector<uint64_t> xs = {0, 1, p - 1, p, p + 1, 2 * p - 1, limb_arith::kLimbBase - 1, limb_arith::kLimbBase,
                                    2 * limb_arith::kLimbBase - 1, (1ull << 63) - 1, 9 * limb_arith::kLimbBase + 8};
        // Dropping one bit keeps the random words below 2^63.
        for (int i = 0; i < 2000; ++i) xs.push_back(rng.word() >> 1);
        const uint64_t multiples = ((1ull << 63) - 1) / p;  // x < 2^63, the splits' bound
        // Exact multiples of p, or for about a third of them the largest remainder p - 1. The
        // quotient is at most multiples - 1, so adding p - 1 stays in bounds: for r = 18,
        // multiples is 9 and the largest value is 9 10^18 - 1.
        for (int i = 0; i < 200; ++i) xs.push_back((rng.word() % multiples) * p + (rng.word() % 3 == 0 ? p - 1 : 0));
        const DecimalShift shift(r);
        for (const uint64_t x : xs) {
            const limb_arith::Split s = limb_arith::split(x, r);
            ASSERT_EQ(s.high, x / p) << x << " / 10^" << r;
            ASSERT_EQ(s.low, x % p) << x << " % 10^" << r;
            if (r < 18) {
                const limb_arith::Split t = shift.split(x);
                ASSERT_TRUE(t.high == s.high && t.low == s.low) << x << " by 10^" << r;
            }
        }
    }
}

// The digit groups floor(v / 10^p) mod 10^w against the model, for every
// place p and width w, on registers rich in nines and zeros: windows inside
// one limb, ending at a limb's top, across two limbs, and reaching the zero
// pad above the top limb.
TEST(DecimalLimbs, DigitGroupsMatchTheModel) {
    RandomDigits rng(kSeed + 6);
    constexpr int kW = DecimalLimbs<5>::kDigits;
    for (int i = 0; i < 60; ++i) {
        const Digits a = rng.below(kW, rng.uniform(1, kW));
        const DecimalLimbs<5> v = limbs<5>(a);
        for (int p = 0; p < kW; ++p) {
            for (int w = 1; w <= 18; ++w) {
                uint64_t want = 0;
                // Builds the group from its top digit down. Places past the register count as
                // zero, so p = 89 with w = 18 expects just the top digit.
                for (int j = w - 1; j >= 0; --j) want = want * 10 + static_cast<uint64_t>(a.at(p + j));
                ASSERT_EQ(v.digits(p, w), want) << a.text() << ": " << w << " digits from 10^" << p;
            }
        }
    }
}

// The same from two limbs given apart, as the loops that keep limbs in
// locals call it: a table of the edge shapes.
TEST(DecimalLimbs, DigitGroupOfTwoLimbs) {
    constexpr uint64_t kTop = limb_arith::kLimbBase - 1;  // eighteen nines
    // want is floor((high 10^18 + low) / 10^r) mod 10^w. For r = 17 and w = 3 with high = 987, low
    // gives its top digit 1 and high its lowest two, 87, which makes 871.
    struct Case {
        uint64_t low, high;
        int r, w;
        uint64_t want;
    };
    const Case cases[] = {
        {123456789012345678u, 0, 0, 18, 123456789012345678u},  // the whole limb
        {123456789012345678u, 0, 0, 5, 45678u},                // its lowest digits
        {123456789012345678u, 0, 10, 8, 12345678u},            // up to its top digit
        {123456789012345678u, 987u, 10, 9, 712345678u},        // one digit of the limb above
        {123456789012345678u, 987u, 17, 3, 871u},              // across the boundary
        {kTop, kTop, 9, 18, kTop},                             // nines across it
        {0, 1, 17, 2, 10u},                                    // the limb above alone
        {500000000000000000u, 0, 17, 1, 5u},                   // the top digit
    };
    for (const Case& c : cases) {
        EXPECT_EQ(limb_arith::digit_group(c.low, c.high, c.r, c.w), c.want)
            << c.high << ":" << c.low << ", " << c.w << " digits from 10^" << c.r;
    }
}

// Every move by k places (Live limbs of the moved value, as the loops give
// it) against the model, for registers below 10^digits.
template <int N>
void check_moves(RandomDigits& rng) {
    constexpr int kW = DecimalLimbs<N>::kDigits;
    // Random steps of 1 to 3 let repeated rounds visit different digit lengths without running
    // through all of them each time.
    for (int digits = 1; digits <= kW; digits += rng.uniform(1, 3)) {
        for (int k = 0; k < digits; ++k) {
            // Dividing by 10^k leaves at most digits - k digits, and k < digits keeps that at
            // least 1.
            const int live = DecimalLimbs<N>::limbs_for(digits - k);
            // A move by k passes over k / 18 whole limbs, leaving N - k / 18 source limbs to read:
            // three for N = 4 and k = 20.
            if (live > N - k / 18) continue;  // the loops never ask for these
            const Digits src = rng.below(kW, digits);
            // Drawn independently of src and up to full width, so sums can carry out of the top
            // and differences can go below zero.
            const Digits dst = rng.below(kW, rng.uniform(1, kW));
            const DecimalLimbs<N> s = limbs<N>(src);
            const DecimalShift shift(k);
            const Digits moved = src.shifted_right(k);
            // The register's moves take the live limb count as a template argument, so the
            // run-time value is turned into the constant L here.
            with_live_limbs<N>(live, [&]<int L>() {
                EXPECT_EQ(model(DecimalLimbs<N>::template shifted_right<L>(s, shift)).text(), moved.text())
                    << "floor(" << src.text() << " / 10^" << k << ")";
                DecimalLimbs<N> sum = limbs<N>(dst);
                Digits want = dst;
                // add also updates want, so it has to run before the sums are compared.
                const int carry = want.add(moved);
                EXPECT_EQ(static_cast<int>(sum.template add_shifted<L>(s, shift)), carry);
                EXPECT_EQ(model(sum).text(), want.text()) << dst.text() << " + floor(" << src.text() << " / 10^" << k << ")";
                // Source and destination are the same register here, so a limb must not be
                // overwritten while its old value is still needed. The expected result is v +
                // floor(v / 10^k), with `moved` taken from the untouched src.
                DecimalLimbs<N> in_place = s;
                Digits want_in_place = src;
                want_in_place.add(moved);
                in_place.template add_shifted<L>(in_place, shift);
                EXPECT_EQ(model(in_place).text(), want_in_place.text()) << src.text() << " moved onto itself by " << k;
                DecimalLimbs<N> diff = limbs<N>(dst);
                // want holds the sum by now and must start again from dst.
                want = dst;
                const int borrow = want.add(moved, -1);
                EXPECT_EQ(static_cast<int>(diff.template sub_shifted<L>(s, shift)), borrow);
                EXPECT_EQ(model(diff).text(), want.text()) << dst.text() << " - floor(" << src.text() << " / 10^" << k << ")";
            });
        }
    }
}

TEST(DecimalLimbs, MovesMatchTheModel) {
    RandomDigits rng(kSeed + 2);
    // The generator runs on between rounds, so each round draws new lengths and digits.
    for (int round = 0; round < 4; ++round) {
        check_moves<4>(rng);
        check_moves<7>(rng);
    }
}

template <int N>
void check_arithmetic(RandomDigits& rng) {
    constexpr int kW = DecimalLimbs<N>::kDigits;
    for (int i = 0; i < 3000; ++i) {
        const Digits a = rng.below(kW, rng.uniform(1, kW));
        const Digits b = rng.below(kW, rng.uniform(1, kW));
        const DecimalLimbs<N> x = limbs<N>(a);
        const DecimalLimbs<N> y = limbs<N>(b);
        const std::string what = a.text() + " and " + b.text();

        DecimalLimbs<N> s = x;
        Digits want = a;
        // Both calls change their operand as well as returning the carry; the next check compares
        // the values they leave behind.
        EXPECT_EQ(static_cast<int>(s.add(y)), want.add(b)) << what;
        EXPECT_EQ(model(s).text(), want.text()) << "sum of " << what;
        s = x;
        want = a;
        EXPECT_EQ(static_cast<int>(s.sub(y)), want.add(b, -1)) << what;
        EXPECT_EQ(model(s).text(), want.text()) << "difference of " << what;
        EXPECT_EQ(x.compare(y), a.text() < b.text() ? -1 : a.text() > b.text() ? 1 : 0) << what;

        const int e = rng.uniform(0, kW - 1);
        const int v = rng.uniform(0, 9);
        // v 10^e as a full-width number, so that a single-digit update at place e can be checked
        // against a whole addition or subtraction, including carries that run far up.
        Digits pv(kW);
        pv.d[static_cast<size_t>(e)] = v;
        s = x;
        want = a;
        EXPECT_EQ(static_cast<int>(s.add_at(e, static_cast<uint64_t>(v))), want.add(pv)) << what;
        EXPECT_EQ(model(s).text(), want.text()) << a.text() << " + " << v << "e" << e;
        s = x;
        want = a;
        EXPECT_EQ(static_cast<int>(s.sub_at(e, static_cast<uint64_t>(v))), want.add(pv, -1)) << what;
        EXPECT_EQ(model(s).text(), want.text()) << a.text() << " - " << v << "e" << e;

        EXPECT_EQ(x.digit(e), a.at(e)) << a.text() << " digit " << e;
        EXPECT_EQ(x.digit_count(), a.count()) << a.text();
        // A number is below 10^e exactly when it has at most e digits; for e = 0 only zero
        // qualifies.
        EXPECT_EQ(x.below_power_of_ten(e), a.count() <= e) << a.text() << " < 10^" << e;
        EXPECT_EQ(DecimalLimbs<N>::power_of_ten(e).digit_count(), e + 1);

        // Includes both 0, which changes nothing, and kW, which moves every digit out.
        const int k = rng.uniform(0, kW);
        s = x;
        s.shift_left(k);
        EXPECT_EQ(model(s).text(), a.shifted_left(k).text()) << a.text() << " moved up by " << k;
        s = x;
        s.shift_right(k);
        EXPECT_EQ(model(s).text(), a.shifted_right(k).text()) << a.text() << " moved down by " << k;
        s = x;
        s.times_ten();
        EXPECT_EQ(model(s).text(), a.shifted_left(1).text()) << a.text() << " times ten";
        s = x;
        s.keep_low_digits(k);
        // The model takes the remainder by moving up kW - k places, so that the higher digits fall
        // off the top, and then back down. k = 0 leaves zero.
        EXPECT_EQ(model(s).text(), a.shifted_left(kW - k).shifted_right(kW - k).text()) << a.text() << " mod 10^" << k;
        const int n = rng.uniform(0, 17);
        s = x;
        s.clear_low_digits(n);
        // Moving down and back up zeroes the lowest n digits: 1234 cut at 10^2 is 1200.
        EXPECT_EQ(model(s).text(), a.shifted_right(n).shifted_left(n).text()) << a.text() << " cut at 10^" << n;

        const int c = rng.uniform(0, 20);
        // Two spare digits keep the products within the register: 20 times a number below
        // 10^(kW-2) is below 2 10^(kW-1). Adding a may still wrap, on both sides alike.
        const Digits small = rng.below(kW, rng.uniform(1, kW - 2));
        s = x;
        want = a;
        want.add(small.times(c));
        // A zero multiplicand has no digits but is still handled as one live limb.
        with_live_limbs<N>(DecimalLimbs<N>::limbs_for(small.count() > 0 ? small.count() : 1),
                           [&]<int L>() { s.template add_multiple<L>(limbs<N>(small), c); });
        EXPECT_EQ(model(s).text(), want.text()) << a.text() << " + " << c << " * " << small.text();
        const int f = rng.uniform(0, 9);
        s = limbs<N>(small);
        s.times_small(static_cast<uint64_t>(f));
        EXPECT_EQ(model(s).text(), small.times(f).text()) << small.text() << " * " << f;
    }
}

TEST(DecimalLimbs, ArithmeticMatchesTheModel) {
    RandomDigits rng(kSeed + 3);
    check_arithmetic<4>(rng);
    check_arithmetic<7>(rng);
}

// A mantissa's 58 nibbles as packed words, d0 in the top nibble of word 0.
PackedDigits packed(const std::vector<int>& nibbles) {
    // Must start zeroed, since the nibbles are OR-ed in. Nibble 17 goes to word 1 at bit 56; the
    // last, 57, goes to word 3 at bit 24.
    PackedDigits d{};
    for (int i = 0; i < 58; ++i) d.w[i / 16] |= static_cast<uint64_t>(nibbles[static_cast<size_t>(i)]) << (60 - 4 * (i % 16));
    return d;
}

int nibble(const PackedDigits& d, int i) { return static_cast<int>((d.w[i / 16] >> (60 - 4 * (i % 16))) & 0xF); }

TEST(DecimalLimbs, MantissasInAndOut) {
    RandomDigits rng(kSeed + 4);
    for (int i = 0; i < 2000; ++i) {
        std::vector<int> nibbles(58);
        // About one nibble in seven is above 9; the expected value below counts such a nibble as
        // 9.
        for (int& v : nibbles) v = rng.uniform(0, 6) == 0 ? rng.uniform(10, 15) : rng.uniform(0, 9);
        if (i % 3 == 0) {
            for (int& v : nibbles) v = 9;
        }
        // The power of ten of the last nibble, so nibble 0 stands at weight + 57. The range goes
        // past both ends: at -70 or 80 the whole mantissa misses the 72-digit register and the
        // result is zero.
        const int weight = rng.uniform(-70, 80);
        Digits want(72);
        for (int j = 0; j < 58; ++j) {
            // Nibbles that land outside 10^0 to 10^71 are dropped. At weight 20, nibble 0 would
            // stand at 10^77, and nibble 6 is the first one kept.
            const int at = weight + 57 - j;
            if (at >= 0 && at < 72) want.d[static_cast<size_t>(at)] = nibbles[static_cast<size_t>(j)] > 9 ? 9 : nibbles[static_cast<size_t>(j)];
        }
        const DecimalLimbs<4> v = DecimalLimbs<4>::from_mantissa(packed(nibbles), weight);
        ASSERT_EQ(model(v).text(), want.text()) << "weight " << weight;

        // Reading 58 digits back from a weight: digits above it dropped,
        // zeros below 10^0.
        const int top = rng.uniform(0, 71);
        const PackedDigits out = v.mantissa_from(top);
        for (int j = 0; j < 58; ++j) {
            ASSERT_EQ(nibble(out, j), want.at(top - j)) << "digit " << j << " from weight " << top << " of " << want.text();
        }
        // 58 nibbles fill three words and the top 40 bits of the fourth, so its low 24 bits must
        // be zero.
        EXPECT_EQ(out.w[3] & 0xFFFFFF, 0u);
    }
}

}  // namespace
