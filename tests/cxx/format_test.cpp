// The format fields, through {fmt} (DECIMA_TEST_FMT) or std::format
// (DECIMA_TEST_STD_FORMAT): one table of cases for both formatters.
//
// Expected digits of 'f' (and of 'e' up to the exponent, which std::format
// writes with at least two digits) are those of Python's decimal module
// under ROUND_HALF_UP, e.g. format(Decimal('2.675'), '.2f'); the 'g' and
// no-type strings follow std::format's rules and are written by hand.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "cxx_test_util.h"

#if DECIMA_TEST_FMT
#include "decima/fmt.hpp"
#define FORMAT_NS fmt
#define FORMAT_ERROR fmt::format_error
#define FORMAT_TEST_NAME FmtFormatter
// A plain fmt::format may check its string at compile time, which a function parameter does not
// allow. fmt::runtime defers the check, so a malformed string reaches the formatter and throws
// FORMAT_ERROR.
std::string run_format(std::string_view format, const decima::Decimal& x) { return fmt::format(fmt::runtime(format), x); }
template <class... Args>
std::string run_vformat(std::string_view format, const Args&... args) {
    return fmt::vformat(format, fmt::make_format_args(args...));
}
#elif DECIMA_TEST_STD_FORMAT
#include <format>
#define FORMAT_ERROR std::format_error
#define FORMAT_TEST_NAME StdFormatter
template <class... Args>
std::string run_vformat(std::string_view format, const Args&... args) {
    return std::vformat(format, std::make_format_args(args...));
}
std::string run_format(std::string_view format, const decima::Decimal& x) { return run_vformat(format, x); }
#else
#error "define DECIMA_TEST_FMT or DECIMA_TEST_STD_FORMAT"
#endif

using namespace decima_cxx_test;
using namespace decima::literals;
using decima_test::rep;

namespace {

struct Case {
    const char* format;
    Decimal x;
    std::string want;
};

void run_cases(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        EXPECT_EQ(run_format(c.format, c.x), c.want) << c.format << " of " << decima_test::show(c.x.record());
    }
}

// The plain form lasts as long as it fits in 58 digits: 1e57 is a 1 and 57 zeros, 1e58 takes an
// exponent, which is padded to two digits. Precision 0 counts as one significant digit, so the tie
// 2.5 becomes 3.
TEST(FORMAT_TEST_NAME, NoTypeIsTheShortestForm) {
    run_cases({
        {"{}", dec("0"), "0"},
        {"{}", dec("-123.456"), "-123.456"},
        {"{}", dec("1e-7"), "1e-07"},
        {"{}", dec("1e57"), "1" + rep('0', 57)},
        {"{}", dec("1e58"), "1e+58"},
        {"{}", Decimal(kpmax), "9." + rep('9', 57) + "e+9999"},
        {"{:#}", dec("1"), "1."},
        {"{:#}", dec("1e58"), "1.e+58"},
        // A precision without a type: general with that precision.
        {"{:.3}", dec("3.14159"), "3.14"},
        {"{:.3}", dec("1234.5"), "1.23e+03"},
        {"{:.0}", dec("2.5"), "3"},
    });
}

