// The fast path of each algebraic function against its general path
// (cr/algebraic/paths.h): wherever the fast one answers, the same record byte
// for byte and the same bits, in every mode, on seeded random operands of
// the kinds that reach its branches (exponents far apart and equal,
// mantissas with few digits, runs of nines and zeros, halves and near
// cancellations, the edges of the range) and on operands the fast path
// must decline. Built twice: against the library's objects, and from its
// sources in the portable arithmetic (cr_fast_paths_portable_test).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "algebraic/paths.h"
#include "fast/record_words.h"
#include "sweep_size.h"

namespace decima::internal::cr {
namespace {

constexpr decima_rounding kModes[] = {DECIMA_NEAREST_EVEN, DECIMA_NEAREST_AWAY, DECIMA_TOWARD_ZERO, DECIMA_UPWARD,
                                      DECIMA_DOWNWARD};

// A record from 58 decimal digits, an exponent and a sign; extra flag bits
// (which the functions ignore) as given.
bcdnum record(const std::string& digits, int exponent, bool negative, unsigned char extra = 0) {
    bcdnum x{};
    for (int i = 0; i < 58; ++i) {
        const unsigned d = static_cast<unsigned>(digits[static_cast<size_t>(i)] - '0');
        x.mantissa[i / 2] = static_cast<unsigned char>(x.mantissa[i / 2] | (i % 2 == 0 ? d << 4 : d));
    }
    const unsigned magnitude = static_cast<unsigned>(exponent < 0 ? -exponent : exponent);
    x.exponent[0] = static_cast<unsigned char>((magnitude / 1000) << 4 | (magnitude / 100 % 10));
    x.exponent[1] = static_cast<unsigned char>((magnitude / 10 % 10) << 4 | (magnitude % 10));
    x.flags = static_cast<unsigned char>((negative ? BCD_NEG : 0) | (exponent < 0 ? BCD_EXPNEG : 0) | extra);
    return x;
}

std::string show(const bcdnum& x) {
    std::string s;
    char byte[4];
    for (size_t i = 0; i < sizeof x; ++i) {
        std::snprintf(byte, sizeof byte, "%02x", reinterpret_cast<const unsigned char*>(&x)[i]);
        s += byte;
    }
    return s;
}

// Operands of the kinds that reach the fast paths' branches.
class Operands {
public:
    explicit Operands(uint64_t seed) : rng_(seed) {}

    // 58 digits, the first non-zero: uniform, short (a few digits, then
    // zeros: exact products, quotients and ties), runs of nines or zeros
    // (carries and borrows), or a 5 and zeros (halves).
    std::string digits() {
        std::string s(58, '0');
        const int style = below(6);
        const int length = style == 1 ? 1 + below(30) : 58;
        for (int i = 0; i < length; ++i) s[static_cast<size_t>(i)] = static_cast<char>('0' + below(10));
        if (style == 2 || style == 3) {
            const char run = style == 2 ? '9' : '0';
            const int from = below(58), to = from + below(58 - from + 1);
            for (int i = from; i < to; ++i) s[static_cast<size_t>(i)] = run;
        }
        if (style == 4) {
            s.assign(58, '0');
            s[0] = static_cast<char>('1' + below(9));
            s[static_cast<size_t>(below(58))] = '5';
        }
        if (s[0] == '0') s[0] = static_cast<char>('1' + below(9));
        return s;
    }

    int exponent() {
        switch (below(4)) {
            case 0:
                return below(19999) - 9999;  // anywhere
            case 1:
                return below(200) - 100;
            case 2:
                return (below(2) == 0 ? 9999 : -9999) + (below(2) == 0 ? 1 : -1) * below(70);  // an edge
            default:
                return below(20) - 10;
        }
    }

    bcdnum any() {
        const int e = exponent();
        return record(digits(), e < -9999 ? -9999 : e > 9999 ? 9999 : e, below(2) == 0, extra_flags());
    }

