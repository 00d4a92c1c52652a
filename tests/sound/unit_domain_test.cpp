// Comparisons with 1 in the domain tests are exact, and the differences with
// 1 that cancel are formed exactly.
//
// cmpcore sees 1 - 9E-58 ... 1 - 1E-58 as equal to 1 (their difference with
// 1 lies past the 58th digit of its subtraction); the domain tests see
// them below 1. Where 1 - x^2 or 1 - |x| then vanishes under addcore's
// truncation, the exact 1 - |x| takes its place; acosh and asech of an
// argument within 1E-29 of 1 take sqrt(2d) (1 - d/12) and
// sqrt(2d) (1 + 5d/12). Just outside: 1 - 1E-57, which cmpcore resolves, and
// 1 itself.
#include "sound_case.h"

using namespace decima_test;

namespace {

const std::string pio2 = "1.570796326794896619231321691639751442098584699687552910487";
const std::string two_pio2 = "3.141592653589793238462643383279502884197169399375105820974";
const std::string max9 = "9." + rep('9', 57) + "E+9999";
const Rec pmax{max9, 0x20};
const Rec mmax{"-" + max9, 0xA0};
const Rec domain_error{"0", 0x02};
const std::string below_1 = "0." + rep('9', 58);           // 1 - 1E-58
const std::string below_4 = "0." + rep('9', 57) + "6";     // 1 - 4E-58
const std::string below_5 = "0." + rep('9', 57) + "5";     // 1 - 5E-58
const std::string below_9 = "0." + rep('9', 57) + "1";     // 1 - 9E-58
const std::string below_10 = "0." + rep('9', 57);          // 1 - 1E-57, resolved by cmpcore
const std::string above_10 = "1." + rep('0', 56) + "1";    // 1 + 1E-57

// asin x = atan(x / sqrt(1 - x^2)), 1 - x^2 = (1 - x)(1 + x) where it
// vanished. Bound: 2 units, what asin meets just outside.
TEST(UnitDomain, ArcsineJustBelowOne) {
    run_sound(bcdasin, "bcdasin", last_digits(2), {
        {{below_1}, {"1.570796326794896619231321691625609306474853749199536023244"},
         "+1.570796326794896619231321691625609306474853749199536023245375315E+0000"},
        {{below_4}, {"1.570796326794896619231321691611467170851122798711519136002"},
         "+1.570796326794896619231321691611467170851122798711519136003278335E+0000"},
        {{below_5}, {"1.570796326794896619231321691608128665496900906367563975042"},
         "+1.570796326794896619231321691608128665496900906367563975043145111E+0000"},
        {{"-" + below_9}, {"-1.57079632679489661923132169159732503522739184822350224876"},
         "-1.570796326794896619231321691597325035227391848223502248761181354E+0000"},
        // Just outside.
        {{below_10}, {"1.570796326794896619231321691595030082548588905759369437112"},
         "+1.570796326794896619231321691595030082548588905759369437112846771E+0000"},
        {{"1"}, {pio2}},
        {{above_10}, domain_error},
    });
}

// acos x = pi/2 - asin x keeps only the digits that survive the subtraction
// from kpio2, as everywhere near 1. Bound: 2E-57 absolute, two units of
// kpio2's last digit.
TEST(UnitDomain, ArccosineJustBelowOne) {
    run_sound(bcdacos, "bcdacos", absolute(2, -57), {
        {{below_1}, {"1.4142135623730950488016887243E-29"},
         "+1.414213562373095048801688724209698078569671875376948073176691523E-0029"},
        {{below_4}, {"2.8284271247461900976033774485E-29"},
         "+2.828427124746190097603377448419396157139343750753896146353453757E-0029"},
        {{"-" + below_1}, {"3.141592653589793238462643383265360748573438448887088933731"},
         "+3.141592653589793238462643383265360748573438448887088933732847612E+0000"},
        {{below_10}, {"4.4721359549995793928183473375E-29"},
         "+4.472135954999579392818347337462552470881236719223051448542167169E-0029"},
        {{"1"}, {"0"}},
    });
}

// |x| < 1 exactly is outside the domains of acsc, asec and acosh.
TEST(UnitDomain, ReciprocalsAndAcoshRejectWhatIsBelowOne) {
    const std::initializer_list<SoundCase> below = {
        {{below_1}, domain_error},
        {{below_9}, domain_error},
        {{"-" + below_4}, domain_error},
        {{below_10}, domain_error},
    };
    run_sound(bcdacsc, "bcdacsc", last_digits(0), below);
    run_sound(bcdasec, "bcdasec", last_digits(0), below);
    run_sound(bcdacsc, "bcdacsc", last_digits(1), {
        {{"1"}, {pio2}},
        {{above_10}, {"1.570796326794896619231321691595030082548588905759369437112"},
         "+1.570796326794896619231321691595030082548588905759369437112846771E+0000"},
    });
    run_sound(bcdasec, "bcdasec", last_digits(0), {{{"1"}, {"0"}}, {{"-1"}, {two_pio2}}});
    run_sound(bcdacosh, "bcdacosh", last_digits(0), {
        {{below_1}, domain_error},
        {{below_9}, domain_error},
        {{below_10}, domain_error},
        {{"1"}, {"0"}},
    });
}

// atanh 1 and acoth 1 are poles; atanh just below 1 uses the exact 1 - |x|.
// Bound: 10 units, the logarithm's last unit at a value above 100 halved.
TEST(UnitDomain, AreaTangentsAtAndNearOne) {
    run_sound(bcdatanh, "bcdatanh", last_digits(10), {
        {{"1"}, pmax},
        {{"-1"}, mmax},
        {{below_1}, {"6.712154128710729749123036824657565030446969323741454393195E+1"},
         "+6.712154128710729749123036824657565030446969323741454393202682413E+0001"},
        {{"-" + below_1}, {"-6.7121541287107297491230368246575650304469693237414543932E+1"},
         "-6.712154128710729749123036824657565030446969323741454393202682413E+0001"},
        {{below_9}, {"6.602292899843918779983512300965312459982220267959179448025E+1"},
         "+6.602292899843918779983512300965312459982220267959179448029192980E+0001"},
        // Just outside.
        {{below_10}, {"6.597024874061027464922137251923346820066914249310015744395E+1"},
         "+6.597024874061027464922137251923346820066914249310015744400993518E+0001"},
        {{above_10}, domain_error},
    });
    run_sound(bcdacoth, "bcdacoth", last_digits(10), {
        {{"1"}, pmax},
        {{"-1"}, mmax},
        {{below_1}, domain_error},
        {{above_10}, {"6.597024874061027464922137251923346820066914249310015744395E+1"},
         "+6.597024874061027464922137251923346820066914249310015744401043518E+0001"},
    });
}

// acosh(1 + d) = sqrt(2d) (1 - d/12) for 0 < d < 1E-29. Bound: 3 units (the
// root truncated, the product rounded). Just outside: d = 1E-29, the closed
// formula with its 29 digits.
TEST(UnitDomain, AcoshWithinE29AboveOne) {
    run_sound(bcdacosh, "bcdacosh", last_digits(3), {
        {{above_10}, {"4.472135954999579392818347337462552470881236719223051448541E-29"},
         "+4.472135954999579392818347337462552470881236719223051448541421813E-0029"},
        {{"1." + rep('0', 56) + "5"}, {"9.999999999999999999999999999999999999999999999999999999995E-29"},
         "+9.999999999999999999999999999999999999999999999999999999995833333E-0029"},
        {{"1." + rep('0', 29) + "1"}, {"1.414213562373095048801688724209580227439474117456214599116E-15"},
         "+1.414213562373095048801688724209580227439474117456214599116328956E-0015"},
        {{"1." + rep('0', 29) + rep('9', 28)}, {"4.472135954999579392818347337235218893168758100088118792215E-15"},
         "+4.472135954999579392818347337235218893168758100088118792215758639E-0015"},
        {{"1." + rep('0', 28) + "1"}, {"4.472135954999579392818347337447645351031237452023938842208E-15"}},
    });
}

// asech(1 - d) = sqrt(2d) (1 + 5d/12) for 0 < d < 1E-29, the correction
// added to the root. Bound: 3 units. Just outside: d = 1E-29.
TEST(UnitDomain, AsechWithinE29BelowOne) {
    run_sound(bcdasech, "bcdasech", last_digits(3), {
        {{below_1}, {"1.414213562373095048801688724209698078569671875376948073176E-29"},
         "+1.414213562373095048801688724209698078569671875376948073176738664E-0029"},
        {{below_5}, {"3.162277660168379331998893544432718533719555139325216826857E-29"},
         "+3.162277660168379331998893544432718533719555139325216826858163661E-0029"},
        {{below_10}, {"4.472135954999579392818347337462552470881236719223051448542E-29"},
         "+4.472135954999579392818347337462552470881236719223051448543657881E-0029"},
        {{"0." + rep('9', 30)}, {"1.414213562373095048801688724210287334220660664980615443477E-15"},
         "+1.414213562373095048801688724210287334220660664980615443478434159E-0015"},
        {{"0." + rep('9', 29) + rep('0', 28) + "1"}, {"4.472135954999579392818347337458825690918737069729036159093E-15"},
         "+4.472135954999579392818347337458825690918737069729036159093693809E-0015"},
        {{"0." + rep('9', 29)}, {"4.472135954999579392818347337447645351031237452023938842208E-15"}},
        {{"1"}, {"0"}},
    });
}

}  // namespace
