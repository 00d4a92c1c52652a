// Decimal to text: the shortest form, to_chars with a form and a precision,
// to_string, the stream output, and the round trip through text.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <iomanip>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "cxx_test_util.h"

using namespace decima_cxx_test;
using decima_test::rep;

namespace {

const std::string kMax = "9." + rep('9', 57) + "e9999";

// to_chars into an exactly-sized heap buffer of `room` characters.
std::string shortest(const Decimal& x, std::size_t room = 80) {
    // The array has exactly the size given to to_chars, so a write past the end leaves the
    // allocation, where a memory checker can see it. The default of 80 leaves space over the
    // longest shortest form, 66 characters.
    std::unique_ptr<char[]> buffer(new char[room]);
    const std::to_chars_result r = decima::to_chars(buffer.get(), buffer.get() + room, x);
    // No number is written this way, so a failed conversion shows up as a mismatch in the caller's
    // comparison.
    if (r.ec != std::errc{}) return "<error>";
    // to_chars writes no terminating zero; r.ptr marks the end of the text.
    return std::string(buffer.get(), r.ptr);
}

TEST(ShortestForm, DigitsWithoutTrailingZerosPlainFromMinus6To57) {
    struct Case {
        Decimal x;
        std::string want;
    };
    // The rows sit on both sides of the two limits. 1e57 takes 58 plain digits, as many as a value
    // holds, and 1e58 turns to an exponent; 1e-6 is still plain and 1e-7 is not. An exponent has a
    // sign and at least two digits, hence 1e-07.
    const Case cases[] = {
        {dec("0"), "0"},
        {dec("1"), "1"},
        {dec("-1"), "-1"},
        {dec("0.1"), "0.1"},
        {dec("-123.456"), "-123.456"},
        {dec("1e-6"), "0.000001"},
        {dec("1.5e-6"), "0.0000015"},
        {dec("1e-7"), "1e-07"},
        {dec("-2.5e-7"), "-2.5e-07"},
        {dec("1e57"), "1" + rep('0', 57)},
        {dec("1234567890123456789012345678901234567890123456789012345678"),
         "1234567890123456789012345678901234567890123456789012345678"},
        {dec("1.5e57"), "15" + rep('0', 56)},
        {dec("1e58"), "1e+58"},
        {dec("1.5e100"), "1.5e+100"},
        {dec("1e9999"), "1e+9999"},
        {dec("-1e-9999"), "-1e-9999"},
        {dec("1.234567890123456789012345678901234567890123456789012345678e-7"),
         "1.234567890123456789012345678901234567890123456789012345678e-07"},
        {dec("1.234567890123456789012345678901234567890123456789012345678e-6"),
         "0.000001234567890123456789012345678901234567890123456789012345678"},
        // No flag is shown.
        {Decimal(kpmax), "9." + rep('9', 57) + "e+9999"},
        {dec("0", BCD_ERR), "0"},
        {dec("0", BCD_NEG), "0"},
        {dec("2.5", BCD_OVF | BCD_ERR), "2.5"},
        // A record whose leading digit is zero shows the value it denotes.
        {Decimal(bcdnum{0, {0x00, 0x01}, {0x01, 0x50}}), "1.5"},
    };
    for (const Case& c : cases) {
        // The record is printed on failure because the text hides the flags, and several rows
        // differ from plain values in nothing else.
        EXPECT_EQ(shortest(c.x), c.want) << decima_test::show(c.x.record());
        // to_string must agree with to_chars without a format, flags and unusual records included.
        EXPECT_EQ(decima::to_string(c.x), c.want);
    }
}

TEST(ShortestForm, ReportsABufferTooSmall) {
    const Decimal x = dec("-2.5e-7");  // "-2.5e-07": 8 characters
    EXPECT_EQ(shortest(x, 8), "-2.5e-07");
    // One character short of the eight needed.
    char buffer[7];
    const std::to_chars_result r = decima::to_chars(buffer, buffer + sizeof buffer, x);
    EXPECT_EQ(r.ec, std::errc::value_too_large);
    // On failure ptr is the end of the range, as with std::to_chars, and the buffer's contents are
    // not to be relied on.
    EXPECT_EQ(r.ptr, buffer + sizeof buffer);
    // An empty range cannot take even the single character of zero.
    EXPECT_EQ(decima::to_chars(buffer, buffer, Decimal()).ec, std::errc::value_too_large);
    // The longest shortest forms: all digits with the lowest exponent, and
    // 58 digits behind "0.00000".
    EXPECT_EQ(shortest(dec("-1.1" + rep('1', 56) + "e-9999"), 66).size(), 66u);
    // Here it is the sign, the seven characters of "0.00000" and 58 digits. A buffer of 66
    // characters therefore holds the shortest form at both extremes.
    EXPECT_EQ(shortest(dec("-1.1" + rep('1', 56) + "e-6"), 66).size(), 66u);
}

TEST(ToChars, FormAndPrecision) {
    struct Case {
        Decimal x;
        std::chars_format fmt;
        int precision;
        std::string want;
    };
    using std::chars_format;
    // In the general form the exponent after rounding picks the notation. With precision 3, 99.95
    // rounds to 100, exponent 2, and stays plain, while 999.5 rounds to 1000, exponent 3, and
    // becomes 1e+03. At the low end -4 is plain and -5 is not, so 1e-5 gives 1e-05 here although
    // the shortest form writes it out. A precision of -1 shows the digits without rounding.
    const Case cases[] = {
        {dec("2.675"), chars_format::fixed, 2, "2.68"},
        {dec("-2.675"), chars_format::fixed, 2, "-2.68"},
        {dec("999.995"), chars_format::fixed, 2, "1000.00"},
        {dec("-0.001"), chars_format::fixed, 2, "-0.00"},
        {dec("0.4"), chars_format::fixed, 0, "0"},
        {dec("1e20"), chars_format::fixed, -1, "100000000000000000000"},
        {dec("1e-7"), chars_format::fixed, -1, "0.0000001"},
        {dec("1234.5"), chars_format::scientific, 2, "1.23e+03"},
        {dec("9.995"), chars_format::scientific, 2, "1.00e+01"},
        {dec("1234.5"), chars_format::scientific, -1, "1.2345e+03"},
        {dec("0"), chars_format::scientific, 3, "0.000e+00"},
        {dec("1e-100"), chars_format::scientific, 0, "1e-100"},
        {dec("1234.5"), chars_format::general, 3, "1.23e+03"},
        {dec("0.00012345"), chars_format::general, 3, "0.000123"},
        {dec("0.000012345"), chars_format::general, 3, "1.23e-05"},
        {dec("999.5"), chars_format::general, 3, "1e+03"},
        {dec("99.95"), chars_format::general, 3, "100"},
        {dec("1.5"), chars_format::general, 0, "2"},
        {dec("1e57"), chars_format::general, -1, "1" + rep('0', 57)},
        {dec("1e58"), chars_format::general, -1, "1e+58"},
        {dec("1e-5"), chars_format::general, -1, "1e-05"},
        {dec("0.0001"), chars_format::general, -1, "0.0001"},
        {Decimal(kpmax), chars_format::fixed, 0, "9" + rep('9', 57) + rep('0', 9942)},
        {Decimal(kpmax), chars_format::scientific, 3, "1.000e+10000"},
        {Decimal(kpmax), chars_format::general, 5, "1e+10000"},
    };
    for (const Case& c : cases) {
        // Names the row in the failures of all the checks below, which carry no message of their
        // own.
        SCOPED_TRACE(decima_test::show(c.x.record()) + " precision " + std::to_string(c.precision));
        // The buffer is exactly as long as the expected text, so success here and failure with one
        // character less pin down the space needed. For the largest value in fixed form that is
        // 10000 characters: 58 nines and 9942 zeros.
        const std::size_t room = c.want.size();
        std::unique_ptr<char[]> buffer(new char[room]);
        const std::to_chars_result r = decima::to_chars(buffer.get(), buffer.get() + room, c.x, c.fmt, c.precision);
        // Stops the test on failure, because the text is read up to r.ptr next.
        ASSERT_EQ(r.ec, std::errc{});
        EXPECT_EQ(std::string(buffer.get(), r.ptr), c.want);
        // One character less does not fit.
        if (room > 0) {
            // Writing over the same buffer does no harm, as its text has already been compared.
            const std::to_chars_result small =
                decima::to_chars(buffer.get(), buffer.get() + room - 1, c.x, c.fmt, c.precision);
            EXPECT_EQ(small.ec, std::errc::value_too_large);
        }
    }
    char buffer[8];
    // A hexadecimal form is refused as a bad argument, not answered with some other notation.
    EXPECT_EQ(decima::to_chars(buffer, buffer + 8, dec("1"), std::chars_format::hex, 2).ec,
              std::errc::invalid_argument);
    // Without a precision, fixed writes the four characters of "1.25" and adds no zeros.
    EXPECT_EQ(decima::to_chars(buffer, buffer + 8, dec("1.25"), std::chars_format::fixed).ptr, buffer + 4);
}

TEST(StreamOutput, FollowsTheStreamsFlags) {
    struct Case {
        Decimal x;
        std::ios_base::fmtflags flags;
        int precision;
        int width;
        char fill;
        std::string want;
    };
    using std::ios_base;
    const ios_base::fmtflags none{};
    // 2.5 at one significant digit gives 3, so a tie goes away from zero; half to even would give
    // 2. With internal the fill goes between sign and digits: "-1.5" has 4 characters, so width 8
    // puts four zeros after the minus. A width below the length of the text cuts nothing.
    const Case cases[] = {
        // The default float field is %g with the precision, as for a double.
        {dec("2.675"), none, 2, 0, ' ', "2.7"},
        {dec("3.14159265358979"), none, 6, 0, ' ', "3.14159"},
        {dec("1234567"), none, 6, 0, ' ', "1.23457e+06"},
        {dec("0.0001"), none, 6, 0, ' ', "0.0001"},
        {dec("0.00001"), none, 6, 0, ' ', "1e-05"},
        {dec("2.5"), none, 0, 0, ' ', "3"},  // precision 0 counts as 1
        {dec("1e58"), none, 6, 0, ' ', "1e+58"},
        {dec("1." + rep('0', 56) + "1"), none, 58, 0, ' ', "1." + rep('0', 56) + "1"},
        {dec("2.5"), ios_base::showpoint, 4, 0, ' ', "2.500"},
        {dec("2.675"), ios_base::fixed, 2, 0, ' ', "2.68"},
        {dec("1234.5"), ios_base::scientific, 2, 0, ' ', "1.23e+03"},
        {dec("1234.5"), ios_base::scientific | ios_base::uppercase, 1, 0, ' ', "1.2E+03"},
        // hexfloat: a decimal value has no hexadecimal digits, the shortest form.
        {dec("1234.5"), ios_base::fixed | ios_base::scientific, 1, 0, ' ', "1234.5"},
        {dec("1.5"), ios_base::showpos, 6, 0, ' ', "+1.5"},
        {dec("1"), ios_base::showpoint, 6, 0, ' ', "1.00000"},
        {dec("-1.5"), none, 6, 8, '*', "****-1.5"},
        {dec("-1.5"), ios_base::left, 6, 8, '*', "-1.5****"},
        {dec("-1.5"), ios_base::internal, 6, 8, '0', "-00001.5"},
        {dec("1.5"), ios_base::internal | ios_base::showpos, 6, 6, ' ', "+  1.5"},
        {dec("-1.5"), none, 6, 2, ' ', "-1.5"},
    };
    for (const Case& c : cases) {
        // A new stream for each row, so no flag, fill or precision carries over.
        std::ostringstream out;
        out.flags(c.flags);
        out.precision(c.precision);
        out.fill(c.fill);
        // The bar follows straight after the padded value, so a width left over by the first
        // output would already show.
        out << std::setw(c.width) << c.x << '|' << c.x;
        // Compares the first output. No row has a bar in its fill or wanted text, so the first bar
        // found is the separator.
        EXPECT_EQ(out.str().substr(0, out.str().find('|')), c.want) << c.want;
        EXPECT_EQ(out.width(), 0);  // the width applies to one output only
    }
}

// A stream buffer that accepts `room` characters and then fails, or throws.
class LimitedBuffer : public std::streambuf {
public:
    // No put area is set up, so the base class hands the characters to overflow() one at a time
    // and the limit can be exact.
    LimitedBuffer(std::size_t room, bool throws) : room_(room), throws_(throws) {}
    // Counts the characters accepted, not the one that was refused.
    std::size_t written = 0;

protected:
    int_type overflow(int_type c) override {
        // Tested before counting, so written stops at room_ however often the stream tries again.
        if (written == room_) {
            if (throws_) throw std::runtime_error("device gone");
            return traits_type::eof();
        }
        ++written;
        return c;
    }

private:
    std::size_t room_;
    bool throws_;
};

// A huge precision is streamed, never allocated at once; a failing or
// throwing buffer sets badbit, and the exception leaves only where the
// stream's exceptions() ask for badbit.
TEST(StreamOutput, ErrorsStayInTheStream) {
    {
        LimitedBuffer buffer(std::size_t{1} << 20, false);
        std::ostream out(&buffer);
        // The text would be some two billion characters long, while the buffer gives up after
        // 1048576.
        out << std::fixed << std::setprecision(2'000'000'000) << dec("1.5");
        EXPECT_TRUE(out.bad());
        // The count shows that the output really reached the buffer up to its limit before the
        // stream went bad.
        EXPECT_EQ(buffer.written, std::size_t{1} << 20);
    }
    {
        LimitedBuffer buffer(3, true);
        std::ostream out(&buffer);
        // The buffer takes "123" and throws on the fourth character. A new stream asks for no
        // exceptions, so the throw ends as badbit.
        EXPECT_NO_THROW(out << dec("123456"));
        EXPECT_TRUE(out.bad());
    }
    {
        LimitedBuffer buffer(3, true);
        std::ostream out(&buffer);
        // With badbit in the mask the same throw must reach the caller, and the bit must still be
        // set afterwards.
        out.exceptions(std::ios_base::badbit);
        EXPECT_THROW(out << dec("123456"), std::runtime_error);
        EXPECT_TRUE(out.bad());
    }
    std::ostringstream failed;
    failed.setstate(std::ios_base::failbit);
    failed << dec("1.5");
    EXPECT_EQ(failed.str(), "");  // the sentry refuses a failed stream
}

// Decimal(to_string(x)) has the bytes of x, and so does from_chars of every
// form that shows all digits.
TEST(RoundTrip, SeededRandomRecords) {
    // A new seed each run (DECIMA_SEED repeats one).
    const char* fixed = std::getenv("DECIMA_SEED");
    // strtoul yields 0 for text that is not a number, so such a setting gives the fixed seed 0 and
    // not a random one.
    const unsigned seed = fixed != nullptr ? static_cast<unsigned>(std::strtoul(fixed, nullptr, 10))
                                           : static_cast<unsigned>(std::random_device{}());
    // About a second natively; instrumented builds take a tenth of the records.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    const int count = 40000;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
    // __has_feature is used in a nested #if because a compiler that lacks it could not parse the
    // call, even behind a defined() in the same condition.
    const int count = 40000;
#else
    const int count = 400000;
#endif
#else
    const int count = 400000;
#endif
    // Printed before the loop, so the seed is known even for a run that does not reach its end.
    std::printf("round trip: seed %u, %d records\n", seed, count);
    RandomRecords records(seed);
    int failures = 0;
    char buffer[12000];
    // Ten failures end the loop, so that a general fault does not flood the log.
    for (int i = 0; i < count && failures < 10; ++i) {
        const Decimal x(records.next());
        const std::string text = decima::to_string(x);
        Decimal back;
        const std::from_chars_result r = decima::from_chars(text.data(), text.data() + text.size(), back);
        // Reading back must use up the whole text, since from_chars would also succeed on a valid
        // beginning of it. The bytes are compared, which is stricter than equal values.
        bool ok = r.ec == std::errc{} && r.ptr == text.data() + text.size() &&
                  decima_test::same_bytes(back.record(), x.record());
        for (std::chars_format f : {std::chars_format::scientific, std::chars_format::general}) {
            const std::to_chars_result w = decima::to_chars(buffer, buffer + sizeof buffer, x, f);
            Decimal y;
            // The order of the tests matters: w.ptr is parsed only if to_chars succeeded, and y is
            // compared only after it was read. Starting from ok keeps an earlier failure from
            // being overwritten.
            ok = ok && w.ec == std::errc{} && decima::from_chars(buffer, w.ptr, y).ptr == w.ptr &&
                 decima_test::same_bytes(y.record(), x.record());
        }
        if (!ok) {
            ++failures;
            // The seed, the record and the shortest text together are enough to repeat the case by
            // itself.
            ADD_FAILURE() << "seed " << seed << ": " << decima_test::show(x.record()) << " -> " << text;
        }
    }
}

}  // namespace
