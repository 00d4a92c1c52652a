// Log-gamma: Stirling's series summed straight through, accurate from 30 up.
// Below 30, at the poles and at the saturation: tests/sound.
#include "agreement.h"
#include "case_runner.h"

using namespace decima_test;

namespace {

bcdnum lgamma_of(const char* text) {
    const bcdnum x = num(text);
    bcdnum r{};
    bcdlgamma(&x, &r);
    return r;
}

// Exact values, well beyond the 58 digits of a record.
TEST(Lgamma, FullPrecisionForLargeArguments) {
    struct Case {
        const char* x;
        const char* exact;
        int digits;  // at least this many leading digits agree
    } const cases[] = {
        // ln 29!
        {"30", "+7.12570389671680090100744070425710767240232527546839773209122046662231E+0001", 57},
        {"1E+30", "+6.807755278982137052053974364049730639017133864634469973892E+0031", 50},
    };
    for (const Case& c : cases) {
        const bcdnum r = lgamma_of(c.x);
        EXPECT_GE(agreeing_digits(r, c.exact), c.digits) << "bcdlgamma(" << c.x << ") = " << show(r);
    }
}

TEST(Lgamma, AliasingAndUnchangedInput) {
    run_cases(bcdlgamma, "bcdlgamma", {{{"30"}, {sci(lgamma_of("30"))}}});
}

// Gamma(kmaxgam) = 10^10000: the exponential of lgamma saturates from 3250 on.
TEST(Lgamma, CrossesTheExponentialsLimitAtKmaxgam) {
    const bcdnum below = lgamma_of("3249");
    const bcdnum above = lgamma_of("3250");
    EXPECT_EQ(bcdcmp(&below, &klnmax), -1) << show(below);
    EXPECT_EQ(bcdcmp(&above, &klnmax), 1) << show(above);
    bcdnum e_below{};
    bcdnum e_above{};
    bcdexp(&below, &e_below);
    bcdexp(&above, &e_above);
    EXPECT_EQ(e_below.flags & BCD_OVF, 0) << show(e_below);
    EXPECT_TRUE(same_bytes(e_above, kpmax)) << show(e_above);
    bcdnum at_limit{};
    bcdlgamma(&kmaxgam, &at_limit);
    bcdnum lower{};
    bcdnum upper{};
    const bcdnum tolerance = num("1E-50");
    bcdsub(&klnmax, &tolerance, &lower);
    bcdadd(&klnmax, &tolerance, &upper);
    EXPECT_EQ(bcdcmp(&at_limit, &lower), 1) << show(at_limit);
    EXPECT_EQ(bcdcmp(&at_limit, &upper), -1) << show(at_limit);
}

}  // namespace
