// Arcsine, arccosine, arccosecant and arcsecant, to the last digit and flag
// byte.
#include "case_runner.h"

using namespace decima_test;

namespace {

// One digit and 57 decimals, so the last digit has weight 10^-57 and a result formed by
// subtracting from it has no digits below that.
const std::string pio2 = "1.570796326794896619231321691639751442098584699687552910487";
// 2 kpio2, one unit below kpi.
const std::string two_pio2 = "3.141592653589793238462643383279502884197169399375105820974";
const std::string asin_half = "5.235987755982988730771072305465838140328615665625176368290E-1";
// pio2 - asin_half: at the 10^-57 place the tails ...2910487 and ...7636829 leave ...5273658.
const std::string acos_half = "1.047197551196597746154214461093167628065723133125035273658";
// pio2 + asin_half, because asin is odd: ...2910487 + ...7636829 ends in ...0547316.
const std::string acos_minus_half = "2.094395102393195492308428922186335256131446266250070547316";
// Zero with flag byte 0x02 alone: 31 zero bytes after it.
const Rec domain_error{"0", 0x02};

// At 1E-30 the next series term, x^3/6, is near 1.7E-91, below the last digit's weight of 1E-87,
// so the argument itself is expected.
TEST(Asin, InsideTheDomain) {
    run_cases(bcdasin, "bcdasin", {
        {{"0"}, {"0"}},
        {{"0", 0x80}, {"0"}},
        {{"1"}, {pio2}},
        {{"-1"}, {"-" + pio2}},
        {{"0.5"}, {asin_half}},
        {{"0.1"}, {"1.001674211615597963455231794526933185686759722296295413908E-1"}},
        {{"-0.1"}, {"-1.001674211615597963455231794526933185686759722296295413908E-1"}},
        {{"1E-30"}, {"1E-30"}},
    });
}

// Near 1 the difference starts at 10^-5 and pio2 stops at 10^-57, which leaves 53 of the 58
// digits.
TEST(Acos, IsPiOverTwoMinusAsin) {
    run_cases(bcdacos, "bcdacos", {
        {{"0"}, {pio2}},
        {{"1"}, {"0"}},
        {{"-1"}, {two_pio2}},
        {{"0.5"}, {acos_half}},
        {{"-0.5"}, {acos_minus_half}},
        // Only the digits that survive kpio2 - asin x: five trailing zeros.
        {{"0.9999999999"}, {"1.414213562384880161821729681325998331743157592021615900000E-5"}},
    });
}

TEST(AcscAsec, ReciprocalArguments) {
    run_cases(bcdacsc, "bcdacsc", {
        {{"1"}, {pio2}},
        {{"-1"}, {"-" + pio2}},
        {{"2"}, {asin_half}},
        {{"1E+70"}, {"1E-70"}},
    });
    // For 1E+70 the arcsine part is 1E-70, too small to change pio2.
    run_cases(bcdasec, "bcdasec", {
        {{"1"}, {"0"}},
        {{"-1"}, {two_pio2}},
        {{"2"}, {acos_half}},
        {{"-2"}, {acos_minus_half}},
        {{"1E+70"}, {pio2}},
    });
}

TEST(ArcsineFamily, DomainErrors) {
    // The 0x20 in the input flag byte 0x22 must not reach the result.
    const std::initializer_list<UnaryCase> outside_unit = {
        {{"1.0000001"}, domain_error},
        {{"1." + rep('0', 56) + "1"}, domain_error},  // 1 + 10^-57
        {{"2"}, domain_error},
        {{"-2"}, domain_error},
        {{"2", 0x22}, domain_error},
    };
    run_cases(bcdasin, "bcdasin", outside_unit);
    // Passed through, not subtracted from pi/2.
    run_cases(bcdacos, "bcdacos", outside_unit);
    // Magnitudes under 1, up to 1 - 10^-57. Zero has to end as a domain error too, not as the
    // largest number that bcdcsc gives at 0.
    const std::initializer_list<UnaryCase> inside_unit = {
        {{"0"}, domain_error},
        {{"0", 0x80}, domain_error},
        {{"0.5"}, domain_error},
        {{"-0.5"}, domain_error},
        {{"0." + rep('9', 57)}, domain_error},
    };
    run_cases(bcdacsc, "bcdacsc", inside_unit);
    run_cases(bcdasec, "bcdasec", inside_unit);
}

}  // namespace
