// The exact comparison with 1 and the exact 1 - |x| of the domain tests,
// where cmpcore and addcore see only a 58-digit subtraction.
#include "case_runner.h"
#include "core/core.h"
#include "core/unit_distance.h"

using namespace decima_test;

namespace {

TEST(UnitDistance, ComparesTheMagnitudeWithOneExactly) {
    struct Case {
        Rec x;
        int want;
    } const cases[] = {
        {{"1"}, 0},
        {{"-1"}, 0},
        {{"1", 0x22}, 0},                       // markers are not read
        {{"0." + rep('9', 58)}, -1},            // cmpcore: 0
        {{"-0." + rep('9', 57) + "1"}, -1},     // cmpcore: 0
        {{"1." + rep('0', 56) + "1"}, 1},
        {{"10"}, 1},
        {{"0.1"}, -1},
        {{"0"}, -1},
        {{"0", 0x80}, -1},
        {{"1E-9999"}, -1},
        {{"9." + rep('9', 57) + "E+9999", 0x20}, 1},
    };
    for (const Case& c : cases) {
        const bcdnum x = c.x.get();
        EXPECT_EQ(decima::internal::compare_magnitude_with_one(decima::internal::decode(x)), c.want) << show(x);
    }
    // A record whose leading digit is zero (not normalised) by its value.
    bcdnum tenth_of_ten = num("1E+1");
    tenth_of_ten.mantissa[0] = 0x01;  // 0.1E+1
    EXPECT_EQ(decima::internal::compare_magnitude_with_one(decima::internal::decode(tenth_of_ten)), 0);
}

TEST(UnitDistance, OneMinusTheMagnitude) {
    struct Case {
        Rec x;
        Rec want;
    } const cases[] = {
        {{"0." + rep('9', 58)}, {"1E-58"}},  // addcore: 0
        {{"-0." + rep('9', 57) + "1"}, {"9E-58"}},
        {{"0.5"}, {"0.5"}},
        {{"0.1234567890123456789012345678901234567890123456789012345678"},
         {"0.8765432109876543210987654321098765432109876543210987654322"}},
        // Below 0.1 the difference is cut after 1E-58.
        {{"1.5E-2"}, {"0.985"}},
        {{"1.234567890123456789012345678901234567890123456789012345678E-3"},
         {"0.9987654321098765432109876543210987654321098765432109876543"}},
        {{"3E-58"}, {"0." + rep('9', 57) + "7"}},
        {{"3E-59"}, {"0." + rep('9', 58)}},
        {{"1E-9999"}, {"0." + rep('9', 58)}},
    };
    for (const Case& c : cases) {
        const bcdnum x = c.x.get();
        const bcdnum want = c.want.get();
        expect_record(decima::internal::encode(decima::internal::one_minus_magnitude(decima::internal::decode(x))), want,
                      "1 - |" + show(x) + "|");
    }
}

}  // namespace
