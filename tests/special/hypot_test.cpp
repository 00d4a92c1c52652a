// Hypotenuse: unscaled squares, their truncated sum and root.
#include "case_runner.h"

using namespace decima_test;

namespace {

const std::string sqrt2 = "1.414213562373095048801688724209698078569671875376948073176";

TEST(Hypot, RootOfTheSumOfTheSquares) {
    run_cases(bcdhypot, "bcdhypot", {
        {{"3"}, {"4"}, {"5"}},
        {{"-3"}, {"4"}, {"5"}},
        {{"3"}, {"-4"}, {"5"}},
        {{"0"}, {"-5"}, {"5"}},
        {{"-5"}, {"0", 0x80}, {"5"}},
        {{"0"}, {"0"}, {"0"}},
        {{"1"}, {"1"}, {sqrt2}},
        // The square 1 lies beyond the 58th digit of 1E+60.
        {{"1E+30"}, {"1"}, {"1E+30"}},
        {{"1"}, {"1E+30"}, {"1E+30"}},
        {{"1E+4999"}, {"1E+4999"}, {sqrt2 + "E+4999"}},
        {{"1E-4999"}, {"-1E-4999"}, {sqrt2 + "E-4999"}},
        // Markers of the operands do not reach the squares.
        {{"3", 0x22}, {"4", 0x20}, {"5"}},
    });
}

TEST(Hypot, OfOneAndOneIsTheSquareRootOfTwo) {
    const bcdnum one = num("1");
    const bcdnum two = num("2");
    bcdnum h{};
    bcdnum s{};
    bcdhypot(&one, &one, &h);
    bcdsqrt(&two, &s);
    EXPECT_TRUE(same_bytes(h, s)) << show(h) << " vs " << show(s);
}

}  // namespace
