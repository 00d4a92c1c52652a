// decima_sqrt and decima_hypot: exact roots exact, one rounding otherwise,
// the domain and the range.
#include <gtest/gtest.h>

#include "cases.h"

namespace decima_cr_test {
namespace {

// The two 58-digit neighbours of the square root of 2, one unit in the last place apart. The exact
// digits go on with 67 after ...3176, so the nearest modes share the upper value with upward
// rounding.
const std::string kSqrt2 = "1.414213562373095048801688724209698078569671875376948073176";
const std::string kSqrt2Up = "1.414213562373095048801688724209698078569671875376948073177";

TEST(CrSqrt, ExactRootsAndRounding) {
    // sqrt(1 + 2E-29) = 1 + 1E-29 - 5E-59 + ...: just below a short value.
    const std::string near_short = "1.00000000000000000000000000001";
    // 58 digits, equal to 1 + 1E-29 - 1E-57. The exact root is only 5E-59 under near_short, a
    // twentieth of a unit, so the nearest modes must return near_short and still report kAbove
    // instead of calling it exact.
    const std::string below_short = "1." + rep('0', 29) + rep('9', 28);
    // An odd exponent leaves a factor of ten under the root: 1E-9999 = 10 * 1E-10000, so the
    // digits are those of sqrt(10) and the exponent is -5000.
    const std::string root_tiny = "3.162277660168379331998893544432718533719555139325216826858e-5000";
    const std::string root_tiny_down = "3.162277660168379331998893544432718533719555139325216826857e-5000";
    // The root of kMax, (1 - 1E-58)E+10000, is about (1 - 5E-59 - 1.25E-117)E+5000. That is a hair
    // under the midpoint between 9.99...9E+4999 and 1E+5000, so the nearest modes go down. A
    // negative zero is inside the domain, while the smallest negative number is not.
    run_cr_cases({
        {"sqrt", kAll, {"4"}, "2", 0},
        {"sqrt", kAll, {"0.01"}, "0.1", 0},
        {"sqrt", kAll, {"2.25"}, "1.5", 0},
        {"sqrt", kAll, {"1e-9998"}, "1e-4999", 0},
        {"sqrt", kAll, {"1e9998"}, "1e4999", 0},
        {"sqrt", kAll, {"0"}, "0", 0},
        {"sqrt", kAll, {Arg("0", BCD_NEG)}, "0", 0},
        // An exact square of 58 digits: (3.3...3E+28)^2 = 1.1...10888...9E+57.
        {"sqrt", kAll, {"1111111111111111111111111111088888888888888888888888888889"}, rep('3', 29), 0},
        {"sqrt", kNearest | kUp, {"2"}, kSqrt2Up, kAbove},
        {"sqrt", kZero | kDown, {"2"}, kSqrt2, kBelow},
        {"sqrt", kNearest | kUp, {"1.00000000000000000000000000002"}, near_short, kAbove},
        {"sqrt", kZero | kDown, {"1.00000000000000000000000000002"}, below_short, kBelow},
        {"sqrt", kNearest | kUp, {"1e-9999"}, root_tiny, kAbove},
        {"sqrt", kZero | kDown, {"1e-9999"}, root_tiny_down, kBelow},
        {"sqrt", kNearest | kZero | kDown, {kMax}, "9." + rep('9', 57) + "e4999", kBelow},
        {"sqrt", kUp, {kMax}, "1e5000", kAbove},
        {"sqrt", kAll, {"-1"}, invalid_zero(), kInvalid},
        {"sqrt", kAll, {"-1e-9999"}, invalid_zero(), kInvalid},
    });
}

TEST(CrHypot, ExactSumsOfSquaresAndRounding) {
    // The signs of the operands must not matter, and neither may their order. For 1 and 1E-31 the
    // exact value is about 1 + 5E-63, far less than the 1E-57 step above 1, so only upward
    // rounding moves to kOneUp, yet no mode may report an exact result.
    run_cr_cases({
        {"hypot", kAll, {"3", "4"}, "5", 0},
        {"hypot", kAll, {"-3", "4"}, "5", 0},
        {"hypot", kAll, {"0", "-7"}, "7", 0},
        {"hypot", kAll, {"0", "0"}, "0", 0},
        {"hypot", kAll, {"5e-9999", "1.2e-9998"}, "1.3e-9998", 0},
        // The squares leave the range; the result does not, or just does.
        {"hypot", kAll, {"3e9999", "4e9999"}, "5e9999", 0},
        {"hypot", kNearest | kUp, {"6e9999", "8e9999"}, saturated(false), kOverflow | kAbove},
        {"hypot", kZero | kDown, {"6e9999", "8e9999"}, kMax, kOverflow | kBelow},
        {"hypot", kNearest | kUp, {"1", "1"}, kSqrt2Up, kAbove},
        {"hypot", kZero | kDown, {"-1", "-1"}, kSqrt2, kBelow},
        // One far below the other: just above the larger.
        {"hypot", kNearest | kZero | kDown, {"1", "1e-9999"}, "1", kBelow},
        {"hypot", kUp, {"1e-9999", "-1"}, kOneUp, kAbove},
        {"hypot", kNearest | kZero | kDown, {"1", "1e-31"}, "1", kBelow},
        {"hypot", kUp, {"1", "1e-31"}, kOneUp, kAbove},
        {"hypot", kNearest | kUp, {"1e-9999", "1e-9999"}, "1.414213562373095048801688724209698078569671875376948073177e-9999", kAbove},
    });
}

}  // namespace
}  // namespace decima_cr_test
