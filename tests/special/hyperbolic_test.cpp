// Hyperbolic functions: closed formulas over e^x and e^-x, saturation at the
// ends of the exponent range, and no small-argument path.
#include "agreement.h"
#include "case_runner.h"

using namespace decima_test;

namespace {

const std::string sinh1 = "1.175201193643801456882381850595600815155717981334095870230";
const std::string cosh1 = "1.543080634815243778477905620757061682601529112365863704737";
const std::string max9 = "9." + rep('9', 57) + "E+9999";
const Rec pmax{max9, 0x20};
const Rec neg_zero{"0", 0x80};

TEST(Sinh, DifferenceOfTheExponentials) {
    run_cases(bcdsinh, "bcdsinh", {
        {{"0"}, {"0"}},
        {neg_zero, {"0"}},
        {{"1"}, {sinh1}},
        {{"-1"}, {"-" + sinh1}},
    });
}

TEST(Cosh, SumOfTheExponentials) {
    run_cases(bcdcosh, "bcdcosh", {
        {{"0"}, {"1"}},
        {{"1"}, {cosh1}},
        {{"-1"}, {cosh1}},
    });
}

TEST(Tanh, QuotientOfDifferenceAndSum) {
    run_cases(bcdtanh, "bcdtanh", {
        {{"0"}, {"0"}},
        // e^-|x| lies beyond the 58th digit of e^|x|.
        {{"100"}, {"1"}},
        {{"-100"}, {"-1"}},
        // The sum has exponent 9998 at 23023 and 9999 from 9999 ln 10 on; the
        // division by it is an ordinary one (it gave 0 while the division
        // took a shortcut for divisors of exponent 9999).
        {{"23023"}, {"1"}},
        {{"23024"}, {"1"}},
        {{"-23024"}, {"-1"}},
        {{"30000"}, {"1"}},
    });
    struct Case {
        const char* x;
        const char* exact;  // to 66 digits
    } const accurate[] = {
        {"1", "+7.61594155955764888119458282604793590412768597257936551596810500122E-0001"},
        {"-2.5", "-9.86614298151430288881276039237349639212511982185406939461575513880E-0001"},
    };
    for (const Case& c : accurate) {
        const bcdnum x = num(c.x);
        bcdnum r{};
        bcdtanh(&x, &r);
        EXPECT_GE(agreeing_digits(r, c.exact), 56) << "bcdtanh(" << c.x << ") = " << show(r);
    }
}

TEST(Reciprocals, ZeroArgumentIsAPoleMarkedOverflowOnly) {
    run_cases(bcdcoth, "bcdcoth", {
        {{"0"}, pmax},
        {neg_zero, pmax},
        {{"0", 0x02}, pmax},
        {{"100"}, {"1"}},
        {{"-100"}, {"-1"}},
        {{"30000"}, {"1"}},  // kpmax | BCD_ERR while tanh came out 0 there
    });
    run_cases(bcdcsch, "bcdcsch", {
        {{"0"}, pmax},
        {neg_zero, pmax},
        {{"30000"}, {"0"}},
        {{"-30000"}, {"0"}},
    });
    run_cases(bcdsech, "bcdsech", {
        {{"0"}, {"1"}},
        {neg_zero, {"1"}},
        {{"30000"}, {"0"}},
        {{"-30000"}, {"0"}},
    });
}

// Away from the pole each reciprocal is 1 divided by the core function.
TEST(Reciprocals, DivideOneByTheCoreFunction) {
    struct Pair {
        UnaryFn reciprocal;
        UnaryFn function;
        const char* name;
    };
    const Pair pairs[] = {{bcdcoth, bcdtanh, "coth"}, {bcdcsch, bcdsinh, "csch"}, {bcdsech, bcdcosh, "sech"}};
    const bcdnum one = num("1");
    for (const char* text : {"1", "-2.5", "3E-7"}) {
        const bcdnum x = num(text);
        for (const Pair& p : pairs) {
            bcdnum f{};
            bcdnum want{};
            bcdnum got{};
            p.function(&x, &f);
            bcddiv(&one, &f, &want);
            p.reciprocal(&x, &got);
            EXPECT_TRUE(same_bytes(got, want))
                << p.name << "(" << text << ") = " << show(got) << ", want " << show(want);
        }
    }
}

TEST(Sinh, SmallArgumentLosesDigitsToCancellation) {
    const bcdnum x = num("1.2345678901234567890123456789012345678901234567890E-20");
    // sinh x to 80 digits.
    const std::string exact =
        "+1.2345678901234567890123456789012345678901234567890154818061872560962875778600677E-0020";
    bcdnum r{};
    bcdsinh(&x, &r);
    EXPECT_EQ(agreeing_digits(r, exact), 37) << show(r);
}

}  // namespace
