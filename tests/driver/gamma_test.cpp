// The driver's gamma function and factorial: gamma of a value is bcdgamma
// (tested with the record support), the factorial's table, negatives and
// saturation, and its log-gamma branch against reference values.
#include <gtest/gtest.h>

#include <string>

#include "bcd_gamma.h"
#include "bcd_text.h"
#include "gamma.h"
#include "relative_error.h"

using namespace decima_test;
using decprobe::BcdFloat;

namespace {

// Compares all bytes, so flags count as well as digits. The arguments include the poles of gamma
// at 0 and -1, and 3250, where gamma equals 3249!, the first factorial expected to saturate.
TEST(Gamma, OfAValueIsBcdgammaIntoAFreshValue) {
    for (const char* x : {"1.5", "0", "-1", "-2.5", "30.5", "3250", "1E-400"}) {
        const bcdnum arg = num(x);
        bcdnum want{};
        decima_records::bcdgamma(&arg, &want);
        const BcdFloat v(&arg);
        EXPECT_TRUE(same_bytes(*decprobe::gamma(v).record(), want)) << "gamma(" << x << ")";
        EXPECT_TRUE(same_bytes(*v.record(), arg)) << "gamma(" << x << ") changed its argument";
    }
}

TEST(Factorial, TableNegativesAndSaturation) {
    struct Case {
        int n;
        bcdnum want;
    };
    // An expectation taken from factr would follow a wrong table entry; the one for 48 is spelled
    // out in digits and would not. Saturation starts at 3249 because 3248! is about 1.97E+9997,
    // and times 3249 that is about 6.4E+10000, past the largest exponent, 9999.
    const Case cases[] = {
        {-1, k0},
        {-1000, k0},
        {0, factr[0]},
        {1, factr[1]},
        {20, factr[20]},
        {48, num("1.241391559253607267086228904737337503852148635467776E+61")},
        {53, factr[53]},
        {3249, kpmax},
        {100000, kpmax},
    };
    for (const Case& c : cases) {
        const bcdnum got = *decprobe::factorial(c.n).record();
        EXPECT_TRUE(same_bytes(got, c.want)) << c.n << "!\n   got " << show(got) << "\n  want " << show(c.want);
    }
}

TEST(Factorial, LargeArgumentsGoThroughLogGamma) {
    struct Case {
        int n;
        std::string want;
        double tolerance;  // relative
    };
    // An absolute error in the logarithm becomes a relative error in the factorial, so the
    // tolerance loosens as the logarithm grows: ln 54! is about 164, ln 3248! about 23020, which
    // leaves fewer of the digits after the point.
    const Case cases[] = {
        {54, "2.308436973392413804720927426830275810832785645718079411322E+71", 1e-54},
        {100, "9.332621544394415268169923885626670049071596826438162146859E+157", 1e-53},
        {3248, "1.973634253086042531204708003403143357706332016169087679045E+9997", 1e-52},
    };
    // 3248! must still come out as an ordinary number, hence the flag check beside the error
    // bound.
    for (const Case& c : cases) {
        const bcdnum got = *decprobe::factorial(c.n).record();
        const bcdnum want = num(c.want);
        EXPECT_EQ(got.flags & (BCD_OVF | BCD_ERR), 0) << c.n << "!: " << show(got);
        EXPECT_LT(relative_error(got, want), c.tolerance) << c.n << "!\n   got " << show(got) << "\n  want "
                                                          << show(want);
    }
}

}  // namespace