// The ties tell this rounding from ties to even: 2.665 gives 2.67 and 2.5 gives 3, not 2.66 and 2.
// A negative value that rounds to zero keeps its sign. The last row has 58 nines and 9942 zeros,
// the 10000 integer digits of a number with exponent 9999.
TEST(FORMAT_TEST_NAME, FixedRoundsHalfAwayFromZeroOnTheExactDigits) {
    run_cases({
        {"{:.2f}", dec("2.675"), "2.68"},
        {"{:.2f}", dec("2.665"), "2.67"},
        {"{:.2f}", dec("-2.675"), "-2.68"},
        {"{:.2f}", dec("0.005"), "0.01"},
        {"{:.2f}", dec("0.0049"), "0.00"},
        {"{:.2f}", dec("-0.001"), "-0.00"},
        {"{:.2f}", dec("999.995"), "1000.00"},
        {"{:.2f}", dec("0"), "0.00"},
        {"{:.0f}", dec("0.5"), "1"},
        {"{:.0f}", dec("1.5"), "2"},
        {"{:.0f}", dec("2.5"), "3"},
        {"{:.0f}", dec("-0.5"), "-1"},
        {"{:.0f}", dec("0.4"), "0"},
        {"{:.1f}", dec("123.456"), "123.5"},
        {"{:.1f}", dec("-7.25"), "-7.3"},
        {"{:.1f}", dec("7.35"), "7.4"},
        {"{:f}", dec("1e20"), "100000000000000000000"},
        {"{:f}", dec("1e-7"), "0.0000001"},
        {"{:f}", dec("-0.5"), "-0.5"},
        {"{:f}", dec("2.675"), "2.675"},
        {"{:F}", dec("0.00000001"), "0.00000001"},
        {"{:.10f}", Decimal(ksqrt2), "1.4142135624"},
        {"{:.56f}", dec("9." + rep('9', 57)), "10." + rep('0', 56)},
        {"{:.57f}", dec("9." + rep('9', 57)), "9." + rep('9', 57)},
        {"{:.8f}", dec("0.000123456789"), "0.00012346"},
        {"{:.9f}", dec("5e-10"), "0.000000001"},
        {"{:.9f}", dec("4.9e-10"), "0.000000000"},
        {"{:.3f}", dec("1234567890123456789012345678901234567890123456789012345678"),
         "1234567890123456789012345678901234567890123456789012345678.000"},
        {"{:.30f}", dec("1.5"), "1.500000000000000000000000000000"},
        {"{:#.0f}", dec("2.5"), "3."},
        {"{:.1f}", Decimal(kpmax), "9" + rep('9', 57) + rep('0', 9942) + ".0"},
    });
}

// Precision counts digits after the point, so .2e keeps three. Rounding 9.995 carries into a new
// power of ten and must give 1.00e+01. For kpmax the same carry gives exponent 10000, which no
// Decimal holds, so the result cannot come from a Decimal rounded beforehand.
TEST(FORMAT_TEST_NAME, Scientific) {
    run_cases({
        {"{:e}", dec("1234.5"), "1.2345e+03"},
        {"{:.2e}", dec("1234.5"), "1.23e+03"},
        {"{:.3e}", dec("2.6755"), "2.676e+00"},
        {"{:.2e}", dec("9.995"), "1.00e+01"},
        {"{:.0e}", dec("25"), "3e+01"},
        {"{:.0e}", dec("8.5"), "9e+00"},
        {"{:.0e}", dec("-8.5"), "-9e+00"},
        {"{:.3e}", dec("-0.00012345"), "-1.235e-04"},
        {"{:.3e}", dec("1.00049"), "1.000e+00"},
        {"{:.1e}", dec("1e-100"), "1.0e-100"},
        {"{:e}", dec("0.1"), "1e-01"},
        {"{:e}", dec("0"), "0e+00"},
        {"{:E}", dec("1.5e-7"), "1.5E-07"},
        {"{:#.0e}", dec("25"), "3.e+01"},
        {"{:e}", Decimal(ksqrt2), "1.414213562373095048801688724209698078569671875376948073177e+00"},
        {"{:.60e}", dec("1.5"), "1.5" + rep('0', 59) + "e+00"},
        {"{:.2e}", Decimal(kpmax), "1.00e+10000"},
        {"{:e}", dec("-1e-9999"), "-1e-9999"},
    });
}

// With precision P and exponent X after rounding, the plain form is used for -4 <= X < P. At P =
// 3, 99.95 rounds to 100 with X = 2 and stays plain, while 999.5 rounds to 1000 with X = 3 and
// becomes 1e+03. Without a precision P is 58; # keeps the trailing zeros.
TEST(FORMAT_TEST_NAME, General) {
    run_cases({
        {"{:g}", dec("1e-5"), "1e-05"},
        {"{:g}", dec("0.0001"), "0.0001"},
        {"{:g}", dec("123456"), "123456"},
        {"{:g}", dec("1e57"), "1" + rep('0', 57)},
        {"{:g}", dec("1e58"), "1e+58"},
        {"{:g}", dec("0"), "0"},
        {"{:g}", Decimal(ksqrt2), "1.414213562373095048801688724209698078569671875376948073177"},
        {"{:.3g}", dec("1234.5"), "1.23e+03"},
        {"{:.3g}", dec("0.00012345"), "0.000123"},
        {"{:.3g}", dec("999.5"), "1e+03"},
        {"{:.3g}", dec("99.95"), "100"},
        {"{:.0g}", dec("0.25"), "0.3"},
        {"{:#.3g}", dec("1"), "1.00"},
        {"{:#.3g}", dec("1e5"), "1.00e+05"},
        {"{:#g}", dec("0"), "0." + rep('0', 57)},
        {"{:G}", dec("1e-20"), "1E-20"},
        {"{:.2G}", dec("1.5e30"), "1.5E+30"},
    });
}

