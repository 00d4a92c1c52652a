// Multiplication, division and square root, to the last digit.
#include "case_runner.h"

using namespace decima_test;

namespace {

const std::string max9 = "9." + rep('9', 57) + "E+9999";
const std::string sqrt10 = "3.162277660168379331998893544432718533719555139325216826857";

TEST(Mul, RoundsHalfUpInItsSeventyDigitWindow) {
    run_cases(bcdmul, "bcdmul", {
        {{"2"}, {"3"}, {"6"}},
        {{"5"}, {"2"}, {"1E+1"}},
        {{"-5"}, {"0.2"}, {"-1"}},
        {{"0"}, {"-5"}, {"0"}},
        {{"-5"}, {"0", 0x80}, {"0"}},
        {{"1E-3"}, {"1E+3"}, {"1"}},
        {{max9, 0x20}, {"1"}, {max9}},  // the marker is dropped
        {{"8." + rep('3', 57)}, {"3"}, {"2.5E+1"}},
        {{"6." + rep('6', 57)}, {"2"}, {"1." + rep('3', 57) + "E+1"}},
        {{"-1.5"}, {"-4E-2"}, {"6E-2"}},
        // The unscaled first-pass digits beyond the window end the product one
        // unit below the correctly rounded ...391343.
        {{"4.00200101105252092912002101500559109002"}, {"5.005050055902002001020029529091010025001"},
         {"2.003021538408828840423436747258865563565203875296976391342E+1"}},
        // Exponent range: saturation, zero, and the adjustment bringing it back.
        {{"1E+5000"}, {"1E+5000"}, {max9, 0x20}},
        {{"-1E+5000"}, {"1E+5000"}, {"-" + max9, 0xA0}},
        {{"1E-5000"}, {"1E-5000"}, {"0"}},
        {{"2E-5000"}, {"5E-5000"}, {"1E-9999"}},
    });
}

TEST(Div, DevelopsFiftyNineDigits) {
    run_cases(bcddiv, "bcddiv", {
        {{"1"}, {"0"}, {max9, 0x22}},
        {{"-1"}, {"0"}, {max9, 0x22}},
        {{"0"}, {"0", 0x80}, {max9, 0x22}},
        {{"0"}, {"5"}, {"0"}},
        {{"5"}, {"3"}, {"1." + rep('6', 56) + "7"}},  // rounded
        {{"2"}, {"3"}, {"6." + rep('6', 57) + "E-1"}},  // truncated
        {{"1"}, {"7"}, {"1.428571428571428571428571428571428571428571428571428571428E-1"}},
        {{"1"}, {"3"}, {"3." + rep('3', 57) + "E-1"}},
        {{"8"}, {"9"}, {"8." + rep('8', 57) + "E-1"}},
        {{"1"}, {"9.99"}, {"1.001001001001001001001001001001001001001001001001001001001E-1"}},
        {{"-6"}, {"-3"}, {"2"}},
        {{"1"}, {"1"}, {"1"}},
        {{"1E-5"}, {"1E+5"}, {"1E-10"}},
        {{"1E+5"}, {"1E-5"}, {"1E+10"}},
        {{"7"}, {"1.00000001"}, {"6.999999930000000699999993000000069999999300000006999999930"}},
        {{"1E-9999"}, {"2"}, {"0"}},
        {{"1E+9000"}, {"1E-2000"}, {max9, 0x20}},
        {{"-1E+9000"}, {"1E-2000"}, {"-" + max9, 0xA0}},
    });
}

// A divisor whose exponent magnitude is 9999 divides like any other; only
// the quotient's exponent decides saturation (BCD_OVF by sign) or zero. The
// comments give what the division returned while it took a shortcut for
// these divisors without looking at the dividend.
TEST(Div, DivisorAtTheExponentEdgeDividesLikeAnyOther) {
    run_cases(bcddiv, "bcddiv", {
        {{"5"}, {"1E-9999"}, {"5E+9999"}},                   // was kpmax | BCD_ERR
        {{"50"}, {"1E-9999"}, {max9, 0x20}},                 // was kpmax | BCD_ERR
        {{"-5"}, {"1E-9999"}, {"-5E+9999"}},                 // was kmmax
        {{"-50"}, {"1E-9999"}, {"-" + max9, 0xA0}},          // unchanged
        {{"1E-9999"}, {"1E-9999"}, {"1"}},                   // was kpmax | BCD_ERR
        {{"-1E-9999"}, {"-1E-9999"}, {"1"}},                 // was kpmax | BCD_ERR
        {{"5"}, {"1E+9999"}, {"5E-9999"}},                   // was 0
        {{"9.9"}, {"1E+9999"}, {"9.9E-9999"}},               // was 0
        {{"5"}, {"-2E+9999"}, {"-2.5E-9999"}},               // was 0
        {{"1E+9999"}, {"1E+9999"}, {"1"}},                   // was 0
        {{max9, 0x20}, {max9, 0x20}, {"1"}},                 // was 0
        {{"0.5"}, {"1E+9999"}, {"0"}},                       // below the range
        {{"0"}, {"1E-9999"}, {"0"}},
        {{"5"}, {"0", 0x40}, {max9, 0x22}},                  // a zero divisor stays an error
        // Just outside the region: exponent magnitude 9998, unchanged.
        {{"5"}, {"1E+9998"}, {"5E-9998"}},
        {{"5"}, {"1E-9998"}, {"5E+9998"}},
        {{"50"}, {"1E-9998"}, {"5E+9999"}},
        {{"500"}, {"1E-9998"}, {max9, 0x20}},
    });
}

TEST(Sqrt, TruncatesAndHalvesTheExponent) {
    run_cases(bcdsqrt, "bcdsqrt", {
        {{"2"}, {"1.414213562373095048801688724209698078569671875376948073176"}},
        {{"100"}, {"1E+1"}},
        {{"1E+3"}, {sqrt10 + "E+1"}},
        {{"0.1"}, {sqrt10 + "E-1"}},
        {{"1E-3"}, {sqrt10 + "E-2"}},
        {{"4E-3"}, {"6.324555320336758663997787088865437067439110278650433653715E-2"}},
        {{"1E+9999"}, {sqrt10 + "E+4999"}},
        {{"1E-9999"}, {sqrt10 + "E-5000"}},
        {{"9"}, {"3"}},
        {{"-2"}, {"0", 0x02}},
        {{"0"}, {"0"}},
        {{"0", 0x80}, {"0"}},
    });
}

}  // namespace
