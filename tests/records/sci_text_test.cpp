// Text, record and double conversions of the programs' record support.
#include "sci_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "bcd_text.h"

using namespace decima_test;
using decima_records::bcd2dbl;
using decima_records::bcd2sci;
using decima_records::dbl2bcd;
using decima_records::kSciBufferSize;
using decima_records::sci2bcd;
using decima_records::str2bcd;
using decima_records::str2sci;

namespace {

// Zero as bcd2sci and str2sci write it: sign, lead digit, point, 57 more digits, then the marker,
// a sign and four exponent digits, 66 characters in all.
const std::string kZeroForm = "+0." + rep('0', 57) + "E+0000";

bcdnum parse(const std::string& text) {
    bcdnum x;
    std::memset(&x, 0xEE, sizeof x);  // every byte must be written
    str2bcd(text.c_str(), &x);
    return x;
}

std::string form_of(const bcdnum& x) {
    char out[kSciBufferSize];
    bcd2sci(&x, out);
    return out;
}

struct ParseCase {
    std::string text;
    std::string want;  // decimal text for num()
};

// Passes both sides through records: str2bcd reads the text and num() builds the expected one. The
// comparison is byte for byte, so a wrong flag or exponent byte fails even where the values are
// equal.
void run_parse_cases(const std::vector<ParseCase>& cases) {
    for (const ParseCase& c : cases) {
        const bcdnum got = parse(c.text);
        const bcdnum want = num(c.want);
        // Some cases run to 100001 characters, so the failure message shows the first 40 and the
        // length.
        const std::string shown =
            c.text.size() > 40 ? c.text.substr(0, 40) + "... (" + std::to_string(c.text.size()) + " chars)" : c.text;
        EXPECT_TRUE(same_bytes(got, want))
            << "str2bcd(\"" << shown << "\")\n   got " << show(got) << "\n  want " << show(want);
    }
}

// The exponent comes from how many characters stand before the last point, or before the end of
// the number if there is none. In "1.2.3" three do, the first point among them, so the digits 123
// get exponent 2 and read as 123. In "1+5" the three positions also give exponent 2, but the
// digits are 15, hence 150.
TEST(Str2bcd, PlacesThePointByPosition) {
    run_parse_cases({
        {"1.5", "1.5"},
        {"48", "48"},
        {"123.45", "123.45"},
        {"-0.00125", "-1.25E-3"},
        {"00012.5e-3", "1.25E-2"},
        {".5", "0.5"},
        {"5.", "5"},
        {"+1.5", "1.5"},
        {"1.2.3", "123"},  // the last point counts
        {"1+5", "150"},    // a sign takes a position like any character
        {"1e+20", "1E+20"},
        {"2.5E-7", "2.5E-7"},
        {"9" + rep('0', 57) + "1", "9E+58"},  // the 59th digit is dropped unrounded
    });
}

// A minus before the marker makes the number negative wherever it stands, and one after a digit
// also shifts the point: "5-" has two positions, so the 5 counts as 50.
TEST(Str2bcd, SignsAndMarkers) {
    run_parse_cases({
        {"--5", "-5"},  // minus signs do not cancel
        {"5-", "-50"},  // the minus takes a position before the end
        {"+-5", "-5"},
        {"1e-5", "1E-5"},  // a minus after the marker is the exponent's
        {"-1e-5", "-1E-5"},
        {"1e", "1"},
        {"1e-", "1"},
        {"1e5.7", "1E+5"},  // strtol stops at the point
        {"1e5e3", "1E+5"},
        {"e5", "0"},
    });
}

// A zero result is the plain zero record, whatever sign or exponent the text carried. Reading ends
// at the first character that is not accepted: a leading space leaves no digits at all, while
// "2e3x4" still keeps its exponent 3.
TEST(Str2bcd, ZeroAndTheAcceptedSpan) {
    run_parse_cases({
        {"0", "0"},
        {"-0", "0"},
        {"0.000e5", "0"},
        {"", "0"},
        {"-.e-7", "0"},
        {" 1.5", "0"},  // nothing is skipped in front
        {"1.5x", "1.5"},
        {"1.5 2", "1.5"},
        {"2e3x4", "2E+3"},
    });
}

// The clamp applies to the exponent after the point is placed, not to the number in the text.
// "50e-10000" gains 1 from its second digit and lands on -9999 exactly, while "12e9999" would
// reach 10000 and is held at 9999. Out-of-range input sets no marker and does not turn into zero
// or the largest value.
TEST(Str2bcd, ClampsTheExponentWithoutTouchingTheMantissa) {
    run_parse_cases({
        {"12e9999", "1.2E+9999"},
        {"1e-10000", "1E-9999"},
        {"-3.5e10003", "-3.5E+9999"},
        {"1e+99999999999999999999", "1E+9999"},
        {"1e-99999999999999999999", "1E-9999"},
        {"1e+0000000000000000000000003", "1E+3"},  // long exponent text read whole
        {"1e" + rep('0', 10000) + "7", "1E+7"},
        {"5e-9999", "5E-9999"},
        {"50e-10000", "5E-9999"},
    });
}

// Digits past the 58th are dropped from the mantissa but still count towards the exponent: seventy
// digits give E+69. Text and exponent are combined before the clamp, so 100 nines with e-100 give
// 99 - 100 = -1, and 5000 digits before the point with e-4900 give 4999 - 4900 = 99.
TEST(Str2bcd, LongTextCountsEveryDigitForThePoint) {
    std::string seventy;
    for (int i = 0; i < 7; ++i) seventy += "1234567890";
    const std::string first58 = seventy.substr(0, 58);
    run_parse_cases({
        {seventy, first58.substr(0, 1) + "." + first58.substr(1) + "E+69"},
        {seventy + ".75", first58.substr(0, 1) + "." + first58.substr(1) + "E+69"},
        {"0." + seventy, "0." + first58},
        {"0." + rep('0', 300) + "1", "1E-301"},  // leading zeros are not collected
        {"1" + rep('0', 200), "1E+200"},
        {rep('9', 100) + "e-100", "9." + rep('9', 57) + "E-1"},
        {"1" + rep('0', 100000), "1E+9999"},
        {"." + rep('0', 20000) + "5", "5E-9999"},
        {"-" + rep('7', 5000) + "." + rep('7', 5000) + "e-4900", "-7." + rep('7', 57) + "E+99"},
    });
}

// The text is cut at the given length even where more characters follow, so "1.5e3" with length 3
// is read as 1.5, and a length of 0 gives zero.
TEST(Str2sci, KeepsToItsLengthAndItsForm) {
    struct Case {
        std::string text;
        std::size_t length;
        std::string want;
    };
    // Sixty digits: a 1, 57 twos, then 3 and 4. The first 58 fill the form, the 3 takes the place
    // of the E, and the exponent is 59 because all sixty count for the point.
    const std::string digits60 = "1" + rep('2', 57) + "34";
    const Case cases[] = {
        {"1.5e3", 3, "+1.5" + rep('0', 56) + "E+0000"},
        {"1e345", 3, "+1." + rep('0', 57) + "E+0003"},  // strtol sees only "3"
        {"-2", 2, "-2." + rep('0', 57) + "E+0000"},
        {"-0", 2, kZeroForm},
        {"99", 0, kZeroForm},
        // The 59th digit lands on the marker's place; the 60th is not kept.
        {digits60, 60, "+1." + rep('2', 57) + "3+0059"},
    };
    for (const Case& c : cases) {
        char out[kSciBufferSize];
        // The filler makes a write beyond the form visible, as the loop below looks for a Z that
        // has changed.
        std::memset(out, 'Z', sizeof out);
        str2sci(c.text.c_str(), c.length, out);
        EXPECT_STREQ(out, c.want.c_str()) << c.text << " length " << c.length;
        // Starts one past kSciLength, leaving room for the terminator that the string comparison
        // above needs.
        for (std::size_t i = decima_records::kSciLength + 1; i < sizeof out; ++i) {
            EXPECT_EQ(out[i], 'Z') << c.text << ": wrote past the form at " << i;
        }
    }
}

TEST(Sci2bcd, PacksWithoutLookingAtTheMarker) {
    bcdnum x;
    std::memset(&x, 0xEE, sizeof x);
    // The form str2sci leaves for an overlong number, with a digit where the E belongs. The
    // exponent must still be read from its fixed place, as -59.
    const std::string form = "-1." + rep('2', 57) + "3-0059";
    sci2bcd(form.c_str(), &x);
    EXPECT_TRUE(same_bytes(x, num("-1." + rep('2', 57) + "E-59"))) << show(x);

    // Characters are not checked: (c - '0') per digit, whatever c is.
    const std::string odd = "+:." + rep('0', 57) + "E+00;0";
    // The colon is '0' + 10, so the lead digit packs as 0xA and the first mantissa byte is 0xA0.
    // The semicolon is '0' + 11 in the tens place of the exponent, giving 0xB0.
    sci2bcd(odd.c_str(), &x);
    EXPECT_EQ(x.flags, 0);
    EXPECT_EQ(x.exponent[1], 0xB0);
    EXPECT_EQ(x.mantissa[0], 0xA0);
}

TEST(Bcd2sci, ShowsSignsAndStoredDigitsButNotMarkers) {
    struct Case {
        bcdnum x;
        std::string want;
    };
    // A zero lead digit with other bytes left over. The form must show them as stored: byte 1 of
    // the mantissa holds the third and fourth digits, so 0x34 appears as 0.034, and the exponent
    // 0x12 as 0012. A shortcut for zero or a normalising step would fail this case.
    bcdnum stale_zero = num("0");
    stale_zero.exponent[1] = 0x12;
    stale_zero.mantissa[1] = 0x34;
    const Case cases[] = {
        {num("1.5"), "+1.5" + rep('0', 56) + "E+0000"},
        {num("9." + rep('9', 57) + "E+9999", BCD_OVF), "+9." + rep('9', 57) + "E+9999"},
        {num("-2.5E-3", 0xC0 | BCD_ERR), "-2.5" + rep('0', 56) + "E-0003"},
        {num("0"), kZeroForm},
        {stale_zero, "+0.034" + rep('0', 54) + "E+0012"},
    };
    for (const Case& c : cases) EXPECT_EQ(form_of(c.x), c.want) << show(c.x);
}

// A normalised record with random digits and sign bits; exponent zero never
// has BCD_EXPNEG.
bcdnum random_record(std::mt19937& gen) {
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> lead(1, 9);
    std::uniform_int_distribution<int> exponent(0, 9999);
    std::uniform_int_distribution<int> signs(0, 3);
    bcdnum x{};
    int e = exponent(gen);
    // A uniform draw from 0 to 9999 would seldom hit the smallest exponents, so about one record
    // in eight takes 0, 1 or 2 instead.
    if (gen() % 8 == 0) e = static_cast<int>(gen() % 3);  // exponents near zero too
    const int s = signs(gen);
    x.flags = static_cast<unsigned char>(((s & 1) ? BCD_NEG : 0) | ((s & 2) && e != 0 ? BCD_EXPNEG : 0));
    // Two decimal digits go into each byte, the higher one in the upper four bits: 1234 is stored
    // as 0x12, 0x34.
    x.exponent[0] = static_cast<unsigned char>((e / 1000) << 4 | (e / 100 % 10));
    x.exponent[1] = static_cast<unsigned char>((e / 10 % 10) << 4 | (e % 10));
    for (int j = 0; j < 29; ++j) {
        // The lead digit is never zero, since str2bcd does not collect leading zeros and would
        // return a shifted mantissa with another exponent.
        const int high = j == 0 ? lead(gen) : digit(gen);
        x.mantissa[j] = static_cast<unsigned char>(high << 4 | digit(gen));
    }
    return x;
}

TEST(RoundTrip, NormalisedRecordsComeBackByteForByte) {
    std::vector<bcdnum> records = {
        num("0"),
        num("1"),
        num("-1"),
        num("9." + rep('9', 57) + "E+9999"),
        num("-9." + rep('9', 57) + "E+9999"),
        num("1E-9999"),
        num("-9." + rep('9', 57) + "E-9999"),
        num("1." + rep('0', 56) + "1"),
        num("5E-1"),
        num("-1E+1"),
    };
    // The fixed seed repeats the same 500 records on each run, so a failure can be reproduced.
    std::mt19937 gen(20261220);
    for (int i = 0; i < 500; ++i) records.push_back(random_record(gen));
    for (const bcdnum& x : records) {
        char form[kSciBufferSize];
        bcd2sci(&x, form);
        bcdnum back;
        std::memset(&back, 0xEE, sizeof back);
        str2bcd(form, &back);
        // Stops at the first mismatch, so a broken conversion does not report up to 510 records.
        ASSERT_TRUE(same_bytes(back, x)) << show(x) << " came back as " << show(back);
    }
}

// The double is rounded to six significant digits before it becomes a record, so 123456789 turns
// into 1.23457E+8 and pi keeps 3.14159. Negative zero loses its sign, and either infinity gives
// plain zero, so a caller cannot tell these from a true zero.
TEST(Dbl2bcd, GoesThroughSixSignificantDigits) {
    struct Case {
        double d;
        std::string want;
    };
    const Case cases[] = {
        {1.5, "1.5"},
        {0.1, "0.1"},
        {48.0, "48"},
        {3.0, "3"},
        {3.14159265358979, "3.14159"},
        {123456789.0, "1.23457E+8"},
        {-2.5e-300, "-2.5E-300"},
        {1e-310, "1E-310"},  // subnormal
        {0.0, "0"},
        {-0.0, "0"},
        {std::numeric_limits<double>::infinity(), "0"},  // "inf" holds no digit
        {-std::numeric_limits<double>::infinity(), "0"},
    };
    for (const Case& c : cases) {
        bcdnum x;
        std::memset(&x, 0xEE, sizeof x);
        dbl2bcd(&c.d, &x);
        EXPECT_TRUE(same_bytes(x, num(c.want))) << c.d << " gave " << show(x);
    }
}

// Compared for exact equality, so the digits must convert to the nearest double. The exponent
// range of a record is far wider than that of a double: 1E-400 becomes zero and 9.99E+9999
// infinity, with the sign kept.
TEST(Bcd2dbl, ReadsTheFormBack) {
    struct Case {
        bcdnum x;
        double want;
    };
    const Case cases[] = {
        {num("1.5"), 1.5},
        {num("-1.25E-3"), -0.00125},
        {num("4.8E+1"), 48.0},
        {num("0"), 0.0},
        {num("3.14159265358979323846264338327950288419716939937510582097"), 3.141592653589793},
        {num("1E-400"), 0.0},
        {num("9.99E+9999"), std::numeric_limits<double>::infinity()},
        {num("-9.99E+9999"), -std::numeric_limits<double>::infinity()},
    };
    for (const Case& c : cases) EXPECT_EQ(bcd2dbl(&c.x), c.want) << show(c.x);
    // Kept out of the table because -0.0 == 0.0 holds, so the equality check there could not show
    // that the sign survives.
    const bcdnum tiny_negative = num("-1E-400");
    const double d = bcd2dbl(&tiny_negative);
    EXPECT_EQ(d, 0.0);
    EXPECT_TRUE(std::signbit(d));  // not below zero, but negative zero
}

}  // namespace
