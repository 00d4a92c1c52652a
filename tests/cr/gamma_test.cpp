// ln |Gamma| and Gamma through their exports: exact cases, poles, special
// values, the range edges, the neighbourhoods of the zeros of ln |Gamma|
// (at 1 and 2, and a record next to the first one on the negative axis),
// and tiny and huge arguments, in every mode with the returned bits. The
// expected results come from mpmath (tools/cr/crtest/hyperbolic_reference.py).
#include <gtest/gtest.h>

#include "cases.h"

namespace decima_cr_test {
namespace {

// Covers results that need no rounding and operands settled by a rule. An exact result returns 0
// bits in every mode. 54 is the last integer argument whose factorial fits a record: 53! has 70
// digits and 12 trailing zeros, which leaves 58, while 54! has 72 digits and the same 12 zeros,
// which leaves 60 and so has to be rounded. Poles give the positive saturated record with kPole in
// every mode, even at negative zero and at negative integers.
TEST(CrGamma, ExactCasesPolesAndSpecialValues) {
    // A row holds the function, the set of modes it applies to, the operands, the expected record
    // and the expected return bits. The malformed record and the BCD_ERR operand both give the
    // invalid zero with kInvalid. A BCD_OVF operand is still evaluated: Gamma(3) = 2 comes back
    // exact with 0 bits, and the marker is carried into the result. For the overflow rows, ln
    // Gamma(1e9996) is about 1e9996 * (9996 * 2.302585 - 1), or 2.3e10000, just past the largest
    // record.
    run_cr_cases({
        {"lgamma", kAll, {"1"}, "0", 0},
        {"lgamma", kAll, {"2"}, "0", 0},
        {"tgamma", kAll, {"1"}, "1", 0},
        {"tgamma", kAll, {"2"}, "1", 0},
        {"tgamma", kAll, {"5"}, "24", 0},
        // 53!, with 58 significant digits once its 12 trailing zeros go.
        {"tgamma", kAll, {"54"}, "4.274883284060025564298013753389399649690343788366813724672e69", 0},
        // Poles: 0 and the negative integers, up to the records of 10^57 and
        // beyond, which are all integers.
        {"lgamma", kAll, {"0"}, saturated(false), kPole},
        {"lgamma", kAll, {Arg("0", BCD_NEG)}, saturated(false), kPole},
        {"lgamma", kAll, {"-1"}, saturated(false), kPole},
        {"lgamma", kAll, {kMinusMax}, saturated(false), kPole},
        {"tgamma", kAll, {"0"}, saturated(false), kPole},
        {"tgamma", kAll, {"-2"}, saturated(false), kPole},
        {"tgamma", kAll, {"-1e57"}, saturated(false), kPole},
        {"lgamma", kAll, {Arg::raw("0000001a" + rep('3', 56))}, invalid_zero(), kInvalid},
        {"tgamma", kAll, {Arg("3", BCD_ERR)}, invalid_zero(), kInvalid},
        {"tgamma", kAll, {Arg("3", BCD_OVF)}, Arg("2", BCD_OVF), 0},
        // Beyond the range without evaluation.
        {"lgamma", kNearest | kUp, {"1e9996"}, saturated(false), kOverflow | kAbove},
        {"lgamma", kZero | kDown, {"1e9996"}, kMax, kOverflow | kBelow},
        {"tgamma", kNearest | kUp, {"3300"}, saturated(false), kOverflow | kAbove},
        {"tgamma", kZero | kDown, {"3300"}, kMax, kOverflow | kBelow},
    });
}

// The rows for one argument split the five modes between the two records that enclose the exact
// value, so their expected results are neighbours in the last digit. kBelow and kAbove tell on
// which side of the exact value the returned record lies, not whether its magnitude grew. With a
// negative result, rounding toward zero therefore goes with upward and reports kAbove, while with
// a positive one it goes with downward and reports kBelow.
TEST(CrLgamma, RoundedInEveryMode) {
    // Next to 1, with d = 1e-57, the value is -0.5772...d + 0.822...d^2. The square term is about
    // 8.2e-115 and the last digit stands at 1e-115, so the linear term alone would end in 8057
    // where the correct result ends in 8049. Near -2.457 the value is only about 3e-25, which puts
    // its last digit at 1e-82. The two arguments near 4.345e9995 are neighbouring records: the
    // first still rounds to kMax without kOverflow, the second overflows.
    run_cr_cases({
        {"lgamma", kNearest | kZero | kDown, {"0.5"}, "5.723649429247000870717136756765293558236474064576557857568e-1", kBelow},
        {"lgamma", kUp, {"0.5"}, "5.723649429247000870717136756765293558236474064576557857569e-1", kAbove},
        {"lgamma", kNearest | kZero | kDown, {"-0.5"}, "1.265512123484645396488945797134705923899147540817911039877e0", kBelow},
        {"lgamma", kUp, {"-0.5"}, "1.265512123484645396488945797134705923899147540817911039878e0", kAbove},
        {"lgamma", kNearest | kUp, {"3"}, "6.931471805599453094172321214581765680755001343602552541207e-1", kAbove},
        {"lgamma", kZero | kDown, {"3"}, "6.931471805599453094172321214581765680755001343602552541206e-1", kBelow},
        {"lgamma", kNearest | kZero | kUp, {"1.000000000000000000000000000000000000000000000000000000001"}, "-5.772156649015328606065120900824024310421593359399235988049e-58", kAbove},
        {"lgamma", kDown, {"1.000000000000000000000000000000000000000000000000000000001"}, "-5.77215664901532860606512090082402431042159335939923598805e-58", kBelow},
        {"lgamma", kNearest | kZero | kUp, {"1.999999999999999999999999999999999999999999999999999999999"}, "-4.227843350984671393934879099175975689578406640600764011939e-58", kAbove},
        {"lgamma", kDown, {"1.999999999999999999999999999999999999999999999999999999999"}, "-4.22784335098467139393487909917597568957840664060076401194e-58", kBelow},
        {"lgamma", kNearest | kUp, {"1e-9999"}, "2.302354834484746279449589655538895771180341378479910098736e4", kAbove},
        {"lgamma", kZero | kDown, {"1e-9999"}, "2.302354834484746279449589655538895771180341378479910098735e4", kBelow},
        {"lgamma", kNearest | kUp, {"-1e-9999"}, "2.302354834484746279449589655538895771180341378479910098736e4", kAbove},
        {"lgamma", kZero | kDown, {"-1e-9999"}, "2.302354834484746279449589655538895771180341378479910098735e4", kBelow},
        {"lgamma", kNearest | kDown, {"-2.457024738220800623039454347064267018058728924910107617709"}, "-3.022311629574847883284507109139254458449026912316017194172e-25", kBelow},
        {"lgamma", kZero | kUp, {"-2.457024738220800623039454347064267018058728924910107617709"}, "-3.022311629574847883284507109139254458449026912316017194171e-25", kAbove},
        {"lgamma", kNearest | kZero | kDown, {"30"}, "7.125703896716800901007440704257107672402325275468397732091e1", kBelow},
        {"lgamma", kUp, {"30"}, "7.125703896716800901007440704257107672402325275468397732092e1", kAbove},
        {"lgamma", kNearest | kUp, {"1e30"}, "6.807755278982137052053974364049730639017133864634469973892e31", kAbove},
        {"lgamma", kZero | kDown, {"1e30"}, "6.807755278982137052053974364049730639017133864634469973891e31", kBelow},
        {"lgamma", kNearest | kUp, {"4.345028825999080397740908877236700625828778876111283996417e9995"}, kMax, kAbove},
        {"lgamma", kZero | kDown, {"4.345028825999080397740908877236700625828778876111283996417e9995"}, "9.999999999999999999999999999999999999999999999999999999998e9999", kBelow},
        {"lgamma", kNearest | kUp, {"4.345028825999080397740908877236700625828778876111283996418e9995"}, saturated(false), kOverflow | kAbove},
        {"lgamma", kZero | kDown, {"4.345028825999080397740908877236700625828778876111283996418e9995"}, kMax, kOverflow | kBelow},
    });
}

// Gamma of a tiny x is 1/x - 0.577..., so a power of ten looks exact but must not be reported so.
// At 1e-121 the exact value lies just below 1e121: nearest and upward return 1e121 with kAbove,
// the other modes the record of nines beneath it. At -1e-121 it lies just below -1e121, so only
// downward moves on to the next record.
TEST(CrTgamma, RoundedInEveryMode) {
    // At the upper edge one unit in the last digit of the argument, 1e-54, moves the result by
    // about 80,000 units of its own last digit. The last finite result is only 24,491 units short
    // of kMax, so the next argument overflows. At the lower edge the sign alternates between the
    // poles: Gamma(-3300.5) is negative and Gamma(-3301.5) positive. A result too small for a
    // record becomes 0, except in the mode that rounds away from zero on that side, which gives
    // 1e-9999 with that sign.
    run_cr_cases({
        {"tgamma", kNearest | kUp, {"55"}, "2.308436973392413804720927426830275810832785645718079411323e71", kAbove},
        {"tgamma", kZero | kDown, {"55"}, "2.308436973392413804720927426830275810832785645718079411322e71", kBelow},
        {"tgamma", kNearest | kUp, {"0.5"}, "1.772453850905516027298167483341145182797549456122387128214e0", kAbove},
        {"tgamma", kZero | kDown, {"0.5"}, "1.772453850905516027298167483341145182797549456122387128213e0", kBelow},
        {"tgamma", kNearest | kDown, {"-0.5"}, "-3.544907701811032054596334966682290365595098912244774256428e0", kBelow},
        {"tgamma", kZero | kUp, {"-0.5"}, "-3.544907701811032054596334966682290365595098912244774256427e0", kAbove},
        {"tgamma", kNearest | kZero | kDown, {"-1.5"}, "2.363271801207354703064223311121526910396732608163182837618e0", kBelow},
        {"tgamma", kUp, {"-1.5"}, "2.363271801207354703064223311121526910396732608163182837619e0", kAbove},
        {"tgamma", kNearest | kUp, {"1e-121"}, "1e121", kAbove},
        {"tgamma", kZero | kDown, {"1e-121"}, "9.999999999999999999999999999999999999999999999999999999999e120", kBelow},
        {"tgamma", kNearest | kZero | kUp, {"-1e-121"}, "-1e121", kAbove},
        {"tgamma", kDown, {"-1e-121"}, "-1.000000000000000000000000000000000000000000000000000000001e121", kBelow},
        {"tgamma", kNearest | kUp, {"1e-120"}, "1e120", kAbove},
        {"tgamma", kZero | kDown, {"1e-120"}, "9.999999999999999999999999999999999999999999999999999999999e119", kBelow},
        {"tgamma", kNearest | kUp, {"3.249770198726401746409498998923177591727265760851029415376e3"}, "9.999999999999999999999999999999999999999999999999999975508e9999", kAbove},
        {"tgamma", kZero | kDown, {"3.249770198726401746409498998923177591727265760851029415376e3"}, "9.999999999999999999999999999999999999999999999999999975507e9999", kBelow},
        {"tgamma", kNearest | kUp, {"3.249770198726401746409498998923177591727265760851029415377e3"}, saturated(false), kOverflow | kAbove},
        {"tgamma", kZero | kDown, {"3.249770198726401746409498998923177591727265760851029415377e3"}, kMax, kOverflow | kBelow},
        {"tgamma", kNearest | kZero | kUp, {"-3300.5"}, "0", kUnderflow | kAbove},
        {"tgamma", kDown, {"-3300.5"}, "-1e-9999", kUnderflow | kBelow},
        {"tgamma", kNearest | kZero | kDown, {"-3301.5"}, "0", kUnderflow | kBelow},
        {"tgamma", kUp, {"-3301.5"}, "1e-9999", kUnderflow | kAbove},
        {"tgamma", kNearest | kZero | kDown, {"-171.5"}, "1.931626543171199600472393040870528370833906826830759887907e-310", kBelow},
        {"tgamma", kUp, {"-171.5"}, "1.931626543171199600472393040870528370833906826830759887908e-310", kAbove},
    });
}

}  // namespace
}  // namespace decima_cr_test
