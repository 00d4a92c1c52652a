// Sine, cosine, cosecant and secant, to the last digit.
#include "case_runner.h"

using namespace decima_test;

namespace {

const std::string max9 = "9." + rep('9', 57) + "E+9999";
const std::string pio2 = "1.570796326794896619231321691639751442098584699687552910487";
const std::string pi = "3.141592653589793238462643383279502884197169399375105820975";

TEST(Sin, RotationPath) {
    run_cases(bcdsin, "bcdsin", {
        {{"0.5"}, {"4.794255386042030002732879352155713880818033679406006751889E-1"}},
        {{"1"}, {"8.414709848078965066525023216302989996225630607983710656725E-1"}},
        {{"100"}, {"-5.063656411097587936565576104597854320650327212906573234804E-1"}},
        // Less than 10^-58 above the table's pi/4: one rotation, t = 1.
        {{"0.7853981633974483096156608458198757210492923498437764552438"},
         {"7.071067811865475244008443621048490392848359376884740365886E-1"}},
        // kpio2 itself folds to kpi - kpio2, whose y = -10^-57 takes the
        // cosine series; kpio2 + 10^-57 reduces to exactly kpio2, y = 0, and
        // the rotation ends with X near 7.15E-58.
        {{pio2}, {"1"}},
        {{"-" + pio2}, {"-1"}},
        {{"1.570796326794896619231321691639751442098584699687552910488"}, {"1"}},
    });
}

TEST(Sin, SeriesAndSmallArguments) {
    run_cases(bcdsin, "bcdsin", {
        // The division and multiplication by 2 pi move the last digit.
        {{"1E-30"}, {"9." + rep('9', 56) + "6E-31"}},
        {{"-1E-30"}, {"-9." + rep('9', 56) + "6E-31"}},
        // Below 10^-99 the reduced argument is the result.
        {{"-1E-120"}, {"-9." + rep('9', 56) + "6E-121"}},
        // Near the bottom of the exponent range x / 2 pi still fits.
        {{"1E-9998"}, {"9." + rep('9', 56) + "6E-9999"}},
        // Six terms: correct to about 46 digits.
        {{"0.0009"}, {"8.999998785000049207499050998224961984296383829342532467532E-4"}},
    });
}

TEST(Sin, ReducesToZero) {
    run_cases(bcdsin, "bcdsin", {
        {{"0"}, {"0"}},
        {{"0", 0x80}, {"0"}},
        {{pi}, {"0"}},
        // x / 2 pi has no fraction digits.
        {{"1E+60"}, {"0"}},
    });
}

TEST(Cos, IsSineOfXPlusPiOverTwo) {
    run_cases(bcdcos, "bcdcos", {
        {{"0"}, {"1"}},
        {{"1"}, {"5.403023058681397174009366074429766037323104206179222276719E-1"}},
        {{pi}, {"-1"}},
        // 2 kpio2 is kpi - 10^-57.
        {{pio2}, {"1E-57"}},
        {{"-" + pio2}, {"0"}},
        {{"1E+60"}, {"0"}},
    });
}

TEST(CscSec, ReciprocalsAndPoles) {
    run_cases(bcdcsc, "bcdcsc", {
        {{"0"}, {max9, 0x20}},
        {{pi}, {max9, 0x22}},
        {{"1E+60"}, {max9, 0x22}},
        // 1 / sin 1 by divcore (truncated: the first quotient digit is 0).
        {{"1"}, {"1.188395105778121216261599452374551003527829834097962625265"}},
    });
    run_cases(bcdsec, "bcdsec", {
        {{"0"}, {"1"}},
        {{"1E+60"}, {max9, 0x20}},
        {{"-" + pio2}, {max9, 0x20}},
        // 1 / cos 1 truncated: the true value ends in ...298835.
        {{"1"}, {"1.850815717680925617911753241398650193470396655094009298828"}},
    });
}

}  // namespace
