// DecimalLimbs, the register of the digit loops, against a slow model: the
// same integers as arrays of decimal digits. Every operation on seeded random
// registers of every digit length (runs of nines and zeros among them, the
// carries' worst cases) and every shift.
#include "core/decimal_limbs.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "core/packed_digits.h"

using namespace decima::internal;

namespace {

// An integer of W decimal digits, least significant first, as the model.
struct Digits {
    // Element i is the coefficient of 10^i, one decimal digit from 0 to 9; every operation keeps
    // that range so that text() can print a single character per element.
    std::vector<int> d;

    explicit Digits(int width) : d(static_cast<size_t>(width), 0) {}
    int width() const { return static_cast<int>(d.size()); }
    // Positions outside the array read as 0. The shifts rely on this for the zeros that enter at
    // either end, and the mantissa test relies on it for the places below 10^0.
    int at(int i) const { return i >= 0 && i < width() ? d[static_cast<size_t>(i)] : 0; }

    // Digit i takes digit i + k, so the k lowest digits fall away and the result is floor(this /
    // 10^k).
    Digits shifted_right(int k) const {
        Digits r(width());
        for (int i = 0; i < width(); ++i) r.d[static_cast<size_t>(i)] = at(i + k);
        return r;
    }
    // Digit i takes digit i - k. Digits pushed past the width are dropped, so the result is this *
    // 10^k modulo 10^W.
    Digits shifted_left(int k) const {
        Digits r(width());
        for (int i = 0; i < width(); ++i) r.d[static_cast<size_t>(i)] = at(i - k);
        return r;
    }
    // this + sign b modulo 10^W; returns the carry or borrow out of the top.
    int add(const Digits& b, int sign = 1) {
        // One unit of carry is enough in both directions: a sum digit reaches at most 9 + 9 + 1 =
        // 19 (digit 9, carry 1), and a difference digit goes down to 0 - 9 - 1 = -10 (digit 0,
        // carry -1).
        int carry = 0;
        for (int i = 0; i < width(); ++i) {
            int v = at(i) + sign * b.at(i) + carry;
            carry = v >= 10 ? 1 : v < 0 ? -1 : 0;
            d[static_cast<size_t>(i)] = v - 10 * carry;
        }
        // A borrow is -1 inside the loop but is returned as 1, because the callers compare it with
        // the register's own borrow cast to int.
        return carry < 0 ? 1 : carry;
    }
    // Multiplies by adding c times, dropping carries out of the top, so the result is modulo 10^W;
    // c = 0 gives zero. Slow, but it shares no method with a multiplying register.
    Digits times(int c) const {
        Digits r(width());
        for (int i = 0; i < c; ++i) r.add(*this);
        return r;
    }
    // Number of digits without leading zeros; zero has a count of 0, not 1.
    int count() const {
        for (int i = width() - 1; i >= 0; --i) {
            if (at(i) != 0) return i + 1;
        }
        return 0;
    }
    // Prints the full width with leading zeros. Two texts of the same width therefore sort as
    // strings in the order of their values, which the check of compare() depends on.
    std::string text() const {
        std::string s;
        for (int i = width() - 1; i >= 0; --i) s += static_cast<char>('0' + at(i));
        return s;
    }
};

// Reads a register back into the model. Limb i holds the digits 10^(18i) to 10^(18i + 17), peeled
// off from the lowest by repeated division by ten.
template <int N>
Digits model(const DecimalLimbs<N>& v) {
    Digits m(DecimalLimbs<N>::kDigits);
    for (int i = 0; i < N; ++i) {
        uint64_t l = v.limb(i);
        for (int j = 0; j < 18; ++j, l /= 10) m.d[static_cast<size_t>(18 * i + j)] = static_cast<int>(l % 10);
    }
    return m;
}

// The inverse of model(): each limb is built from its highest digit down, so the digits 3, 2, 1 at
// positions 2, 1, 0 become 3, 32, 321.
template <int N>
DecimalLimbs<N> limbs(const Digits& m) {
    uint64_t l[N] = {};
    for (int i = N - 1; i >= 0; --i) {
        for (int j = 17; j >= 0; --j) l[i] = l[i] * 10 + static_cast<uint64_t>(m.at(18 * i + j));
    }
    return DecimalLimbs<N>::from_limbs(l);
}

// Source of the random operands. The seed fixes the whole sequence, so adding or removing a draw
// changes the operands that follow it in the same test.
class RandomDigits {
public:
    explicit RandomDigits(uint64_t seed) : rng_(seed) {}
    // Both ends are included: uniform(0, 9) can return 9.
    int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    uint64_t word() { return rng_(); }

