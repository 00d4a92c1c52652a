// Text to Decimal: from_chars, the string constructor, the literals and the
// stream input.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <system_error>

#include "cxx_test_util.h"

using namespace decima_cxx_test;
using namespace decima::literals;
using decima_test::rep;

namespace {

const std::string kNines58 = rep('9', 58);
const std::string kMax = "9." + rep('9', 57) + "e9999";

// from_chars over an exactly-sized heap copy of the text, so that a read
// outside it shows under AddressSanitizer.
struct Parsed {
    // Its ptr points into the copy that parse frees on return, so tests read ec from it and take
    // the position from consumed.
    std::from_chars_result result;
    Decimal value;
    std::size_t consumed;
};
// The default for before has nonzero bytes in flags, exponent and mantissa, so a successful parse
// that leaves one of these unwritten shows in a byte comparison.
Parsed parse(const std::string& text, const Decimal& before = Decimal(bcdnum{0x22, {0x12, 0x34}, {0x56}})) {
    // No terminator is added, so reading one character too far already leaves the allocation. For
    // empty text new char[0] still gives a valid pointer for an empty range.
    std::unique_ptr<char[]> copy(new char[text.size()]);
    std::copy(text.begin(), text.end(), copy.get());
    Parsed p{{}, before, 0};
    p.result = decima::from_chars(copy.get(), copy.get() + text.size(), p.value);
    p.consumed = static_cast<std::size_t>(p.result.ptr - copy.get());
    return p;
}

struct Accepted {
    std::string text;
    std::string want;  // exact value, as the test support reads it
    std::size_t consumed = std::string::npos;  // npos: the whole text
};

void expect_accepted(const Accepted& c) {
    SCOPED_TRACE("from_chars(\"" + c.text.substr(0, 80) + "\")");
    const Parsed p = parse(c.text);
    EXPECT_EQ(p.result.ec, std::errc{});
    EXPECT_EQ(p.consumed, c.consumed == std::string::npos ? c.text.size() : c.consumed);
    EXPECT_TRUE(same_record(p.value, dec(c.want)));
}

// An exponent belongs to the number only if a digit follows the e and its optional sign. Otherwise
// the number ends before the e: 1.5e+ gives 1.5 with 3 characters consumed. Text after the number
// is no error here, unlike in the string constructor.
TEST(FromChars, ReadsTheLongestPrefixThatIsANumber) {
    const Accepted cases[] = {
        {"0", "0"},
        {"1.5", "1.5"},
        {"+1.5", "1.5"},
        {"-1.5", "-1.5"},
        {".5", "0.5"},
        {"5.", "5"},
        {"-.5e1", "-5"},
        {"00012.5e-3", "0.0125"},
        {"0.00123", "0.00123"},
        {"123.45", "123.45"},
        {"1e5", "1e5"},
        {"1E+05", "1e5"},
        {"1e-0005", "1e-5"},
        {"12345678901234567890123456789", "12345678901234567890123456789"},
        // The number ends where the grammar does.
        {"1.5e", "1.5", 3},
        {"1.5e+", "1.5", 3},
        {"1.5E-x", "1.5", 3},
        {"1e5x", "1e5", 3},
        {"1.2.3", "1.2", 3},
        {"0x1A", "0", 1},
        {"12 34", "12", 2},
        {"7,5", "7", 1},
        {"-3e2e1", "-300", 4},
        {"1ee5", "1", 1},
    };
    for (const Accepted& c : cases) expect_accepted(c);
}

// A zero loses its sign and exponent and becomes 32 zero bytes. Even a huge exponent must not
// cause a range error, since there is no nonzero digit to scale.
TEST(FromChars, EveryZeroIsCanonical) {
    for (const char* text : {"0", "-0", "+0", "0.000", "-0.0e5", "000", ".0", "0.", "0e99999999999999999999999",
                             "-0e-99999999999999999999"}) {
        SCOPED_TRACE(text);
        const Parsed p = parse(text);
        EXPECT_EQ(p.result.ec, std::errc{});
        EXPECT_TRUE(same_record(p.value, bcdnum{}));
    }
}

// The limit applies to the exponent of the first nonzero digit after rounding, not to the one
// written: 10e9998 is 1e9999 and 100e-10001 is 1e-9999, so both are accepted.
TEST(FromChars, RangeLimits) {
    const Accepted cases[] = {
        {kMax, kMax},
        {"-" + kMax, "-" + kMax},
        {"1e9999", "1e9999"},
        {"10e9998", "1e9999"},
        {"1e-9999", "1e-9999"},
        {"0.1e-9998", "1e-9999"},
        {"100e-10001", "1e-9999"},
        {"0.00001e-9994", "1e-9999"},
        {"1e+0000000000000000000000000000000009999", "1e9999"},
        // Rounding brings a value just below the range up into it.
        {"9." + rep('9', 59) + "e-10000", "1e-9999"},
    };
    for (const Accepted& c : cases) expect_accepted(c);
}

TEST(FromChars, RoundsDigitsPastThe58thHalfAwayFromZeroUnderLibrary) {
    // Stays in force for the whole test. In the default mode the tie one57 + "5" would give 1,
    // because the 58th digit is an even 0; here that digit becomes 1.
    const decima::rounding_scope library{decima::rounding::library};
    const std::string one57 = "1." + rep('0', 57);  // 58 digits
    const Accepted cases[] = {
        {one57 + "4", "1"},
        {one57 + "49999999", "1"},
        {one57 + "5", "1." + rep('0', 56) + "1"},
        {"-" + one57 + "5", "-1." + rep('0', 56) + "1"},
        {"-" + one57 + "4", "-1"},
        {"1.2345678901234567890123456789012345678901234567890123456785",
         "1.234567890123456789012345678901234567890123456789012345679"},
        // A carry through every digit reaches a new power of ten.
        {kNines58 + "5", "1e59"},
        {"9." + rep('9', 57) + "5e-3", "1e-2"},
        {"-0.000" + kNines58 + "9", "-1e-3"},
        {kNines58 + "4", kNines58 + "0"},
        {"9." + rep('9', 57) + "5e9998", "1e9999"},
        // Leading zeros are not significant; trailing ones are (as digits
        // that round nothing up).
        {"0.0000" + one57.substr(0, 1) + one57.substr(2) + "5", "1." + rep('0', 56) + "1e-5"},
        {"1" + rep('0', 59), "1e59"},
        {"12345678901234567890123456789012345678901234567890123456785",
         "1.234567890123456789012345678901234567890123456789012345679e58"},
    };
    for (const Accepted& c : cases) expect_accepted(c);
}

// Digit count and written exponent must be combined before the range is judged: 1 and 99999 zeros
// is 1e99999, and e-99990 brings it back to 1e9. In the third row 1234 and 54 fives fill the 58
// digits, and the fives after them round the last one up to 6.
TEST(FromChars, HundredThousandDigitTexts) {
    const Accepted cases[] = {
        {"1." + rep('9', 99998), "2"},
        {"4." + rep('9', 99998), "5"},
        {"0." + rep('0', 9000) + "1234" + rep('5', 90994), "1.234" + rep('5', 53) + "6e-9001"},
        {"1" + rep('0', 99999) + "e-99990", "1e9"},
        {rep('3', 100000) + "e-99999", "3." + rep('3', 57)},
    };
    for (const Accepted& c : cases) expect_accepted(c);

    for (const std::string& text : {"1" + rep('0', 99999), "0." + rep('0', 99998) + "1"}) {
        const Parsed p = parse(text);
        EXPECT_EQ(p.result.ec, std::errc::result_out_of_range);
        EXPECT_EQ(p.consumed, text.size());
    }
}

TEST(FromChars, FailuresLeaveTheValueUnchanged) {
    struct Rejected {
        std::string text;
        std::errc ec;
        std::size_t consumed;
    };
    const std::size_t all = std::string::npos;
    // Malformed text consumes nothing, whereas an out-of-range number is consumed to its end: the
    // last row stops before the x, after 2 + 5000 characters. In the row of nines the first digit
    // has exponent 58; adding 9941 gives 9999, and the rounding carry makes it 10000.
    const Rejected cases[] = {
        {"", std::errc::invalid_argument, 0},
        {"+", std::errc::invalid_argument, 0},
        {"-", std::errc::invalid_argument, 0},
        {".", std::errc::invalid_argument, 0},
        {"+.", std::errc::invalid_argument, 0},
        {"-.e5", std::errc::invalid_argument, 0},
        {"e5", std::errc::invalid_argument, 0},
        {" 1", std::errc::invalid_argument, 0},
        {"++1", std::errc::invalid_argument, 0},
        {"+-1", std::errc::invalid_argument, 0},
        {"inf", std::errc::invalid_argument, 0},
        {"nan", std::errc::invalid_argument, 0},
        {"x1", std::errc::invalid_argument, 0},
        {"1e10000", std::errc::result_out_of_range, all},
        {"-1e10000", std::errc::result_out_of_range, all},
        {"1e-10000", std::errc::result_out_of_range, all},
        {"0.1e-9999", std::errc::result_out_of_range, all},
        {"10e9999", std::errc::result_out_of_range, all},
        {kNines58 + "5e9941", std::errc::result_out_of_range, all},  // rounds up to 1E+10000
        {"1e99999999999999999999999999999999999999", std::errc::result_out_of_range, all},
        {"-1e-99999999999999999999999999999999999999", std::errc::result_out_of_range, all},
        {"1e" + rep('9', 5000) + "x", std::errc::result_out_of_range, 5002},
    };
    // The flags argument replaces the whole byte, so both signs are repeated next to BCD_ERR. With
    // that extra bit set, a parse that merely resets the flags is noticed too.
    const Decimal before = dec("-4.25e-7", BCD_NEG | BCD_EXPNEG | BCD_ERR);
    for (const Rejected& c : cases) {
        SCOPED_TRACE("from_chars(\"" + c.text.substr(0, 80) + "\")");
        const Parsed p = parse(c.text, before);
        EXPECT_EQ(p.result.ec, c.ec);
        EXPECT_EQ(p.consumed, c.consumed == all ? c.text.size() : c.consumed);
        EXPECT_TRUE(same_record(p.value, before));
    }
}

TEST(DecimalFromText, ThrowsForMalformedAndOutOfRangeText) {
    EXPECT_TRUE(same_record(Decimal("-12.5e-3"), dec("-0.0125")));
    // The view ends before xyz, so the constructor has to go by its length and not read up to a
    // terminator.
    EXPECT_TRUE(same_record(Decimal(std::string_view("1.5xyz", 3)), dec("1.5")));
    // The constructor needs the entire text to be a number, so 1.5e fails here although from_chars
    // reads 1.5 from it.
    for (const char* text : {"", " 1.5", "1.5 ", "1.5e", "1,5", "0x10", "--1", "1e5.5"}) {
        EXPECT_THROW(Decimal{text}, std::invalid_argument) << '"' << text << '"';
    }
    for (const char* text : {"1e10000", "-1e10000", "1e-10000"}) {
        EXPECT_THROW(Decimal{text}, std::out_of_range) << text;
    }
    // A number followed by more text is malformed, whatever its range.
    EXPECT_THROW(Decimal{"1e10000x"}, std::invalid_argument);
    // A try block instead of EXPECT_THROW, because the message is examined as well: it must quote
    // the text.
    try {
        Decimal("1.5 apples");
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("1.5 apples"), std::string::npos) << e.what();
    }
}