    // An operand near x: the same exponent or a few apart, often the same
    // leading digits (cancellation), or far below it.
    bcdnum near(const bcdnum& x) {
        std::string s = digits_of(x);
        int e = exponent_of(x);
        switch (below(4)) {
            case 0: {
                const int keep = below(59);
                const std::string other = digits();
                for (int i = keep; i < 58; ++i) s[static_cast<size_t>(i)] = other[static_cast<size_t>(i)];
                break;
            }
            case 1:
                s = digits();
                e += below(140) - 70;
                break;
            case 2:
                s = digits();
                e -= 50 + below(100);
                break;
            default:
                e += below(3) - 1;
                break;
        }
        e = e < -9999 ? -9999 : e > 9999 ? 9999 : e;
        return record(s, e, below(2) == 0, extra_flags());
    }

    // A perfect square's root digits: at most 29 significant digits.
    bcdnum square_root_of_square(bcdnum& root) {
        std::string s(58, '0');
        const int length = 1 + below(29);
        for (int i = 0; i < length; ++i) s[static_cast<size_t>(i)] = static_cast<char>('0' + below(10));
        if (s[0] == '0') s[0] = '1';
        const int e = below(9000) - 4500;
        root = record(s, e, false);
        return root;
    }

    int below(int n) { return static_cast<int>(rng_() % static_cast<uint64_t>(n)); }

private:
    unsigned char extra_flags() { return static_cast<unsigned char>(below(8) == 0 ? 0x10 << below(4) : 0); }

    static std::string digits_of(const bcdnum& x) {
        std::string s;
        for (int i = 0; i < 58; ++i) {
            const unsigned b = x.mantissa[i / 2];
            s += static_cast<char>('0' + (i % 2 == 0 ? b >> 4 : b & 0xF));
        }
        return s;
    }
    static int exponent_of(const bcdnum& x) {
        const int m = (x.exponent[0] >> 4) * 1000 + (x.exponent[0] & 0xF) * 100 + (x.exponent[1] >> 4) * 10 +
                      (x.exponent[1] & 0xF);
        return (x.flags & BCD_EXPNEG) != 0 ? -m : m;
    }

