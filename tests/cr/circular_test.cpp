// The circular functions and their inverses through their exports: exact
// cases, poles, domain errors, special values, the range edges, tiny and
// huge arguments and the arguments next to multiples of pi/2, in every
// mode with the returned bits. The expected results come from mpmath
// (tools/cr/crtest/circular_reference.py).
#include <gtest/gtest.h>

#include "cases.h"

namespace decima_cr_test {
namespace {

// pi and pi/2 rounded to nearest; the record closest to a multiple of pi/2
// (x 2/pi lies 3.2E-62 from an even integer: sin x = 5.06E-62).
const std::string kPi = "3.141592653589793238462643383279502884197169399375105820974";
// Both constants lie just below the true values: kPi by 9.4459e-58 and kHalfPi by 4.7230e-58.
// These gaps reappear as the expected sin(kPi) and cos(kHalfPi), so changing a digit of either
// constant invalidates every row that uses it.
const std::string kHalfPi = "1.570796326794896619231321691639751442098584699687552910487";
// A 58-digit integer times 10^5686, about 3.17e5743. Its cosine rounds to +1, so the nearby
// multiple of pi/2 is also a multiple of 2 pi, and sine and tangent are both small and positive
// there.
const std::string kClosest = "3168449233393087506675892693975075333728435201385674468915e5686";

// A record with a nibble above 9 (not a number) and a marked one.
const Arg kNotANumber = Arg::raw("0000001a" + rep('3', 56));
// The digits are those of a valid 1, so the BCD_ERR mark alone has to make a function reject it.
const Arg kMarked = Arg("1", BCD_ERR);

// Rows whose result does not depend on the rounding mode, apart from the last. Exact results
// return no bits. A zero marked BCD_NEG counts as plain zero: sin gives an unsigned 0, and cot and
// csc saturate to the same record, saturated(false), as they do for an unmarked zero. An invalid
// argument gives the invalid zero, so only the returned bits separate it from a true zero result.
TEST(CrSineFamily, ExactCasesPolesAndSpecialValues) {
    // A row holds the function name, the modes it covers, the arguments, the expected record and
    // the expected returned bits. kBelow and kAbove tell on which side of the exact value the
    // returned record lies. The last row leaves out kDown because the negative result then ends in
    // 726 instead of 725, as the kMax rows of CrSin show.
    run_cr_cases({
        {"sin", kAll, {"0"}, "0", 0},
        {"sin", kAll, {Arg("0", BCD_NEG)}, "0", 0},
        {"tan", kAll, {"0"}, "0", 0},
        {"sin2", kAll, {"0"}, "0", 0},
        {"cos", kAll, {"0"}, "1", 0},
        {"sec", kAll, {Arg("0", BCD_NEG)}, "1", 0},
        {"cot", kAll, {"0"}, saturated(false), kPole},
        {"cot", kAll, {Arg("0", BCD_NEG)}, saturated(false), kPole},
        {"csc", kAll, {"0"}, saturated(false), kPole},
        {"sin", kAll, {kNotANumber}, invalid_zero(), kInvalid},
        {"cos", kAll, {kMarked}, invalid_zero(), kInvalid},
        {"csc", kAll, {kNotANumber}, invalid_zero(), kInvalid},
        // BCD_OVF is carried to a non-zero result, even from a zero.
        {"cos", kAll, {Arg("0", BCD_OVF)}, Arg("1", BCD_OVF), 0},
        {"sin", kNearest | kZero | kUp, {Arg(kMax, BCD_OVF)},
         Arg("-3.449282754637647999980390035993516224433188723853354265725e-2", BCD_NEG | BCD_EXPNEG | BCD_OVF), kAbove},
    });
}

// Modes that must agree share a row. kZero goes with kDown for a positive result and with kUp for
// a negative one, while kNearest joins whichever side is closer. For sin(1) the digits after
// ...727 start with 5 or more, so kNearest joins kUp at ...728; for sin(-1) the same digits put
// kNearest with kDown.
TEST(CrSin, RoundedInEveryMode) {
    // sin x is slightly smaller in size than x, by about x^3/6. At 1e-40 that is 1.7e-121, far
    // below the 58th digit, yet kZero and kDown must still step down to 58 nines. At 1e-9999 the
    // exact value falls under the smallest non-zero magnitude, so kUnderflow is due even where
    // rounding gives 1e-9999 back. For kPi the result is pi - kPi, and its 58 digits need pi to
    // about 115 decimals; 1e9999 needs more than 10,000 digits of pi.
    run_cr_cases({
        {"sin", kNearest | kUp, {"1"}, "8.414709848078965066525023216302989996225630607983710656728e-1", kAbove},
        {"sin", kZero | kDown, {"1"}, "8.414709848078965066525023216302989996225630607983710656727e-1", kBelow},
        {"sin", kNearest | kDown, {"-1"}, "-8.414709848078965066525023216302989996225630607983710656728e-1", kBelow},
        {"sin", kZero | kUp, {"-1"}, "-8.414709848078965066525023216302989996225630607983710656727e-1", kAbove},
        {"sin", kNearest | kUp, {"1e-9999"}, "1e-9999", kUnderflow | kAbove},
        {"sin", kZero | kDown, {"1e-9999"}, "0", kUnderflow | kBelow},
        {"sin", kNearest | kDown, {"-1e-9999"}, "-1e-9999", kUnderflow | kBelow},
        {"sin", kZero | kUp, {"-1e-9999"}, "0", kUnderflow | kAbove},
        {"sin", kNearest | kUp, {"1e-40"}, "1e-40", kAbove},
        {"sin", kZero | kDown, {"1e-40"}, "9.999999999999999999999999999999999999999999999999999999999e-41", kBelow},
        {"sin", kNearest | kDown, {"-1e-40"}, "-1e-40", kBelow},
        {"sin", kZero | kUp, {"-1e-40"}, "-9.999999999999999999999999999999999999999999999999999999999e-41", kAbove},
        {"sin", kNearest | kUp, {"1e-31"}, "1e-31", kAbove},
        {"sin", kZero | kDown, {"1e-31"}, "9.999999999999999999999999999999999999999999999999999999999e-32", kBelow},
        {"sin", kNearest | kZero | kDown, {kPi}, "9.445923078164062862089986280348253421170679821480865132823e-58", kBelow},
        {"sin", kUp, {kPi}, "9.445923078164062862089986280348253421170679821480865132824e-58", kAbove},
        {"sin", kNearest | kUp, {kHalfPi}, "1e0", kAbove},
        {"sin", kZero | kDown, {kHalfPi}, "9.999999999999999999999999999999999999999999999999999999999e-1", kBelow},
        {"sin", kNearest | kZero | kDown, {kClosest}, "5.057278249178754727790087915073954320229518996986274881485e-62", kBelow},
        {"sin", kUp, {kClosest}, "5.057278249178754727790087915073954320229518996986274881486e-62", kAbove},
        {"sin", kNearest | kDown, {"1e9999"}, "-7.75621886937053193782054554814587145218526867391462435919e-1", kBelow},
        {"sin", kZero | kUp, {"1e9999"}, "-7.756218869370531937820545548145871452185268673914624359189e-1", kAbove},
        {"sin", kNearest | kZero | kUp, {kMax}, "-3.449282754637647999980390035993516224433188723853354265725e-2", kAbove},
        {"sin", kDown, {kMax}, "-3.449282754637647999980390035993516224433188723853354265726e-2", kBelow},
        {"sin", kNearest | kZero | kDown, {"0.7853981633974483096156608458198757210492923498437764552437"}, "7.071067811865475244008443621048490392848359376884740365883e-1", kBelow},
        {"sin", kUp, {"0.7853981633974483096156608458198757210492923498437764552437"}, "7.071067811865475244008443621048490392848359376884740365884e-1", kAbove},
    });
}

// Near 0 and near multiples of pi the cosine is a hair inside 1 or -1. The directed modes that
// round towards zero must then return 58 nines, however small the difference is: for 1e-9999 it is
// only 5e-19999.
TEST(CrCos, RoundedInEveryMode) {
    // The 1e-29 rows are almost a tie. Numbers just below 1 are 1e-58 apart, and x^2/2 is 5e-59,
    // exactly half of that. The next term, x^4/24 = 4.2e-118, puts the cosine just above the
    // midpoint, so kNearest must give 1. A computation that drops that term cannot decide the
    // case. Expected strings also omit trailing zeros: cos(1) rounded down ends in ...2276700 and
    // is written ...22767.
    run_cr_cases({
        {"cos", kNearest | kUp, {"1"}, "5.403023058681397174009366074429766037323104206179222276701e-1", kAbove},
        {"cos", kZero | kDown, {"1"}, "5.4030230586813971740093660744297660373231042061792222767e-1", kBelow},
        {"cos", kNearest | kUp, {"1e-9999"}, "1e0", kAbove},
        {"cos", kZero | kDown, {"1e-9999"}, "9.999999999999999999999999999999999999999999999999999999999e-1", kBelow},
        {"cos", kNearest | kUp, {"-1e-30"}, "1e0", kAbove},
        {"cos", kZero | kDown, {"-1e-30"}, "9.999999999999999999999999999999999999999999999999999999999e-1", kBelow},
        {"cos", kNearest | kUp, {"1e-29"}, "1e0", kAbove},
        {"cos", kZero | kDown, {"1e-29"}, "9.999999999999999999999999999999999999999999999999999999999e-1", kBelow},
        {"cos", kNearest | kDown, {kPi}, "-1e0", kBelow},
        {"cos", kZero | kUp, {kPi}, "-9.999999999999999999999999999999999999999999999999999999999e-1", kAbove},
        {"cos", kNearest | kUp, {kHalfPi}, "4.722961539082031431044993140174126710585339910740432566412e-58", kAbove},
        {"cos", kZero | kDown, {kHalfPi}, "4.722961539082031431044993140174126710585339910740432566411e-58", kBelow},
        {"cos", kNearest | kUp, {kClosest}, "1e0", kAbove},
        {"cos", kZero | kDown, {kClosest}, "9.999999999999999999999999999999999999999999999999999999999e-1", kBelow},
        {"cos", kNearest | kZero | kDown, {"1e9999"}, "6.311978204209874109336908501504632136369107196514692910633e-1", kBelow},
        {"cos", kUp, {"1e9999"}, "6.311978204209874109336908501504632136369107196514692910634e-1", kAbove},
        {"cos", kNearest | kUp, {kMinusMax}, "9.994049453789269357451912185263915476681791487712147941531e-1", kAbove},
        {"cos", kZero | kDown, {kMinusMax}, "9.99404945378926935745191218526391547668179148771214794153e-1", kBelow},
    });
}

// tan x is slightly larger in size than x, the reverse of sin x. So tan(-1e-9999) does not
// underflow: kNearest, kZero and kUp return the argument, and kDown takes the next record away
// from zero. No pole is listed for tan, since no decimal number is an exact odd multiple of pi/2.
TEST(CrTan, RoundedInEveryMode) {
    // At kHalfPi the tangent is the reciprocal of the tiny gap to pi/2: 1 / 4.7230e-58 =
    // 2.1173e57. The argument -kPi gives a positive result, because it lies just above -pi, so the
    // sign has to come from the reduced argument and not from the input. At kClosest the results
    // equal those of sin, as the two functions differ there by only about x^3/2 of the reduced
    // argument.
    run_cr_cases({
        {"tan", kNearest | kUp, {"1"}, "1.557407724654902230506974807458360173087250772381520038384e0", kAbove},
        {"tan", kZero | kDown, {"1"}, "1.557407724654902230506974807458360173087250772381520038383e0", kBelow},
        {"tan", kNearest | kZero | kUp, {"-1e-9999"}, "-1e-9999", kAbove},
        {"tan", kDown, {"-1e-9999"}, "-1.000000000000000000000000000000000000000000000000000000001e-9999", kBelow},
        {"tan", kNearest | kZero | kDown, {"1e-40"}, "1e-40", kBelow},
        {"tan", kUp, {"1e-40"}, "1.000000000000000000000000000000000000000000000000000000001e-40", kAbove},
        {"tan", kNearest | kZero | kDown, {kHalfPi}, "2.11731556932043726597765973408720354685393154748993402537e57", kBelow},
        {"tan", kUp, {kHalfPi}, "2.117315569320437265977659734087203546853931547489934025371e57", kAbove},
        {"tan", kNearest | kZero | kDown, {"-" + kPi}, "9.445923078164062862089986280348253421170679821480865132823e-58", kBelow},
        {"tan", kUp, {"-" + kPi}, "9.445923078164062862089986280348253421170679821480865132824e-58", kAbove},
        {"tan", kNearest | kZero | kDown, {kClosest}, "5.057278249178754727790087915073954320229518996986274881485e-62", kBelow},
        {"tan", kUp, {kClosest}, "5.057278249178754727790087915073954320229518996986274881486e-62", kAbove},
        {"tan", kNearest | kDown, {"1e9999"}, "-1.228809513980482153694263998881053040645177989524892336229e0", kBelow},
        {"tan", kZero | kUp, {"1e9999"}, "-1.228809513980482153694263998881053040645177989524892336228e0", kAbove},
        {"tan", kNearest | kDown, {kMax}, "-3.451336488363927036821974456068377099815993321993740877076e-2", kBelow},
        {"tan", kZero | kUp, {kMax}, "-3.451336488363927036821974456068377099815993321993740877075e-2", kAbove},
    });
}

// For small x, cot x is 1/x - x/3, slightly smaller in size than 1/x. With x = 1e-9999 the modes
// that round towards zero therefore give 58 nines with exponent 9998, and the others give 1e9999.
// Both are in range, so neither carries a pole or range bit; the pole itself is at zero, tested
// above.
TEST(CrCot, RoundedInEveryMode) {
    // The kHalfPi rows match those of cos, because the sine there is 1 to about 115 places. The
    // kClosest rows are the reciprocal of its tiny sine: 1 / 5.0573e-62 = 1.9773e61. At 1e9999 the
    // value is the reciprocal of the tangent, 1 / -1.2288 = -0.8138, which gives a quick
    // cross-check between the tables.
    run_cr_cases({
        {"cot", kNearest | kUp, {"1"}, "6.420926159343307030064199865942656202302781139181713791012e-1", kAbove},
        {"cot", kZero | kDown, {"1"}, "6.420926159343307030064199865942656202302781139181713791011e-1", kBelow},
        {"cot", kNearest | kUp, {"1e-9999"}, "1e9999", kAbove},
        {"cot", kZero | kDown, {"1e-9999"}, "9.999999999999999999999999999999999999999999999999999999999e9998", kBelow},
        {"cot", kNearest | kDown, {"-1e-9999"}, "-1e9999", kBelow},
        {"cot", kZero | kUp, {"-1e-9999"}, "-9.999999999999999999999999999999999999999999999999999999999e9998", kAbove},
        {"cot", kNearest | kUp, {"1e-70"}, "1e70", kAbove},
        {"cot", kZero | kDown, {"1e-70"}, "9.999999999999999999999999999999999999999999999999999999999e69", kBelow},
        {"cot", kNearest | kUp, {"1e-40"}, "1e40", kAbove},
        {"cot", kZero | kDown, {"1e-40"}, "9.999999999999999999999999999999999999999999999999999999999e39", kBelow},
        {"cot", kNearest | kUp, {kHalfPi}, "4.722961539082031431044993140174126710585339910740432566412e-58", kAbove},
        {"cot", kZero | kDown, {kHalfPi}, "4.722961539082031431044993140174126710585339910740432566411e-58", kBelow},
        {"cot", kNearest | kUp, {kClosest}, "1.977348191514652739108082170922659555664024165496225012895e61", kAbove},
        {"cot", kZero | kDown, {kClosest}, "1.977348191514652739108082170922659555664024165496225012894e61", kBelow},
        {"cot", kNearest | kDown, {"1e9999"}, "-8.137957825218169176768898149295227109530579012452540439056e-1", kBelow},
        {"cot", kZero | kUp, {"1e9999"}, "-8.137957825218169176768898149295227109530579012452540439055e-1", kAbove},
    });
}

// The size of a secant is never below 1, so where it is almost 1 or -1 the exact value lies
// outside, not inside as for cos. Only the mode that rounds away from zero leaves 1: kUp for a
// positive result and kDown for a negative one.
TEST(CrSec, RoundedInEveryMode) {
    // For 1e-40 the secant is 1 + 5e-81, and kUp must return 1 + 1e-57, since records above 1 are
    // 1e-57 apart, ten times the spacing below 1. At kHalfPi the secant agrees with the tangent to
    // all 58 digits. In the 1e9999 rows the nearest value ends in ...722270, written without its
    // last zero, against ...722269 below it.
    run_cr_cases({
        {"sec", kNearest | kZero | kDown, {"1"}, "1.850815717680925617911753241398650193470396655094009298835e0", kBelow},
        {"sec", kUp, {"1"}, "1.850815717680925617911753241398650193470396655094009298836e0", kAbove},
        {"sec", kNearest | kZero | kDown, {"1e-40"}, "1e0", kBelow},
        {"sec", kUp, {"1e-40"}, "1.000000000000000000000000000000000000000000000000000000001e0", kAbove},
        {"sec", kNearest | kZero | kDown, {kHalfPi}, "2.11731556932043726597765973408720354685393154748993402537e57", kBelow},
        {"sec", kUp, {kHalfPi}, "2.117315569320437265977659734087203546853931547489934025371e57", kAbove},
        {"sec", kNearest | kZero | kUp, {kPi}, "-1e0", kAbove},
        {"sec", kDown, {kPi}, "-1.000000000000000000000000000000000000000000000000000000001e0", kBelow},
        {"sec", kNearest | kUp, {"1e9999"}, "1.58428937434073222579656277955114945804765102864679772227e0", kAbove},
        {"sec", kZero | kDown, {"1e9999"}, "1.584289374340732225796562779551149458047651028646797722269e0", kBelow},
    });
}

// For small x, csc x is 1/x + x/6, on the other side of 1/x from cot. The same arguments therefore
// swap their bits: csc(1e-40) gives 1e40 with kBelow under kNearest, where cot gives 1e40 with
// kAbove.
TEST(CrCsc, RoundedInEveryMode) {
    // csc(1e-9999) under kUp goes one step past 1e9999 and is still an ordinary result, so the row
    // expects no range bit. At kPi the value is 1 / 9.4459e-58 = 1.0587e57, which depends on pi
    // far beyond the digits of the argument. The kClosest rows match those of cot, as the cosine
    // there is almost exactly 1.
    run_cr_cases({
        {"csc", kNearest | kZero | kDown, {"1"}, "1.188395105778121216261599452374551003527829834097962625265e0", kBelow},
        {"csc", kUp, {"1"}, "1.188395105778121216261599452374551003527829834097962625266e0", kAbove},
        {"csc", kNearest | kZero | kDown, {"1e-9999"}, "1e9999", kBelow},
        {"csc", kUp, {"1e-9999"}, "1.000000000000000000000000000000000000000000000000000000001e9999", kAbove},
        {"csc", kNearest | kZero | kUp, {"-1e-70"}, "-1e70", kAbove},
        {"csc", kDown, {"-1e-70"}, "-1.000000000000000000000000000000000000000000000000000000001e70", kBelow},
        {"csc", kNearest | kZero | kDown, {"1e-40"}, "1e40", kBelow},
        {"csc", kUp, {"1e-40"}, "1.000000000000000000000000000000000000000000000000000000001e40", kAbove},
        {"csc", kNearest | kZero | kDown, {kPi}, "1.058657784660218632988829867043601773426965773744967012685e57", kBelow},
        {"csc", kUp, {kPi}, "1.058657784660218632988829867043601773426965773744967012686e57", kAbove},
        {"csc", kNearest | kUp, {kClosest}, "1.977348191514652739108082170922659555664024165496225012895e61", kAbove},
        {"csc", kZero | kDown, {kClosest}, "1.977348191514652739108082170922659555664024165496225012894e61", kBelow},
        {"csc", kNearest | kDown, {"1e9999"}, "-1.289288011132615914171443519076939104147658585796159646423e0", kBelow},
        {"csc", kZero | kUp, {"1e9999"}, "-1.289288011132615914171443519076939104147658585796159646422e0", kAbove},
    });
}

// The expected values show that sin2 is the magnitude of the sine, neither its square nor the sine
// of twice the argument: sin2(-1) is 0.8414..., and sin2(1e9999) is +0.7756... where sin is
// negative.
TEST(CrSin2, RoundedInEveryMode) {
    // The sign has to be dropped before rounding. Under kDown, sin(-1) is -...728, but sin2(-1)
    // must be ...727, the record below the positive value. Removing the sign from a sine already
    // rounded in the same mode would give the wrong last digit in kDown and kUp for negative
    // sines.
    run_cr_cases({
        {"sin2", kNearest | kUp, {"-1"}, "8.414709848078965066525023216302989996225630607983710656728e-1", kAbove},
        {"sin2", kZero | kDown, {"-1"}, "8.414709848078965066525023216302989996225630607983710656727e-1", kBelow},
        {"sin2", kNearest | kUp, {"-1e-40"}, "1e-40", kAbove},
        {"sin2", kZero | kDown, {"-1e-40"}, "9.999999999999999999999999999999999999999999999999999999999e-41", kBelow},
        {"sin2", kNearest | kZero | kDown, {"-" + kPi}, "9.445923078164062862089986280348253421170679821480865132823e-58", kBelow},
        {"sin2", kUp, {"-" + kPi}, "9.445923078164062862089986280348253421170679821480865132824e-58", kAbove},
        {"sin2", kNearest | kZero | kDown, {kClosest}, "5.057278249178754727790087915073954320229518996986274881485e-62", kBelow},
        {"sin2", kUp, {kClosest}, "5.057278249178754727790087915073954320229518996986274881486e-62", kAbove},
        {"sin2", kNearest | kUp, {"1e9999"}, "7.75621886937053193782054554814587145218526867391462435919e-1", kAbove},
        {"sin2", kZero | kDown, {"1e9999"}, "7.756218869370531937820545548145871452185268673914624359189e-1", kBelow},
        {"sin2", kNearest | kZero | kDown, {kMinusMax}, "3.449282754637647999980390035993516224433188723853354265725e-2", kBelow},
        {"sin2", kUp, {kMinusMax}, "3.449282754637647999980390035993516224433188723853354265726e-2", kAbove},
    });
}

// Results that are exactly zero, then arguments outside each domain. asin and acos accept -1 to 1,
// and acsc and asec accept everything except the open interval between -1 and 1. The limits are
// probed with the nearest records, kOneUp = 1 + 1e-57 and kOneDown = 1 - 1e-58, so a comparison
// that rounds would fail here.
TEST(CrArcFamily, ExactCasesAndDomainErrors) {
    // atan2 of two zeros is defined as 0 with no bits and is not a domain error. The BCD_NEG marks
    // on zeros are ignored, unlike in the C library's atan2, where two negative zeros give -pi.
    // atan2 must check both arguments: one row has a bad second argument, another a marked first
    // one.
    run_cr_cases({
        {"atan", kAll, {"0"}, "0", 0},
        {"asin", kAll, {Arg("0", BCD_NEG)}, "0", 0},
        {"acos", kAll, {"1"}, "0", 0},
        {"asec", kAll, {"1"}, "0", 0},
        {"atan2", kAll, {"0", "1"}, "0", 0},
        {"atan2", kAll, {"0", "0"}, "0", 0},
        {"atan2", kAll, {Arg("0", BCD_NEG), Arg("0", BCD_NEG)}, "0", 0},
        {"atan2", kAll, {"0", "1e-9999"}, "0", 0},
        {"asin", kAll, {kOneUp}, invalid_zero(), kInvalid},
        {"asin", kAll, {"-2"}, invalid_zero(), kInvalid},
        {"acos", kAll, {"-" + kOneUp}, invalid_zero(), kInvalid},
        {"acos", kAll, {kMax}, invalid_zero(), kInvalid},
        {"acsc", kAll, {"0"}, invalid_zero(), kInvalid},
        {"acsc", kAll, {"-" + kOneDown}, invalid_zero(), kInvalid},
        {"asec", kAll, {"0"}, invalid_zero(), kInvalid},
        {"asec", kAll, {"0.5"}, invalid_zero(), kInvalid},
        {"atan", kAll, {kNotANumber}, invalid_zero(), kInvalid},
        {"atan2", kAll, {"1", kNotANumber}, invalid_zero(), kInvalid},
        {"atan2", kAll, {kMarked, "1"}, invalid_zero(), kInvalid},
        {"acot", kAll, {kMarked}, invalid_zero(), kInvalid},
    });
}

// atan x is slightly smaller in size than x, so tiny arguments behave as for sin: 1e-9999
// underflows in each mode, and 1e-40 becomes 58 nines when rounded towards zero. For large
// arguments the result approaches pi/2 in size without reaching it.
TEST(CrAtan, RoundedInEveryMode) {
    // Correct rounding takes priority over the mathematical range. Under kUp, atan(kMax) ends in
    // ...488, which is larger than pi/2 itself, and clamping it to ...487 would be wrong. For 1e30
    // the result is pi/2 - 1e-30, so the 30th decimal drops by one, from ...691639 to ...691638,
    // while the digits after it stay those of pi/2.
    run_cr_cases({
        {"atan", kNearest | kZero | kDown, {"1"}, "7.853981633974483096156608458198757210492923498437764552437e-1", kBelow},
        {"atan", kUp, {"1"}, "7.853981633974483096156608458198757210492923498437764552438e-1", kAbove},
        {"atan", kNearest | kZero | kUp, {"-1"}, "-7.853981633974483096156608458198757210492923498437764552437e-1", kAbove},
        {"atan", kDown, {"-1"}, "-7.853981633974483096156608458198757210492923498437764552438e-1", kBelow},
        {"atan", kNearest | kUp, {"1e-9999"}, "1e-9999", kUnderflow | kAbove},
        {"atan", kZero | kDown, {"1e-9999"}, "0", kUnderflow | kBelow},
        {"atan", kNearest | kUp, {"1e-40"}, "1e-40", kAbove},
        {"atan", kZero | kDown, {"1e-40"}, "9.999999999999999999999999999999999999999999999999999999999e-41", kBelow},
        {"atan", kNearest | kDown, {"-1e-31"}, "-1e-31", kBelow},
        {"atan", kZero | kUp, {"-1e-31"}, "-9.999999999999999999999999999999999999999999999999999999999e-32", kAbove},
        {"atan", kNearest | kZero | kDown, {kMax}, "1.570796326794896619231321691639751442098584699687552910487e0", kBelow},
        {"atan", kUp, {kMax}, "1.570796326794896619231321691639751442098584699687552910488e0", kAbove},
        {"atan", kNearest | kZero | kUp, {kMinusMax}, "-1.570796326794896619231321691639751442098584699687552910487e0", kAbove},
        {"atan", kDown, {kMinusMax}, "-1.570796326794896619231321691639751442098584699687552910488e0", kBelow},
        {"atan", kNearest | kZero | kDown, {"1e30"}, "1.570796326794896619231321691638751442098584699687552910487e0", kBelow},
        {"atan", kUp, {"1e30"}, "1.570796326794896619231321691638751442098584699687552910488e0", kAbove},
        {"atan", kNearest | kZero | kDown, {"0.5"}, "4.636476090008061162142562314612144020285370542861202638109e-1", kBelow},
        {"atan", kUp, {"0.5"}, "4.63647609000806116214256231461214402028537054286120263811e-1", kAbove},
    });
}

// The first argument is the ordinate and the second the abscissa: {"1", "0"} gives pi/2 and {"0",
// "-1"} gives pi. The four rows pairs with ones cover the quadrants, with results of pi/4 or 3
// pi/4 in size and the sign of the first argument.
TEST(CrAtan2, QuadrantsAndRoundedInEveryMode) {
    // The quotient of the arguments can leave the exponent range while the angle does not. 1e9999
    // over 1e-9999 is 1e19998, yet the angle is an ordinary pi/2 less a trace. The opposite
    // quotient, 1e-19998, does underflow: 0 in kNearest, 1e-9999 in kUp. With a negative abscissa
    // a tiny ordinate only decides the sign: -1e-9999 over -1 gives -pi plus a trace, which rounds
    // to -...975 in kNearest and kDown.
    run_cr_cases({
        {"atan2", kNearest | kZero | kDown, {"1", "1"}, "7.853981633974483096156608458198757210492923498437764552437e-1", kBelow},
        {"atan2", kUp, {"1", "1"}, "7.853981633974483096156608458198757210492923498437764552438e-1", kAbove},
        {"atan2", kNearest | kZero | kUp, {"-1", "-1"}, "-2.356194490192344928846982537459627163147877049531329365731e0", kAbove},
        {"atan2", kDown, {"-1", "-1"}, "-2.356194490192344928846982537459627163147877049531329365732e0", kBelow},
        {"atan2", kNearest | kZero | kDown, {"1", "-1"}, "2.356194490192344928846982537459627163147877049531329365731e0", kBelow},
        {"atan2", kUp, {"1", "-1"}, "2.356194490192344928846982537459627163147877049531329365732e0", kAbove},
        {"atan2", kNearest | kZero | kUp, {"-1", "1"}, "-7.853981633974483096156608458198757210492923498437764552437e-1", kAbove},
        {"atan2", kDown, {"-1", "1"}, "-7.853981633974483096156608458198757210492923498437764552438e-1", kBelow},
        {"atan2", kNearest | kZero | kDown, {"1", "0"}, "1.570796326794896619231321691639751442098584699687552910487e0", kBelow},
        {"atan2", kUp, {"1", "0"}, "1.570796326794896619231321691639751442098584699687552910488e0", kAbove},
        {"atan2", kNearest | kZero | kUp, {"-1", "0"}, "-1.570796326794896619231321691639751442098584699687552910487e0", kAbove},
        {"atan2", kDown, {"-1", "0"}, "-1.570796326794896619231321691639751442098584699687552910488e0", kBelow},
        {"atan2", kNearest | kUp, {"0", "-1"}, "3.141592653589793238462643383279502884197169399375105820975e0", kAbove},
        {"atan2", kZero | kDown, {"0", "-1"}, "3.141592653589793238462643383279502884197169399375105820974e0", kBelow},
        {"atan2", kNearest | kZero | kDown, {"1e-9999", "1e9999"}, "0", kUnderflow | kBelow},
        {"atan2", kUp, {"1e-9999", "1e9999"}, "1e-9999", kUnderflow | kAbove},
        {"atan2", kNearest | kZero | kDown, {"1e9999", "1e-9999"}, "1.570796326794896619231321691639751442098584699687552910487e0", kBelow},
        {"atan2", kUp, {"1e9999", "1e-9999"}, "1.570796326794896619231321691639751442098584699687552910488e0", kAbove},
        {"atan2", kNearest | kDown, {"-1e-9999", "-1"}, "-3.141592653589793238462643383279502884197169399375105820975e0", kBelow},
        {"atan2", kZero | kUp, {"-1e-9999", "-1"}, "-3.141592653589793238462643383279502884197169399375105820974e0", kAbove},
        {"atan2", kNearest | kUp, {"1e-9999", "-1"}, "3.141592653589793238462643383279502884197169399375105820975e0", kAbove},
        {"atan2", kZero | kDown, {"1e-9999", "-1"}, "3.141592653589793238462643383279502884197169399375105820974e0", kBelow},
        {"atan2", kNearest | kZero | kDown, {"3", "4"}, "6.435011087932843868028092287173226380415105911153123828656e-1", kBelow},
        {"atan2", kUp, {"3", "4"}, "6.435011087932843868028092287173226380415105911153123828657e-1", kAbove},
        {"atan2", kNearest | kZero | kDown, {"1e-70", "3"}, "3.333333333333333333333333333333333333333333333333333333333e-71", kBelow},
        {"atan2", kUp, {"1e-70", "3"}, "3.333333333333333333333333333333333333333333333333333333334e-71", kAbove},
        {"atan2", kNearest | kZero | kUp, {"-1e-70", "3"}, "-3.333333333333333333333333333333333333333333333333333333333e-71", kAbove},
        {"atan2", kDown, {"-1e-70", "3"}, "-3.333333333333333333333333333333333333333333333333333333334e-71", kBelow},
        {"atan2", kNearest | kUp, {"1e-70", "-3"}, "3.141592653589793238462643383279502884197169399375105820975e0", kAbove},
        {"atan2", kZero | kDown, {"1e-70", "-3"}, "3.141592653589793238462643383279502884197169399375105820974e0", kBelow},
    });
}

// Results run from 0 to pi, so acot(-1) is 3 pi/4 and not -pi/4. This equals the angle of atan2(1,
// x), while atan(1/x) would be off by pi for negative x. The function is continuous through zero:
// 1e-9999 and -1e-9999 both give pi/2 to 58 digits.
TEST(CrAcot, RoundedInEveryMode) {
    // Both large positive arguments underflow but round differently. acot(1e9999) is just under
    // 1e-9999, so kNearest returns 1e-9999, while 1/kMax is less than half of that and kNearest
    // returns 0. The bit kUnderflow is expected in both cases. Large negative arguments give pi
    // less a trace and raise no underflow.
    run_cr_cases({
        {"acot", kNearest | kZero | kDown, {"1"}, "7.853981633974483096156608458198757210492923498437764552437e-1", kBelow},
        {"acot", kUp, {"1"}, "7.853981633974483096156608458198757210492923498437764552438e-1", kAbove},
        {"acot", kNearest | kZero | kDown, {"-1"}, "2.356194490192344928846982537459627163147877049531329365731e0", kBelow},
        {"acot", kUp, {"-1"}, "2.356194490192344928846982537459627163147877049531329365732e0", kAbove},
        {"acot", kNearest | kZero | kDown, {kMax}, "0", kUnderflow | kBelow},
        {"acot", kUp, {kMax}, "1e-9999", kUnderflow | kAbove},
        {"acot", kNearest | kUp, {kMinusMax}, "3.141592653589793238462643383279502884197169399375105820975e0", kAbove},
        {"acot", kZero | kDown, {kMinusMax}, "3.141592653589793238462643383279502884197169399375105820974e0", kBelow},
        {"acot", kNearest | kUp, {"1e9999"}, "1e-9999", kUnderflow | kAbove},
        {"acot", kZero | kDown, {"1e9999"}, "0", kUnderflow | kBelow},
        {"acot", kNearest | kUp, {"1e70"}, "1e-70", kAbove},
        {"acot", kZero | kDown, {"1e70"}, "9.999999999999999999999999999999999999999999999999999999999e-71", kBelow},
        {"acot", kNearest | kUp, {"-1e70"}, "3.141592653589793238462643383279502884197169399375105820975e0", kAbove},
        {"acot", kZero | kDown, {"-1e70"}, "3.141592653589793238462643383279502884197169399375105820974e0", kBelow},
        {"acot", kNearest | kZero | kDown, {"1e-9999"}, "1.570796326794896619231321691639751442098584699687552910487e0", kBelow},
        {"acot", kUp, {"1e-9999"}, "1.570796326794896619231321691639751442098584699687552910488e0", kAbove},
        {"acot", kNearest | kZero | kDown, {"-1e-9999"}, "1.570796326794896619231321691639751442098584699687552910487e0", kBelow},
        {"acot", kUp, {"-1e-9999"}, "1.570796326794896619231321691639751442098584699687552910488e0", kAbove},
        {"acot", kNearest | kUp, {"0.5"}, "1.107148717794090503017065460178537040070047645401432646677e0", kAbove},
        {"acot", kZero | kDown, {"0.5"}, "1.107148717794090503017065460178537040070047645401432646676e0", kBelow},
    });
}

// asin x is slightly larger in size than x, so asin(1e-9999) stays in range and needs no
// kUnderflow, unlike atan and sin of the same argument. The ends 1 and -1 are valid arguments
// whose results, pi/2 and -pi/2, are inexact and follow the mode.
TEST(CrAsin, RoundedInEveryMode) {
    // Near 1 the function behaves like a square root: asin(1 - d) is about pi/2 - sqrt(2d). For
    // kOneDown, d is 1e-58, so the result is 1.414e-29 below pi/2. A change in the last digit of
    // the argument thus shows halfway through the result, and an error made in the argument before
    // the inverse is taken grows in the same way.
    run_cr_cases({
        {"asin", kNearest | kZero | kDown, {"1"}, "1.570796326794896619231321691639751442098584699687552910487e0", kBelow},
        {"asin", kUp, {"1"}, "1.570796326794896619231321691639751442098584699687552910488e0", kAbove},
        {"asin", kNearest | kZero | kUp, {"-1"}, "-1.570796326794896619231321691639751442098584699687552910487e0", kAbove},
        {"asin", kDown, {"-1"}, "-1.570796326794896619231321691639751442098584699687552910488e0", kBelow},
        {"asin", kNearest | kUp, {"0.5"}, "5.235987755982988730771072305465838140328615665625176368292e-1", kAbove},
        {"asin", kZero | kDown, {"0.5"}, "5.235987755982988730771072305465838140328615665625176368291e-1", kBelow},
        {"asin", kNearest | kZero | kDown, {kOneDown}, "1.570796326794896619231321691625609306474853749199536023245e0", kBelow},
        {"asin", kUp, {kOneDown}, "1.570796326794896619231321691625609306474853749199536023246e0", kAbove},
        {"asin", kNearest | kZero | kUp, {"-" + kOneDown}, "-1.570796326794896619231321691625609306474853749199536023245e0", kAbove},
        {"asin", kDown, {"-" + kOneDown}, "-1.570796326794896619231321691625609306474853749199536023246e0", kBelow},
        {"asin", kNearest | kZero | kDown, {"1e-9999"}, "1e-9999", kBelow},
        {"asin", kUp, {"1e-9999"}, "1.000000000000000000000000000000000000000000000000000000001e-9999", kAbove},
        {"asin", kNearest | kZero | kUp, {"-1e-40"}, "-1e-40", kAbove},
        {"asin", kDown, {"-1e-40"}, "-1.000000000000000000000000000000000000000000000000000000001e-40", kBelow},
        {"asin", kNearest | kZero | kDown, {"1e-31"}, "1e-31", kBelow},
        {"asin", kUp, {"1e-31"}, "1.000000000000000000000000000000000000000000000000000000001e-31", kAbove},
        {"asin", kNearest | kZero | kDown, {"0.7"}, "7.753974966107530637403533527149871135557887386411619935977e-1", kBelow},
        {"asin", kUp, {"0.7"}, "7.753974966107530637403533527149871135557887386411619935978e-1", kAbove},
    });
}

// Only the argument 1 has an exact result, tested above. acos(0) is pi/2 and has to be rounded in
// each mode, so a shortcut for a zero argument must still honour the mode and return kAbove or
// kBelow.
TEST(CrAcos, RoundedInEveryMode) {
    // acos(kOneDown) is about sqrt(2e-58) = 1.414e-29 and needs all 58 digits of its own. Taking
    // pi/2 - asin x from 58-digit values would cancel about half of them; the difference has to be
    // good to about 86 decimals. For -1e-40 the result is pi/2 + 1e-40, which raises the 40th
    // decimal from 5 to 6, whereas the shift from 1e-9999 is too small to show.
    run_cr_cases({
        {"acos", kNearest | kZero | kDown, {"0"}, "1.570796326794896619231321691639751442098584699687552910487e0", kBelow},
        {"acos", kUp, {"0"}, "1.570796326794896619231321691639751442098584699687552910488e0", kAbove},
        {"acos", kNearest | kUp, {"-1"}, "3.141592653589793238462643383279502884197169399375105820975e0", kAbove},
        {"acos", kZero | kDown, {"-1"}, "3.141592653589793238462643383279502884197169399375105820974e0", kBelow},
        {"acos", kNearest | kZero | kDown, {"0.5"}, "1.047197551196597746154214461093167628065723133125035273658e0", kBelow},
        {"acos", kUp, {"0.5"}, "1.047197551196597746154214461093167628065723133125035273659e0", kAbove},
        {"acos", kNearest | kUp, {kOneDown}, "1.414213562373095048801688724209698078569671875376948073177e-29", kAbove},
        {"acos", kZero | kDown, {kOneDown}, "1.414213562373095048801688724209698078569671875376948073176e-29", kBelow},
        {"acos", kNearest | kUp, {"-" + kOneDown}, "3.141592653589793238462643383265360748573438448887088933733e0", kAbove},
        {"acos", kZero | kDown, {"-" + kOneDown}, "3.141592653589793238462643383265360748573438448887088933732e0", kBelow},
        {"acos", kNearest | kZero | kDown, {"1e-9999"}, "1.570796326794896619231321691639751442098584699687552910487e0", kBelow},
        {"acos", kUp, {"1e-9999"}, "1.570796326794896619231321691639751442098584699687552910488e0", kAbove},
        {"acos", kNearest | kZero | kDown, {"-1e-40"}, "1.570796326794896619231321691639751442098684699687552910487e0", kBelow},
        {"acos", kUp, {"-1e-40"}, "1.570796326794896619231321691639751442098684699687552910488e0", kAbove},
        {"acos", kNearest | kUp, {"0.7"}, "7.953988301841435554909683389247643285427959610463909168898e-1", kAbove},
        {"acos", kZero | kDown, {"0.7"}, "7.953988301841435554909683389247643285427959610463909168897e-1", kBelow},
    });
}

// acsc x is asin(1/x), so it is slightly larger in size than 1/x. acsc(1e9999) therefore lies just
// above 1e-9999 and does not underflow, whereas acot(1e9999) lies just below it and does. The kMax
// rows do underflow, because 1/kMax is under half of 1e-9999.
TEST(CrAcsc, RoundedInEveryMode) {
    // At kOneUp the result is pi/2 - sqrt(2e-57), that is 4.472e-29 below pi/2. The kMinusMax rows
    // mirror the kMax ones: kNearest, kZero and kUp give 0, now with kAbove since the exact value
    // is negative, and kDown gives -1e-9999.
    run_cr_cases({
        {"acsc", kNearest | kZero | kDown, {"1"}, "1.570796326794896619231321691639751442098584699687552910487e0", kBelow},
        {"acsc", kUp, {"1"}, "1.570796326794896619231321691639751442098584699687552910488e0", kAbove},
        {"acsc", kNearest | kZero | kUp, {"-1"}, "-1.570796326794896619231321691639751442098584699687552910487e0", kAbove},
        {"acsc", kDown, {"-1"}, "-1.570796326794896619231321691639751442098584699687552910488e0", kBelow},
        {"acsc", kNearest | kUp, {"2"}, "5.235987755982988730771072305465838140328615665625176368292e-1", kAbove},
        {"acsc", kZero | kDown, {"2"}, "5.235987755982988730771072305465838140328615665625176368291e-1", kBelow},
        {"acsc", kNearest | kUp, {kOneUp}, "1.570796326794896619231321691595030082548588905759369437113e0", kAbove},
        {"acsc", kZero | kDown, {kOneUp}, "1.570796326794896619231321691595030082548588905759369437112e0", kBelow},
        {"acsc", kNearest | kDown, {"-" + kOneUp}, "-1.570796326794896619231321691595030082548588905759369437113e0", kBelow},
        {"acsc", kZero | kUp, {"-" + kOneUp}, "-1.570796326794896619231321691595030082548588905759369437112e0", kAbove},
        {"acsc", kNearest | kZero | kDown, {"1e70"}, "1e-70", kBelow},
        {"acsc", kUp, {"1e70"}, "1.000000000000000000000000000000000000000000000000000000001e-70", kAbove},
        {"acsc", kNearest | kZero | kDown, {kMax}, "0", kUnderflow | kBelow},
        {"acsc", kUp, {kMax}, "1e-9999", kUnderflow | kAbove},
        {"acsc", kNearest | kZero | kUp, {kMinusMax}, "0", kUnderflow | kAbove},
        {"acsc", kDown, {kMinusMax}, "-1e-9999", kUnderflow | kBelow},
        {"acsc", kNearest | kZero | kDown, {"1e9999"}, "1e-9999", kBelow},
        {"acsc", kUp, {"1e9999"}, "1.000000000000000000000000000000000000000000000000000000001e-9999", kAbove},
    });
}

// asec x is acos(1/x), with results from 0 to pi: asec(2) is pi/3 and asec(-2) is 2 pi/3. For
// large arguments of either sign it tends to pi/2, so kMax and kMinusMax expect the same digits
// and the same bits.
TEST(CrAsec, RoundedInEveryMode) {
    // The kOneUp rows detect a reciprocal that was rounded too early. 1/x rounded to 58 digits is
    // 1 - 1e-57, and the arc cosine of that ends in ...448542 under kNearest. The correct result
    // ends in ...448540, written without the zero. The lost part of 1/x, only 1e-114, moves the
    // answer by about 2.2e-86, two units of its last digit, so the reciprocal needs extra digits.
    run_cr_cases({
        {"asec", kNearest | kUp, {"-1"}, "3.141592653589793238462643383279502884197169399375105820975e0", kAbove},
        {"asec", kZero | kDown, {"-1"}, "3.141592653589793238462643383279502884197169399375105820974e0", kBelow},
        {"asec", kNearest | kZero | kDown, {"2"}, "1.047197551196597746154214461093167628065723133125035273658e0", kBelow},
        {"asec", kUp, {"2"}, "1.047197551196597746154214461093167628065723133125035273659e0", kAbove},
        {"asec", kNearest | kUp, {"-2"}, "2.094395102393195492308428922186335256131446266250070547317e0", kAbove},
        {"asec", kZero | kDown, {"-2"}, "2.094395102393195492308428922186335256131446266250070547316e0", kBelow},
        {"asec", kNearest | kUp, {kOneUp}, "4.47213595499957939281834733746255247088123671922305144854e-29", kAbove},
        {"asec", kZero | kDown, {kOneUp}, "4.472135954999579392818347337462552470881236719223051448539e-29", kBelow},
        {"asec", kNearest | kZero | kDown, {"-" + kOneUp}, "3.1415926535897932384626433832347815246471736054469223476e0", kBelow},
        {"asec", kUp, {"-" + kOneUp}, "3.141592653589793238462643383234781524647173605446922347601e0", kAbove},
        {"asec", kNearest | kZero | kDown, {"1e70"}, "1.570796326794896619231321691639751442098584699687552910487e0", kBelow},
        {"asec", kUp, {"1e70"}, "1.570796326794896619231321691639751442098584699687552910488e0", kAbove},
        {"asec", kNearest | kZero | kDown, {kMax}, "1.570796326794896619231321691639751442098584699687552910487e0", kBelow},
        {"asec", kUp, {kMax}, "1.570796326794896619231321691639751442098584699687552910488e0", kAbove},
        {"asec", kNearest | kZero | kDown, {kMinusMax}, "1.570796326794896619231321691639751442098584699687552910487e0", kBelow},
        {"asec", kUp, {kMinusMax}, "1.570796326794896619231321691639751442098584699687552910488e0", kAbove},
    });
}

// A mode value outside the enumeration must be refused like a bad argument, with kInvalid returned
// and the result record set to the invalid zero. The exports are called directly here, with the
// mode cast from an integer.
TEST(CrCircular, ModeOutsideTheFive) {
    // 1 is valid for both functions, so the mode is the sole reason for the error.
    const bcdnum one = Arg("1").get();
    bcdnum r{};
    // 5 is the first value past five modes numbered from 0, which catches a range check that is
    // off by one.
    EXPECT_EQ(decima_sin(&one, &r, static_cast<decima_rounding>(5)), kInvalid);
    // Comparing the text from show_record makes a failure print both records in that form.
    EXPECT_EQ(show_record(r), show_record(invalid_zero().get()));
    // The two-argument export takes the mode after the result pointer, so it gets a check of its
    // own, with the same valid record as both inputs.
    EXPECT_EQ(decima_atan2(&one, &one, &r, static_cast<decima_rounding>(7)), kInvalid);
    EXPECT_EQ(show_record(r), show_record(invalid_zero().get()));
}

}  // namespace
}  // namespace decima_cr_test
