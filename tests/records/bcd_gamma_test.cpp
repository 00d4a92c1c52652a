// bcdgamma, the gamma function on records that decprobe and the calculator
// share: exact paths, poles and saturation, and the computed branches
// against reference values.
#include "bcd_gamma.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "bcd_text.h"
#include "relative_error.h"

using namespace decima_test;

namespace {

const std::string kSqrtPi = "1.772453850905516027298167483341145182797549456122387128213";

bcdnum with_flags(const bcdnum& x, unsigned flags) {
    bcdnum y = x;
    y.flags = static_cast<unsigned char>(flags);
    return y;
}

const bcdnum kPole = with_flags(kpmax, BCD_OVF | BCD_ERR);

bcdnum gamma_of(const std::string& x) {
    bcdnum r;
    std::memset(&r, 0xEE, sizeof r);
    const bcdnum arg = num(x);
    decima_records::bcdgamma(&arg, &r);
    bcdnum aliased = arg;
    decima_records::bcdgamma(&aliased, &aliased);
    EXPECT_TRUE(same_bytes(aliased, r)) << "gamma(" << x << ") with the result aliasing the argument";
    return r;
}

struct ExactCase {
    std::string x;
    bcdnum want;
};

struct NearCase {
    std::string x;
    std::string want;
    double tolerance;  // relative
};

void run_near(const NearCase& c, const bcdnum& got, const std::string& what) {
    const bcdnum want = num(c.want);
    EXPECT_EQ(got.flags & (BCD_OVF | BCD_ERR), 0) << what << ": " << show(got);
    EXPECT_LT(relative_error(got, want), c.tolerance) << what << "\n   got " << show(got) << "\n  want " << show(want);
}

TEST(Gamma, IntegersComeFromTheFactorialTable) {
    const ExactCase cases[] = {
        {"1", factr[0]}, {"2", factr[1]}, {"5", num("24")}, {"30", factr[29]}, {"54", factr[53]},
    };
    for (const ExactCase& c : cases) {
        const bcdnum got = gamma_of(c.x);
        EXPECT_TRUE(same_bytes(got, c.want)) << "gamma(" << c.x << ") = " << show(got);
    }
}

TEST(Gamma, PolesAndSaturation) {
    const ExactCase cases[] = {
        {"0", num("0", BCD_ERR)},
        // Negative integers are poles also where sin(pi (1 - x)) leaves a
        // residue in its last digits (-118, -998).
        {"-1", kPole},
        {"-2", kPole},
        {"-100", kPole},
        {"-118", kPole},
        {"-998", kPole},
        // Beyond kmaxgam: kpmax with BCD_OVF alone, with or without reflection
        // (a negative integer there saturates before the pole is seen).
        {"-3300", kpmax},
        {"3250", kpmax},
        {"1E+100", kpmax},
        {"-3300.5", kpmax},
    };
    for (const ExactCase& c : cases) {
        const bcdnum got = gamma_of(c.x);
        EXPECT_TRUE(same_bytes(got, c.want))
            << "gamma(" << c.x << ")\n   got " << show(got) << "\n  want " << show(c.want);
    }
}

TEST(Gamma, HalfIntegerAtTheDriverOutput) {
    EXPECT_EQ(sci(gamma_of("1.5")), "+8.862269254527580136490837416705725913987747280611935641013E-0001");
}

// Reference values: Gamma(n + 1/2) = (2n)! sqrt(pi) / (4^n n!), n! exactly.
TEST(Gamma, EachBranchAgreesWithTheReference) {
    const NearCase cases[] = {
        // 0 < x <= 1: R(x + 2) / (x (x + 1))
        {"0.5", kSqrtPi, 1e-55},
        // 2 < x <= 3: R(x)
        {"2.5", "1.329340388179137020473625612505858887098162092091790346160", 1e-55},
        // 3 < x <= 30: the downward recurrence
        {"10.5", "1133278.388948785567334574165588892475560298308275159776608", 1e-55},
        {"29.5", "1634812519827426644437880780686.822186693103477819998755343", 1e-55},
        // x > 30: exp(lgamma(x))
        {"30.5", "48226969334909086010917483030261.25450744655259568996328264", 1e-54},
        {"55", "2.308436973392413804720927426830275810832785645718079411322E+71", 1e-54},
        {"100.5", "9.320963104082716608349109809141910437906497038162361154016E+156", 1e-53},
        {"3249", "1.973634253086042531204708003403143357706332016169087679045E+9997", 1e-52},
        // x < 0: the reflection over each of the branches above
        {"-0.5", "-3.544907701811032054596334966682290365595098912244774256427", 1e-54},
        {"-2.5", "-0.9453087204829418812256893244486107641586930432652731350473", 1e-54},
        {"-10.5", "-2.640121820547716316246385325311240439682468432522587656059E-7", 1e-54},
        {"-40.5", "-6.031660822178507476741397048789020832955681483586506572636E-49", 1e-53},
        // Of no double magnitude: R(x + 2) / (x (x + 1)) on either side of 0.
        {"1E-400", "1E+400", 1e-55},
        {"-1E-400", "-1E+400", 1e-55},
    };
    for (const NearCase& c : cases) run_near(c, gamma_of(c.x), "gamma(" + c.x + ")");
}

}  // namespace
