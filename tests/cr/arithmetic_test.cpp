// decima_add, decima_sub, decima_mul, decima_div, decima_fma: exact results,
// ties and sticky digits in every mode, special values, the range rule.
#include <gtest/gtest.h>

#include "cases.h"

namespace decima_cr_test {
namespace {

// An inexact case is split into rows whose mode masks together cover every rounding mode, because
// the expected digits and the direction bit change together. kBelow means that the result lies
// below the exact value, whatever its sign: -1 - 5e-58 kept at -1 expects kAbove. Exact rows use
// kAll and status 0, so a stray direction bit fails too.
TEST(CrAdd, ExactAndRounded) {
    // Records carry 58 digits, so the last digit of 1 stands for 1e-57, and 1 + 5e-58 lies exactly
    // midway between 1 and kOneUp.
    const std::string half_unit = "5e-58";  // half a unit of 1's last digit
    // In the tiny-addend rows, 1 - 1e-9999 rounded down gives 1 - 1e-58, not 1 - 1e-57: just below
    // a power of ten the digits are spaced ten times closer. The same step turns -1e9999 into
    // fifty-eight nines at e9998.
    run_cr_cases({
        {"add", kAll, {"1", "2"}, "3", 0},
        {"add", kAll, {"0.1", "0.2"}, "0.3", 0},
        {"add", kAll, {"1.5", "-1.5"}, "0", 0},  // canonical zero, never negative
        {"add", kAll, {Arg("0", BCD_NEG), "-7"}, "-7", 0},
        {"sub", kAll, {"-2.5", "-2.5"}, "0", 0},
        {"sub", kAll, {"1e-9999", "-1e-9999"}, "2e-9999", 0},
        // A tie on an even last digit, then on an odd one.
        {"add", kEven | kZero | kDown, {"1", half_unit}, "1", kBelow},
        {"add", kAway | kUp, {"1", half_unit}, kOneUp, kAbove},
        {"add", kEven | kAway | kUp, {kOneUp, half_unit}, "1." + rep('0', 56) + "2", kAbove},
        {"add", kZero | kDown, {kOneUp, half_unit}, kOneUp, kBelow},
        {"add", kEven | kZero | kUp, {"-1", "-" + half_unit}, "-1", kAbove},
        {"add", kAway | kDown, {"-1", "-" + half_unit}, "-" + kOneUp, kBelow},
        // An addend far below the other: only its sign and its presence count.
        {"add", kNearest | kZero | kDown, {"1", "1e-9999"}, "1", kBelow},
        {"add", kUp, {"1", "1e-9999"}, kOneUp, kAbove},
        {"sub", kNearest | kUp, {"1", "1e-9999"}, "1", kAbove},
        {"sub", kZero | kDown, {"1", "1e-9999"}, kOneDown, kBelow},
        {"add", kNearest | kDown, {"-1e9999", "1e-9999"}, "-1e9999", kBelow},
        {"add", kZero | kUp, {"-1e9999", "1e-9999"}, "-9." + rep('9', 57) + "e9998", kAbove},
    });
}

// kOverflow depends on the sum after rounding to 58 digits, not on the exact sum. kMax plus half a
// unit, cut toward zero, is kMax itself and expects only kBelow, while kMax + kMax passes the
// range in every mode and keeps kOverflow even where the result is kMax.
TEST(CrAdd, RangeEdges) {
    // The last digit of kMax stands for 1e9942 (9999 - 57), so half a unit is 5e9941; 4.999e9941
    // falls just short of it and the nearest modes stay at kMax.
    const std::string half_unit_of_max = "5e9941";
    // At the bottom of the range, 0.5e-9999 goes to 1e-9999 in both nearest modes, so nearest-even
    // does not pick zero there, while 0.4e-9999 goes to zero. In the marked rows BCD_OVF is a flag
    // carried over from the argument: the status has no kOverflow, and the zero difference is
    // expected without the flag.
    run_cr_cases({
        {"add", kNearest | kUp, {kMax, kMax}, saturated(false), kOverflow | kAbove},
        {"add", kZero | kDown, {kMax, kMax}, kMax, kOverflow | kBelow},
        {"add", kNearest | kDown, {kMinusMax, kMinusMax}, saturated(true), kOverflow | kBelow},
        {"add", kZero | kUp, {kMinusMax, kMinusMax}, kMinusMax, kOverflow | kAbove},
        // Exactly half a unit above the largest record: a tie at an odd
        // digit, which both nearest modes round past the range.
        {"add", kNearest | kUp, {kMax, half_unit_of_max}, saturated(false), kOverflow | kAbove},
        {"add", kZero | kDown, {kMax, half_unit_of_max}, kMax, kBelow},
        {"add", kNearest | kZero | kDown, {kMax, "4.999e9941"}, kMax, kBelow},
        // Below 1E-9999: from 0.5E-9999 up the nearest modes give 1E-9999.
        {"sub", kNearest | kUp, {"1.5e-9999", "1e-9999"}, "1e-9999", kUnderflow | kAbove},
        {"sub", kZero | kDown, {"1.5e-9999", "1e-9999"}, "0", kUnderflow | kBelow},
        {"sub", kNearest | kZero | kDown, {"1.4e-9999", "1e-9999"}, "0", kUnderflow | kBelow},
        {"sub", kNearest | kDown, {"1e-9999", "1.5e-9999"}, "-1e-9999", kUnderflow | kBelow},
        {"sub", kZero | kUp, {"1e-9999", "1.5e-9999"}, "0", kUnderflow | kAbove},
        {"sub", kAll, {"2e-9999", "1e-9999"}, "1e-9999", 0},
        // A marked argument is taken at its digits, and marks the result.
        {"sub", kAll, {saturated(false), kMax}, "0", 0},
        {"sub", kNearest | kUp, {saturated(false), "1"}, Arg(kMax, BCD_OVF), kAbove},
        {"sub", kZero | kDown, {saturated(false), "1"}, Arg("9." + rep('9', 56) + "8e9999", BCD_OVF), kBelow},
    });
}

TEST(CrMul, ExactAndRounded) {
    // The 1e-114 in the square lies 57 places below the last digit kept, yet it must still push
    // the upward mode from ...2 to ...3, so the low part of the product can't be dropped. In the
    // negative ties the magnitudes stay the same while the upward and downward modes, and the
    // direction bits, change places.
    run_cr_cases({
        {"mul", kAll, {"2", "3"}, "6", 0},
        {"mul", kAll, {"0.1", "0.1"}, "0.01", 0},
        {"mul", kAll, {"-2", "3"}, "-6", 0},
        {"mul", kAll, {"-2", "-3"}, "6", 0},
        {"mul", kAll, {"0", "-5"}, "0", 0},
        {"mul", kAll, {kMax, "1"}, kMax, 0},
        {"mul", kAll, {"1e5000", "1e-5000"}, "1", 0},
        // (1 + 1E-57)^2 = 1 + 2E-57 + 1E-114.
        {"mul", kNearest | kZero | kDown, {kOneUp, kOneUp}, "1." + rep('0', 56) + "2", kBelow},
        {"mul", kUp, {kOneUp, kOneUp}, "1." + rep('0', 56) + "3", kAbove},
        // 1.5 (1 + 1E-57) = 1.5 + 1.5E-57: a tie between ...01 and ...02.
        {"mul", kEven | kAway | kUp, {"1.5", kOneUp}, "1.5" + rep('0', 55) + "2", kAbove},
        {"mul", kZero | kDown, {"1.5", kOneUp}, "1.5" + rep('0', 55) + "1", kBelow},
        {"mul", kEven | kAway | kDown, {"-1.5", kOneUp}, "-1.5" + rep('0', 55) + "2", kBelow},
        {"mul", kZero | kUp, {"-1.5", kOneUp}, "-1.5" + rep('0', 55) + "1", kAbove},
    });
}

TEST(CrMul, RangeEdges) {
    // 1e5000 squared is 1e10000, one power past the range. 5e-5000 times 1e-5000 is 5e-10000,
    // exactly half of 1e-9999, so the nearest modes round it up, but 1e-10000 goes to zero. The
    // last row lands on 1e-9999 exactly and expects no kUnderflow: reaching the smallest magnitude
    // without loss is not an underflow.
    run_cr_cases({
        {"mul", kNearest | kUp, {"1e5000", "1e5000"}, saturated(false), kOverflow | kAbove},
        {"mul", kZero | kDown, {"1e5000", "1e5000"}, kMax, kOverflow | kBelow},
        {"mul", kNearest | kDown, {"-1e5000", "1e5000"}, saturated(true), kOverflow | kBelow},
        {"mul", kAll, {"1e4999", "9." + rep('9', 57)}, "9." + rep('9', 57) + "e4999", 0},
        {"mul", kNearest | kZero | kDown, {"1e-5000", "1e-5000"}, "0", kUnderflow | kBelow},
        {"mul", kUp, {"1e-5000", "1e-5000"}, "1e-9999", kUnderflow | kAbove},
        {"mul", kNearest | kUp, {"5e-5000", "1e-5000"}, "1e-9999", kUnderflow | kAbove},
        {"mul", kNearest | kZero | kUp, {"-1e-9999", "1e-9999"}, "0", kUnderflow | kAbove},
        {"mul", kDown, {"-1e-9999", "1e-9999"}, "-1e-9999", kUnderflow | kBelow},
        {"mul", kAll, {"1e-9998", "0.1"}, "1e-9999", 0},
    });
}

TEST(CrDiv, ExactAndRounded) {
    // The leading zero is not a significant digit, so all 58 digits are threes and the last one
    // stands for 1e-58.
    const std::string third = "0." + rep('3', 58);
    // The quotients by 3 never end, so direction comes from a nonzero remainder. In the tie rows
    // the remainder is zero after the final 5; treating it as nonzero would send nearest-even up
    // to ...1 instead of 2.5.
    run_cr_cases({
        {"div", kAll, {"6", "3"}, "2", 0},
        {"div", kAll, {"1", "8"}, "0.125", 0},
        {"div", kAll, {"1", "1024"}, "0.0009765625", 0},
        {"div", kAll, {kMax, kMax}, "1", 0},
        {"div", kAll, {"1e-9999", "1e-9999"}, "1", 0},
        {"div", kAll, {"0", "5"}, "0", 0},
        {"div", kNearest | kZero | kDown, {"1", "3"}, third, kBelow},
        {"div", kUp, {"1", "3"}, "0." + rep('3', 57) + "4", kAbove},
        {"div", kNearest | kZero | kUp, {"-1", "3"}, "-" + third, kAbove},
        {"div", kDown, {"-1", "3"}, "-0." + rep('3', 57) + "4", kBelow},
        {"div", kNearest | kUp, {"2", "3"}, "0." + rep('6', 57) + "7", kAbove},
        {"div", kZero | kDown, {"2", "3"}, "0." + rep('6', 58), kBelow},
        // 5.00...01 / 2 = 2.500...005: a tie.
        {"div", kEven | kZero | kDown, {"5." + rep('0', 56) + "1", "2"}, "2.5", kBelow},
        {"div", kAway | kUp, {"5." + rep('0', 56) + "1", "2"}, "2.5" + rep('0', 55) + "1", kAbove},
    });
}

TEST(CrDiv, SpecialValuesAndRange) {
    // At a pole the sign comes from the dividend alone: -1 over a zero carrying BCD_NEG is still
    // negative. Poles and 0/0 give the same result in every mode, with no overflow or direction
    // bit. 1/2e9999 is 5e-10000, the half-way point that rounds up to 1e-9999; 1/3e9999 is about
    // 3.3e-10000 and goes to zero.
    run_cr_cases({
        {"div", kAll, {"1", "0"}, saturated(false), kPole},
        {"div", kAll, {"-1", Arg("0", BCD_NEG)}, saturated(true), kPole},
        {"div", kAll, {"0", "0"}, Arg(kMax, BCD_OVF | BCD_ERR), kInvalid},
        {"div", kNearest | kUp, {"1e9999", "1e-9999"}, saturated(false), kOverflow | kAbove},
        {"div", kZero | kDown, {"1e9999", "1e-9999"}, kMax, kOverflow | kBelow},
        {"div", kAll, {"5", "1e-9999"}, "5e9999", 0},
        {"div", kNearest | kZero | kDown, {"1", "3e9999"}, "0", kUnderflow | kBelow},
        {"div", kUp, {"1", "3e9999"}, "1e-9999", kUnderflow | kAbove},
        {"div", kNearest | kUp, {"1", "2e9999"}, "1e-9999", kUnderflow | kAbove},
    });
}

// Range and rounding apply to the final sum only: 1e10000 - 1e9999 must give 9e9999 with status 0,
// though the product alone would overflow.
TEST(CrFma, OneRounding) {
    // This is what the square of kOneUp rounds to in the nearest modes, so a product rounded first
    // would cancel to 0 instead of leaving 1e-114.
    const std::string two_units = "1." + rep('0', 56) + "2";
    // The far-below rows put the tiny part first in the addend, then in the product (1e-19998
    // against 1), since either side may be the one reduced to a sign and a presence. With a zero
    // addend, the product's own underflow must still be reported.
    run_cr_cases({
        {"fma", kAll, {"2", "3", "4"}, "10", 0},
        {"fma", kAll, {"2", "3", "-6"}, "0", 0},
        {"fma", kAll, {"0", kMax, "-7"}, "-7", 0},
        // (1 + 1E-57)^2 - (1 + 2E-57) = 1E-114 exactly, lost by two roundings.
        {"fma", kAll, {kOneUp, kOneUp, "-" + two_units}, "1e-114", 0},
        // The product leaves the range and the sum comes back.
        {"fma", kAll, {"1e5000", "1e5000", "-1e9999"}, "9e9999", 0},
        {"fma", kAll, {"1e-5000", "1e-5000", "1e-9999"}, "1.1e-9999", 0},
        // An addend or a product far below the other.
        {"fma", kNearest | kZero | kDown, {"1", "1", "1e-9999"}, "1", kBelow},
        {"fma", kUp, {"1", "1", "1e-9999"}, kOneUp, kAbove},
        {"fma", kZero | kDown, {"1", "1", "-1e-9999"}, kOneDown, kBelow},
        {"fma", kNearest | kZero | kDown, {"1e-9999", "1e-9999", "1"}, "1", kBelow},
        {"fma", kUp, {"1e-9999", "1e-9999", "1"}, kOneUp, kAbove},
        {"fma", kNearest | kDown, {"1e-9999", "1e-9999", "-1"}, "-1", kBelow},
        {"fma", kZero | kUp, {"1e-9999", "1e-9999", "-1"}, "-" + kOneDown, kAbove},
        {"fma", kNearest | kUp, {"1e5000", "1e5000", "1"}, saturated(false), kOverflow | kAbove},
        {"fma", kNearest | kZero | kDown, {"1e-5000", "1e-5000", "0"}, "0", kUnderflow | kBelow},
    });
}

}  // namespace
}  // namespace decima_cr_test
