// The packed-word arithmetic against a one-digit-per-element model, and the
// plain forms of the word builtins against the builtins. Digits are drawn
// rich in nines and zeros, the carry and borrow chains.
#include "arith/packed_digits.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <random>

#include "arith/byte_order.h"

namespace {

using decima::internal::PackedDigits;

// d[0] is the most significant digit and d[63] the least, so carries and borrows run toward lower
// indices.
struct Digits {
    int d[64] = {};
};

Digits digits_of(const PackedDigits& x) {
    Digits m;
    // Sixteen digits to a word, the first in the top four bits: p = 17 is found at w[1] >> 56. A
    // nibble above nine comes through as it is, which the clamping test relies on.
    for (int p = 0; p < 64; ++p) m.d[p] = static_cast<int>((x.w[p / 16] >> (60 - 4 * (p % 16))) & 0xF);
    return m;
}

PackedDigits packed_of(const Digits& m) {
    PackedDigits x{};
    for (int p = 0; p < 64; ++p) x.w[p / 16] |= static_cast<uint64_t>(m.d[p]) << (60 - 4 * (p % 16));
    return x;
}

bool same(const PackedDigits& a, const PackedDigits& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

class Draw {
public:
    explicit Draw(uint64_t seed) : rng_(seed) {}
    // Both ends are included. The engine's sequence is fixed by the standard but the
    // distribution's is not, so another standard library may draw other digits from the same seed.
    int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    Digits digits() {
        Digits m;
        // Style 0 draws only nines and zeros, style 1 gives a nine at least seven times in eight,
        // and styles 2 and 3 are uniform.
        const int style = uniform(0, 3);
        for (int& d : m.d)
            d = style == 0 ? 9 * uniform(0, 1) : style == 1 ? (uniform(0, 7) ? 9 : uniform(0, 9)) : uniform(0, 9);
        return m;
    }
    uint64_t word() { return rng_(); }

private:
    std::mt19937_64 rng_;
};

TEST(PackedDigits, AddAndSubtractAsDecimalNumbers) {
    Draw draw(1);
    for (int i = 0; i < 20000; ++i) {
        const Digits x = draw.digits();
        const Digits y = draw.digits();
        Digits sum = x, diff = x;
        int carry = 0, borrow = 0;
        for (int p = 63; p >= 0; --p) {
            const int s = sum.d[p] + y.d[p] + carry;
            carry = s >= 10;
            sum.d[p] = s % 10;
            const int d = diff.d[p] - y.d[p] - borrow;
            borrow = d < 0;
            // Ten is added first because % keeps the sign of a negative d: 3 - 7 = -4 gives 6 with
            // a borrow, and 0 - 9 - 1 = -10 gives 0.
            diff.d[p] = (d + 10) % 10;
        }
        PackedDigits a = packed_of(x);
        // add_digits works in place and returns the carry out of the top digit, so the sum is
        // checked modulo 10^64 and the subtraction below starts from a fresh copy of x.
        ASSERT_EQ(decima::internal::add_digits(a, packed_of(y)), carry);
        ASSERT_TRUE(same(a, packed_of(sum)));
        PackedDigits b = packed_of(x);
        ASSERT_EQ(decima::internal::sub_digits(b, packed_of(y)), borrow);
        ASSERT_TRUE(same(b, packed_of(diff)));
    }
}

TEST(PackedDigits, ShiftsCountsAndMasks) {
    Draw draw(2);
    for (int i = 0; i < 2000; ++i) {
        Digits x = draw.digits();
        const int zeros = draw.uniform(0, 64);
        for (int p = 0; p < zeros; ++p) x.d[p] = 0;
        const PackedDigits a = packed_of(x);
        // Counted afresh, since the digits after the forced zeros may be zeros as well; an
        // all-zero number counts 64.
        int lead = 0;
        while (lead < 64 && x.d[lead] == 0) ++lead;
        ASSERT_EQ(decima::internal::leading_zero_digits(a), lead);
        for (int k = 0; k < 64; ++k) {
            Digits right, left, first, from, incremented = x;
            for (int p = 0; p < 64; ++p) {
                right.d[p] = p >= k ? x.d[p - k] : 0;
                left.d[p] = p + k < 64 ? x.d[p + k] : 0;
                first.d[p] = p < k ? x.d[p] : 0;
                from.d[p] = p < k ? 0 : x.d[p];
            }
            int carry = 1;
            // One unit is added at digit k and the digits after k stay as they are. With k = 2, 1
            // 9 9 becomes 2 0 0; a carry is left over only when digits 0 to k are all nines.
            for (int p = k; p >= 0 && carry != 0; --p) {
                carry = incremented.d[p] == 9;
                incremented.d[p] = carry ? 0 : incremented.d[p] + 1;
            }
            PackedDigits inc = a;
            ASSERT_EQ(decima::internal::increment_at(inc, k), carry) << k;
            ASSERT_TRUE(same(inc, packed_of(incremented))) << k;
            ASSERT_TRUE(same(decima::internal::digits_from(a, k), packed_of(from))) << k;
            ASSERT_TRUE(same(decima::internal::shifted_right(a, k), packed_of(right))) << k;
            ASSERT_TRUE(same(decima::internal::shifted_left(a, k), packed_of(left))) << k;
            ASSERT_TRUE(same(decima::internal::first_digits(a, k), packed_of(first))) << k;
            if (k == 1) {
                ASSERT_TRUE(same(decima::internal::shifted_right_one(a), packed_of(right)));
            }
        }
        // The loop stops at k = 63, so the count that keeps the whole number is tried here.
        ASSERT_TRUE(same(decima::internal::first_digits(a, 64), a));
    }
}

// The shift that reports what it drops, on digits with a tail of zeros of
// every length, so that each k meets the tail's end from both sides.
TEST(PackedDigits, ShiftRightReportsTheDigitsItDrops) {
    Draw draw(5);
    for (int i = 0; i < 2000; ++i) {
        Digits x = draw.digits();
        const int tail = draw.uniform(0, 64);
        for (int p = 64 - tail; p < 64; ++p) x.d[p] = 0;
        const PackedDigits a = packed_of(x);
        for (int k = 0; k < 64; ++k) {
            Digits right;
            bool dropped = false;
            for (int p = 0; p < 64; ++p) {
                right.d[p] = p >= k ? x.d[p - k] : 0;
                dropped = dropped || (p >= 64 - k && x.d[p] != 0);
            }
            // Set to the opposite of the expected answer, so the function has to write it in both
            // cases and not only when digits are lost.
            bool lost = !dropped;
            ASSERT_TRUE(same(decima::internal::shifted_right_losing(a, k, lost), packed_of(right))) << k;
            ASSERT_EQ(lost, dropped) << k << " " << tail;
        }
    }
}

// The plain forms that portable builds use give what the fast ones give.
TEST(PackedDigits, PlainFormsAgree) {
    Draw draw(3);
    for (int i = 0; i < 100000; ++i) {
        const uint64_t w = draw.word() >> draw.uniform(0, 63);
        if (w != 0) {
            ASSERT_EQ(decima::internal::packed::countl_zero_plain(w), std::countl_zero(w)) << w;
        }
        unsigned char bytes[8];
        std::memcpy(bytes, &w, 8);
        ASSERT_EQ(decima::internal::load_be64(bytes), decima::internal::load_be64_plain(bytes));
        unsigned char fast[8], plain[8];
        decima::internal::store_be64(fast, w);
        decima::internal::store_be64_plain(plain, w);
        ASSERT_EQ(std::memcmp(fast, plain, 8), 0);
        ASSERT_EQ(decima::internal::load_be64_plain(plain), w);
        // Loads and stores that agree with each other would not settle the byte order; this does.
        ASSERT_EQ(plain[0], static_cast<unsigned char>(w >> 56));  // the first byte most significant
    }
}

TEST(PackedDigits, ClampsNibblesAboveNine) {
    Draw draw(4);
    for (int i = 0; i < 20000; ++i) {
        PackedDigits x{{draw.word(), draw.word(), draw.word(), draw.word()}};
        Digits want = digits_of(x);
        // digits_of keeps the raw nibbles, so 0xC becomes 9 here and 7 stays 7.
        for (int& d : want.d) d = d > 9 ? 9 : d;
        ASSERT_TRUE(same(decima::internal::decimal_digits(x), packed_of(want)));
    }
}

}  // namespace
