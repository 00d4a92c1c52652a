// Inverse hyperbolic functions: domain tests in their order, closed formulas
// over the logarithm. The forms that take over where the formulas cancel or
// leave the exponent range are in tests/sound.
#include "agreement.h"
#include "case_runner.h"

using namespace decima_test;

namespace {

const std::string max9 = "9." + rep('9', 57) + "E+9999";
const Rec pmax{max9, 0x20};
const Rec error{"0", 0x02};  // zero with BCD_ERR alone
const Rec neg_zero{"0", 0x80};
const std::string acosh2 = "1.316957896924816708625046347307968444026981971467516479768";

TEST(Asinh, HasNoDomainTest) {
    run_cases(bcdasinh, "bcdasinh", {
        {{"0"}, {"0"}},
        {neg_zero, {"0"}},
        // Computed as ln(1 + 1E-20) and ln(1 - 1E-20): no symmetry here.
        {{"1E-20"}, {"9.999999999999999999999999999999999998999833333333333333340E-21"}},
        {{"-1E-20"}, {"-1.000000000000000000000000000000000000099983333333333333334E-20"}},
    });
}

TEST(Acosh, DefinedFromOne) {
    run_cases(bcdacosh, "bcdacosh", {
        {{"2"}, {acosh2}},
        {{"1"}, {"0"}},
        {{"1", 0x20}, {"0"}},  // markers of the argument are not looked at
        {{"0.9999"}, error},
        {{"0"}, error},
        {{"-1"}, error},
        {{"-2"}, error},
    });
}

TEST(Atanh, DefinedInsideMinusOneToOne) {
    run_cases(bcdatanh, "bcdatanh", {
        {{"0"}, {"0"}},
        {{"1.5"}, error},
        {{"-1.5"}, error},
    });
}

TEST(Acsch, PoleAtZero) {
    run_cases(bcdacsch, "bcdacsch", {
        {{"0"}, pmax},
        {neg_zero, pmax},
    });
}

TEST(Asech, DefinedAboveZeroUpToOne) {
    run_cases(bcdasech, "bcdasech", {
        {{"1"}, {"0"}},
        {{"0"}, error},
        {neg_zero, error},
        {{"-0.5"}, error},
        {{"-2"}, error},
        // Without the sign test 1/x + sqrt(1/x^2 - 1) would cancel to zero here.
        {{"-1E-30"}, error},
        {{"1.5"}, error},
    });
}

TEST(Acoth, DefinedOutsideMinusOneToOne) {
    run_cases(bcdacoth, "bcdacoth", {
        {{"0"}, error},
        {{"0.5"}, error},
        {{"-0." + rep('9', 58)}, error},
    });
}

// Inside the domains each formula gives the function to within a unit or two
// of the last digit for these arguments.
TEST(InverseHyperbolic, AccurateInsideTheDomain) {
    struct Case {
        UnaryFn f;
        const char* name;
        const char* x;
        const char* exact;  // to 66 digits
    } const cases[] = {
        {bcdasinh, "asinh", "0.5", "+4.81211825059603447497758913424368423135184334385660519661018168840E-0001"},
        {bcdasinh, "asinh", "-3", "-1.81844645923206682348369896356070899378625394276812161745174416723E+0000"},
        {bcdacosh, "acosh", "1.5", "+9.62423650119206894995517826848736846270368668771321039322036337680E-0001"},
        {bcdatanh, "atanh", "-0.3", "-3.09519604203111715474067349061069437584091607589172963979827680363E-0001"},
        {bcdacsch, "acsch", "-3", "-3.27450150237258443322535259988258127700524528990767451275629515427E-0001"},
        {bcdasech, "asech", "0.3", "+1.87382024252741442497699798520840919605959667947462952418582175170E+0000"},
        {bcdacoth, "acoth", "-1.5", "-8.04718956217050187300379666613093819762800677134258860956323945737E-0001"},
    };
    for (const Case& c : cases) {
        const bcdnum x = num(c.x);
        bcdnum r{};
        c.f(&x, &r);
        EXPECT_GE(agreeing_digits(r, c.exact), 56) << c.name << "(" << c.x << ") = " << show(r);
    }
}

// Where the intermediate values coincide, the results agree bit for bit.
TEST(InverseHyperbolic, TwinsAgreeExactly) {
    struct Twin {
        UnaryFn f;
        const char* f_name;
        const char* f_arg;
        UnaryFn g;
        const char* g_name;
        const char* g_arg;
    };
    const Twin twins[] = {
        {bcdacsch, "acsch", "2", bcdasinh, "asinh", "0.5"},
        {bcdasech, "asech", "0.5", bcdacosh, "acosh", "2"},
        {bcdacoth, "acoth", "2", bcdatanh, "atanh", "0.5"},
        {bcdacsch, "acsch", "-4", bcdasinh, "asinh", "-0.25"},
    };
    for (const Twin& t : twins) {
        const bcdnum x = num(t.f_arg);
        const bcdnum y = num(t.g_arg);
        bcdnum fx{};
        bcdnum gy{};
        t.f(&x, &fx);
        t.g(&y, &gy);
        EXPECT_TRUE(same_bytes(fx, gy)) << t.f_name << "(" << t.f_arg << ") = " << show(fx) << "\n"
                                        << t.g_name << "(" << t.g_arg << ") = " << show(gy);
    }
}

}  // namespace