// Centring puts the odd space on the right: seven split as three and four. Zero padding goes
// between sign and digits, and an explicit alignment switches it off. The two-byte fill counts as
// one column; its literal is split before the 1, which the hex escape would otherwise swallow.
TEST(FORMAT_TEST_NAME, WidthAlignFillSignAndZeros) {
    run_cases({
        {"{:10}", dec("1.5"), "       1.5"},
        {"{:<10}", dec("1.5"), "1.5       "},
        {"{:>10}", dec("1.5"), "       1.5"},
        {"{:^10}", dec("1.5"), "   1.5    "},
        {"{:*^9}", dec("1.5"), "***1.5***"},
        {"{:*<6.2f}", dec("-1"), "-1.00*"},
        {"{:\xC3\xBC>5}", dec("1"), "\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC" "1"},
        {"{:010}", dec("-1.5"), "-0000001.5"},
        {"{:+010.2e}", dec("1234.5"), "+01.23e+03"},
        {"{:<010}", dec("-1.5"), "-1.5      "},
        {"{:08.3f}", dec("2.675"), "0002.675"},
        {"{:+}", dec("1.5"), "+1.5"},
        {"{:+}", dec("-1.5"), "-1.5"},
        {"{:-}", dec("1.5"), "1.5"},
        {"{: }", dec("1.5"), " 1.5"},
        {"{: .2f}", dec("0"), " 0.00"},
        {"{:+.2f}", dec("-0.001"), "-0.00"},
        {"{:+g}", dec("0"), "+0"},
        {"{:3}", dec("-123.5"), "-123.5"},
        {"{:#10.0f}", dec("7"), "        7."},
    });
}

TEST(FORMAT_TEST_NAME, DynamicWidthAndPrecision) {
    const Decimal x = dec("1.5");
    // Automatic numbering follows the opening braces: value first, then width, then precision.
    EXPECT_EQ(run_vformat("{:{}.{}f}", x, 8, 2), "    1.50");
    EXPECT_EQ(run_vformat("{0:{1}.{2}f}|{0}", x, 6, 1), "   1.5|1.5");
    EXPECT_EQ(run_vformat("{:>{}}", x, 5u), "  1.5");
    EXPECT_EQ(run_vformat("{:.{}e}", x, 3LL), "1.500e+00");
    // These strings are well formed, so the error comes from the argument: a negative width, a
    // double, a string or a bool. The unsigned and long long arguments above count as integers.
    EXPECT_THROW(run_vformat("{:{}}", x, -1), FORMAT_ERROR);
    EXPECT_THROW(run_vformat("{:{}}", x, 1.5), FORMAT_ERROR);
    EXPECT_THROW(run_vformat("{:.{}f}", x, std::string_view("2")), FORMAT_ERROR);
    EXPECT_THROW(run_vformat("{:{}}", x, true), FORMAT_ERROR);
}

// The rows cover the locale flag, unsupported types, a point without digits, text after the type,
// a brace as fill, numbers too large for an int, and flags doubled or out of the order sign, #, 0.
// The value is an ordinary 1, so the format alone causes the exception.
TEST(FORMAT_TEST_NAME, RejectsWhatIsNotAFloatingPointFormat) {
    for (const char* format : {"{:L}", "{:Lf}", "{:.2Lf}", "{:d}", "{:x}", "{:a}", "{:s}", "{:.}", "{:.f}", "{:ff}",
                             "{:10.2fx}", "{:{<5}", "{:99999999999}", "{:.99999999999f}", "{:+-}", "{:#+}",
                             "{:-0#}"}) {
        EXPECT_THROW(run_format(format, dec("1")), FORMAT_ERROR) << format;
    }
}

