// Overflow that is marked: sinh and cosh whose e^|x| saturates are
// e^(|x| - ln 2) while that is representable (up to ln(2 kpmax) =
// 23026.544...) and the saturation values with BCD_OVF beyond; 10 raised to
// a negative argument carrying BCD_OVF (a saturated negative value) is 0.
// Bound: 35000 units of the 58th digit, 3.5E-53 relative, the error the
// exponential meets at these arguments (e^x just below its saturation
// carries as much). Just outside: 23025.85...76032, the largest argument
// whose exponential does not saturate.
#include "sound_case.h"

using namespace decima_test;

namespace {

const std::string max9 = "9." + rep('9', 57) + "E+9999";
const Rec pmax{max9, 0x20};
const Rec mmax{"-" + max9, 0xA0};
// 10000 ln 10 with ln 10 to 58 digits: e^x saturates from here on.
const std::string saturating = "23025.85092994045684017991454684364207601101488628772976033";
const std::string last_finite = "23025.85092994045684017991454684364207601101488628772976032";
// ln(2 kpmax) cut, and one unit above.
const std::string top = "23026.54407712101678548933177896510025257909038642209001558";
const std::string over = "23026.54407712101678548933177896510025257909038642209001559";
const Bound exponential = last_digits(35000);

TEST(OverflowMarking, SinhPastTheExponentialsSaturation) {
    run_sound(bcdsinh, "bcdsinh", exponential, {
        {{saturating}, {"4.999999999999999999999999999999999999999999999999999989805E+9999"},
         "+4.999999999999999999999999999999999999999999999999999983604951621E+9999"},
        {{"-" + saturating}, {"-4.999999999999999999999999999999999999999999999999999989805E+9999"},
         "-4.999999999999999999999999999999999999999999999999999983604951621E+9999"},
        {{"23026"}, {"5.803771541385113038543890039716149873031452356104478203466E+9999"},
         "+5.803771541385113038543890039716149873031452356104478194087270559E+9999"},
        {{top}, {"9.999999999999999999999999999999999999999999999999999949433E+9999"},
         "+9.999999999999999999999999999999999999999999999999999926003103148E+9999"},
        {{over}, pmax},
        {{"-" + over}, mmax},
        {{"30000"}, pmax},
        {{"-30000"}, mmax},
        {{max9, 0x20}, pmax},
        // Just outside.
        {{last_finite}, {"4.999999999999999999999999999999999999999999999999999942433E+9999"},
         "+4.999999999999999999999999999999999999999999999999999933604951621E+9999"},
    });
}

TEST(OverflowMarking, CoshPastTheExponentialsSaturation) {
    run_sound(bcdcosh, "bcdcosh", exponential, {
        {{saturating}, {"4.999999999999999999999999999999999999999999999999999989805E+9999"},
         "+4.999999999999999999999999999999999999999999999999999983604951621E+9999"},
        {{"-23026"}, {"5.803771541385113038543890039716149873031452356104478203466E+9999"},
         "+5.803771541385113038543890039716149873031452356104478194087270559E+9999"},
        {{"-" + top}, {"9.999999999999999999999999999999999999999999999999999949433E+9999"},
         "+9.999999999999999999999999999999999999999999999999999926003103148E+9999"},
        {{over}, pmax},
        {{"30000"}, pmax},
        {{"-30000"}, pmax},
        {{last_finite}, {"4.999999999999999999999999999999999999999999999999999942433E+9999"},
         "+4.999999999999999999999999999999999999999999999999999933604951621E+9999"},
    });
    // The reciprocals stay below the range.
    run_sound(bcdcsch, "bcdcsch", exponential, {{{saturating}, {"0"}}, {{"-30000"}, {"0"}}});
    run_sound(bcdsech, "bcdsech", exponential, {{{saturating}, {"0"}}, {{"30000"}, {"0"}}});
}

TEST(OverflowMarking, TenToASaturatedNegativeValueIsZero) {
    run_sound(bcdten2x, "bcdten2x", last_digits(0), {
        {mmax, {"0"}},
        {{"-1", 0xA0}, {"0"}},
        {{"-1E-9999", 0xE0}, {"0"}},
        {{"-1E+9999", 0xA2}, {"0"}},
        // A positive or zero argument carrying BCD_OVF: kpmax.
        {pmax, pmax},
        {{"1", 0x20}, pmax},
        {{"0", 0xA0}, pmax},
    });
}

}  // namespace
