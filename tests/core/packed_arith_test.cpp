// The packed-word arithmetic against a one-digit-per-element model, and the
// operand form: decode and encode inverse on records with decimal digits,
// nibbles above 9 written as 9. Digits are drawn rich in nines and zeros,
// the carry and borrow chains.
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <random>

#include "bcd_text.h"
#include "core/operand.h"
#include "core/packed_arith.h"

namespace {

using decima::internal::PackedDigits;

// Position 0 is the most significant digit and 63 the least, the order the nibbles have in the
// packed words.
struct Digits {
    int d[64] = {};
};

// Position p is read from word p / 16 at shift 60 - 4 * (p % 16), so position 17 is word 1, shift
// 56. Nibbles above 9 come out unchanged, which the clamping test needs.
Digits digits_of(const PackedDigits& x) {
    Digits m;
    for (int p = 0; p < 64; ++p) m.d[p] = static_cast<int>((x.w[p / 16] >> (60 - 4 * (p % 16))) & 0xF);
    return m;
}

// The digits are OR-ed into zeroed words, so each element must lie in 0..15; a larger one would
// spill into its neighbour.
PackedDigits packed_of(const Digits& m) {
    PackedDigits x{};
    for (int p = 0; p < 64; ++p) x.w[p / 16] |= static_cast<uint64_t>(m.d[p]) << (60 - 4 * (p % 16));
    return x;
}

bool same(const PackedDigits& a, const PackedDigits& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Each test seeds its own generator with a constant, so a failure repeats on the next run. Adding
// or reordering draws changes all the operands after them.
class Draw {
public:
    explicit Draw(uint64_t seed) : rng_(seed) {}
    int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    Digits digits() {
        Digits m;
        const int style = uniform(0, 3);
        // Style 0 gives only zeros and nines, style 1 a nine at least seven times in eight, styles
        // 2 and 3 uniform digits.
        for (int& d : m.d) d = style == 0 ? 9 * uniform(0, 1) : style == 1 ? (uniform(0, 7) ? 9 : uniform(0, 9)) : uniform(0, 9);
        return m;
    }
    uint64_t word() { return rng_(); }

private:
    std::mt19937_64 rng_;
};

TEST(PackedArith, AddAndSubtractAsDecimalNumbers) {
    Draw draw(1);
    for (int i = 0; i < 20000; ++i) {
        const Digits x = draw.digits();
        const Digits y = draw.digits();
        Digits sum = x, diff = x;
        int carry = 0, borrow = 0;
        // Schoolbook arithmetic from the last digit up. 9 + 9 + 1 = 19 leaves 9 and carries; 0 - 9
        // - 1 = -10 leaves 0 and borrows. Adding 10 before the remainder keeps it from being
        // negative.
        for (int p = 63; p >= 0; --p) {
            const int s = sum.d[p] + y.d[p] + carry;
            carry = s >= 10;
            sum.d[p] = s % 10;
            const int d = diff.d[p] - y.d[p] - borrow;
            borrow = d < 0;
            diff.d[p] = (d + 10) % 10;
        }
        PackedDigits a = packed_of(x);
        ASSERT_EQ(decima::internal::add_digits(a, packed_of(y)), carry);
        ASSERT_TRUE(same(a, packed_of(sum)));
        PackedDigits b = packed_of(x);
        // When y exceeds x, the expected digits are the difference wrapped modulo 10^64, with a
        // borrow of 1.
        ASSERT_EQ(decima::internal::sub_digits(b, packed_of(y)), borrow);
        ASSERT_TRUE(same(b, packed_of(diff)));
    }
}

TEST(PackedArith, ShiftsCountsAndMasks) {
    Draw draw(2);
    for (int i = 0; i < 2000; ++i) {
        Digits x = draw.digits();
        // 64 is included so that the all-zero number occurs, whose expected count is 64.
        const int zeros = draw.uniform(0, 64);
        for (int p = 0; p < zeros; ++p) x.d[p] = 0;
        const PackedDigits a = packed_of(x);
        // Counted afresh, because the digits drawn after the cleared ones may be zero too.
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
            // The one to be added enters as a carry at position k and moves up through nines: 1 9
            // 9 with k = 2 becomes 2 0 0. The carry stays 1 only if positions 0 to k were all
            // nines. Positions after k keep their digits.
            int carry = 1;
            for (int p = k; p >= 0 && carry != 0; --p) {
                carry = incremented.d[p] == 9;
                incremented.d[p] = carry ? 0 : incremented.d[p] + 1;
            }
            // The increment works in place, so it gets a copy; the checks below still need a.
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
        ASSERT_TRUE(same(decima::internal::first_digits(a, 64), a));
    }
}

// The plain forms that portable builds use give what the fast ones give.
TEST(PackedArith, PlainFormsAgree) {
    Draw draw(3);
    for (int i = 0; i < 100000; ++i) {
        // The random shift makes long runs of leading zeros common, which plain random words
        // seldom have.
        const uint64_t w = draw.word() >> draw.uniform(0, 63);
        if (w != 0) {
            ASSERT_EQ(decima::internal::packed::countl_zero_plain(w), std::countl_zero(w)) << w;
        }
        unsigned char bytes[8];
        std::memcpy(bytes, &w, 8);
        ASSERT_EQ(decima::internal::operand_detail::load_word(bytes), decima::internal::operand_detail::load_word_plain(bytes));
        unsigned char fast[8], plain[8];
        decima::internal::operand_detail::store_word(fast, w);
        decima::internal::operand_detail::store_word_plain(plain, w);
        ASSERT_EQ(std::memcmp(fast, plain, 8), 0);
        ASSERT_EQ(decima::internal::operand_detail::load_word_plain(plain), w);
    }
}

TEST(PackedArith, ClampsNibblesAboveNine) {
    Draw draw(4);
    for (int i = 0; i < 20000; ++i) {
        PackedDigits x{{draw.word(), draw.word(), draw.word(), draw.word()}};
        Digits want = digits_of(x);
        for (int& d : want.d) d = d > 9 ? 9 : d;
        ASSERT_TRUE(same(decima::internal::decimal_digits(x), packed_of(want)));
    }
}

// Every record with decimal digits comes back byte for byte, whatever its
// flags (unknown bits, BCD_EXPNEG on a zero exponent) or mantissa (zero with
// a kept exponent, a leading zero digit); other nibbles come back as 9.
TEST(Operand, EncodeInvertsDecode) {
    Draw draw(5);
    for (int i = 0; i < 100000; ++i) {
        unsigned char bytes[32];
        for (unsigned char& b : bytes) {
            b = static_cast<unsigned char>(draw.word());
            // Three times in four both nibbles are reduced to decimal digits, 0xAF becoming 0x05;
            // the remaining bytes stay raw and exercise the clamping.
            if (draw.uniform(0, 3) != 0) b = static_cast<unsigned char>((b >> 4) % 10 << 4 | (b & 15) % 10);
        }
        bcdnum x;
        std::memcpy(&x, bytes, 32);
        unsigned char want[32];
        // The flags byte is expected back unclamped.
        want[0] = bytes[0];
        for (int j = 1; j < 32; ++j) {
            const int hi = bytes[j] >> 4, lo = bytes[j] & 15;
            want[j] = static_cast<unsigned char>((hi > 9 ? 9 : hi) << 4 | (lo > 9 ? 9 : lo));
        }
        const decima::internal::Operand a = decima::internal::decode(x);
        const bcdnum back = decima::internal::encode(a);
        ASSERT_EQ(std::memcmp(&back, want, 32), 0) << decima_test::show(x);
        // Computed from the clamped bytes: 0x1F 0x23 counts as 1923.
        const int e = (want[1] >> 4) * 1000 + (want[1] & 15) * 100 + (want[2] >> 4) * 10 + (want[2] & 15);
        ASSERT_EQ(a.exponent, (bytes[0] & BCD_EXPNEG) ? -e : e);
        // The 29 mantissa bytes fill 58 positions, so the last six nibbles must be zero.
        ASSERT_EQ(a.digits.w[3] & 0xFFFFFF, 0u);
    }
}

}  // namespace
