// Integer part, fraction, rounding and the exponent as a value.
#include "case_runner.h"

using namespace decima_test;

namespace {

const std::string digits58 = "1.234567890123456789012345678901234567890123456789012345678";
const std::string max9 = "9." + rep('9', 57) + "E+9999";

// A record with a zero mantissa that keeps the given flag byte and exponent.
bcdnum zero_mantissa(const char* exponent_text, unsigned flags) {
    bcdnum x = num(exponent_text, flags);
    for (unsigned char& b : x.mantissa) b = 0;
    return x;
}

TEST(Int, TruncatesTowardZero) {
    run_cases(bcdint, "bcdint", {
        {{"-0.5"}, {"0"}},
        {{"-2.75"}, {"-2"}},
        {{"12.5", 0x22}, {"12", 0x22}},
        {{"1.5E+100"}, {"1.5E+100"}},
        {{digits58 + "E+56"}, {digits58.substr(0, 58) + "0E+56"}},
        {{digits58 + "E+57"}, {digits58 + "E+57"}},
        {{"0", 0x80}, {"0", 0x80}},
    });
}

TEST(Frac, MovesTheFractionDigitsToTheFront) {
    run_cases(bcdfrac, "bcdfrac", {
        {{"12.345"}, {"3.45E-1"}},
        {{"-3.75"}, {"-7.5E-1"}},
        {{"1.05"}, {"5E-2"}},
        {{"0.5", 0x62}, {"0.5", 0x62}},  // below 1: the record itself
        {{"7"}, {"0"}},
        {{"-3", 0xA2}, {"0"}},
        {{digits58}, {"2.345678901234567890123456789012345678901234567890123456780E-1"}},
        {{digits58 + "E+57"}, {"0"}},
        {{"1.5E+58"}, {"0"}},
        {{"2.5", 0x22}, {"5E-1"}},  // only the sign is carried
    });
}

TEST(Round, RoundsHalvesAwayFromZero) {
    struct Case {
        Rec a;
        int n;
        bcdnum want;
    };
    const Case cases[] = {
        {{"9.995"}, 3, num("1E+1")},
        {{"1.2345"}, 2, num("1.2")},
        {{"1.25"}, 2, num("1.3")},
        {{"-2.5"}, 1, num("-3")},
        {{"-2.4999"}, 1, num("-2")},
        {{"9.5"}, 1, num("1E+1")},
        {{"9.996E-1"}, 3, num("1")},
        {{"9.9996E-5"}, 4, num("1E-4")},
        {{"4.9"}, 0, num("0")},
        {{"-4.9E+5"}, 0, zero_mantissa("-1E+5", 0x80)},
        {{"5.1"}, 0, num("1E+1")},
        {{"123.456"}, 58, num("123.456")},
        {{"123.456"}, 60, num("123.456")},
        {{"123.456"}, 61, num("123.456")},
        {{"123.456"}, -3, zero_mantissa("1E+2", 0x00)},
        // A carry past 9.99...9E+9999 saturates with BCD_OVF by the sign
        // (the largest magnitude with the sign alone before).
        {{"9.999E+9999"}, 3, num(max9, 0x20)},
        {{"-9.999E+9999"}, 3, num("-" + max9, 0xA0)},
        {{"9.999E+9999", 0x02}, 3, num(max9, 0x20)},
        {{"9.5E+9999"}, 1, num(max9, 0x20)},
        {{max9, 0x20}, 3, num(max9, 0x20)},
        // Just outside: no carry at the top exponent, or a carry below it.
        {{"9.994E+9999"}, 3, num("9.99E+9999")},
        {{"9.999E+9998"}, 3, num("1E+9999")},
        {{"0"}, 5, num("0")},
        {{"1.25E-3", 0x42}, 2, num("1.3E-3", 0x42)},
    };
    for (const Case& c : cases) {
        const bcdnum a = c.a.get();
        bcdnum r{};
        bcdround(&a, &r, c.n);
        expect_record(r, c.want, "bcdround(" + show(a) + ", " + std::to_string(c.n) + ")");
        bcdnum alias = a;
        bcdround(&alias, &alias, c.n);
        expect_record(alias, c.want, "bcdround aliased");
    }
}

TEST(ExponentValue, IsTheSignedExponent) {
    run_cases(bcde2f, "bcde2f", {
        {{"5"}, {"0"}},
        {{"-9.5"}, {"0"}},
        {{"3E+5"}, {"5"}},
        {{"1.5E-12"}, {"-12"}},
        {{"-4.2E+3"}, {"3"}},
        {{"2E+1234"}, {"1234"}},
        {{"-7E-1000"}, {"-1000"}},
        {{max9, 0x20}, {"9999"}},
    });
}

}  // namespace
