// Divisions by a value of exponent magnitude 9999 inside the library: they
// divide like any other (see the division tables of tests/core), and so do
// the functions that divide by such a value. Bound: 2 units of the 58th
// digit, one division each. The comments give what the functions returned
// while the division took a shortcut for these divisors.
#include "sound_case.h"

using namespace decima_test;

namespace {

const std::string pio2 = "1.570796326794896619231321691639751442098584699687552910487";
const Bound one_division = last_digits(2);

TEST(DivisionEdge, PolarAngleOfAPointFarOut) {
    run_sound(bcdatan2, "bcdatan2", one_division, {
        {{"1E+9999"}, {"5"}, {"5E-9999"}, "+5.000000000000000000000000000000000000000000000000000000000000000E-9999"},
        {{"2E+9999"}, {"1E+9999"}, {"4.636476090008061162142562314612144020285370542861202638108E-1"},
         "+4.636476090008061162142562314612144020285370542861202638109330887E-0001"},
        {{"-2E+9999"}, {"-1E+9999"}, {"3.605240262590599354676899614740717286225706453661226084785"},
         "+3.605240262590599354676899614740717286225706453661226084785877681E+0000"},
        // Unchanged: 2 pi - 5E-9999 is 2 pi to 58 digits; y / x below the range.
        {{"1E+9999"}, {"-5"}, {"6.28318530717958647692528676655900576839433879875021164195"},
         "+6.283185307179586476925286766559005768394338798750211641949889185E+0000"},
        {{"1E+9999"}, {"0.5"}, {"0"}},
        // Just outside: exponent 9998.
        {{"1E+9998"}, {"5"}, {"5E-9998"}, "+5.000000000000000000000000000000000000000000000000000000000000000E-9998"},
    });
}

TEST(DivisionEdge, ReciprocalArguments) {
    run_sound(bcdacsc, "bcdacsc", one_division, {
        {{"1E+9999"}, {"1E-9999"}, "+1.000000000000000000000000000000000000000000000000000000000000000E-9999"},
        {{"-1E+9999"}, {"-1E-9999"}, "-1.000000000000000000000000000000000000000000000000000000000000000E-9999"},
        {{"5E+9999"}, {"0"}},  // 2E-10000 is below the range
        {{"1E+9998"}, {"1E-9998"}, "+1.000000000000000000000000000000000000000000000000000000000000000E-9998"},
    });
    // The arcsecant stays pi/2 to 58 digits.
    run_sound(bcdasec, "bcdasec", one_division, {
        {{"1E+9999"}, {pio2}, "+1.570796326794896619231321691639751442098584699687552910487472296E+0000"},
    });
}

// 1 / sin x where sin x has exponent -9999.
TEST(DivisionEdge, CosecantOfASineAtTheBottom) {
    run_sound(bcdcsc, "bcdcsc", one_division, {
        {{"7E-9999"}, {"1.428571428571428571428571428571428571428571428571428571428E+9998"},
         "+1.428571428571428571428571428571428571428571428571428571428571429E+9998"},
        {{"-7E-9999"}, {"-1.428571428571428571428571428571428571428571428571428571428E+9998"},
         "-1.428571428571428571428571428571428571428571428571428571428571429E+9998"},
        // sin 1E-9998 = 9.99...96E-9999.
        {{"1E-9998"}, {"1E+9998"}, "+1.000000000000000000000000000000000000000000000000000000000000000E+9998"},
        // Just outside: the sine has exponent -9998.
        {{"2E-9998"}, {"5E+9997"}, "+5.000000000000000000000000000000000000000000000000000000000000000E+9997"},
    });
}

}  // namespace
