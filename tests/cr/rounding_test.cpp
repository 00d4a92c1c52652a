// decima_round, decima_fmod, decima_remainder and decima_cmp.
#include <gtest/gtest.h>

#include <climits>

#include "cases.h"

namespace decima_cr_test {
namespace {

// 58 digits, the full width of a record, so rounding it to 58 digits or more changes nothing and
// returns no bits.
const std::string kPi = "3.141592653589793238462643383279502884197169399375105820974";

TEST(CrRound, DigitsInEveryMode) {
    // The last field of a row is the digit count n, which is 0 if left out. kAbove and kBelow
    // compare signed values: -2.5 rounded to -2 lies above, to -3 below. Rounding kMax to 5 digits
    // overflows only when it goes up, since the carry gives 1E+10000; toward zero it stays at
    // 9.9999E+9999 and reports kBelow alone. An operand that carries the overflow marker keeps it
    // when its digits are cut.
    run_cr_cases({
        {"round", kNearest | kUp, {kPi}, "3.1416", kAbove, 5},
        {"round", kZero | kDown, {kPi}, "3.1415", kBelow, 5},
        {"round", kNearest | kZero | kDown, {kPi}, "3", kBelow, 1},
        {"round", kUp, {kPi}, "4", kAbove, 1},
        // Ties.
        {"round", kEven | kZero | kDown, {"2.5"}, "2", kBelow, 1},
        {"round", kAway | kUp, {"2.5"}, "3", kAbove, 1},
        {"round", kEven | kAway | kUp, {"3.5"}, "4", kAbove, 1},
        {"round", kEven | kZero | kUp, {"-2.5"}, "-2", kAbove, 1},
        {"round", kAway | kDown, {"-2.5"}, "-3", kBelow, 1},
        {"round", kAll, {"-2.5"}, "-2.5", 0, 2},
        // A carry past the leading digit, and past the range.
        {"round", kNearest | kUp, {"9.96"}, "10", kAbove, 2},
        {"round", kNearest | kUp, {kMax}, saturated(false), kOverflow | kAbove, 5},
        {"round", kZero | kDown, {kMax}, "9.9999e9999", kBelow, 5},
        {"round", kNearest | kDown, {kMinusMax}, saturated(true), kOverflow | kBelow, 57},
        {"round", kNearest | kUp, {"1.5e-9999"}, "2e-9999", kAbove, 1},
        // n >= 58: the value itself; the marker stays.
        {"round", kAll, {kPi}, kPi, 0, 58},
        {"round", kAll, {kPi}, kPi, 0, INT_MAX},
        {"round", kAll, {saturated(false)}, saturated(false), 0, 58},
        {"round", kZero | kDown, {saturated(false)}, Arg("9.99e9999", BCD_OVF), kBelow, 3},
        {"round", kAll, {"0"}, "0", 0, 3},
        // n < 1 is invalid.
        {"round", kAll, {kPi}, invalid_zero(), kInvalid, 0},
        {"round", kAll, {kPi}, invalid_zero(), kInvalid, -1},
        {"round", kAll, {kPi}, invalid_zero(), kInvalid, INT_MIN},
    });
}

TEST(CrRemainders, ExactForAnyGap) {
    // fmod takes the sign of the dividend. Powers of ten repeat modulo 7 with period 6, and 9999 =
    // 6 * 1666 + 3, so 1E+9999 leaves 10^3 mod 7 = 6; remainder takes the nearer multiple and
    // gives 6 - 7 = -1. For 7 and 2 the quotient 3.5 goes to 4, hence 7 - 8 = -1, while for 5 and
    // 2 it goes from 2.5 to 2, hence 1. In the underflow rows the exact remainder is 1E-10056,
    // which becomes 0 or 1E-9999 by the mode.
    run_cr_cases({
        {"fmod", kAll, {"7", "2"}, "1", 0},
        {"fmod", kAll, {"-7", "2"}, "-1", 0},
        {"fmod", kAll, {"7", "-2"}, "1", 0},
        {"fmod", kAll, {"-7", "-2"}, "-1", 0},
        {"fmod", kAll, {"6", "3"}, "0", 0},
        {"fmod", kAll, {"5.5", "2"}, "1.5", 0},
        {"fmod", kAll, {"3", "1e9999"}, "3", 0},
        {"fmod", kAll, {"1e-9999", "1"}, "1e-9999", 0},
        {"fmod", kAll, {"1", "1e-9999"}, "0", 0},
        {"fmod", kAll, {"0", "5"}, "0", 0},
        // 10^100 and 10^9999 modulo 7 by the powers of ten modulo 2 7.
        {"fmod", kAll, {"1e100", "7"}, "4", 0},
        {"fmod", kAll, {"1e9999", "7"}, "6", 0},
        {"fmod", kAll, {"9.87654321e9999", "1.23456789e-9990"}, "1.986822e-9991", 0},
        // Ties of the quotient go to the even one.
        {"remainder", kAll, {"7", "2"}, "-1", 0},
        {"remainder", kAll, {"5", "2"}, "1", 0},
        {"remainder", kAll, {"-5", "2"}, "-1", 0},
        {"remainder", kAll, {"6", "4"}, "-2", 0},
        {"remainder", kAll, {"10", "4"}, "2", 0},
        {"remainder", kAll, {"0.7", "1"}, "-0.3", 0},
        {"remainder", kAll, {"0.5", "1"}, "0.5", 0},
        {"remainder", kAll, {"1.5", "1"}, "-0.5", 0},
        {"remainder", kAll, {"-0.7", "-1"}, "0.3", 0},
        {"remainder", kAll, {"8.5", "1e-9999"}, "0", 0},
        {"remainder", kAll, {"1e9999", "7"}, "-1", 0},
        // Results below 1E-9999 follow the range rule.
        {"fmod", kNearest | kZero | kDown, {"1." + rep('0', 56) + "1e-9999", "1e-9999"}, "0", kUnderflow | kBelow},
        {"fmod", kUp, {"1." + rep('0', 56) + "1e-9999", "1e-9999"}, "1e-9999", kUnderflow | kAbove},
        // Division by zero is a domain error.
        {"fmod", kAll, {"1", "0"}, invalid_zero(), kInvalid},
        {"fmod", kAll, {"0", "0"}, invalid_zero(), kInvalid},
        {"remainder", kAll, {"1", Arg("0", BCD_NEG)}, invalid_zero(), kInvalid},
    });
}

TEST(CrCmp, ExactOrder) {
    // decima_cmp takes no mode and writes no record, so these cases have a table of their own
    // instead of going through run_cr_cases. The wanted value is -1, 0 or 1 for the order, or
    // kInvalid.
    struct Case {
        Arg a;
        Arg b;
        int want;
    };
    // Order goes by value and not by bytes: zeros of either sign are equal, and the overflow
    // marker does not set a saturated record apart from kMax. The raw records reach byte patterns
    // that decimal text cannot give; the one with the nibble a, which is no decimal digit, must be
    // refused.
    const Case cases[] = {
        {"1", "2", -1},
        {"2", "1", 1},
        {"1", "1.0", 0},
        {"1", kOneDown, 1},  // bcdcmp's 58-digit subtraction calls these equal
        {"-1", "1", -1},
        {"0", Arg("0", BCD_NEG), 0},
        {"0", Arg::raw("001234" "00" + rep('5', 54) + "ff"), 0},
        {"1e-9999", "0", 1},
        {"-1e-9999", "0", -1},
        {"-1e9999", "-1e-9999", -1},
        {saturated(false), kMax, 0},
        {"1", invalid_zero(), kInvalid},
        {Arg::raw("000000a0" + rep('0', 56)), "1", kInvalid},
    };
    for (const Case& c : cases) {
        const bcdnum a = c.a.get(), b = c.b.get();
        EXPECT_EQ(decima_cmp(&a, &b), c.want) << show_record(a) << " vs " << show_record(b);
    }
}

}  // namespace
}  // namespace decima_cr_test