TEST(DecimalLiteral, IsTheExactValueOfItsCharacters) {
    // Usable in constant expressions.
    constexpr Decimal tenth = 0.1_dec;
    static_assert(tenth == 1e-1_dec && tenth < 0.2_dec && -tenth < 0);
    static_assert(1'000.25_dec == 1000.25_dec);
    struct Case {
        Decimal literal;
        const char* want;
    };
    // The literals are read from their characters: 012 is 12 and not octal, and digit separators
    // are skipped. The last one has 61 digits; the dropped 944 is above half, so the 974 before it
    // becomes 975.
    const Case cases[] = {
        {0.1_dec, "0.1"},
        {12345678901234567890123456789_dec, "12345678901234567890123456789"},
        {1'000'000.000'1_dec, "1000000.0001"},
        {012_dec, "12"},
        {0_dec, "0"},
        {1e-9999_dec, "1e-9999"},
        {9.999999999999999999999999999999999999999999999999999999999e9999_dec, kMax.c_str()},
        {1.5E+3_dec, "1500"},
        {3.141592653589793238462643383279502884197169399375105820974944_dec,
         "3.141592653589793238462643383279502884197169399375105820975"},
    };
    for (const Case& c : cases) EXPECT_TRUE(same_record(c.literal, dec(c.want))) << c.want;
}

TEST(StreamInput, ReadsANumberAsFromCharsDoes) {
    struct Case {
        const char* input;
        std::string want;  // value afterwards
        bool fail;
        const char* rest;  // what is left in the stream
    };
    // Unlike from_chars, the stream does not give back what it has taken: 7e fails with nothing
    // left, where from_chars would read 7. Malformed text and underflow store 0, overflow stores
    // the largest value with the input's sign, and these cases set failbit.
    const Case cases[] = {
        {"1.5 rest", "1.5", false, " rest"},
        {"  -2e3x", "-2000", false, "x"},
        {"+.5", "0.5", false, ""},
        {"7e", "0", true, ""},
        {"1e+ 2", "0", true, " 2"},
        {"abc", "0", true, "abc"},
        {"-", "0", true, ""},
        {"1e10000", kMax, true, ""},
        {"-1e10000 ", "-" + kMax, true, " "},
        {"1e-10000", "0", true, ""},
        {"0.000001e-9999", "0", true, ""},
        {"1.2.3", "1.2", false, ".3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        std::istringstream in(c.input);
        // No row expects 42, so storing 0 on failure can be told from storing nothing.
        Decimal x = 42;
        in >> x;
        EXPECT_EQ(in.fail(), c.fail);
        EXPECT_TRUE(same_record(x, dec(c.want)));
        // getline extracts nothing while failbit is set. Its NUL delimiter does not occur in the
        // inputs, so it reads to the end.
        in.clear();
        std::string rest;
        std::getline(in, rest, '\0');
        EXPECT_EQ(rest, c.rest);
    }
    std::istringstream several("1 2.5\n-3");
    Decimal a, b, c;
    several >> a >> b >> c;
    // Reading -3 runs into the end of the stream and sets eofbit, which must not count as a
    // failure.
    EXPECT_TRUE(several.eof() && !several.fail());
    EXPECT_TRUE(a == 1 && b == 2.5_dec && c == -3);
}

}  // namespace
