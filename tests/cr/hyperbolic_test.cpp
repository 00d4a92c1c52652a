// The hyperbolic functions and their inverses through their exports: exact
// cases, poles, domain errors, special values, the range edges, and tiny
// and huge arguments (those rounded without evaluation and their
// neighbours that are evaluated), in every mode with the returned bits.
// The expected results come from mpmath (tools/cr/crtest/hyperbolic_reference.py).
#include <gtest/gtest.h>

#include "cases.h"

namespace decima_cr_test {
namespace {

// A record with a nibble above 9 (not a number) and a marked one.
const Arg kNotANumber = Arg::raw("0000001a" + rep('3', 56));
// The digits form a valid 1, where both cosh and acsch have an ordinary finite result, so the
// invalid outcome expected in the rows that use this record can come only from the BCD_ERR mark.
// Keep the value inside the domain of whatever function it is used with, or a domain error would
// hide what is being tested.
const Arg kMarked = Arg("1", BCD_ERR);
// The sign mark on a zero must not reach the result: tanh and asinh of it are expected as a plain
// "0", and csch and acsch of it give the positive pole saturated(false), the same as coth of an
// unsigned zero. Only a non-zero argument, such as -1 for atanh, selects saturated(true).
const Arg kNegativeZero = Arg("0", BCD_NEG);

// A row gives the function, the set of rounding modes, the operands, the expected record and the
// expected bits. Exact results expect bits 0, with neither kAbove nor kBelow, in every mode. The
// BCD_OVF rows with kMax show how the mark combines with rounding: asinh of a value just under
// 1e10000 is about ln 2 + 10000 ln 10 = 23026.544, an ordinary number that still carries the mark.
// For sinh of kMax under kZero and kDown the expected kMax carries it too, while the same overflow
// from an unmarked argument in CrSinh expects a plain kMax.
TEST(CrHyperbolic, ExactCasesPolesDomainsAndSpecialValues) {
    run_cr_cases({
        {"sinh", kAll, {"0"}, "0", 0},
        {"tanh", kAll, {kNegativeZero}, "0", 0},
        {"cosh", kAll, {kNegativeZero}, "1", 0},
        {"sech", kAll, {"0"}, "1", 0},
        {"coth", kAll, {"0"}, saturated(false), kPole},
        {"csch", kAll, {kNegativeZero}, saturated(false), kPole},
        {"asinh", kAll, {kNegativeZero}, "0", 0},
        {"atanh", kAll, {"0"}, "0", 0},
        {"acosh", kAll, {"1"}, "0", 0},
        {"asech", kAll, {"1"}, "0", 0},
        {"atanh", kAll, {"1"}, saturated(false), kPole},
        {"atanh", kAll, {"-1"}, saturated(true), kPole},
        {"acoth", kAll, {"1"}, saturated(false), kPole},
        {"acoth", kAll, {"-1"}, saturated(true), kPole},
        {"acsch", kAll, {kNegativeZero}, saturated(false), kPole},
        {"asech", kAll, {"0"}, saturated(false), kPole},
        // Domain errors.
        {"acosh", kAll, {kOneDown}, invalid_zero(), kInvalid},
        {"acosh", kAll, {"0"}, invalid_zero(), kInvalid},
        {"acosh", kAll, {"-2"}, invalid_zero(), kInvalid},
        {"atanh", kAll, {kOneUp}, invalid_zero(), kInvalid},
        {"atanh", kAll, {"-1.5"}, invalid_zero(), kInvalid},
        {"acoth", kAll, {kOneDown}, invalid_zero(), kInvalid},
        {"acoth", kAll, {"0"}, invalid_zero(), kInvalid},
        {"acoth", kAll, {"-0.5"}, invalid_zero(), kInvalid},
        {"asech", kAll, {kOneUp}, invalid_zero(), kInvalid},
        {"asech", kAll, {"-0.5"}, invalid_zero(), kInvalid},
        // Arguments that are not numbers, or marked invalid.
        {"sinh", kAll, {kNotANumber}, invalid_zero(), kInvalid},
        {"cosh", kAll, {kMarked}, invalid_zero(), kInvalid},
        {"atanh", kAll, {kNotANumber}, invalid_zero(), kInvalid},
        {"acsch", kAll, {kMarked}, invalid_zero(), kInvalid},
        // BCD_OVF is carried to a non-zero result, even from a zero.
        {"cosh", kAll, {Arg("0", BCD_OVF)}, Arg("1", BCD_OVF), 0},
        {"asinh", kNearest | kUp, {Arg(kMax, BCD_OVF)},
         Arg("2.302654407712101678548933177896510025257909038642209001559e4", BCD_OVF), kAbove},
        {"sinh", kNearest | kUp, {Arg(kMax, BCD_OVF)}, saturated(false), kOverflow | kAbove},
        {"sinh", kZero | kDown, {Arg(kMax, BCD_OVF)}, Arg(kMax, BCD_OVF), kOverflow | kBelow},
    });
}

// Two rows per argument split the four modes between the neighbouring results, kAbove meaning the
// returned value is greater than the true one. Results hold 58 digits, so "...87023e0" is
// "...870230" with its zero dropped. For tiny x, sinh x is about x + x^3/6: 3e-20 gains 4.5e-60,
// and 1e-40 gains too little to show, yet is still inexact. The two arguments near 23026.544 are
// consecutive: the lower result is 73997 last-place units short of 1e10000, and one argument step
// adds about 100000, so the next one overflows.
TEST(CrSinh, RoundedInEveryMode) {
    run_cr_cases({
        {"sinh", kNearest | kUp, {"1"}, "1.17520119364380145688238185059560081515571798133409587023e0", kAbove},
        {"sinh", kZero | kDown, {"1"}, "1.175201193643801456882381850595600815155717981334095870229e0", kBelow},
        {"sinh", kNearest | kDown, {"-0.5"}, "-5.210953054937473616224256264114915591059289826114805279461e-1", kBelow},
        {"sinh", kZero | kUp, {"-0.5"}, "-5.21095305493747361622425626411491559105928982611480527946e-1", kAbove},
        {"sinh", kNearest | kZero | kDown, {"1e-40"}, "1e-40", kBelow},
        {"sinh", kUp, {"1e-40"}, "1.000000000000000000000000000000000000000000000000000000001e-40", kAbove},
        {"sinh", kNearest | kZero | kUp, {"-1e-31"}, "-1e-31", kAbove},
        {"sinh", kDown, {"-1e-31"}, "-1.000000000000000000000000000000000000000000000000000000001e-31", kBelow},
        {"sinh", kNearest | kZero | kDown, {"1e-30"}, "1e-30", kBelow},
        {"sinh", kUp, {"1e-30"}, "1.000000000000000000000000000000000000000000000000000000001e-30", kAbove},
        {"sinh", kNearest | kZero | kDown, {"3e-20"}, "3.00000000000000000000000000000000000000045e-20", kBelow},
        {"sinh", kUp, {"3e-20"}, "3.000000000000000000000000000000000000000450000000000000001e-20", kAbove},
        {"sinh", kNearest | kZero | kDown, {"1e-9999"}, "1e-9999", kBelow},
        {"sinh", kUp, {"1e-9999"}, "1.000000000000000000000000000000000000000000000000000000001e-9999", kAbove},
        {"sinh", kNearest | kZero | kDown, {"2.302654407712101678548933177896510025257909038642209001558e4"}, "9.999999999999999999999999999999999999999999999999999926003e9999", kBelow},
        {"sinh", kUp, {"2.302654407712101678548933177896510025257909038642209001558e4"}, "9.999999999999999999999999999999999999999999999999999926004e9999", kAbove},
        {"sinh", kNearest | kUp, {"2.302654407712101678548933177896510025257909038642209001559e4"}, saturated(false), kOverflow | kAbove},
        {"sinh", kZero | kDown, {"2.302654407712101678548933177896510025257909038642209001559e4"}, kMax, kOverflow | kBelow},
        {"sinh", kNearest | kDown, {"-23100"}, saturated(true), kOverflow | kBelow},
        {"sinh", kZero | kUp, {"-23100"}, kMinusMax, kOverflow | kAbove},
    });
}

// Cosh is even, so -1 gives a positive result and the negative argument past the range edge
// saturates positively. Near zero the result is about 1 + x^2/2, and the last place at 1 is worth
// 1e-57. For 1e-28 the added 5e-57 fills exactly five last-place units, but the next series term
// is positive, so the result is still inexact and kUp must give 6. For 1e-30 the added 5e-61 is
// below half a unit, so only kUp moves off 1.
TEST(CrCosh, RoundedInEveryMode) {
    run_cr_cases({
        {"cosh", kNearest | kZero | kDown, {"-1"}, "1.543080634815243778477905620757061682601529112365863704737e0", kBelow},
        {"cosh", kUp, {"-1"}, "1.543080634815243778477905620757061682601529112365863704738e0", kAbove},
        {"cosh", kNearest | kZero | kDown, {"1e-31"}, "1e0", kBelow},
        {"cosh", kUp, {"1e-31"}, "1.000000000000000000000000000000000000000000000000000000001e0", kAbove},
        {"cosh", kNearest | kZero | kDown, {"1e-28"}, "1.000000000000000000000000000000000000000000000000000000005e0", kBelow},
        {"cosh", kUp, {"1e-28"}, "1.000000000000000000000000000000000000000000000000000000006e0", kAbove},
        {"cosh", kNearest | kZero | kDown, {"1e-30"}, "1e0", kBelow},
        {"cosh", kUp, {"1e-30"}, "1.000000000000000000000000000000000000000000000000000000001e0", kAbove},
        {"cosh", kNearest | kZero | kDown, {"2.302654407712101678548933177896510025257909038642209001558e4"}, "9.999999999999999999999999999999999999999999999999999926003e9999", kBelow},
        {"cosh", kUp, {"2.302654407712101678548933177896510025257909038642209001558e4"}, "9.999999999999999999999999999999999999999999999999999926004e9999", kAbove},
        {"cosh", kNearest | kUp, {"-2.302654407712101678548933177896510025257909038642209001559e4"}, saturated(false), kOverflow | kAbove},
        {"cosh", kZero | kDown, {"-2.302654407712101678548933177896510025257909038642209001559e4"}, kMax, kOverflow | kBelow},
    });
}

// The magnitude of tanh x is below that of x, about x - x^3/3, so the directed modes behave
// opposite to sinh. At 1e-9999, the smallest non-zero magnitude, the true value falls just under
// the range: kNearest and kUp return 1e-9999 and kZero and kDown return 0, all with kUnderflow.
// For 70 the distance from 1 is about 2e^-140, or 3.2e-61, far less than half of the 1e-58 spacing
// below 1, so kNearest gives 1 while kZero and kDown must stay under it.
TEST(CrTanh, RoundedInEveryMode) {
    run_cr_cases({
        {"tanh", kNearest | kZero | kDown, {"0.5"}, "4.621171572600097585023184836436725487302892803301130385527e-1", kBelow},
        {"tanh", kUp, {"0.5"}, "4.621171572600097585023184836436725487302892803301130385528e-1", kAbove},
        {"tanh", kNearest | kDown, {"-1e-31"}, "-1e-31", kBelow},
        {"tanh", kZero | kUp, {"-1e-31"}, "-9.999999999999999999999999999999999999999999999999999999999e-32", kAbove},
        {"tanh", kNearest | kUp, {"1e-9999"}, "1e-9999", kUnderflow | kAbove},
        {"tanh", kZero | kDown, {"1e-9999"}, "0", kUnderflow | kBelow},
        {"tanh", kNearest | kUp, {"70"}, "1e0", kAbove},
        {"tanh", kZero | kDown, {"70"}, "9.999999999999999999999999999999999999999999999999999999999e-1", kBelow},
        {"tanh", kNearest | kUp, {"71"}, "1e0", kAbove},
        {"tanh", kZero | kDown, {"71"}, "9.999999999999999999999999999999999999999999999999999999999e-1", kBelow},
        {"tanh", kNearest | kDown, {"-71"}, "-1e0", kBelow},
        {"tanh", kZero | kUp, {"-71"}, "-9.999999999999999999999999999999999999999999999999999999999e-1", kAbove},
        {"tanh", kNearest | kZero | kDown, {"3e-20"}, "2.9999999999999999999999999999999999999991e-20", kBelow},
        {"tanh", kUp, {"3e-20"}, "2.999999999999999999999999999999999999999100000000000000001e-20", kAbove},
    });
}

// Near zero coth x is about 1/x + x/3, so its magnitude lies just above the reciprocal and an
// exact power of ten such as 1e61 still reports kBelow. The reciprocal of 2e-61 ends after one
// digit, and that of 3e-61 never ends, so the second also needs the quotient itself rounded. For
// large arguments the magnitude stays just above 1, the reverse of tanh: 71 rounds to 1 from
// below, and kUp gives one unit more.
TEST(CrCoth, RoundedInEveryMode) {
    run_cr_cases({
        {"coth", kNearest | kZero | kDown, {"1"}, "1.313035285499331303636161246930847832912013941240452655543e0", kBelow},
        {"coth", kUp, {"1"}, "1.313035285499331303636161246930847832912013941240452655544e0", kAbove},
        {"coth", kNearest | kZero | kDown, {"1e-61"}, "1e61", kBelow},
        {"coth", kUp, {"1e-61"}, "1.000000000000000000000000000000000000000000000000000000001e61", kAbove},
        {"coth", kNearest | kZero | kUp, {"-2e-61"}, "-5e60", kAbove},
        {"coth", kDown, {"-2e-61"}, "-5.000000000000000000000000000000000000000000000000000000001e60", kBelow},
        {"coth", kNearest | kZero | kDown, {"3e-61"}, "3.333333333333333333333333333333333333333333333333333333333e60", kBelow},
        {"coth", kUp, {"3e-61"}, "3.333333333333333333333333333333333333333333333333333333334e60", kAbove},
        {"coth", kNearest | kZero | kDown, {"1e-60"}, "1e60", kBelow},
        {"coth", kUp, {"1e-60"}, "1.000000000000000000000000000000000000000000000000000000001e60", kAbove},
        {"coth", kNearest | kZero | kDown, {"71"}, "1e0", kBelow},
        {"coth", kUp, {"71"}, "1.000000000000000000000000000000000000000000000000000000001e0", kAbove},
        {"coth", kNearest | kZero | kUp, {"-71"}, "-1e0", kAbove},
        {"coth", kDown, {"-71"}, "-1.000000000000000000000000000000000000000000000000000000001e0", kBelow},
    });
}

// Near zero sech x is about 1 - x^2/2, so kZero and kDown must step down to a row of nines, where
// the spacing is 1e-58, ten times finer than above 1. The last argument is the one at which cosh
// first passes 1e10000. Its sech is therefore just under 1e-10000, a tenth of the smallest
// non-zero magnitude, and kNearest goes to 0 while kUp returns 1e-9999.
TEST(CrSech, RoundedInEveryMode) {
    run_cr_cases({
        {"sech", kNearest | kUp, {"1"}, "6.480542736638853995749773532261503231084893120719420230379e-1", kAbove},
        {"sech", kZero | kDown, {"1"}, "6.480542736638853995749773532261503231084893120719420230378e-1", kBelow},
        {"sech", kNearest | kUp, {"1e-32"}, "1e0", kAbove},
        {"sech", kZero | kDown, {"1e-32"}, "9.999999999999999999999999999999999999999999999999999999999e-1", kBelow},
        {"sech", kNearest | kUp, {"1e-31"}, "1e0", kAbove},
        {"sech", kZero | kDown, {"1e-31"}, "9.999999999999999999999999999999999999999999999999999999999e-1", kBelow},
        {"sech", kNearest | kZero | kDown, {"23100"}, "0", kUnderflow | kBelow},
        {"sech", kUp, {"23100"}, "1e-9999", kUnderflow | kAbove},
        {"sech", kNearest | kZero | kDown, {"2.302654407712101678548933177896510025257909038642209001559e4"}, "0", kUnderflow | kBelow},
        {"sech", kUp, {"2.302654407712101678548933177896510025257909038642209001559e4"}, "1e-9999", kUnderflow | kAbove},
    });
}

// Near zero csch x is about 1/x - x/6, on the other side of the reciprocal from coth. So 1e-61
// gives 1e61 with kAbove here, where coth gives the same digits with kBelow, and kZero and kDown
// drop into the decade below. For -23100 the true value is a tiny negative number: a returned 0 is
// above it, and only kDown gives -1e-9999.
TEST(CrCsch, RoundedInEveryMode) {
    run_cr_cases({
        {"csch", kNearest | kZero | kUp, {"-1"}, "-8.509181282393215451338427632871752841817246609103396169904e-1", kAbove},
        {"csch", kDown, {"-1"}, "-8.509181282393215451338427632871752841817246609103396169905e-1", kBelow},
        {"csch", kNearest | kUp, {"1e-61"}, "1e61", kAbove},
        {"csch", kZero | kDown, {"1e-61"}, "9.999999999999999999999999999999999999999999999999999999999e60", kBelow},
        {"csch", kNearest | kUp, {"1e-60"}, "1e60", kAbove},
        {"csch", kZero | kDown, {"1e-60"}, "9.999999999999999999999999999999999999999999999999999999999e59", kBelow},
        {"csch", kNearest | kZero | kUp, {"-23100"}, "0", kUnderflow | kAbove},
        {"csch", kDown, {"-23100"}, "-1e-9999", kUnderflow | kBelow},
    });
}

// The sign pairs show that kDown goes with the larger magnitude for a negative result and kUp with
// the smaller one, while kNearest keeps the same digits for both signs. For tiny x the result is
// about x - x^3/6, so 3e-20 loses 4.5e-60. The magnitude at -1e-9999 is then just below the
// smallest one, which is why these rows expect kUnderflow, and 0 under kZero and kUp.
TEST(CrAsinh, RoundedInEveryMode) {
    run_cr_cases({
        {"asinh", kNearest | kUp, {"1"}, "8.813735870195430252326093249797923090281603282616354107533e-1", kAbove},
        {"asinh", kZero | kDown, {"1"}, "8.813735870195430252326093249797923090281603282616354107532e-1", kBelow},
        {"asinh", kNearest | kDown, {"-1"}, "-8.813735870195430252326093249797923090281603282616354107533e-1", kBelow},
        {"asinh", kZero | kUp, {"-1"}, "-8.813735870195430252326093249797923090281603282616354107532e-1", kAbove},
        {"asinh", kNearest | kUp, {"1e-31"}, "1e-31", kAbove},
        {"asinh", kZero | kDown, {"1e-31"}, "9.999999999999999999999999999999999999999999999999999999999e-32", kBelow},
        {"asinh", kNearest | kUp, {"1e-30"}, "1e-30", kAbove},
        {"asinh", kZero | kDown, {"1e-30"}, "9.999999999999999999999999999999999999999999999999999999999e-31", kBelow},
        {"asinh", kNearest | kZero | kDown, {"1e30"}, "6.977069997038131582995697576198910279610854479322344453512e1", kBelow},
        {"asinh", kUp, {"1e30"}, "6.977069997038131582995697576198910279610854479322344453513e1", kAbove},
        {"asinh", kNearest | kDown, {"-1e-9999"}, "-1e-9999", kUnderflow | kBelow},
        {"asinh", kZero | kUp, {"-1e-9999"}, "0", kUnderflow | kAbove},
        {"asinh", kNearest | kZero | kDown, {"3e-20"}, "2.99999999999999999999999999999999999999955e-20", kBelow},
        {"asinh", kUp, {"3e-20"}, "2.999999999999999999999999999999999999999550000000000000001e-20", kAbove},
    });
}

// Just above 1, acosh(1 + d) is about sqrt(2d), so half of the leading digits' scale is lost: d =
// 1e-57, one last-place unit, gives 4.47e-29. Any error in forming x - 1 would show in every
// digit. With d = 2e-13 the next term of the series already changes the digits, so the square root
// alone does not suffice. At 1e30 the result equals that of asinh, since both differ from ln(2x)
// by far less than one last-place unit.
TEST(CrAcosh, RoundedInEveryMode) {
    run_cr_cases({
        {"acosh", kNearest | kZero | kDown, {"1.000000000000000000000000000000000000000000000000000000001"}, "4.472135954999579392818347337462552470881236719223051448541e-29", kBelow},
        {"acosh", kUp, {"1.000000000000000000000000000000000000000000000000000000001"}, "4.472135954999579392818347337462552470881236719223051448542e-29", kAbove},
        {"acosh", kNearest | kUp, {"1.0000000000002"}, "6.32455532033665325474244814763112026123991583981132544673e-7", kAbove},
        {"acosh", kZero | kDown, {"1.0000000000002"}, "6.324555320336653254742448147631120261239915839811325446729e-7", kBelow},
        {"acosh", kNearest | kZero | kDown, {"2"}, "1.316957896924816708625046347307968444026981971467516479768e0", kBelow},
        {"acosh", kUp, {"2"}, "1.316957896924816708625046347307968444026981971467516479769e0", kAbove},
        {"acosh", kNearest | kZero | kDown, {"1e30"}, "6.977069997038131582995697576198910279610854479322344453512e1", kBelow},
        {"acosh", kUp, {"1e30"}, "6.977069997038131582995697576198910279610854479322344453513e1", kAbove},
    });
}

// Next to the pole atanh(1 - d) is about half of ln(2/d), so the largest magnitude under 1, with d
// = 1e-58, gives only 67.12 and no overflow. For tiny x the result is about x + x^3/3, which turns
// 3e-20 into 3e-20 + 9e-60. Because it lies above x, 1e-9999 stays in range and no underflow bit
// is expected, unlike tanh and asinh at that magnitude.
TEST(CrAtanh, RoundedInEveryMode) {
    run_cr_cases({
        {"atanh", kNearest | kZero | kDown, {"0.5"}, "5.493061443340548456976226184612628523237452789113747258673e-1", kBelow},
        {"atanh", kUp, {"0.5"}, "5.493061443340548456976226184612628523237452789113747258674e-1", kAbove},
        {"atanh", kNearest | kDown, {"-0.9999999999999999999999999999999999999999999999999999999999"}, "-6.712154128710729749123036824657565030446969323741454393203e1", kBelow},
        {"atanh", kZero | kUp, {"-0.9999999999999999999999999999999999999999999999999999999999"}, "-6.712154128710729749123036824657565030446969323741454393202e1", kAbove},
        {"atanh", kNearest | kZero | kDown, {"1e-31"}, "1e-31", kBelow},
        {"atanh", kUp, {"1e-31"}, "1.000000000000000000000000000000000000000000000000000000001e-31", kAbove},
        {"atanh", kNearest | kZero | kDown, {"1e-9999"}, "1e-9999", kBelow},
        {"atanh", kUp, {"1e-9999"}, "1.000000000000000000000000000000000000000000000000000000001e-9999", kAbove},
        {"atanh", kNearest | kZero | kDown, {"3e-20"}, "3.0000000000000000000000000000000000000009e-20", kBelow},
        {"atanh", kUp, {"3e-20"}, "3.000000000000000000000000000000000000000900000000000000001e-20", kAbove},
    });
}

// Since acoth x equals atanh(1/x), 2 must give the same digits as atanh of 0.5. The nearest
// argument above 1 is 1e-57 away, ten times farther than the nearest one below, so the result here
// is 65.97 against 67.12 for atanh. For large x the value is about 1/x + 1/(3x^3), just above the
// reciprocal, so 1e60 gives 1e-60 with kBelow.
TEST(CrAcoth, RoundedInEveryMode) {
    run_cr_cases({
        {"acoth", kNearest | kZero | kDown, {"2"}, "5.493061443340548456976226184612628523237452789113747258673e-1", kBelow},
        {"acoth", kUp, {"2"}, "5.493061443340548456976226184612628523237452789113747258674e-1", kAbove},
        {"acoth", kNearest | kZero | kDown, {"1.000000000000000000000000000000000000000000000000000000001"}, "6.597024874061027464922137251923346820066914249310015744401e1", kBelow},
        {"acoth", kUp, {"1.000000000000000000000000000000000000000000000000000000001"}, "6.597024874061027464922137251923346820066914249310015744402e1", kAbove},
        {"acoth", kNearest | kZero | kDown, {"1e60"}, "1e-60", kBelow},
        {"acoth", kUp, {"1e60"}, "1.000000000000000000000000000000000000000000000000000000001e-60", kAbove},
        {"acoth", kNearest | kZero | kUp, {"-1e59"}, "-1e-59", kAbove},
        {"acoth", kDown, {"-1e59"}, "-1.000000000000000000000000000000000000000000000000000000001e-59", kBelow},
    });
}

// Since asech x equals acosh(1/x), 0.5 repeats the digits of acosh at 2. Just under 1, with d =
// 1e-58, the result is about sqrt(2d) = 1.41e-29. At the smallest argument it is about ln(2/x) =
// ln 2 + 9999 ln 10 = 23024.24, an ordinary number even though 1/x is close to the top of the
// range.
TEST(CrAsech, RoundedInEveryMode) {
    run_cr_cases({
        {"asech", kNearest | kZero | kDown, {"0.5"}, "1.316957896924816708625046347307968444026981971467516479768e0", kBelow},
        {"asech", kUp, {"0.5"}, "1.316957896924816708625046347307968444026981971467516479769e0", kAbove},
        {"asech", kNearest | kUp, {"0.9999999999999999999999999999999999999999999999999999999999"}, "1.414213562373095048801688724209698078569671875376948073177e-29", kAbove},
        {"asech", kZero | kDown, {"0.9999999999999999999999999999999999999999999999999999999999"}, "1.414213562373095048801688724209698078569671875376948073176e-29", kBelow},
        {"asech", kNearest | kZero | kDown, {"1e-9999"}, "2.302424149202802273980531378751041588837148928493346124261e4", kBelow},
        {"asech", kUp, {"1e-9999"}, "2.302424149202802273980531378751041588837148928493346124262e4", kAbove},
    });
}

// Since acsch x equals asinh(1/x), 1 and -1 repeat the asinh digits. For large x the value is
// about 1/x - 1/(6x^3), just below the reciprocal, so 1e60 reports kAbove where acoth reports
// kBelow. For 3e61 the reciprocal does not end, and the threes cut off outweigh that tiny
// subtraction, so the rounded result is below the true value. At 1e-9999 the digits match asech,
// because both are ln(2/x) to far beyond 58 digits.
TEST(CrAcsch, RoundedInEveryMode) {
    run_cr_cases({
        {"acsch", kNearest | kUp, {"1"}, "8.813735870195430252326093249797923090281603282616354107533e-1", kAbove},
        {"acsch", kZero | kDown, {"1"}, "8.813735870195430252326093249797923090281603282616354107532e-1", kBelow},
        {"acsch", kNearest | kDown, {"-1"}, "-8.813735870195430252326093249797923090281603282616354107533e-1", kBelow},
        {"acsch", kZero | kUp, {"-1"}, "-8.813735870195430252326093249797923090281603282616354107532e-1", kAbove},
        {"acsch", kNearest | kUp, {"1e60"}, "1e-60", kAbove},
        {"acsch", kZero | kDown, {"1e60"}, "9.999999999999999999999999999999999999999999999999999999999e-61", kBelow},
        {"acsch", kNearest | kZero | kDown, {"3e61"}, "3.333333333333333333333333333333333333333333333333333333333e-62", kBelow},
        {"acsch", kUp, {"3e61"}, "3.333333333333333333333333333333333333333333333333333333334e-62", kAbove},
        {"acsch", kNearest | kZero | kDown, {"1e-9999"}, "2.302424149202802273980531378751041588837148928493346124261e4", kBelow},
        {"acsch", kUp, {"1e-9999"}, "2.302424149202802273980531378751041588837148928493346124262e4", kAbove},
    });
}

}  // namespace
}  // namespace decima_cr_test