    // Below 10^digits, in one of several shapes.
    Digits below(int width, int digits) {
        // digits must not exceed width, since the loop writes m.d without a bounds check. The top
        // digit may come out as 0, so the value can have fewer digits than asked for.
        Digits m(width);
        // Shapes 0 to 3 override the digit below; 4 and 5 leave it uniformly random.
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

// The tests that draw random values add different offsets to this, so they do not repeat one
// another's sequence.
constexpr uint64_t kSeed = 20261221;

#if defined(__SIZEOF_INT128__)
// Needs the 128-bit integer type as its reference, hence the guard. The portable routine is called
// by name, so it is tested even in builds whose arithmetic uses the wide product.
TEST(DecimalLimbs, PortableProductMatchesTheWideOne) {
    __extension__ typedef unsigned __int128 u128;
    RandomDigits rng(kSeed);
    // Values next to 2^32, 2^63 and 2^64, where partial products carry, and the limb base. The
    // reciprocal multipliers and random words join them, and the loops try every ordered pair.
    std::vector<uint64_t> edges = {0, 1, 2, 0xFFFFFFFFu, 0x100000000u, 0x1FFFFFFFFu, 1ull << 63, ~0ull, ~0ull - 1,
                                   limb_arith::kLimbBase - 1, limb_arith::kLimbBase};
    for (int r = 1; r <= 18; ++r) edges.push_back(limb_arith::kReciprocals.of[r].multiplier);
    for (int i = 0; i < 200; ++i) edges.push_back(rng.word());
    for (const uint64_t a : edges) {
        for (const uint64_t b : edges) {
            // The upper 64 bits of the full product: 2^63 times 2 is 2^64, which gives 1.
            const uint64_t want = static_cast<uint64_t>((static_cast<u128>(a) * b) >> 64);
            ASSERT_EQ(limb_arith::mul_high_portable(a, b), want) << a << " * " << b;
        }
    }
}
#endif

TEST(DecimalLimbs, ProductsOfTheBuild) {
#if defined(DECIMA_PORTABLE_ARITHMETIC) || !defined(__SIZEOF_INT128__)
    EXPECT_TRUE(limb_arith::kPortableProducts);
#else
    EXPECT_FALSE(limb_arith::kPortableProducts);
#endif
}

TEST(DecimalLimbs, SplitsDivideByPowersOfTen) {
    RandomDigits rng(kSeed + 1);
    for (int r = 1; r <= 18; ++r) {
        const uint64_t p = limb_arith::power_of_ten(r);
        // Neighbours of multiples of p, where a quotient that is off by one would show: p - 1 must
        // split into 0 and p - 1, p into 1 and 0. The largest entry, 9 * 10^18 + 8, is still below
        // 2^63.
        std::vector<uint64_t> xs = {0, 1, p - 1, p, p + 1, 2 * p - 1, limb_arith::kLimbBase - 1, limb_arith::kLimbBase,
                                    2 * limb_arith::kLimbBase - 1, (1ull << 63) - 1, 9 * limb_arith::kLimbBase + 8};
        // Dropping one bit keeps the random word below 2^63.
        for (int i = 0; i < 2000; ++i) xs.push_back(rng.word() >> 1);
        const uint64_t multiples = ((1ull << 63) - 1) / p;  // x < 2^63, the splits' bound
        // The factor is at most multiples - 1, so even with p - 1 added x stays below multiples *
        // p and within the bound. About one value in three is just under the next multiple, the
        // others are exact multiples.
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

// Every move by k places (Live limbs of the moved value, as the loops give
// it) against the model, for registers below 10^digits.
template <int N>
void check_moves(RandomDigits& rng) {
    constexpr int kW = DecimalLimbs<N>::kDigits;
    // The random step skips some lengths in one pass; MovesMatchTheModel runs several rounds so
    // that other lengths get their turn.
    for (int digits = 1; digits <= kW; digits += rng.uniform(1, 3)) {
        // k stays below digits, so at least one digit place is left after the move and the live
        // limb count is asked for a positive length.
        for (int k = 0; k < digits; ++k) {
            const int live = DecimalLimbs<N>::limbs_for(digits - k);
            if (live > N - k / 18) continue;  // the loops never ask for these
            const Digits src = rng.below(kW, digits);
            // The other operand has its own random length, so carries and borrows also run through
            // limbs above the moved value.
            const Digits dst = rng.below(kW, rng.uniform(1, kW));
            const DecimalLimbs<N> s = limbs<N>(src);
            const DecimalShift shift(k);
            const Digits moved = src.shifted_right(k);
            // The limb count is a template argument of the moves, so the run-time value live is
            // turned into the constant L by calling this lambda with it.
            with_live_limbs<N>(live, [&]<int L>() {
                EXPECT_EQ(model(DecimalLimbs<N>::template shifted_right<L>(s, shift)).text(), moved.text())
                    << "floor(" << src.text() << " / 10^" << k << ")";
                DecimalLimbs<N> sum = limbs<N>(dst);
                Digits want = dst;
                const int carry = want.add(moved);
                EXPECT_EQ(static_cast<int>(sum.template add_shifted<L>(s, shift)), carry);
                EXPECT_EQ(model(sum).text(), want.text()) << dst.text() << " + floor(" << src.text() << " / 10^" << k << ")";
                // Source and destination are the same register here, so the move must not read a
                // limb it has already changed. The expected value is src + floor(src / 10^k),
                // taken from a separate copy; for k = 0 that is twice src.
                DecimalLimbs<N> in_place = s;
                Digits want_in_place = src;
                want_in_place.add(moved);
                in_place.template add_shifted<L>(in_place, shift);
                EXPECT_EQ(model(in_place).text(), want_in_place.text()) << src.text() << " moved onto itself by " << k;
                DecimalLimbs<N> diff = limbs<N>(dst);
                // The addition above changed want, so it starts again from dst before the
                // subtraction.
                want = dst;
                const int borrow = want.add(moved, -1);
                EXPECT_EQ(static_cast<int>(diff.template sub_shifted<L>(s, shift)), borrow);
                EXPECT_EQ(model(diff).text(), want.text()) << dst.text() << " - floor(" << src.text() << " / 10^" << k << ")";
            });
        }
    }
}

// Registers of 4 and 7 limbs, 72 and 126 digits, share one random sequence.
TEST(DecimalLimbs, MovesMatchTheModel) {
    RandomDigits rng(kSeed + 2);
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
        // Both calls change their object and return the carry, so this line compares the carries
        // and the next one the digits they left behind. The checks below follow the same pattern,
        // which is why s and want are reset before each.
        EXPECT_EQ(static_cast<int>(s.add(y)), want.add(b)) << what;
        EXPECT_EQ(model(s).text(), want.text()) << "sum of " << what;
        s = x;
        want = a;
        EXPECT_EQ(static_cast<int>(s.sub(y)), want.add(b, -1)) << what;
        EXPECT_EQ(model(s).text(), want.text()) << "difference of " << what;
        EXPECT_EQ(x.compare(y), a.text() < b.text() ? -1 : a.text() > b.text() ? 1 : 0) << what;

        const int e = rng.uniform(0, kW - 1);
        const int v = rng.uniform(0, 9);
        Digits pv(kW);
        // The model of v * 10^e, a single digit at position e; v may be 0, which must leave the
        // register as it was.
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
        // A value is below 10^e exactly when it has at most e digits: for e = 2, 99 has two and
        // passes, 100 has three and does not.
        EXPECT_EQ(x.below_power_of_ten(e), a.count() <= e) << a.text() << " < 10^" << e;
        EXPECT_EQ(DecimalLimbs<N>::power_of_ten(e).digit_count(), e + 1);

        // Both 0 and the full width are possible: a shift by kW must give zero, and keeping kW
        // digits must change nothing.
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
        // The model takes the remainder by moving up kW - k places, which drops the digits from
        // position k upward, and then back down.
        EXPECT_EQ(model(s).text(), a.shifted_left(kW - k).shifted_right(kW - k).text()) << a.text() << " mod 10^" << k;
        // At most 17, so the cut stays inside the lowest limb.
        const int n = rng.uniform(0, 17);
        s = x;
        s.clear_low_digits(n);
        EXPECT_EQ(model(s).text(), a.shifted_right(n).shifted_left(n).text()) << a.text() << " cut at 10^" << n;

        const int c = rng.uniform(0, 20);
        // Two digits short of the width, so 20 * small is below 10^W / 5 and the multiple itself
        // fits. Only its sum with a can pass the top, where the model keeps the low W digits.
        const Digits small = rng.below(kW, rng.uniform(1, kW - 2));
        s = x;
        want = a;
        want.add(small.times(c));
        // A zero operand has a count of 0, so it is passed as one digit to ask for at least one
        // limb.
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

TEST(DecimalLimbs, PackedWordsBothWays) {
    RandomDigits rng(kSeed + 5);
    // Ends of the ranges of one, two, four, eight and sixteen digits; 16 digits are as many as a
    // packed word holds.
    std::vector<uint64_t> values = {0, 1, 9, 10, 99, 100, 9999, 10000, 99999999, 100000000, 9999999999999999u};
    for (int i = 0; i < 16; ++i) values.push_back(limb_arith::power_of_ten(i) - 1);
    for (int i = 0; i < 5000; ++i) values.push_back(rng.word() % limb_arith::power_of_ten(16));
    for (const uint64_t v : values) {
        const uint64_t packed = limb_arith::packed16_digits(v);
        uint64_t want = 0;
        uint64_t rest = v;
        // Digit i goes to the nibble at bit 4i, so 1234 packs to 0x1234.
        for (int i = 0; i < 16; ++i, rest /= 10) want |= (rest % 10) << (4 * i);
        ASSERT_EQ(packed, want) << v;
        ASSERT_EQ(limb_arith::packed16_value(packed), v) << v;
    }
    EXPECT_EQ(limb_arith::packed16_value(0xFFFFFFFFFFFFFFFFu), 9999999999999999u);  // nibbles above 9 read as 9
    // Only the nibbles above 9 change: the leading A reads as 9, and the closing B1 as 91.
    EXPECT_EQ(limb_arith::packed16_value(0xA0000000000000B1u), 9000000000000091u);
}

// A mantissa's 58 digits (nibbles above 9 read as 9) as packed words.
PackedDigits packed(const std::vector<int>& nibbles) {
    bcdnum x{};
    for (int i = 0; i < 58; ++i) {
        const int v = nibbles[static_cast<size_t>(i)];
        // An even index writes the whole byte with its digit in the high nibble, and the odd index
        // after it adds the low one: 3 and 12 give 0x3C. The order of the loop matters.
        x.mantissa[i / 2] = static_cast<unsigned char>(i % 2 == 0 ? v << 4 : x.mantissa[i / 2] | v);
    }
    return load_digits(x);
}

TEST(DecimalLimbs, MantissasInAndOut) {
    RandomDigits rng(kSeed + 4);
    for (int i = 0; i < 2000; ++i) {
        std::vector<int> nibbles(58);
        // About one nibble in seven is above 9, to exercise the reading of such nibbles as 9.
        for (int& v : nibbles) v = rng.uniform(0, 6) == 0 ? rng.uniform(10, 15) : rng.uniform(0, 9);
        if (i % 3 == 0) {
            for (int& v : nibbles) v = 9;
        }
        // The power of ten of the mantissa's last digit. Below -57 the whole mantissa lies under
        // 10^0, above 71 it lies over the register's 72 digits; both must give zero.
        const int weight = rng.uniform(-70, 80);
        Digits want(72);
        for (int j = 0; j < 58; ++j) {
            // Digit j has the power weight + 57 - j. With weight 20 the first digit would stand at
            // 77, so digits 0 to 5 are dropped and digit 6 lands at 71, the top.
            const int at = weight + 57 - j;
            if (at >= 0 && at < 72) want.d[static_cast<size_t>(at)] = nibbles[static_cast<size_t>(j)] > 9 ? 9 : nibbles[static_cast<size_t>(j)];
        }
        const DecimalLimbs<4> v = DecimalLimbs<4>::from_mantissa(packed(nibbles), weight);
        ASSERT_EQ(model(v).text(), want.text()) << "weight " << weight;

        // Reading 58 digits back from a weight: digits above it dropped,
        // zeros below 10^0.
        const int top = rng.uniform(0, 71);
        bcdnum out{};
        store_digits(out, v.mantissa_from(top));
        for (int j = 0; j < 58; ++j) {
            const int byte = out.mantissa[j / 2];
            const int got = j % 2 == 0 ? byte >> 4 : byte & 0x0F;
            // Digit j read back is register digit top - j. For top = 10 the first eleven come from
            // the register and the remaining 47 must be zero.
            ASSERT_EQ(got, want.at(top - j)) << "digit " << j << " from weight " << top << " of " << want.text();
        }
    }
}

}  // namespace