    std::mt19937_64 rng_;
};

// Counts of one function's comparisons.
struct Tally {
    long answered = 0;
    long declined = 0;
};

template <class Fast, class General>
void compare_paths(const char* name, const bcdnum* const* operands, int count, Fast fast, General general,
                   Tally& tally) {
    for (const decima_rounding mode : kModes) {
        bcdnum by_fast, by_general;
        std::memset(&by_fast, 0x5A, sizeof by_fast);
        const int fast_bits = fast(operands, &by_fast, mode);
        if (fast_bits == fast::kDeclined) {
            bcdnum untouched;
            std::memset(&untouched, 0x5A, sizeof untouched);
            ASSERT_EQ(std::memcmp(&by_fast, &untouched, sizeof by_fast), 0) << name << ": declined but wrote";
            ++tally.declined;
            continue;
        }
        ++tally.answered;
        const int general_bits = general(operands, &by_general, mode);
        std::string args;
        for (int i = 0; i < count; ++i) args += " " + show(*operands[i]);
        ASSERT_EQ(show(by_fast), show(by_general)) << name << args << " in mode " << mode;
        ASSERT_EQ(fast_bits, general_bits) << name << args << " in mode " << mode;
    }
}

#define BINARY(f) [](const bcdnum* const* v, bcdnum* r, decima_rounding m) { return f(v[0], v[1], r, m); }
#define UNARY(f) [](const bcdnum* const* v, bcdnum* r, decima_rounding m) { return f(v[0], r, m); }

// Each path answers on most of these operands (the share is checked, so that
// the comparison does not pass by the fast path declining; a quarter of the
// exponents lie at the edges of the range, where products leave it).
void expect_mostly_answered(const char* name, const Tally& t) {
    std::printf("%s: %ld answered, %ld declined\n", name, t.answered, t.declined);
    EXPECT_GT(t.answered, t.declined) << name;
}

TEST(CrFastPaths, SumsAgreeWithTheGeneralPath) {
    Operands ops(decima_test::sweep_seed(71));
    Tally add, sub;
    const long n = decima_test::sweep_count(10000);
    for (long i = 0; i < n; ++i) {
        const bcdnum x = ops.any();
        const bcdnum y = ops.below(2) == 0 ? ops.any() : ops.near(x);
        const bcdnum* args[] = {&x, &y};
        compare_paths("add", args, 2, BINARY(fast_add), BINARY(general_add), add);
        compare_paths("sub", args, 2, BINARY(fast_sub), BINARY(general_sub), sub);
    }
    expect_mostly_answered("add", add);
    expect_mostly_answered("sub", sub);
}

TEST(CrFastPaths, ProductsAndQuotientsAgreeWithTheGeneralPath) {
    Operands ops(decima_test::sweep_seed(72));
    Tally mul, div;
    const long n = decima_test::sweep_count(10000);
    for (long i = 0; i < n; ++i) {
        const bcdnum x = ops.any();
        const bcdnum y = ops.below(2) == 0 ? ops.any() : ops.near(x);
        const bcdnum* args[] = {&x, &y};
        compare_paths("mul", args, 2, BINARY(fast_mul), BINARY(general_mul), mul);
        compare_paths("div", args, 2, BINARY(fast_div), BINARY(general_div), div);
    }
    expect_mostly_answered("mul", mul);
    expect_mostly_answered("div", div);
}

TEST(CrFastPaths, FmaAgreesWithTheGeneralPath) {
    Operands ops(decima_test::sweep_seed(73));
    Tally fma;
    const long n = decima_test::sweep_count(10000);
    for (long i = 0; i < n; ++i) {
        const bcdnum x = ops.any();
        const bcdnum y = ops.any();
        // The addend near the product, so that the two cancel or carry, or
        // anywhere.
        bcdnum c = ops.any();
        if (ops.below(2) == 0) {
            bcdnum p;
            general_mul(&x, &y, &p, DECIMA_NEAREST_EVEN);
            if (p.mantissa[0] != 0 && (p.flags & BCD_OVF) == 0) c = ops.near(p);
        }
        const bcdnum* args[] = {&x, &y, &c};
        compare_paths(
            "fma", args, 3,
            [](const bcdnum* const* v, bcdnum* r, decima_rounding m) { return fast_fma(v[0], v[1], v[2], r, m); },
            [](const bcdnum* const* v, bcdnum* r, decima_rounding m) { return general_fma(v[0], v[1], v[2], r, m); },
            fma);
    }
    expect_mostly_answered("fma", fma);
}

TEST(CrFastPaths, RootsAgreeWithTheGeneralPath) {
    Operands ops(decima_test::sweep_seed(74));
    Tally sqrt, hypot;
    const long n = decima_test::sweep_count(10000);
    for (long i = 0; i < n; ++i) {
        bcdnum x = ops.any();
        if (ops.below(4) == 0) {
            // An exact square: its root has at most 29 digits.
            bcdnum root;
            ops.square_root_of_square(root);
            general_mul(&root, &root, &x, DECIMA_NEAREST_EVEN);
        } else {
            x.flags = static_cast<unsigned char>(x.flags & ~BCD_NEG);
        }
        const bcdnum* one[] = {&x};
        compare_paths("sqrt", one, 1, UNARY(fast_sqrt), UNARY(general_sqrt), sqrt);
        const bcdnum y = ops.below(2) == 0 ? ops.any() : ops.near(x);
        const bcdnum* two[] = {&x, &y};
        compare_paths("hypot", two, 2, BINARY(fast_hypot), BINARY(general_hypot), hypot);
    }
    expect_mostly_answered("sqrt", sqrt);
    expect_mostly_answered("hypot", hypot);
}

TEST(CrFastPaths, RoundingAndOrderAgreeWithTheGeneralPath) {
    Operands ops(decima_test::sweep_seed(75));
    Tally round, cmp;
    const long n = decima_test::sweep_count(10000);
    for (long i = 0; i < n; ++i) {
        const bcdnum x = ops.any();
        const int digits = 1 + ops.below(60);
        const bcdnum* one[] = {&x};
        compare_paths(
            "round", one, 1,
            [digits](const bcdnum* const* v, bcdnum* r, decima_rounding m) { return fast_round(v[0], r, digits, m); },
            [digits](const bcdnum* const* v, bcdnum* r, decima_rounding m) {
                return general_round(v[0], r, digits, m);
            },
            round);
        const bcdnum y = ops.below(2) == 0 ? ops.any() : ops.near(x);
        const int fast_order = fast_cmp(&x, &y);
        if (fast_order == kOrderDeclined) {
            ++cmp.declined;
        } else {
            ++cmp.answered;
            ASSERT_EQ(fast_order, general_cmp(&x, &y)) << show(x) << " " << show(y);
        }
    }
    expect_mostly_answered("round", round);
    expect_mostly_answered("cmp", cmp);
}

// What every fast path must leave to the general one: zero, a record that is
// not a number, a marked record, an invalid mode.
TEST(CrFastPaths, DeclineWhatTheGeneralPathTakes) {
    const bcdnum one = record("1" + std::string(57, '0'), 0, false);
    bcdnum zero{};
    bcdnum nibble = one;
    nibble.mantissa[28] = 0x0A;
    bcdnum lead_zero = one;
    lead_zero.mantissa[0] = 0x01;
    bcdnum exponent_nibble = one;
    exponent_nibble.exponent[1] = 0xB0;
    const bcdnum overflowed = record("1" + std::string(57, '0'), 0, false, BCD_OVF);
    const bcdnum erred = record("1" + std::string(57, '0'), 0, false, BCD_ERR);
    const bcdnum* refused[] = {&zero, &nibble, &lead_zero, &exponent_nibble, &overflowed, &erred};
    for (const bcdnum* x : refused) {
        bcdnum r;
        const std::string what = show(*x);
        EXPECT_EQ(fast_add(x, &one, &r, DECIMA_NEAREST_EVEN), fast::kDeclined) << what;
        EXPECT_EQ(fast_sub(&one, x, &r, DECIMA_NEAREST_EVEN), fast::kDeclined) << what;
        EXPECT_EQ(fast_mul(x, &one, &r, DECIMA_NEAREST_EVEN), fast::kDeclined) << what;
        EXPECT_EQ(fast_div(&one, x, &r, DECIMA_NEAREST_EVEN), fast::kDeclined) << what;
        EXPECT_EQ(fast_fma(&one, &one, x, &r, DECIMA_NEAREST_EVEN), fast::kDeclined) << what;
        EXPECT_EQ(fast_sqrt(x, &r, DECIMA_NEAREST_EVEN), fast::kDeclined) << what;
        EXPECT_EQ(fast_hypot(&one, x, &r, DECIMA_NEAREST_EVEN), fast::kDeclined) << what;
        EXPECT_EQ(fast_round(x, &r, 20, DECIMA_NEAREST_EVEN), fast::kDeclined) << what;
        EXPECT_EQ(fast_cmp(x, &one), kOrderDeclined) << what;
    }
    bcdnum r;
    const auto bad_mode = static_cast<decima_rounding>(5);
    EXPECT_EQ(fast_add(&one, &one, &r, bad_mode), fast::kDeclined);
    EXPECT_EQ(fast_mul(&one, &one, &r, bad_mode), fast::kDeclined);
    EXPECT_EQ(fast_div(&one, &one, &r, bad_mode), fast::kDeclined);
    EXPECT_EQ(fast_fma(&one, &one, &one, &r, bad_mode), fast::kDeclined);
    EXPECT_EQ(fast_sqrt(&one, &r, bad_mode), fast::kDeclined);
    EXPECT_EQ(fast_hypot(&one, &one, &r, bad_mode), fast::kDeclined);
    const bcdnum minus_one = record("1" + std::string(57, '0'), 0, true);
    EXPECT_EQ(fast_sqrt(&minus_one, &r, DECIMA_NEAREST_EVEN), fast::kDeclined);  // the domain error
}

}  // namespace
}  // namespace decima::internal::cr
