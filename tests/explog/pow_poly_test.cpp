// Power and polynomial evaluation.
#include <vector>

#include "case_runner.h"

using namespace decima_test;

namespace {

const std::string max9 = "9." + rep('9', 57) + "E+9999";
const std::string zeros = rep('0', 56);

TEST(Pow, GoesThroughTheLogarithm) {
    run_cases(bcdpow, "bcdpow", {
        {{"2"}, {"3"}, {"8." + zeros + "7"}},  // no integer fast path
        {{"2"}, {"10"}, {"1.024" + rep('0', 53) + "4E+3"}},
        {{"3"}, {"4"}, {"8.1" + rep('0', 55) + "4E+1"}},
        {{"2"}, {"-1"}, {"4." + rep('9', 56) + "7E-1"}},
        {{"10"}, {"2"}, {"1E+2"}},
        {{"10"}, {"-2"}, {"1E-2"}},
        {{"1"}, {"5"}, {"1"}},
        {{"1E+10"}, {"0.1"}, {"1E+1"}},
        {{"2"}, {"0.5"}, {"1.414213562373095048801688724209698078569671875376948073177"}},
        {{"9"}, {"0.5"}, {"3." + zeros + "1"}},
        {{"2.5"}, {"2.5"}, {"9.882117688026185412496542326352245417873609810391302583930"}},
    });
}

TEST(Pow, NegativeBaseNeedsAnIntegerExponent) {
    run_cases(bcdpow, "bcdpow", {
        {{"-2"}, {"3"}, {"-8." + zeros + "7"}},
        {{"-2"}, {"2"}, {"4." + zeros + "2"}},
        {{"-2"}, {"-3"}, {"-1.24" + rep('9', 54) + "8E-1"}},
        {{"-1"}, {"11"}, {"-1"}},
        {{"-1"}, {"10"}, {"1"}},
        {{"-1"}, {"1E+58"}, {"1"}},  // a multiple of ten: even
        {{"-2"}, {"0.5"}, {"0", 0x02}},
        {{"-2"}, {"1.5"}, {"0", 0x02}},
        // The 44th digit lies after the units digit.
        {{"-1"}, {"1." + rep('0', 42) + "5E+40"}, {"0", 0x02}},
    });
}

TEST(Pow, ZeroBaseZeroExponentAndSaturation) {
    run_cases(bcdpow, "bcdpow", {
        {{"0"}, {"0"}, {"1"}},
        {{"5"}, {"0"}, {"1"}},
        {{"-5"}, {"0"}, {"1"}},
        {{"0"}, {"2"}, {"0"}},
        {{"0", 0x80}, {"2"}, {"0"}},
        {{"0"}, {"-1"}, {max9, 0x20}},
        {{"2"}, {"100000"}, {max9, 0x20}},
        {{"-2"}, {"100001"}, {"-" + max9, 0xA0}},
        {{"-2"}, {"-100001"}, {"0", 0x80}},  // the sign lands on the zero
        {{"2"}, {"-100000"}, {"0"}},
    });
}

// Runs bcdpoly on a copy of the coefficients and checks the result bytes,
// unchanged inputs, and a result aliasing x or a coefficient.
void expect_poly(const std::vector<Rec>& coefficients, const Rec& x_text, int n, const Rec& want_text) {
    std::vector<bcdnum> c;
    for (const Rec& r : coefficients) c.push_back(r.get());
    const std::vector<bcdnum> c_before = c;
    const bcdnum x = x_text.get();
    const bcdnum want = want_text.get();
    const std::string what = "bcdpoly(degree " + std::to_string(n) + ", x = " + show(x) + ")";

    bcdnum r{};
    bcdpoly(c.data(), &x, &r, n);
    expect_record(r, want, what);
    for (size_t k = 0; k < c.size(); ++k) EXPECT_TRUE(same_bytes(c[k], c_before[k])) << what << ": c[" << k << "] changed";

    bcdnum alias = x;
    bcdpoly(c.data(), &alias, &alias, n);
    expect_record(alias, want, what + " with the result aliasing x");
    for (int k = 0; k <= n; ++k) {
        std::vector<bcdnum> c2 = c_before;
        bcdpoly(c2.data(), &x, &c2[static_cast<size_t>(k)], n);
        expect_record(c2[static_cast<size_t>(k)], want, what + " with the result aliasing c[" + std::to_string(k) + "]");
    }
}

TEST(Poly, HornerFromTheTopCoefficient) {
    expect_poly({{"1"}, {"2"}, {"3"}}, {"2"}, 2, {"17"});
    expect_poly({{"1"}, {"2"}, {"3"}}, {"2"}, 1, {"5"});  // c[2] is not read
    expect_poly({{"5"}, {"0"}, {"0"}, {"1"}}, {"3"}, 3, {"32"});
    expect_poly({{"7"}, {"1"}}, {"0"}, 1, {"7"});
    expect_poly({{"1"}, {"1"}}, {"-1"}, 1, {"0"});
    expect_poly({{"0"}, {"0"}, {"2"}}, {"0.001"}, 2, {"2E-6"});
    // Each step truncates (addcore) or rounds (mulcore): 1/3 + 1/3 * 3.
    expect_poly({{"0." + rep('3', 58)}, {"0." + rep('3', 58)}}, {"3"}, 1, {"1." + rep('3', 57)});
}

// a * b, exactly 7.9693...5980935047..., comes out of mulcore as ...598094
// when a feeds the multiples table and one unit low, ...598093, when b does.
const std::string a_digits = "2.977650446116348467183107241830648996438228118746617617342";
const std::string b_digits = "2.676382495714273735358061147837935933567090916971902149369";

TEST(Poly, MultipliesXFirstThenThePartialSumFirst) {
    // The first product is x (= b) times c[n] (= a).
    expect_poly({{"0"}, {a_digits}}, {b_digits}, 1, {"7.969331532341593277627071582556245401098759421336162598093"});
    // c[2] x = b, plus c[1] = a - b gives exactly a; then a times x.
    expect_poly({{"0"}, {"0.301267950402074731825046093992713062871137201774715467973"}, {"1"}}, {b_digits}, 2,
                {"7.969331532341593277627071582556245401098759421336162598094"});
}

TEST(Poly, DegreeBelowOne) {
    expect_poly({{"2.5", 0x22}, {"9"}}, {"3"}, 0, {"2.5", 0x22});  // a copy of c[0]
    expect_poly({{"2.5"}}, {"3"}, -1, {"0"});
    expect_poly({{"2.5"}}, {"3"}, -2147483647 - 1, {"0"});
}

}  // namespace
