// decima_from_double, decima_to_double, decima_from_chars, decima_to_chars.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "cases.h"

namespace decima_cr_test {
namespace {

// The comparison is byte for byte, so flags and sign count as well as digits. Two zeros that
// differ only in a flag bit are different here, which is how the -0.0 row demands a zero with
// exactly the bytes of "0".
bool same(const bcdnum& a, const bcdnum& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Comparing doubles through their bits tells -0.0 from 0.0, which the operator == would accept as
// equal.
uint64_t bits_of(double d) { return std::bit_cast<uint64_t>(d); }

TEST(CrFromDouble, ExactValueRoundedOnce) {
    struct Case {
        double d;
        // A set with bit 1u << mode for each mode in which the row holds. An inexact value takes
        // several rows, one for each result that the modes can give.
        unsigned modes;
        Arg want;
        // The side reported is that of the result on the signed number line, not by magnitude:
        // -max cut to ...989 lies above the exact value, and taken down to ...99 it lies below.
        int bits;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // The double 0.1 has 55 significant digits and fits a record's 58, so every mode gives it
    // exactly with bits 0. Infinity saturates in every mode and reports the overflow without a
    // side.
    const Case cases[] = {
        {0.1, kAll, "0.1000000000000000055511151231257827021181583404541015625", 0},
        {-1.0 / 3, kAll, "-0.333333333333333314829616256247390992939472198486328125", 0},
        {1.5, kAll, "1.5", 0},
        {-0.0, kAll, "0", 0},
        {0.0, kAll, "0", 0},
        // The least subnormal, 2^-1074, has 751 digits.
        {std::numeric_limits<double>::denorm_min(), kNearest | kUp,
         "4.940656458412465441765687928682213723650598026143247644256e-324", kAbove},
        {std::numeric_limits<double>::denorm_min(), kZero | kDown,
         "4.940656458412465441765687928682213723650598026143247644255e-324", kBelow},
        {-std::numeric_limits<double>::max(), kNearest | kZero | kUp,
         "-1.797693134862315708145274237317043567980705675258449965989e308", kAbove},
        {-std::numeric_limits<double>::max(), kDown,
         "-1.79769313486231570814527423731704356798070567525844996599e308", kBelow},
        {std::numeric_limits<double>::min(), kNearest | kZero | kDown,
         "2.225073858507201383090232717332404064219215980462331830553e-308", kBelow},
        {inf, kAll, saturated(false), kOverflow},
        {-inf, kAll, saturated(true), kOverflow},
        {std::numeric_limits<double>::quiet_NaN(), kAll, invalid_zero(), kInvalid},
    };
    for (const Case& c : cases) {
        const bcdnum want = c.want.get();
        for (decima_rounding mode : kModes) {
            // Modes outside the row's set are skipped, not expected to fail; another row for the
            // same double covers them.
            if ((c.modes & (1u << mode)) == 0) continue;
            bcdnum r;
            const int bits = decima_from_double(c.d, &r, mode);
            EXPECT_TRUE(same(r, want)) << c.d << " in " << mode_name(mode) << "\n   got " << show_record(r)
                                       << "\n  want " << show_record(want);
            EXPECT_EQ(bits, c.bits) << c.d << " in " << mode_name(mode);
        }
    }
    bcdnum r;
    // The operand is valid, so kInvalid can only come from the mode.
    EXPECT_EQ(decima_from_double(1.0, &r, static_cast<decima_rounding>(5)), kInvalid);
}

TEST(CrToDouble, NearestEvenWithSubnormals) {
    struct Case {
        Arg a;
        uint64_t want;  // the double's bits
        int bits;
    };
    const uint64_t kNegative = uint64_t{1} << 63;
    // The exponent field all ones over a zero fraction. The pattern one below it,
    // 0x7FEFFFFFFFFFFFFF, is the largest finite double.
    const uint64_t kInfinity = 0x7FF0000000000000u;
    // Underflow goes with an inexact result from an operand below the least normal double, even
    // when rounding lifts it to that double (0x0010000000000000). For 1.5e-320, division by
    // 2^-1074 gives about 3036.03, so the bits are 3036 = 0xBDC and the result lies below. A
    // negative value too small for a double keeps its sign as -0.0, while a zero record marked
    // BCD_NEG gives +0.0.
    const Case cases[] = {
        {"0.1", 0x3FB999999999999Au, kAbove},
        {"-0.1", kNegative | 0x3FB999999999999Au, kBelow},
        {"1.5", 0x3FF8000000000000u, 0},
        {"0", 0, 0},
        {Arg("0", BCD_NEG), 0, 0},
        // 1 + 2^-53 and 1 + 3 2^-53 are exact decimals and ties.
        {"1.00000000000000011102230246251565404236316680908203125", 0x3FF0000000000000u, kBelow},
        {"1.00000000000000033306690738754696212708950042724609375", 0x3FF0000000000002u, kAbove},
        {"1.797693134862315708145274237317043567980705675258449965989e308", 0x7FEFFFFFFFFFFFFFu, kAbove},
        // Half a unit above the largest double: 2^1024 - 2^970 = 1.79769313486231580793728971405303415079934132710037826936...E+308.
        {"1.797693134862315807937289714053034150799341327100379e308", kInfinity, kOverflow | kAbove},
        {"-1.79769313486231580793728971405303415079934132710037e308", kNegative | 0x7FEFFFFFFFFFFFFFu, kAbove},
        {kMax, kInfinity, kOverflow | kAbove},
        {kMinusMax, kNegative | kInfinity, kOverflow | kBelow},
        {"2.225073858507201383090232717332404064219215980462331830553e-308", 0x0010000000000000u,
         kAbove | kUnderflow},
        {"1.5e-320", 0x0000000000000BDCu, kBelow | kUnderflow},
        {"4.940656458412465441765687928682213723650598026143247644256e-324", 1, kBelow | kUnderflow},
        // Half the least subnormal, 2^-1075 = 2.47032822920623272088284396434...E-324.
        {"2.47032822920623272088284397e-324", 1, kAbove | kUnderflow},
        {"2.47032822920623272088284396e-324", 0, kBelow | kUnderflow},
        {"1e-9999", 0, kBelow | kUnderflow},
        {"-1e-9999", kNegative, kAbove | kUnderflow},
    };
    for (const Case& c : cases) {
        const bcdnum a = c.a.get();
        double d = 0;
        const int bits = decima_to_double(&a, &d);
        EXPECT_EQ(bits_of(d), c.want) << show_record(a) << " gives " << d;
        EXPECT_EQ(bits, c.bits) << show_record(a);
    }
    for (const Arg& bad : {invalid_zero(), Arg::raw("0000001a" + rep('0', 56))}) {
        const bcdnum a = bad.get();
        // Starting from 0 ensures that the NaN checked below was stored by the call.
        double d = 0;
        EXPECT_EQ(decima_to_double(&a, &d), kInvalid);
        EXPECT_TRUE(std::isnan(d));
    }
}

struct TextCase {
    std::string text;
    unsigned modes;
    // Not compared when bits is DECIMA_NO_NUMBER, since the record must then stay as it was; such
    // rows carry "0" as a filler.
    Arg want;
    int bits;
    long consumed;  // characters read
};

void run_text_cases(const std::vector<TextCase>& cases) {
    for (const TextCase& c : cases) {
        const bcdnum want = c.want.get();
        for (decima_rounding mode : kModes) {
            if ((c.modes & (1u << mode)) == 0) continue;
            // The text in storage of its own size (a sanitizer sees reads past it).
            std::vector<char> text(c.text.begin(), c.text.end());
            const char* first = text.data();
            const char* end = nullptr;
            bcdnum r;
            // A known pattern in every byte lets the check below tell a record left alone from one
            // that was written, even with a zero.
            std::memset(&r, 0x5A, sizeof r);
            const int bits = decima_from_chars(first, first + text.size(), &r, mode, &end);
            // Some texts run to more than 5000 characters, so messages quote only the first 80.
            const std::string what = "\"" + c.text.substr(0, 80) + "\" in " + mode_name(mode);
            EXPECT_EQ(bits, c.bits) << what;
            // Checked for failures too: where there is no number, end must come back to first, not
            // stay null or stop after a sign or point.
            EXPECT_EQ(end - first, c.consumed) << what;
            if (c.bits == DECIMA_NO_NUMBER) {
                bcdnum untouched;
                std::memset(&untouched, 0x5A, sizeof untouched);
                EXPECT_TRUE(same(r, untouched)) << what << ": the result was written";
            } else {
                EXPECT_TRUE(same(r, want)) << what << "\n   got " << show_record(r) << "\n  want "
                                           << show_record(want);
            }
        }
    }
}

TEST(CrFromChars, GrammarAndOneRounding) {
    const std::string third = "0." + rep('3', 58);
    // This has 59 digits, one more than a record holds, and lies exactly halfway between 1 and the
    // next record above it. Zeros appended keep the tie and a final 1 after 5000 of them breaks
    // it, so the reader must take account of digits however far out.
    const std::string tie = "1." + rep('0', 57) + "5";
    const long none = 0;
    // An exponent part without digits is given back: "1e+" reads one character. Range is judged on
    // the whole value, not the written exponent: 0.00001e-9994 is exactly 1e-9999. Half of the
    // least magnitude, 5e-10000, goes away from zero in both nearest modes. 58 nines and a 5 with
    // e9941 is 9.99...95e9999; cut toward zero it is the largest record, reported as kBelow
    // without kOverflow, whereas 1e10000 cut to the same record does overflow.
    run_text_cases({
        {"1.5", kAll, "1.5", 0, 3},
        {"-0.25e+2", kAll, "-25", 0, 8},
        {"+7", kAll, "7", 0, 2},
        {".5", kAll, "0.5", 0, 2},
        {"5.", kAll, "5", 0, 2},
        {"000000.000001234", kAll, "1.234e-6", 0, 16},
        {"-0", kAll, "0", 0, 2},
        {"0e999999999999999999999999", kAll, "0", 0, 26},
        {"12abc", kAll, "12", 0, 2},
        {"1e", kAll, "1", 0, 1},
        {"1e+", kAll, "1", 0, 1},
        {"1.5E-3x", kAll, "0.0015", 0, 6},
        // More digits than a record holds: one rounding of all of them.
        {"0." + rep('3', 70), kNearest | kZero | kDown, third, kBelow, 72},
        {"0." + rep('3', 70), kUp, "0." + rep('3', 57) + "4", kAbove, 72},
        {tie, kEven | kZero | kDown, "1", kBelow, 60},
        {tie, kAway | kUp, kOneUp, kAbove, 60},
        {tie + rep('0', 5000), kEven, "1", kBelow, 5060},
        {tie + rep('0', 5000) + "1", kEven, kOneUp, kAbove, 5061},
        {"-" + tie, kEven | kZero | kUp, "-1", kAbove, 61},
        {"1" + rep('0', 100) + "e-100", kAll, "1", 0, 106},
        // Out of range, by the range rule.
        {"1e10000", kNearest | kUp, saturated(false), kOverflow | kAbove, 7},
        {"1e10000", kZero | kDown, kMax, kOverflow | kBelow, 7},
        {"-1e99999999999999999999999", kNearest, saturated(true), kOverflow | kBelow, 26},
        {"1e-10000", kNearest | kZero | kDown, "0", kUnderflow | kBelow, 8},
        {"1e-10000", kUp, "1e-9999", kUnderflow | kAbove, 8},
        {"5e-10000", kNearest, "1e-9999", kUnderflow | kAbove, 8},
        {"-5e-10000", kNearest | kDown, "-1e-9999", kUnderflow | kBelow, 9},
        {"0.00001e-9994", kAll, "1e-9999", 0, 13},
        {rep('9', 58) + "5e9941", kNearest | kUp, saturated(false), kOverflow | kAbove, 64},
        {rep('9', 58) + "5e9941", kZero | kDown, kMax, kBelow, 64},
        // No number.
        {"", kAll, "0", DECIMA_NO_NUMBER, none},
        {"+", kAll, "0", DECIMA_NO_NUMBER, none},
        {".", kAll, "0", DECIMA_NO_NUMBER, none},
        {"-.e1", kAll, "0", DECIMA_NO_NUMBER, none},
        {"e5", kAll, "0", DECIMA_NO_NUMBER, none},
        {" 1", kAll, "0", DECIMA_NO_NUMBER, none},
        {"nan", kAll, "0", DECIMA_NO_NUMBER, none},
    });
    // An invalid mode reads nothing.
    const char text[] = "1.5";
    const char* end = nullptr;
    bcdnum r;
    EXPECT_EQ(decima_from_chars(text, text + 3, &r, static_cast<decima_rounding>(7), &end), kInvalid);
    EXPECT_EQ(end, text);
    // Unlike text without a number, a bad mode does write the result.
    EXPECT_TRUE(same(r, invalid_zero().get()));
    // end may be null.
    EXPECT_EQ(decima_from_chars(text, text + 3, &r, DECIMA_NEAREST_EVEN, nullptr), 0);
}

TEST(CrToChars, ShortestText) {
    struct Case {
        Arg a;
        std::string want;
        int result;
    };
    // Plain notation serves leading-digit exponents from -6 to 57, as 0.000001 and the 58 nines
    // show; 1e-7 and 1e58 just outside turn scientific, with a signed exponent of at least two
    // digits. The invalid zero prints as "0" with result 0, though decima_to_double turns it into
    // NaN.
    const Case cases[] = {
        {"0", "0", 0},
        {invalid_zero(), "0", 0},
        {Arg("0", BCD_NEG), "0", 0},
        {"1", "1", 0},
        {"-1.5", "-1.5", 0},
        {"100", "100", 0},
        {"0.000001", "0.000001", 0},
        {"1e-7", "1e-07", 0},
        {"-2.5e-7", "-2.5e-07", 0},
        {rep('9', 58), rep('9', 58), 0},
        {"1e58", "1e+58", 0},
        {"1.5e100", "1.5e+100", 0},
        {"1e-9999", "1e-9999", 0},
        {kMinusMax, "-" + kMax.substr(0, 59) + "e+9999", 0},
        {saturated(false), kMax.substr(0, 59) + "e+9999", 0},
        {"1." + rep('0', 56) + "1e-6", "0.00000" + std::string("1") + rep('0', 56) + "1", 0},
        {Arg::raw("000000a0" + rep('0', 56)), "nan", kInvalid},
        {Arg::raw("00000001" + rep('0', 56)), "nan", kInvalid},
    };
    for (const Case& c : cases) {
        const bcdnum a = c.a.get();
        char buffer[80];
        char* end = nullptr;
        EXPECT_EQ(decima_to_chars(buffer, buffer + sizeof buffer, &a, &end), c.result) << show_record(a);
        // Fatal, because the string below is built from buffer to end.
        ASSERT_NE(end, nullptr);
        EXPECT_EQ(std::string(buffer, end), c.want) << show_record(a);
        // Exactly the room it needs, and one character less.
        const size_t n = c.want.size();
        // The extra character is a sentinel outside the range passed: it must survive, so no
        // terminating null may be written.
        std::vector<char> exact(n + 1, '#');
        EXPECT_EQ(decima_to_chars(exact.data(), exact.data() + n, &a, &end), c.result);
        EXPECT_EQ(end, exact.data() + n);
        EXPECT_EQ(exact[n], '#');
        std::vector<char> short_buffer(n, '#');
        // Lack of room gives -1 in place of the row's result, for "nan" rows too. For
        // one-character texts the range is empty. The last character belongs to the vector but not
        // to the range, so a write past the end shows up in the next check.
        EXPECT_EQ(decima_to_chars(short_buffer.data(), short_buffer.data() + n - 1, &a, &end), -1);
        EXPECT_EQ(short_buffer[n - 1], '#') << "written past the end";
    }
}

}  // namespace
}  // namespace decima_cr_test
