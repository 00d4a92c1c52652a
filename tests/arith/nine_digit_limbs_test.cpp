// Numbers in limbs of nine digits against a plain digit model (decimal
// digits in a vector, least significant first): every operation on a table
// of shapes whose carries and borrows run the furthest (nines, powers of ten,
// a limb's worth of digits, zero) and on seeded random values.
#include "arith/nine_digit_limbs.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace decima::internal;

namespace {

// A non-negative integer as decimal digits, least significant first.
struct Digits {
    std::vector<int> d;

    // Positions outside the vector read as zero on both sides, so operands of different widths
    // need no padding. Negative positions count too: window() with k = -13 reads at(-13) to at(-1)
    // as the thirteen zeros of a product by 10^13.
    int at(int i) const { return i >= 0 && i < static_cast<int>(d.size()) ? d[static_cast<size_t>(i)] : 0; }
    int width() const { return static_cast<int>(d.size()); }
    // The canonical form for comparisons: results of different widths carry different numbers of
    // high zeros, which are dropped here. An empty vector and one of zeros both give "0".
    std::string text() const {
        std::string s;
        for (int i = width() - 1; i >= 0; --i) {
            if (s.empty() && at(i) == 0) continue;
            s += static_cast<char>('0' + at(i));
        }
        return s.empty() ? "0" : s;
    }
};

Digits from_text(const std::string& text) {
    Digits m;
    for (auto it = text.rbegin(); it != text.rend(); ++it) m.d.push_back(*it - '0');
    return m;
}

Digits times(const Digits& a, const Digits& b) {
    Digits p;
    p.d.assign(static_cast<size_t>(a.width() + b.width() + 1), 0);
    for (int i = 0; i < a.width(); ++i) {
        int carry = 0;
        // One step past b's top digit, where b.at(j) is 0, stores the last carry of the row: 9 * 9
        // leaves 1 and carry 8 at j = 0, then 8 at j = 1. Earlier rows have not reached that
        // element yet, so nothing is carried out of it.
        for (int j = 0; j <= b.width(); ++j) {
            const int t = p.d[static_cast<size_t>(i + j)] + a.at(i) * b.at(j) + carry;
            p.d[static_cast<size_t>(i + j)] = t % 10;
            carry = t / 10;
        }
    }
    return p;
}

// a + sign b, the result cut to `width` digits (for sign -1, b <= a or the
// ten's complement at that width).
Digits plus(const Digits& a, const Digits& b, int sign, int width) {
    Digits r;
    int carry = 0;
    for (int i = 0; i < width; ++i) {
        int t = a.at(i) + sign * b.at(i) + carry;
        // The carry is -1 for a borrow, so one line serves both signs: 9 + 9 + 1 = 19 stores 9 and
        // carries 1, 3 - 7 = -4 stores 6 and carries -1. What is left after the last digit is
        // dropped, so 0 - 1 at width 45 is 45 nines.
        carry = t >= 10 ? 1 : t < 0 ? -1 : 0;
        r.d.push_back(t - 10 * carry);
    }
    return r;
}

// floor(a / 10^k) mod 10^width.
Digits window(const Digits& a, int k, int width) {
    Digits r;
    for (int i = 0; i < width; ++i) r.d.push_back(a.at(i + k));
    return r;
}

Digits times_small(const Digits& a, uint64_t f) {
    Digits r;
    uint64_t carry = 0;
    // Runs on past a's top digit until the carry is used up, so the product is not cut. The carry
    // never exceeds f and t never exceeds 10 f, far inside 64 bits for the factors used here.
    for (int i = 0; i < a.width() || carry != 0; ++i) {
        const uint64_t t = static_cast<uint64_t>(a.at(i)) * f + carry;
        r.d.push_back(static_cast<int>(t % 10));
        carry = t / 10;
    }
    return r;
}

template <int N>
Digits model(const nine_digits::Limbs<N>& v) {
    Digits m;
    for (int i = 0; i < N; ++i) {
        uint32_t l = v.l[i];
        // Nine digits per limb, high zeros included, keep limb i at positions 9 i to 9 i + 8: a
        // limb of 42 gives 2, 4 and seven zeros.
        for (int j = 0; j < 9; ++j, l /= 10) m.d.push_back(static_cast<int>(l % 10));
    }
    return m;
}

template <int N>
Digits model(const DecimalLimbs<N>& v) {
    Digits m;
    for (int i = 0; i < N; ++i) {
        uint64_t l = v.limb(i);
        for (int j = 0; j < 18; ++j, l /= 10) m.d.push_back(static_cast<int>(l % 10));
    }
    return m;
}

template <int N>
nine_digits::Limbs<N> limbs(const Digits& m) {
    nine_digits::Limbs<N> v{};
    for (int i = 0; i < N; ++i) {
        // Horner's rule from the limb's top digit; it relies on v starting at zero. Digits of m at
        // 9 N and above are left out, and missing ones read as zero through at().
        for (int j = 8; j >= 0; --j) v.l[i] = v.l[i] * 10 + static_cast<uint32_t>(m.at(9 * i + j));
    }
    return v;
}

// The table of shapes, up to `digits` digits, and seeded random ones.
std::vector<Digits> shapes(int digits, int random) {
    std::vector<std::string> texts = {"0",
                                      "1",
                                      "9",
                                      "999999999",
                                      "1000000000",
                                      "999999999999999999",
                                      "1000000000000000000",
                                      "123456789123456789123456789"};
    texts.push_back(std::string(static_cast<size_t>(digits), '9'));
    texts.push_back("1" + std::string(static_cast<size_t>(digits - 1), '0'));
    std::mt19937_64 rng(static_cast<uint64_t>(digits) * 7919 + static_cast<uint64_t>(random));
    for (int i = 0; i < random; ++i) {
        std::string t;
        const int n = 1 + static_cast<int>(rng() % static_cast<uint64_t>(digits));
        for (int j = 0; j < n; ++j) t += static_cast<char>('0' + rng() % 10);
        texts.push_back(t);
    }
    std::vector<Digits> out;
    for (const std::string& t : texts) {
        // The longest fixed text has 27 digits, so a narrower table drops the entries that its
        // limbs could not hold.
        if (static_cast<int>(t.size()) <= digits) out.push_back(from_text(t));
    }
    return out;
}

TEST(NineDigitLimbs, ProductsAreExact) {
    for (const Digits& a : shapes(45, 12)) {
        for (const Digits& b : shapes(27, 12)) {
            // 45 digits fill five limbs and 27 fill three; eight limbs hold the longest product,
            // 72 digits, so nothing is cut.
            const nine_digits::Limbs<8> p = nine_digits::product(limbs<5>(a), limbs<3>(b));
            EXPECT_EQ(model(p).text(), times(a, b).text()) << a.text() << " * " << b.text();
        }
    }
}

TEST(NineDigitLimbs, SumsAndDifferences) {
    for (const Digits& a : shapes(45, 20)) {
        for (const Digits& b : shapes(27, 20)) {
            nine_digits::Limbs<5> s = limbs<5>(a);
            nine_digits::add(s, limbs<3>(b));
            EXPECT_EQ(model(s).text(), plus(a, b, 1, 45).text()) << a.text() << " + " << b.text();
            nine_digits::Limbs<5> d = limbs<5>(a);
            const uint32_t borrow = nine_digits::sub(d, limbs<3>(b));
            // text() has no leading zeros, so the shorter text is the smaller number and equal
            // lengths compare as strings. A borrow of 1 is due exactly when a < b; the limbs then
            // hold a - b + 10^45, which plus() models by dropping its last borrow.
            EXPECT_EQ(borrow,
                      a.text().size() < b.text().size() || (a.text().size() == b.text().size() && a.text() < b.text())
                          ? 1u
                          : 0u)
                << a.text() << " - " << b.text();
            EXPECT_EQ(model(d).text(), plus(a, b, -1, 45).text()) << a.text() << " - " << b.text();
        }
    }
}

// floor(v / 10^(9 Q + R)) cut to M limbs, for every R at two limb offsets.
template <int Q, int R>
void check_shift(const Digits& a) {
    const nine_digits::Limbs<3> s = nine_digits::shifted_right<3, Q, R>(limbs<5>(a));
    EXPECT_EQ(model(s).text(), window(a, 9 * Q + R, 27).text()) << a.text() << " / 10^" << 9 * Q + R;
    // R is a template argument, so the loop over it is a recursion. With a plain if,
    // check_shift<Q, 9> and its successors would be instantiated too.
    if constexpr (R + 1 < 9) check_shift<Q, R + 1>(a);
}

TEST(NineDigitLimbs, MovesAndParts) {
    for (const Digits& a : shapes(45, 20)) {
        check_shift<0, 0>(a);
        // The window ends at digit 44 + R, so for R > 0 its top digits come from above the five
        // limbs and must be zero. With Q = 0 it is the source's upper digits that are cut off.
        check_shift<2, 0>(a);
        const nine_digits::Limbs<2> part = nine_digits::part<2, 3>(limbs<5>(a));
        EXPECT_EQ(model(part).text(), window(a, 27, 18).text()) << a.text();
        EXPECT_EQ(nine_digits::low_value(limbs<5>(a)), std::stoull("0" + window(a, 0, 18).text())) << a.text();
        // Zero has no digits by digit_count(), while text() writes it as one character.
        const int count = a.text() == "0" ? 0 : static_cast<int>(a.text().size());
        EXPECT_EQ(nine_digits::digit_count(limbs<5>(a)), count) << a.text();
        EXPECT_EQ(model(nine_digits::times_power_of_ten(limbs<5>(a), 13)).text(), window(a, -13, 45).text())
            << a.text() << " * 10^13";
    }
    for (const uint64_t v : {0ull, 1ull, 999999999ull, 1000000000ull, 999999999999999999ull}) {
        EXPECT_EQ(model(nine_digits::of_value<2>(v)).text(), std::to_string(v));
    }
}

TEST(NineDigitLimbs, MultiplesOfSmallFactors) {
    const uint64_t factors[] = {0, 1, 9, 1000, 33554431, 4294967295u};
    for (const Digits& a : shapes(45, 8)) {
        for (const Digits& b : shapes(36, 8)) {
            for (const uint64_t f : factors) {
                for (const uint64_t g : factors) {
                    // af has up to 55 digits, one more than six limbs hold, so the results are
                    // compared modulo 10^54; the 60 digits asked of plus() keep the model itself
                    // whole.
                    const Digits af = times_small(a, f), bg = times_small(b, g);
                    const nine_digits::Limbs<6> sum = nine_digits::multiply_add(limbs<6>(a), f, limbs<6>(b), g);
                    EXPECT_EQ(model(sum).text(), window(plus(af, bg, 1, 60), 0, 54).text())
                        << a.text() << " * " << f << " + " << b.text() << " * " << g;
                    if (af.text().size() > bg.text().size() ||
                        (af.text().size() == bg.text().size() && af.text() >= bg.text())) {
                        const nine_digits::Limbs<6> diff = nine_digits::multiply_sub(limbs<6>(a), f, limbs<6>(b), g);
                        EXPECT_EQ(model(diff).text(), window(plus(af, bg, -1, 60), 0, 54).text())
                            << a.text() << " * " << f << " - " << b.text() << " * " << g;
                    }
                }
            }
        }
    }
}

// To limbs of 18 digits and back: from a register's limbs, and into one
// moved by 0 or more places.
TEST(NineDigitLimbs, ToAndFromEighteenDigitLimbs) {
    for (const Digits& a : shapes(54, 20)) {
        uint64_t l[4] = {};
        for (int i = 3; i >= 0; --i) {
            for (int j = 17; j >= 0; --j) l[i] = l[i] * 10 + static_cast<uint64_t>(a.at(18 * i + j));
        }
        const DecimalLimbs<4> v = DecimalLimbs<4>::from_limbs(l);
        EXPECT_EQ(model(nine_digits::from<6>(v)).text(), a.text()) << a.text();
        // The offset counts limbs of nine digits, so 2 skips 18 digits, one whole limb of v.
        EXPECT_EQ(model(nine_digits::from<3>(v, 2)).text(), window(a, 18, 27).text()) << a.text() << " from limb 2";
        const nine_digits::Limbs<6> n = limbs<6>(a);
        EXPECT_EQ(model(nine_digits::eighteen<3>(n)).text(), window(a, 0, 54).text()) << a.text();
        EXPECT_EQ(model(nine_digits::eighteen<4, 10>(n)).text(), window(a, -10, 72).text()) << a.text() << " * 10^10";
        EXPECT_EQ(model(nine_digits::eighteen<7, 14>(n)).text(), window(a, -14, 126).text()) << a.text() << " * 10^14";
    }
}

}  // namespace