// The digits of the C functions' results, read from their records by the
// test support, in the shortest and in the scientific form.
std::string exponent_text(int e) {
    // Negating first keeps the sign out of the digits, so 5 is padded to 05 and 100 stays as it
    // is.
    std::string digits = std::to_string(e < 0 ? -e : e);
    if (digits.size() < 2) digits.insert(0, "0");
    return std::string(e < 0 ? "-" : "+") + digits;
}
struct CDigits {
    bool negative;
    std::string digits;  // without trailing zeros
    int exponent;
};
// Trailing zeros are stripped down to one digit at the least, so a zero record gives the digit 0
// and not an empty string.
CDigits c_digits(const bcdnum& r) {
    const std::string sci = decima_test::sci(r);  // "+d.ddd...E+eeee"
    // The sign is at index 0, the first digit at 1, the point at 2, the other 57 digits from 3, E
    // at 60 and the exponent from 61; stoi accepts its plus sign and leading zeros.
    CDigits d{sci[0] == '-', sci.substr(1, 1) + sci.substr(3, 57), std::stoi(sci.substr(61))};
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    return d;
}
std::string c_scientific(const bcdnum& r) {
    const CDigits d = c_digits(r);
    // The point needs a digit after it: 12345 with exponent 3 gives 1.2345e+03, a lone 3 with
    // exponent -1 gives 3e-01.
    return (d.negative ? "-" : "") + d.digits.substr(0, 1) + (d.digits.size() > 1 ? "." + d.digits.substr(1) : "") +
           "e" + exponent_text(d.exponent);
}
std::string c_plain(const bcdnum& r) {  // for exponents -6..57
    const CDigits d = c_digits(r);
    std::string text;
    if (d.exponent < 0) {
        text = "0." + rep('0', -d.exponent - 1) + d.digits;
    } else {
        text = d.digits;
        const std::size_t whole = static_cast<std::size_t>(d.exponent) + 1;
        // Digits 12345 with exponent 3 make whole 4 and the text 1234.5. In the other branch the
        // digits are no longer than whole, so the subtraction cannot wrap: 12 with exponent 3 gets
        // two zeros and becomes 1200.
        if (text.size() > whole) text.insert(whole, ".");
        else text += rep('0', static_cast<int>(whole - text.size()));
    }
    return (d.negative ? "-" : "") + text;
}

// A program written against the headers alone: sqrt(2), exp(1), sin(0.5),
// 0.1 * 3, formatted three ways, with the digits of the C functions.
TEST(FORMAT_TEST_NAME, HeadersGiveTheDigitsOfTheCFunctions) {
    // Must be in force before the values are computed: they are compared byte for byte with the C
    // functions' records, and the default mode treats ties differently.
    const decima::rounding_scope library{decima::rounding::library};
    const bcdnum two = decima_test::num("2"), one = decima_test::num("1"), half = decima_test::num("0.5"),
                 tenth = decima_test::num("0.1"), three = decima_test::num("3");
    bcdnum c[4];
    bcdsqrt(&two, &c[0]);
    bcdexp(&one, &c[1]);
    bcdsin(&half, &c[2]);
    bcdmul(&tenth, &three, &c[3]);
    const Decimal values[4] = {decima::sqrt(2), decima::exp(1), decima::sin(0.5_dec), Decimal("0.1") * 3};
    // Python's decimal, ROUND_HALF_UP, of the digits the C functions give.
    const char* fixed10[4] = {"1.4142135624", "2.7182818285", "0.4794255386", "0.3000000000"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(same_record(values[i], c[i]));
        EXPECT_EQ(run_format("{}", values[i]), c_plain(c[i]));
        EXPECT_EQ(run_format("{:.10f}", values[i]), fixed10[i]);
        EXPECT_EQ(run_format("{:e}", values[i]), c_scientific(c[i]));
    }
    // Written by hand, so this result does not rest on c_plain; binary doubles would give
    // 0.30000000000000004.
    EXPECT_EQ(run_format("{}", values[3]), "0.3");
}

}  // namespace
