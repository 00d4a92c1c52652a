// The driver's value class: construction, square root and stream output.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "bcd_float.h"
#include "bcd_text.h"

using namespace decima_test;
using decprobe::BcdFloat;

namespace {

// Builds values from record constants and from doubles, takes square roots and streams the
// results, comparing whole records byte for byte or the full text. Doubles arrive with six
// significant digits, so 2.0 / 3.0 must equal 0.666667 exactly.
TEST(BcdFloat, ConstructsFromConstantsAndDoubles) {
    EXPECT_TRUE(same_bytes(*BcdFloat(&kpmax).record(), kpmax));  // the marker is copied too
    EXPECT_TRUE(same_bytes(*BcdFloat(&kp1).record(), kp1));
    EXPECT_TRUE(same_bytes(*BcdFloat(1.5).record(), num("1.5")));
    EXPECT_TRUE(same_bytes(*BcdFloat(-0.1).record(), num("-0.1")));
    EXPECT_TRUE(same_bytes(*BcdFloat(2.0 / 3.0).record(), num("0.666667")));
}

TEST(BcdFloat, SqrtGivesTheLibraryRootInAFreshValue) {
    struct Case {
        double x;
        bcdnum want;
    };
    const Case cases[] = {
        {4.0, num("2")},
        {0.25, num("0.5")},
        {2.0, num("1.414213562373095048801688724209698078569671875376948073176")},  // truncated
        {0.0, num("0")},
        {-4.0, num("0", BCD_ERR)},
    };
    for (const Case& c : cases) {
        const BcdFloat x(c.x);
        const BcdFloat root = decprobe::sqrt(x);
        EXPECT_TRUE(same_bytes(*root.record(), c.want)) << c.x << ": " << show(*root.record());
        // The argument is compared with a second value built from the same double.
        EXPECT_TRUE(same_bytes(*x.record(), *BcdFloat(c.x).record())) << "argument changed";
    }
}

TEST(BcdFloat, StreamsTheScientificFormAndChains) {
    std::ostringstream out;
    out << BcdFloat(-1.5) << "|" << BcdFloat(&kpmax) << "|" << BcdFloat(&k0);
    // All 58 digits are written, trailing zeros included: "-1.5" is followed by 56 zeros. The sign
    // and four exponent digits appear even for zero.
    EXPECT_EQ(out.str(), "-1.5" + rep('0', 56) + "E+0000|+9." + rep('9', 57) + "E+9999|+0." + rep('0', 57) + "E+0000");
}

}  // namespace
