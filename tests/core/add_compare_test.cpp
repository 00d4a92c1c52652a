// Addition, subtraction, comparison, sign and copy operations.
#include "case_runner.h"

using namespace decima_test;

namespace {

const std::string nines58 = "9." + rep('9', 57);   // 9.99...9, 58 nines
// 1 + 1E-57, one unit in the last of the 58 digits.
const std::string ones_at_end = "1." + rep('0', 56) + "1";

// Sums are cut to 58 digits, not rounded: 1 + 1.9E-57 gives 1 + 1E-57. The digit past the 58th
// still counts when the leading digit is lost: 1 - 1.9E-57 is 0.99...981, and its 58 digits reach
// down to 10^-58. A carry goes the other way: 9.99...9 + 1E-57 is exactly 10 and is stored as
// 1E+1.
TEST(Add, TruncatesInTheWindowAndNormalises) {
    run_cases(bcdadd, "bcdadd", {
        {{"0"}, {"2.5", 0x22}, {"2.5", 0x22}},  // zero operand: the other's bytes
        {{"2.5", 0x23}, {"0", 0x80}, {"2.5", 0x23}},
        {{"1"}, {"1E-57"}, {ones_at_end}},
        {{"1"}, {"1.9E-57"}, {ones_at_end}},  // the 9 falls on a guard digit
        {{"1"}, {"-1.9E-57"}, {"9." + rep('9', 55) + "81E-1"}},
        {{"1"}, {"9E-58"}, {"1"}},  // negligible operand
        {{nines58}, {"1E-57"}, {"1E+1"}},
        {{nines58}, {"9.9E-57"}, {"1E+1"}},
        {{"1E+57"}, {"1"}, {ones_at_end + "E+57"}},
        {{"1E+58"}, {"1"}, {"1E+58"}},
        {{"1E+5000"}, {"1E-5000"}, {"1E+5000"}},
        {{"1E-5000"}, {"1E+5000"}, {"1E+5000"}},
        {{"0.5"}, {"0.5"}, {"1"}},  // exponent 0 without BCD_EXPNEG
        {{"-2"}, {"3"}, {"1"}},
        {{"2"}, {"-3"}, {"-1"}},
        {{"-5E-3"}, {"5E-3"}, {"0"}},
        // A value with a marker keeps it only when it is taken first.
        {{"2", 0x20}, {"3"}, {"5", 0x20}},
        {{"3"}, {"2", 0x20}, {"5"}},
        {{"2E-1", 0x60}, {"3E-1"}, {"5E-1"}},
        {{"2E-1"}, {"3E-1", 0x60}, {"5E-1", 0x60}},
        {{nines58 + "E+9999", 0x20}, {"1"}, {nines58 + "E+9999", 0x20}},
        {{"1"}, {nines58 + "E+9999", 0x20}, {nines58 + "E+9999", 0x20}},
        // Beyond the exponent range: saturation or zero.
        {{nines58 + "E+9999"}, {nines58 + "E+9999"}, {nines58 + "E+9999", 0x20}},
        {{"-" + nines58 + "E+9999"}, {"-5E+9999"}, {nines58 + "E+9999", 0xA0}},
        {{"1.1E-9999"}, {"-1E-9999"}, {"0"}},
    });
}

// A difference below the 10^-57 digit of 1 vanishes: subtracting 57 nines after the point leaves
// 1E-57, but 58 nines give 0 although the exact difference is 1E-58. In the last case the
// subtrahend's final digit, at 10^-62, is dropped first, so the result is 0.99999 and not
// 0.99998999...
TEST(Sub, CancelsAndKeepsTheLargerSign) {
    run_cases(bcdsub, "bcdsub", {
        {{"2.5"}, {"0"}, {"2.5"}},
        {{"0"}, {"2.5"}, {"-2.5"}},
        {{"0"}, {"0", 0x80}, {"0", 0x80}},  // a zero b is used as passed
        {{"1"}, {"0." + rep('9', 57)}, {"1E-57"}},
        {{"1"}, {"0." + rep('9', 58)}, {"0"}},
        {{"5"}, {"5"}, {"0"}},
        {{"-5E-3"}, {"-5E-3"}, {"0"}},
        {{"10"}, {"9.9"}, {"1E-1"}},
        {{"100"}, {"99.99"}, {"1E-2"}},
        {{"3"}, {"5"}, {"-2"}},
        // The subtrahend is cut at the window's end before subtracting.
        {{"1"}, {"1." + rep('0', 56) + "1E-5"}, {"9.9999E-1"}},
    });
}

// Equal means that the subtraction gives zero, not that the bytes agree: 1 equals 0.99...9 with 58
// nines but is greater than the one with 57, and the two signed zeros are equal. Operands too far
// apart to overlap must still be ordered, with their signs taken into account.
TEST(Compare, HasTheResolutionOfTheSubtraction) {
    struct Case {
        Rec a, b;
        int want;
    };
    const Case cases[] = {
        {{"2"}, {"3"}, -1},
        {{"3"}, {"2"}, 1},
        {{"-2"}, {"-3"}, 1},
        {{"7.25"}, {"7.25"}, 0},
        {{nines58 + "E+9999", 0x20}, {nines58 + "E+9999", 0x20}, 0},
        {{"1"}, {"0." + rep('9', 58)}, 0},
        {{"1"}, {"0." + rep('9', 57)}, 1},
        {{"1E-9999"}, {"0"}, 1},
        {{"0"}, {"1E-9999"}, -1},
        {{"0"}, {"0", 0x80}, 0},
        {{"1E+58"}, {"1"}, 1},
        {{"1"}, {"1E+58"}, -1},
        {{"-1E+58"}, {"1"}, -1},
        {{"1E+5000"}, {"1E-5000"}, 1},
    };
    for (const Case& c : cases) {
        const bcdnum a = c.a.get();
        const bcdnum b = c.b.get();
        EXPECT_EQ(bcdcmp(&a, &b), c.want) << show(a) << " vs " << show(b);
    }
}

// The flag byte shows which argument was taken: in the last row the values tie, and returning b
// would lose the 0x20.
TEST(Max, TakesTheCallersRecord) {
    run_cases(bcdmax, "bcdmax", {
        {{"2"}, {"3"}, {"3"}},
        {{"-2"}, {"-3"}, {"-2"}},
        {{"0"}, {"0", 0x02}, {"0"}},  // equal: a's bytes
        {{"4", 0x20}, {"4"}, {"4", 0x20}},
    });
}

// bcdneg forces the sign on, so -2.5 stays as it is, while bcdchs flips it. Both leave a zero
// untouched, even one with 0x80 set; bcdabs clears that bit. The other flag bits survive, as 0x22
// becoming 0xA2 shows.
TEST(SignAndCopy, ChangeOnlyTheSignBit) {
    run_cases(bcdneg, "bcdneg", {
        {{"2.5"}, {"-2.5"}}, {{"-2.5"}, {"-2.5"}}, {{"0"}, {"0"}}, {{"0", 0x80}, {"0", 0x80}},
        {{"3", 0x22}, {"-3", 0xA2}},
    });
    run_cases(bcdchs, "bcdchs", {
        {{"-2.5"}, {"2.5"}}, {{"2.5E-3"}, {"-2.5E-3"}}, {{"0"}, {"0"}}, {{"0", 0x80}, {"0", 0x80}},
    });
    run_cases(bcdabs, "bcdabs", {
        {{"-2.5"}, {"2.5"}}, {{"2.5"}, {"2.5"}}, {{"0", 0x80}, {"0"}}, {{"-3", 0xA2}, {"3", 0x22}},
    });
    run_cases(bcdmov, "bcdmov", {{{"0", 0x80}, {"0", 0x80}}, {{"-1.5E-7", 0xC2}, {"-1.5E-7", 0xC2}}});
}

TEST(Clear, WritesCanonicalZero) {
    bcdnum r = num("-1.5E-7", 0xFF);
    // Dirties the far end of the record, so that a clear which stops early is noticed.
    r.mantissa[28] = 0x77;
    bcdclear(&r);
    EXPECT_TRUE(same_bytes(r, bcdnum{})) << show(r);
}

}  // namespace

namespace {

// A record whose leading mantissa byte is zero counts as zero, whatever else
// it holds.
TEST(Zero, IsRecognisedByTheLeadingByteAlone) {
    // With the first byte cleared, the sign, the exponent and the later digit 5 of 3.25 are still
    // there to mislead code that looks at them.
    bcdnum z = num("3.25E+17", 0xC0);
    z.mantissa[0] = 0;
    const bcdnum x = num("-7.5E-3");
    bcdnum r{};
    bcdadd(&z, &x, &r);
    EXPECT_TRUE(same_bytes(r, x)) << show(r);
    // The zero is tried on both sides, since either operand may need the shortcut.
    bcdadd(&x, &z, &r);
    EXPECT_TRUE(same_bytes(r, x)) << show(r);
    bcdmul(&z, &x, &r);
    EXPECT_TRUE(same_bytes(r, bcdnum{})) << show(r);
    // The sign bit is set in z, so the zero test has to win over any treatment of negative
    // arguments.
    bcdsqrt(&z, &r);
    EXPECT_TRUE(same_bytes(r, bcdnum{})) << show(r);
    const bcdnum zero{};
    EXPECT_EQ(bcdcmp(&z, &zero), 0);
}

}  // namespace
