// The binary words of the fast loops against a slow model: numbers as
// arrays of 32-bit digits, multiplied and added digit by digit. Every
// operation on seeded random words and on the carries' worst cases (all
// ones, single bits, zero). The suite builds this test twice, once with the
// portable products and carries.
#include "arith/binary_words.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace decima::internal;

namespace {

// A number of 32-bit digits, least significant first.
using Model = std::vector<uint64_t>;

Model model(const uint64_t* w, int words) {
    Model m;
    for (int i = 0; i < words; ++i) {
        m.push_back(w[i] & 0xFFFFFFFFu);
        m.push_back(w[i] >> 32);
    }
    return m;
}
Model model(const BinaryWords& x) { return model(x.w, 4); }

// `words` words of m from its 32-bit digit `from` on.
std::vector<uint64_t> words_of(const Model& m, int from, int words) {
    std::vector<uint64_t> out;
    for (int i = 0; i < words; ++i) {
        const size_t lo = static_cast<size_t>(from + 2 * i);
        const uint64_t a = lo < m.size() ? m[lo] : 0, b = lo + 1 < m.size() ? m[lo + 1] : 0;
        out.push_back(a | b << 32);
    }
    return out;
}
std::vector<uint64_t> words_of(const BinaryWords& x, int words = 4) { return std::vector<uint64_t>(x.w, x.w + words); }

Model times(const Model& a, const Model& b) {
    Model p(a.size() + b.size() + 1, 0);
    for (size_t i = 0; i < a.size(); ++i) {
        uint64_t carry = 0;
        for (size_t j = 0; j < b.size(); ++j) {
            const uint64_t t = a[i] * b[j] + p[i + j] + carry;
            p[i + j] = t & 0xFFFFFFFFu;
            carry = t >> 32;
        }
        for (size_t k = i + b.size(); carry != 0; ++k) {
            const uint64_t t = p[k] + carry;
            p[k] = t & 0xFFFFFFFFu;
            carry = t >> 32;
        }
    }
    return p;
}

// a + sign b over `digits` digits; returns the carry or borrow out.
uint64_t add(Model& a, const Model& b, int sign, size_t digits) {
    a.resize(digits, 0);
    int64_t carry = 0;
    for (size_t i = 0; i < digits; ++i) {
        const int64_t t = static_cast<int64_t>(a[i]) + sign * static_cast<int64_t>(i < b.size() ? b[i] : 0) + carry;
        a[i] = static_cast<uint64_t>(t) & 0xFFFFFFFFu;
        carry = t >> 32;  // -1, 0 or 1
    }
    return carry != 0 ? 1 : 0;
}

class RandomWords {
public:
    explicit RandomWords(uint64_t seed) : rng_(seed) {}
    uint64_t word() {
        switch (rng_() % 6) {
            case 0: return ~0ull;
            case 1: return 0;
            case 2: return 1ull << (rng_() % 64);
            case 3: return ~0ull << (rng_() % 64);
            default: return rng_();
        }
    }
    // Four words, those from `words` on zero.
    BinaryWords words(int words = 4) {
        BinaryWords x{{word(), word(), word(), word()}};
        for (int i = words; i < 4; ++i) x.w[i] = 0;
        return x;
    }
    int below(int n) { return static_cast<int>(rng_() % static_cast<uint64_t>(n)); }

private:
    std::mt19937_64 rng_;
};

constexpr uint64_t kSeed = 20261230;
constexpr int kRounds = 4000;

TEST(BinaryWords, ProductsOfTwoWords) {
    RandomWords rng(kSeed);
    for (int i = 0; i < kRounds; ++i) {
        const uint64_t a = rng.word(), b = rng.word();
        const std::vector<uint64_t> want = words_of(times(model(&a, 1), model(&b, 1)), 0, 2);
        const Wide p = product(a, b), q = product_portable(a, b);
        ASSERT_TRUE(p.low == want[0] && p.high == want[1]) << a << " * " << b;
        ASSERT_TRUE(q.low == want[0] && q.high == want[1]) << a << " * " << b << " (portable)";
    }
}

TEST(BinaryWords, SumsDifferencesAndComparisons) {
    RandomWords rng(kSeed + 1);
    for (int i = 0; i < kRounds; ++i) {
        const BinaryWords a = rng.words(), b = rng.words();
        Model sum = model(a), difference = model(a);
        const uint64_t carry = add(sum, model(b), 1, 8), borrow = add(difference, model(b), -1, 8);
        BinaryWords s = a, d = a;
        ASSERT_EQ(add_to(s, b), carry);
        ASSERT_EQ(words_of(s), words_of(sum, 0, 4));
        ASSERT_EQ(subtract_from(d, b), borrow);
        ASSERT_EQ(words_of(d), words_of(difference, 0, 4));
        ASSERT_EQ(less_than(a, b), borrow == 1);
        // The same on the low W words of numbers whose other words are zero.
        for (const int w : {2, 3}) {
            BinaryWords x = a, y = b;
            for (int j = w; j < 4; ++j) x.w[j] = y.w[j] = 0;
            Model m = model(x);
            const uint64_t out = add(m, model(y), -1, static_cast<size_t>(2 * w));
            BinaryWords got = x;
            const uint64_t got_out = w == 2 ? subtract_words<2>(got, y) : subtract_words<3>(got, y);
            ASSERT_EQ(got_out, out) << w << " words";
            ASSERT_EQ(words_of(got, w), words_of(m, 0, w)) << w << " words";
            ASSERT_EQ(w == 2 ? less_than<2>(x, y) : less_than<3>(x, y), out == 1) << w << " words";
        }
    }
}

TEST(BinaryWords, MultiplesAndFullProducts) {
    RandomWords rng(kSeed + 2);
    for (int i = 0; i < kRounds; ++i) {
        const BinaryWords a = rng.words(), b = rng.words();
        const uint64_t v = rng.word();
        const Model vb = times(model(&v, 1), model(b));

        Model sum = model(a);
        add(sum, vb, 1, 8);
        BinaryWords s = a;
        add_multiple(s, b, v);
        ASSERT_EQ(words_of(s), words_of(sum, 0, 4)) << "a + v b";

        // a - v b on W words, for v b and a below 2^(64 W).
        for (const int w : {2, 3, 4}) {
            BinaryWords x = a, y = b;
            for (int j = w; j < 4; ++j) x.w[j] = y.w[j] = 0;
            const uint64_t small = v >> rng.below(64);
            Model vy = times(model(&small, 1), model(y));
            if (words_of(vy, 2 * w, 1)[0] != 0) continue;  // v b above 2^(64 W)
            Model m = model(x);
            const uint64_t out = add(m, vy, -1, static_cast<size_t>(2 * w));
            BinaryWords got = x;
            const uint64_t got_out = w == 2   ? subtract_multiple<2>(got, y, small)
                                     : w == 3 ? subtract_multiple<3>(got, y, small)
                                              : subtract_multiple<4>(got, y, small);
            ASSERT_EQ(got_out, out) << w << " words";
            ASSERT_EQ(words_of(got, w), words_of(m, 0, w)) << w << " words";
        }

        // The integer part and the fraction of a v.
        BinaryWords t = a;
        const uint64_t above = times_word(t, v);
        const Model av = times(model(a), model(&v, 1));
        ASSERT_EQ(words_of(t), words_of(av, 0, 4));
        ASSERT_EQ(above, words_of(av, 8, 1)[0]);

        uint64_t full[8];
        multiply_words<4, 4>(a.w, b.w, full);
        ASSERT_EQ(std::vector<uint64_t>(full, full + 8), words_of(times(model(a), model(b)), 0, 8));
        uint64_t part[6];
        multiply_words<2, 4>(a.w, b.w, part);
        ASSERT_EQ(std::vector<uint64_t>(part, part + 6), words_of(times(model(a.w, 2), model(b)), 0, 6));
    }
}

// r = the truncated x f satisfies x f - 8 2^-256 < r <= x f: as integers,
// floor(X F / 2^256) - 7 <= R <= floor(X F / 2^256).
TEST(BinaryWords, TruncatedProductsStayWithinEightUnits) {
    RandomWords rng(kSeed + 3);
    for (int i = 0; i < kRounds; ++i) {
        for (const int z : {0, 1}) {
            const BinaryWords x = rng.words(), f = rng.words(4 - z);
            const BinaryWords r = z == 0 ? product_high<0>(x, f) : product_high<1>(x, f);
            Model top = times(model(x), model(f));
            top.erase(top.begin(), top.begin() + 8);  // floor(X F / 2^256)
            Model above = model(r);
            const uint64_t borrow = add(above, top, -1, 9);  // R - floor(X F / 2^256)
            Model low = model(r);
            add(low, Model{7}, 1, 9);
            Model over = low;
            const uint64_t below_floor = add(over, top, -1, 9);  // R + 7 - floor(...)
            const bool not_above = borrow == 1 || words_of(above, 0, 5) == std::vector<uint64_t>(5, 0);
            ASSERT_TRUE(not_above) << "truncated product above the exact one, Z = " << z << ", round " << i;
            ASSERT_EQ(below_floor, 0u) << "truncated product 8 units low, Z = " << z << ", round " << i;
        }
    }
}

TEST(BinaryWords, BitsShiftsAndComplements) {
    RandomWords rng(kSeed + 4);
    for (int i = 0; i < kRounds / 4; ++i) {
        const BinaryWords x = rng.words();
        const Model m = model(x);
        for (unsigned bit = 0; bit <= 192; ++bit) {
            // Bits bit..bit+63 from the model, one 32-bit digit at a time.
            uint64_t want = 0;
            for (unsigned j = 0; j < 64; ++j) {
                const unsigned b = bit + j, digit = b / 32;
                if (digit < m.size() && ((m[digit] >> (b % 32)) & 1) != 0) want |= 1ull << j;
            }
            ASSERT_EQ(bits_from(x, bit), want) << "bit " << bit;
        }
        for (int s = 0; s < 64; ++s) {
            const uint64_t two_s = 1ull << s;
            ASSERT_EQ(words_of(shifted_left(x, s)), words_of(times(m, model(&two_s, 1)), 0, 4)) << "shift " << s;
        }
        const BinaryWords c = complement(x);
        BinaryWords sum = x;
        ASSERT_EQ(add_to(sum, c), 0u);
        ASSERT_EQ(words_of(sum), std::vector<uint64_t>(4, ~0ull));
    }
}

// The build takes the 128-bit products and the carry instructions where the
// machine has them, and not with the portable arithmetic.
TEST(BinaryWords, ArithmeticOfTheBuild) {
#if defined(DECIMA_PORTABLE_ARITHMETIC) || !defined(__SIZEOF_INT128__)
    constexpr bool kWide = false;
#else
    constexpr bool kWide = true;
#endif
#ifdef DECIMA_HAVE_INT128
    EXPECT_TRUE(kWide);
#else
    EXPECT_FALSE(kWide);
#endif
#if defined(__x86_64__) && !defined(DECIMA_PORTABLE_ARITHMETIC)
    constexpr bool kCarries = true;
#else
    constexpr bool kCarries = false;
#endif
#ifdef DECIMA_HAVE_CARRY_INTRINSICS
    EXPECT_TRUE(kCarries);
#else
    EXPECT_FALSE(kCarries);
#endif
}

}  // namespace
