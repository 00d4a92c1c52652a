// Where x^2 is negligible beside 1 (0 < |x| < 1E-29) the odd functions are
// x itself and their reciprocals 1/x; where 1/x^2 is negligible
// (|x| >= 1E+29) acoth, acsch and the arccotangent of a positive x are 1/x.
// The sine and cosecant of an x too small for the reduction by 2 pi
// (0 < |x| < 2 pi 1E-9999) are x and 1/x. Bound: 2 units of the 58th digit
// (x exactly, or one division). Just outside: 1E-29 and 9.99...9E+28, and
// 2 pi 1E-9999 (kpi's 58 digits), where the closed formulas and the
// reduction hold.
#include "sound_case.h"

using namespace decima_test;

namespace {

const Bound exact_or_one_division = last_digits(2);
const std::string top = "9." + rep('9', 57);                 // 9.99...9
const std::string two_pi_low = "6.283185307179586476925286766559005768394338798750211641949";

TEST(NegligibleSquare, OddFunctionsAreTheirArgument) {
    // The same records for sinh, tanh, asinh, atanh and tan; the comments
    // give what each returned before.
    const std::initializer_list<SoundCase> tiny = {
        // sinh, tanh, asinh, atanh: 0; tan: 9.99...9E-61
        {{"1E-60"}, {"1E-60"}, "+1.000000000000000000000000000000000000000000000000000000000000000E-0060"},
        // all five: 0 (tan went through kpi - 1E-60)
        {{"-1E-60"}, {"-1E-60"}, "-1.000000000000000000000000000000000000000000000000000000000000000E-0060"},
        // all five: 0
        {{"1E-9999"}, {"1E-9999"}, "+1.000000000000000000000000000000000000000000000000000000000000000E-9999"},
        {{"-1.5E-120"}, {"-1.5E-120"}, "-1.500000000000000000000000000000000000000000000000000000000000000E-0120"},
        {{top + "E-30"}, {top + "E-30"}, "+9.999999999999999999999999999999999999999999999999999999999000000E-0030"},
        // markers of the argument do not reach the result
        {{"-2E-40", 0xE2}, {"-2E-40"}, "-2.000000000000000000000000000000000000000000000000000000000000000E-0040"},
    };
    run_sound(bcdsinh, "bcdsinh", exact_or_one_division, tiny);
    run_sound(bcdtanh, "bcdtanh", exact_or_one_division, tiny);
    run_sound(bcdasinh, "bcdasinh", exact_or_one_division, tiny);
    run_sound(bcdatanh, "bcdatanh", exact_or_one_division, tiny);
    run_sound(bcdtan, "bcdtan", exact_or_one_division, tiny);
    // Cases of the function tables that quoted the closed formulas' values.
    run_sound(bcdasinh, "bcdasinh", exact_or_one_division, {
        {{"1E-30"}, {"1E-30"}, "+1.000000000000000000000000000000000000000000000000000000000000000E-0030"},
        {{"-1E-30"}, {"-1E-30"}, "-1.000000000000000000000000000000000000000000000000000000000000000E-0030"},
    });
    run_sound(bcdatanh, "bcdatanh", exact_or_one_division, {
        {{"1E-30"}, {"1E-30"}, "+1.000000000000000000000000000000000000000000000000000000000000000E-0030"},
    });
    run_sound(bcdtan, "bcdtan", exact_or_one_division, {
        {{"1E-120"}, {"1E-120"}, "+1.000000000000000000000000000000000000000000000000000000000000000E-0120"},
        {{"-1E-120"}, {"-1E-120"}, "-1.000000000000000000000000000000000000000000000000000000000000000E-0120"},
    });
    // Just outside: each by its closed formula or reduction.
    run_sound(bcdsinh, "bcdsinh", exact_or_one_division, {{{"1E-29"}, {"1E-29"}}});
    run_sound(bcdasinh, "bcdasinh", exact_or_one_division, {
        {{"1E-29"}, {"9.99999999999999999999999999995E-30"}},
        {{"-1E-29"}, {"-1.000000000000000000000000000005E-29"}},
    });
    run_sound(bcdatanh, "bcdatanh", exact_or_one_division, {{{"1E-29"}, {"9.9999999999999999999999999999E-30"}}});
    run_sound(bcdtan, "bcdtan", exact_or_one_division, {{{"1E-29"}, {top + "E-30"}}});
}

TEST(NegligibleSquare, SineMagnitudeAndReciprocals) {
    run_sound(bcdsin2, "bcdsin2", exact_or_one_division, {
        {{"1E-60"}, {"1E-60"}, "+1.000000000000000000000000000000000000000000000000000000000000000E-0060"},
        {{"-1E-60"}, {"1E-60"}, "+1.000000000000000000000000000000000000000000000000000000000000000E-0060"},
        {{"-1E-6000"}, {"1E-6000"}, "+1.000000000000000000000000000000000000000000000000000000000000000E-6000"},
        {{"-" + top + "E-30"}, {top + "E-30"}, "+9.999999999999999999999999999999999999999999999999999999998833333E-0030"},
        {{"1E-29"}, {top + "E-30"}},
    });
    // 1/x by divcore.
    const std::initializer_list<SoundCase> reciprocal = {
        {{"-1E-60"}, {"-1E+60"}, "-1.000000000000000000000000000000000000000000000000000000000000000E+0060"},
        {{"1E-9999"}, {"1E+9999"}, "+1.000000000000000000000000000000000000000000000000000000000000000E+9999"},
        {{"-1.5E-120"}, {"-6.666666666666666666666666666666666666666666666666666666666E+119"},
         "-6.666666666666666666666666666666666666666666666666666666666666667E+0119"},
    };
    run_sound(bcdcsch, "bcdcsch", exact_or_one_division, reciprocal);
    run_sound(bcdcoth, "bcdcoth", exact_or_one_division, reciprocal);
    run_sound(bcdcot, "bcdcot", exact_or_one_division, reciprocal);
    run_sound(bcdcoth, "bcdcoth", exact_or_one_division, {{{"1E-29"}, {"1E+29"}}});
}

TEST(NegligibleSquare, SineBelowTheReduction) {
    run_sound(bcdsin, "bcdsin", exact_or_one_division, {
        {{"1E-9999"}, {"1E-9999"}, "+1.000000000000000000000000000000000000000000000000000000000000000E-9999"},
        {{"-3E-9999"}, {"-3E-9999"}, "-3.000000000000000000000000000000000000000000000000000000000000000E-9999"},
        {{two_pi_low + "E-9999"}, {two_pi_low + "E-9999"},
         "+6.283185307179586476925286766559005768394338798750211641949000000E-9999"},
        // Just outside: x / 2 pi is 1E-9999 and more.
        {{"6.28318530717958647692528676655900576839433879875021164195E-9999"},
         {"6.28318530717958647692528676655900576839433879875021164195E-9999"}},
        {{"6.3E-9999"}, {"6.299999999999999999999999999999999999999999999999999999998E-9999"}},
    });
    run_sound(bcdcsc, "bcdcsc", exact_or_one_division, {
        {{"1E-9999"}, {"1E+9999"}, "+1.000000000000000000000000000000000000000000000000000000000000000E+9999"},
        {{"-3E-9999"}, {"-3.333333333333333333333333333333333333333333333333333333333E+9998"},
         "-3.333333333333333333333333333333333333333333333333333333333333333E+9998"},
        {{"-" + two_pi_low + "E-9999"}, {"-1.591549430918953357688837633725143620344596457404564487476E+9998"},
         "-1.591549430918953357688837633725143620344596457404564487476898674E+9998"},
    });
}

TEST(NegligibleReciprocalSquare, AreaFunctionsAndArccotangentAreTheReciprocal) {
    const std::initializer_list<SoundCase> huge = {
        {{"1E+58"}, {"1E-58"}, "+1.000000000000000000000000000000000000000000000000000000000000000E-0058"},
        {{"1E+70"}, {"1E-70"}, "+1.000000000000000000000000000000000000000000000000000000000000000E-0070"},
        {{"1E+29"}, {"1E-29"}, "+1.000000000000000000000000000000000000000000000000000000000000000E-0029"},
    };
    run_sound(bcdacoth, "bcdacoth", exact_or_one_division, huge);
    run_sound(bcdacsch, "bcdacsch", exact_or_one_division, huge);
    run_sound(bcdacot, "bcdacot", exact_or_one_division, huge);
    const std::initializer_list<SoundCase> negative = {
        {{"-1E+58"}, {"-1E-58"}, "-1.000000000000000000000000000000000000000000000000000000000000000E-0058"},
        {{"-1E+70"}, {"-1E-70"}, "-1.000000000000000000000000000000000000000000000000000000000000000E-0070"},
    };
    run_sound(bcdacoth, "bcdacoth", exact_or_one_division, negative);
    run_sound(bcdacsch, "bcdacsch", exact_or_one_division, negative);
    // 1/x below the range: zero.
    run_sound(bcdacoth, "bcdacoth", exact_or_one_division, {{{top + "E+9999", 0x20}, {"0"}}});
    // Just outside.
    run_sound(bcdacoth, "bcdacoth", exact_or_one_division, {{{top + "E+28"}, {"9.99999999999999999999999999940000000000000000000000000001E-30"}}});
    run_sound(bcdacsch, "bcdacsch", exact_or_one_division, {{{top + "E+28"}, {"9.99999999999999999999999999995E-30"}}});
    // The arccotangent of a negative x lies near pi and keeps pi/2 - atan x.
    run_sound(bcdacot, "bcdacot", exact_or_one_division, {
        {{"-1E+58"}, {"3.141592653589793238462643383279502884197169399375105820974"}},
        {{"-1E+29"}, {"3.141592653589793238462643383269502884197169399375105820974"}},
        {{top + "E+28"}, {"1E-29"}},
    });
}

}  // namespace
