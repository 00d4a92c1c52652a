// Tangent, cotangent and the sine magnitude from the tangent, to the last
// digit.
#include "case_runner.h"

using namespace decima_test;

namespace {

const std::string max9 = "9." + rep('9', 57) + "E+9999";
const std::string pio2 = "1.570796326794896619231321691639751442098584699687552910487";
const std::string pio4 = "7.853981633974483096156608458198757210492923498437764552437E-1";
const std::string pi = "3.141592653589793238462643383279502884197169399375105820975";
const std::string pio2_below = "1.570796326794896619231321691639751442098584699687552910486";
const std::string pio2_above = "1.570796326794896619231321691639751442098584699687552910488";

TEST(Tan, RotationPath) {
    run_cases(bcdtan, "bcdtan", {
        {{pio4}, {"1"}},
        {{"1"}, {"1.557407724654902230506974807458360173087250772381520038383"}},
        {{"-1"}, {"-1.557407724654902230506974807458360173087250772381520038383"}},
        {{"0.5"}, {"5.463024898437905132551794657802853832975517201797912461641E-1"}},
        {{"2"}, {"-2.185039863261518991643306102313682543432017746227663164562"}},
    });
}

TEST(Tan, AroundPiOverTwo) {
    run_cases(bcdtan, "bcdtan", {
        {{pio2_below}, {"1E+57"}},
        // kpio2 folds to kpi - kpio2: y = -10^-57, the sign is set on the
        // negative series value.
        {{pio2}, {"-1E+57"}},
        // Reduced to exactly kpio2: y = 0 and the rotation runs.
        {{pio2_above}, {"-2.048586685022315810569216106370421102674082187473876811790E+57"}},
    });
}

TEST(Tan, SeriesAndSmallArguments) {
    run_cases(bcdtan, "bcdtan", {
        // A negative argument goes through kpi - 0.0005.
        {{"0.0005"}, {"5.000000416666708333337549603601741665852477529061730450616E-4"}},
        {{"-0.0005"}, {"-5.000000416666708333337549603601741665852477529061730460615E-4"}},
        {{"-1E-10"}, {"-1.000000000000000000003333333333333333333346666666666666666E-10"}},
        {{"-1E-35"}, {"-1E-35"}},
    });
}

TEST(Tan, ReducesToZero) {
    run_cases(bcdtan, "bcdtan", {
        {{"0"}, {"0"}},
        {{pi}, {"0"}},
        {{"1E+60"}, {"0"}},
    });
}

TEST(Cot, ReciprocalAndPoles) {
    run_cases(bcdcot, "bcdcot", {
        {{"0"}, {max9, 0x20}},
        {{"0", 0x80}, {max9, 0x20}},
        {{pi}, {max9, 0x22}},
        {{"1E+60"}, {max9, 0x22}},
        {{pio2}, {"-1E-57"}},
        {{"-1E-10"}, {"-9.999999999999999999966666666666666666666644444444444444451E+9"}},
    });
}

TEST(Sin2, MagnitudeOfTheSineFromTheTangent) {
    run_cases(bcdsin2, "bcdsin2", {
        {{"0"}, {"0"}},
        {{pi}, {"0"}},
        {{"1E+60"}, {"0"}},
        {{pio2}, {"1"}},
        // Both positive, and both different in the last digits from bcdsin 0.5.
        {{"0.5"}, {"4.794255386042030002732879352155713880818033679406006751886E-1"}},
        {{"-0.5"}, {"4.794255386042030002732879352155713880818033679406006751895E-1"}},
    });
}

}  // namespace
