// The calculator as a person runs it: arguments and standard input in,
// standard output, standard error and the exit status out.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include <decima/decimal.hpp>

#include "bcd_gamma.h"
#include "run_program.h"
#include "sci_text.h"

namespace {

using decima::Decimal;
using decima_calc_test::Plumbing;
using decima_calc_test::ProcessResult;
using decima_calc_test::program_under_test;
using decima_calc_test::run_program;

// One run of the program and what it must give. Rows are filled by position, so a new field
// belongs after the others with a default, as plumbing is; anywhere else it would shift the rows.
struct Case {
    // With no expression here the program reads its statements from input. Otherwise each
    // expression counts as a line of its own in the messages, options and "--" not counted: in
    // {"1", "2 + sqrt(-2)"} the fault is at 2:5.
    std::vector<std::string> args;
    std::string input;  // standard input (a file, not a terminal)
    std::string out;
    std::string err;
    // 0 also when a warning such as overflow was printed, 1 when a statement failed, 2 for a
    // usage, read or write error; 2 wins over 1.
    int status;
    Plumbing plumbing = Plumbing::files;
};

// The checks are EXPECT, so a failing row does not hide those after it. Each row is a separate
// run: variables, ans and settings made in one row are gone in the next.
void run_cases(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        std::string what = "decima";
        for (const std::string& a : c.args) what += " '" + a + "'";
        if (!c.input.empty()) what += " < [" + c.input.substr(0, 200) + "]";
        if (c.plumbing != Plumbing::files) what += " (plumbing " + std::to_string(static_cast<int>(c.plumbing)) + ")";
        const ProcessResult r = run_program(program_under_test(), c.args, c.input, c.plumbing);
        EXPECT_EQ(r.out, c.out) << what;
        EXPECT_EQ(r.err, c.err) << what;
        EXPECT_EQ(r.status, c.status) << what;
    }
}

// Values of single expressions given as arguments: (expression, output).
void run_values(std::initializer_list<std::pair<const char*, const char*>> cases) {
    for (const auto& [expression, want] : cases) {
        // The "--" keeps expressions such as --2 from being taken for options.
        const ProcessResult r = run_program(program_under_test(), {"--", expression}, "");
        EXPECT_EQ(r.out, std::string(want) + "\n") << expression;
        // Warnings go to standard error, so a row that overflows or underflows belongs in
        // run_cases() instead.
        EXPECT_EQ(r.err, "") << expression;
        EXPECT_EQ(r.status, 0) << expression;
    }
}

// --- What the C functions give, in the --raw form ---------------------------

bcdnum rec(const char* text) { return Decimal(text).record(); }

// The number as bcd2sci writes it, a space and the flags in hex: the line that --raw prints.
// Comparing it checks sign, digits, exponent and flags at once.
std::string raw(const bcdnum& x) {
    char sci[decima_records::kSciBufferSize];
    decima_records::bcd2sci(&x, sci);
    char flags[8];
    std::snprintf(flags, sizeof flags, " 0x%02X", static_cast<unsigned>(x.flags));
    return std::string(sci) + flags;
}

using UnaryFn = void (*)(const bcdnum*, bcdnum*);
using BinaryFn = void (*)(const bcdnum*, const bcdnum*, bcdnum*);

// Turns a C function with an output argument into an expression, so that a table row can hold its
// result.
bcdnum c1(UnaryFn f, const char* a) {
    const bcdnum x = rec(a);
    bcdnum r{};
    f(&x, &r);
    return r;
}

bcdnum c2(BinaryFn f, const char* a, const char* b) {
    const bcdnum x = rec(a);
    const bcdnum y = rec(b);
    bcdnum r{};
    f(&x, &y, &r);
    return r;
}

bcdnum rounded(const bcdnum& x, int n) {
    bcdnum r{};
    bcdround(&x, &r, n);
    return r;
}

bcdnum polynomial(const char* x, std::initializer_list<const char*> coefficients) {
    std::vector<bcdnum> c;
    for (const char* t : coefficients) c.push_back(rec(t));
    const bcdnum at = rec(x);
    bcdnum r{};
    // bcdpoly takes the degree, one less than the number of coefficients: {"1", "2", "3"} passes
    // 2. The list must not be empty, or the degree would be -1.
    bcdpoly(c.data(), &at, &r, static_cast<int>(c.size()) - 1);
    return r;
}

// Also the model for factorials of fractions, as x! is gamma(x + 1): 1.5! is checked against
// gamma("2.5").
bcdnum gamma(const char* x) {
    bcdnum r{};
    const bcdnum a = rec(x);
    decima_records::bcdgamma(&a, &r);
    return r;
}

// Under --rounding library every operation is libdecima's, byte for byte.
TEST(CalcValues, EveryFunctionAndOperatorGivesTheLibraryRecord) {
    bcdnum e{};
    bcdexp(&kp1, &e);
    // The overflowing row has to stay last: the message expected below gives its line as
    // cases.size(), and no other row may print to standard error. For atan2(-1, 0) the expected
    // value is 3 pi / 2 less 2 pi, subtracted by the library, so it is -pi / 2 with the last
    // digits that subtraction leaves.
    const std::vector<std::pair<const char*, bcdnum>> cases = {
        {"sqrt(2)", c1(bcdsqrt, "2")},
        {"abs(-2.5)", rec("2.5")},
        {"trunc(-2.7)", c1(bcdint, "-2.7")},
        {"frac(-2.75)", c1(bcdfrac, "-2.75")},
        {"round(pi, 5)", rounded(kpi, 5)},
        {"round_digits(2.5, 0)", rounded(rec("2.5"), 0)},
        {"round(1/3, 1E30)", c2(bcddiv, "1", "3")},
        {"exponent_of(12345)", c1(bcde2f, "12345")},
        {"exp(1.5)", c1(bcdexp, "1.5")},
        {"exp10(2.5)", c1(bcdten2x, "2.5")},
        {"ln(2)", c1(bcdlog, "2")},
        {"log(10)", c1(bcdlog, "10")},
        {"log10(2)", c1(bcdlog10, "2")},
        {"pow(2, 10)", c2(bcdpow, "2", "10")},
        {"poly(2, 1, 2, 3)", polynomial("2", {"1", "2", "3"})},
        {"poly(0.5, 7)", rec("7")},
        {"sin(0.5)", c1(bcdsin, "0.5")},
        {"cos(0.5)", c1(bcdcos, "0.5")},
        {"tan(0.5)", c1(bcdtan, "0.5")},
        {"cot(0.5)", c1(bcdcot, "0.5")},
        {"sec(0.5)", c1(bcdsec, "0.5")},
        {"csc(0.5)", c1(bcdcsc, "0.5")},
        {"sin2(2)", c1(bcdsin2, "2")},
        {"asin(0.5)", c1(bcdasin, "0.5")},
        {"acos(0.5)", c1(bcdacos, "0.5")},
        {"atan(2)", c1(bcdatan, "2")},
        {"atan2(1, 2)", c2(bcdatan2, "2", "1")},  // y first; the C function takes x first
        {"polar_angle(0, -1)", c2(bcdatan2, "0", "-1")},
        {"atan2(-1, 0)", c2(bcdsub, "4.712388980384689857693965074919254326295754099062658731462",
                            "6.283185307179586476925286766559005768394338798750211641950")},
        {"acot(2)", c1(bcdacot, "2")},
        {"asec(2)", c1(bcdasec, "2")},
        {"acsc(2)", c1(bcdacsc, "2")},
        {"sinh(0.5)", c1(bcdsinh, "0.5")},
        {"cosh(0.5)", c1(bcdcosh, "0.5")},
        {"tanh(0.5)", c1(bcdtanh, "0.5")},
        {"coth(0.5)", c1(bcdcoth, "0.5")},
        {"sech(0.5)", c1(bcdsech, "0.5")},
        {"csch(0.5)", c1(bcdcsch, "0.5")},
        {"asinh(0.5)", c1(bcdasinh, "0.5")},
        {"acosh(2)", c1(bcdacosh, "2")},
        {"atanh(0.5)", c1(bcdatanh, "0.5")},
        {"acoth(2)", c1(bcdacoth, "2")},
        {"asech(0.5)", c1(bcdasech, "0.5")},
        {"acsch(2)", c1(bcdacsch, "2")},
        {"hypot(3, 4.5)", c2(bcdhypot, "3", "4.5")},
        {"gamma(0.5)", gamma("0.5")},
        {"gamma(-2.5)", gamma("-2.5")},
        {"lgamma(40.5)", c1(bcdlgamma, "40.5")},
        {"coarse_compare(1, 2)", rec("-1")},
        {"1/3", c2(bcddiv, "1", "3")},
        {"0.1 + 0.2", c2(bcdadd, "0.1", "0.2")},
        {"1 - 1E-60", c2(bcdsub, "1", "1E-60")},
        {"1.1 * 1.1", c2(bcdmul, "1.1", "1.1")},
        {"2^0.5", c2(bcdpow, "2", "0.5")},
        {"(-8)^3", rec("-512")},
        {"1.1^3", rec("1.331")},
        {"3^-2", c2(bcddiv, "1", "9")},
        {"2^100", rec("1267650600228229401496703205376")},
        {"1.5!", gamma("2.5")},
        {"30!", factr[30]},
        {"53!", factr[53]},
        {"pi", kpi},
        {"e", e},
        {"ln2", kln2},
        {"ln10", kln10},
        {"euler", keuler},
        {"-pi", c1(bcdchs, "3.141592653589793238462643383279502884197169399375105820975")},
        {"exp(1E5)", kpmax},
    };
    std::vector<std::string> args = {"--rounding", "library", "--raw", "--"};
    std::string want;
    for (const auto& [expression, value] : cases) {
        args.emplace_back(expression);
        want += raw(value) + "\n";
    }
    // One run serves the whole table, each row being one argument and one output line. The lines
    // are then compared one by one, so that a mismatch names its expression.
    const ProcessResult r = run_program(program_under_test(), args, "");
    std::istringstream got_lines(r.out);
    std::istringstream want_lines(want);
    std::string got_line;
    std::string want_line;
    for (const auto& [expression, value] : cases) {
        std::getline(got_lines, got_line);
        std::getline(want_lines, want_line);
        EXPECT_EQ(got_line, want_line) << expression;
    }
    // exp(1E5) still prints a value, kpmax, so its overflow is only a warning and the status stays
    // 0.
    EXPECT_EQ(r.err, "decima: " + std::to_string(cases.size()) + ":1: overflow\n");
    EXPECT_EQ(r.status, 0);
}

TEST(CalcValues, ShortestFormByDefault) {
    // The default form drops trailing zeros and shows up to 58 digits. Whole numbers are written
    // out while they fit: 1E57 has 58 digits, 1E58 goes to an exponent. On the small side 0.000001
    // is plain and 0.0000001 is 1e-07. The number of 61 digits is rounded to 58: the dropped 951
    // lifts the final ...678 to ...679.
    run_values({
        {"sqrt(2)", "1.414213562373095048801688724209698078569671875376948073177"},
        {"30!", "265252859812191058636308480000000"},
        {"0.1 * 3", "0.3"},
        {"2^10", "1024"},
        {"2^-20", "9.5367431640625e-07"},
        {"1E57", "1000000000000000000000000000000000000000000000000000000000"},
        {"1E58", "1e+58"},
        {"pi*1E+100", "3.141592653589793238462643383279502884197169399375105820975e+100"},
        {"1234567890123456789012345678901234567890123456789012345678951", "1.234567890123456789012345678901234567890123456789012345679e+60"},
        {"-0", "0"},
        {"0.000001", "0.000001"},
        {"0.0000001", "1e-07"},
    });
}

TEST(CalcValues, PrecedenceAndAssociativity) {
    // ! binds tighter than ^, and ^ tighter than a leading sign: 2^3! is 2^6 = 64 and -2^2 is
    // -(2^2). ^ groups from the right, 2^3^2 being 2^9 = 512, and its exponent may carry a sign of
    // its own. 3!! is (3!)! = 6! = 720, not a double factorial.
    run_values({
        {"-2^2", "-4"},
        {"(-2)^2", "4"},
        {"2^3^2", "512"},
        {"(2^3)^2", "64"},
        {"2^-1", "0.5"},
        {"-2^-2", "-0.25"},
        {"-3!", "-6"},
        {"2^3!", "64"},
        {"3!!", "720"},
        {"0!", "1"},
        {"2+3*4", "14"},
        {"(2+3)*4", "20"},
        {"10-4-3", "3"},
        {"64/4/2", "8"},
        {"2*-3", "-6"},
        {"--2", "2"},
        {"+-+2", "-2"},
        {"2^0", "1"},
        {"0^0", "1"},
        {"1 + 2 # a comment", "3"},
    });
}

TEST(CalcStatements, VariablesAnsAndSeparators) {
    run_cases({
        {{}, "x = 2.5\nx^2\nans * 2\n", "6.25\n12.5\n", "", 0},
        {{}, "ans\n", "0\n", "", 0},
        {{}, "x=2; x^10\n", "1024\n", "", 0},
        {{}, "1; 2;; 3;\n", "1\n2\n3\n", "", 0},
        {{"a = 3; b = 4", "hypot(a, b)"}, "", "5\n", "", 0},
        {{"7", "ans + 1", "ans"}, "", "7\n8\n8\n", "", 0},
        // An error leaves ans and the variables as they were.
        {{}, "5\nx = 1/0\n1/0\nans\nx\n", "5\n5\n",
         "decima: 2:6: division by zero\ndecima: 3:2: division by zero\ndecima: 5:1: unknown variable 'x'\n", 1},
        // The statements after an erroneous one still run.
        {{}, "1; 2 +; 3\n", "1\n3\n", "decima: 1:7: expected an expression before ';'\n", 1},
        {{"x_1 = 2\nx_1 * 3"}, "", "6\n", "", 0},
        {{"sin = 1"}, "", "", "decima: 1:1: cannot assign to 'sin': it is a function\n", 1},
        {{"pi = 3"}, "", "", "decima: 1:1: cannot assign to the constant 'pi'\n", 1},
        {{"ans = 3"}, "", "", "decima: 1:1: cannot assign to 'ans': it holds the last result\n", 1},
        {{"x = y = 2"}, "", "", "decima: 1:7: unexpected '='\n", 1},
    });
}

TEST(CalcOptions, NotationDigitsAndUsage) {
    const std::string pi58 = "3.141592653589793238462643383279502884197169399375105820975";
    // A minus sign before a digit, a point or a parenthesis starts an expression, so -2^2 needs no
    // "--" but -pi does. After "--" even --sci is an expression, two signs and a variable, hence
    // the fault at 2:3. With --fixed, -d still limits significant digits and not places: 1E20/7 =
    // 14285714285714285714.28... shows at three digits as 143 and seventeen zeros.
    run_cases({
        {{"-d", "20", "pi*1E+100"}, "", "3.1415926535897932385e+100\n", "", 0},
        {{"--digits", "5", "pi", "2/3", "9.99999"}, "", "3.1416\n0.66667\n10\n", "", 0},
        {{"--digits=3", "1/7"}, "", "0.143\n", "", 0},
        {{"-d1", "-0.5"}, "", "-0.5\n", "", 0},
        {{"-d", "58", "pi"}, "", pi58 + "\n", "", 0},
        {{"--sci", "1024", "0", "-2.5E-7"}, "", "1.024e+03\n0e+00\n-2.5e-07\n", "", 0},
        {{"--fixed", "1E-20", "1E60", "-1024"}, "",
         "0.00000000000000000001\n1000000000000000000000000000000000000000000000000000000000000\n-1024\n", "", 0},
        {{"--fixed", "-d", "3", "1E20/7"}, "", "14300000000000000000\n", "", 0},
        {{"--sci", "-d", "3", "2/3"}, "", "6.67e-01\n", "", 0},
        {{"--raw", "-0.5", "exp(1E5)"}, "",
         "-5.000000000000000000000000000000000000000000000000000000000E-0001 0xC0\n"
         "+9.999999999999999999999999999999999999999999999999999999999E+9999 0x20\n",
         "decima: 2:1: overflow\n", 0},
        {{"--sci", "--fixed", "1E3"}, "", "1000\n", "", 0},  // the last one counts
        {{"-2^2", "-.5", "-(1)"}, "", "-4\n-0.5\n-1\n", "", 0},
        {{"--", "-pi", "--sci"}, "", "-" + pi58 + "\n", "decima: 2:3: unknown variable 'sci'\n", 1},
        {{"1", "--sci"}, "", "1e+00\n", "", 0},  // options stand anywhere before --
        {{"-d", "0", "1"}, "", "", "decima: option '-d' needs a whole number from 1 to 58, not '0'\nTry 'decima --help' for more information.\n", 2},
        {{"--digits", "59"}, "", "", "decima: option '--digits' needs a whole number from 1 to 58, not '59'\nTry 'decima --help' for more information.\n", 2},
        {{"-d", "x"}, "", "", "decima: option '-d' needs a whole number from 1 to 58, not 'x'\nTry 'decima --help' for more information.\n", 2},
        {{"-d"}, "", "", "decima: option '-d' needs a number of digits\nTry 'decima --help' for more information.\n", 2},
        {{"--frobnicate"}, "", "", "decima: unknown option '--frobnicate'\nTry 'decima --help' for more information.\n", 2},
        {{"-pi"}, "", "",
         "decima: unknown option '-pi' (an expression that starts with '-' goes after \"--\")\nTry 'decima --help' for more information.\n", 2},
    });
}

TEST(CalcOptions, HelpAndVersion) {
    for (const char* option : {"-h", "--help"}) {
        // 1/0 would fail if it were evaluated; the empty standard error and status 0 show that
        // help comes first and ends the run.
        const ProcessResult r = run_program(program_under_test(), {option, "1/0"}, "");
        // rfind() with position 0 looks at the start only: a prefix test that does not search the
        // whole text.
        EXPECT_EQ(r.out.rfind("Usage: decima [OPTION]... [--] [EXPRESSION]...\n", 0), 0u) << option;
        for (const char* word : {"--digits", "--sci", "--fixed", "--raw", "atan2(y, x)", "Exit status"}) {
            EXPECT_NE(r.out.find(word), std::string::npos) << option << " does not mention " << word;
        }
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.status, 0);
    }
    const ProcessResult v = run_program(program_under_test(), {"--version"}, "");
    // DECIMA_CALC_VERSION must be a string literal, as it is joined to its neighbours at compile
    // time. What follows "line editing: " is left unchecked.
    EXPECT_EQ(v.out.rfind("decima " DECIMA_CALC_VERSION " (line editing: ", 0), 0u) << v.out;
    EXPECT_EQ(v.status, 0);
}

TEST(CalcErrors, MessagesWithLineColumnAndStatus) {
    // The position names the token at fault: the operator for 1/0, the function's name for ln(-1),
    // one past the end where text is missing, as column 4 for "1 +". A statement is parsed whole
    // before it is evaluated, so "ln(-1) + (1" reports the open parenthesis and not the logarithm.
    // An unknown function shows only after its arguments are evaluated: sinn(ln(-1)) reports ln.
    // Suggestions cover the user's variables too, foo for fop, but xy gets none from xx.
    run_cases({
        {{"1 + 2*sinn(1)"}, "", "", "decima: 1:7: unknown function 'sinn' (did you mean 'sin'?)\n", 1},
        {{"2*(3+"}, "", "", "decima: 1:6: expected ')' to match the '(' at column 3\n", 1},
        {{"(1 2)"}, "", "", "decima: 1:4: expected ')' to match the '(' at column 1\n", 1},
        {{"hypot(3, 4"}, "", "", "decima: 1:11: expected ')' to match the '(' at column 6\n", 1},
        {{"ln(-1)"}, "", "", "decima: 1:1: ln: argument out of domain\n", 1},
        {{"1", "2 + sqrt(-2)"}, "", "1\n", "decima: 2:5: sqrt: argument out of domain\n", 1},
        {{"1/0"}, "", "", "decima: 1:2: division by zero\n", 1},
        {{"asin(2)"}, "", "", "decima: 1:1: asin: argument out of domain\n", 1},
        {{"(-8)^(1/3)"}, "", "", "decima: 1:5: ^: negative base with a non-integer exponent\n", 1},
        {{"pow(-8, 0.5)"}, "", "", "decima: 1:1: pow: negative base with a non-integer exponent\n", 1},
        {{"cot(0) * 0"}, "", "", "decima: 1:1: cot: pole\n", 1},
        {{"10^10000"}, "", "9.999999999999999999999999999999999999999999999999999999999e+9999\n", "decima: 1:3: overflow\n", 0},
        {{"ln(-1) + (1"}, "", "", "decima: 1:12: expected ')' to match the '(' at column 10\n", 1},  // syntax first
        {{"sinn(ln(-1))"}, "", "", "decima: 1:6: ln: argument out of domain\n", 1},  // the first one found
        {{"Sqrt(2)"}, "", "", "decima: 1:1: unknown function 'Sqrt' (did you mean 'sqrt'?)\n", 1},
        {{"frobnicate(2)"}, "", "", "decima: 1:1: unknown function 'frobnicate'\n", 1},
        {{"x = 3; y * 2"}, "", "", "decima: 1:8: unknown variable 'y'\n", 1},
        {{"xx = 3; xy * 2"}, "", "", "decima: 1:9: unknown variable 'xy'\n", 1},
        {{"foo = 3; fop * 2"}, "", "", "decima: 1:10: unknown variable 'fop' (did you mean 'foo'?)\n", 1},
        {{"sin"}, "", "", "decima: 1:1: 'sin' is a function: write sin(...)\n", 1},
        {{"pi(2)"}, "", "", "decima: 1:1: 'pi' is not a function\n", 1},
        {{"sin(1, 2)"}, "", "", "decima: 1:1: sin: expected 1 argument, got 2 (sin(x))\n", 1},
        {{"atan2(1)"}, "", "", "decima: 1:1: atan2: expected 2 arguments, got 1 (atan2(y, x))\n", 1},
        {{"poly(2)"}, "", "", "decima: 1:1: poly: expected at least 2 arguments, got 1 (poly(x, c0, c1, ...))\n", 1},
        {{"round(2, 0.5)"}, "", "", "decima: 1:1: round: the digit count must be an integer\n", 1},
        {{"1E10000"}, "", "", "decima: 1:1: number out of range (magnitudes from 1E-9999 to 9.99...9E+9999)\n", 1},
        {{"2 * 1E-10000"}, "", "", "decima: 1:5: number out of range (magnitudes from 1E-9999 to 9.99...9E+9999)\n", 1},
        {{"1.2.3"}, "", "", "decima: 1:1: malformed number '1.2.3'\n", 1},
        {{"2pi"}, "", "", "decima: 1:1: malformed number '2pi'\n", 1},
        {{"3 4"}, "", "", "decima: 1:3: expected an operator before '4'\n", 1},
        {{"1 +"}, "", "", "decima: 1:4: expected an expression\n", 1},
        {{"* 2"}, "", "", "decima: 1:1: expected an expression before '*'\n", 1},
        {{"2)"}, "", "", "decima: 1:2: unmatched ')'\n", 1},
        {{"2 $ 3"}, "", "", "decima: 1:3: unexpected character '$'\n", 1},
        {{"2 × 3"}, "", "", "decima: 1:3: unexpected character '×'\n", 1},
        {{std::string("1 \x01 2")}, "", "", "decima: 1:3: unexpected character '\\x01'\n", 1},
        {{"2,3"}, "", "", "decima: 1:2: unexpected ','\n", 1},
    });
}

// 58 nines, the largest magnitude the calculator holds, in its default notation; an overflow
// saturates to it.
const std::string kLargest = "9." + std::string(57, '9') + "e+9999";

// Integer powers whose result lies beyond the range: the saturated value
// with "overflow", or zero with "underflow", never a division by zero.
TEST(CalcFaults, IntegerPowersBeyondTheRange) {
    // 0.1^-10000 is 10^10000, just over the top; taken as 1 over 0.1^10000 it would divide by a
    // value that has underflowed to zero. The sign follows the exponent's parity also when
    // saturated: -10001 gives the negative value, -10000 the positive. The row with x shows that
    // the ends themselves, 1e-9999 and 1e+9999, come out with no warning.
    run_cases({
        {{"0.1^-10000"}, "", kLargest + "\n", "decima: 1:4: overflow\n", 0},
        {{"(1e-9999)^-2"}, "", kLargest + "\n", "decima: 1:10: overflow\n", 0},
        {{"--", "(-0.1)^-10001"}, "", "-" + kLargest + "\n", "decima: 1:7: overflow\n", 0},
        {{"(-0.1)^-10000"}, "", kLargest + "\n", "decima: 1:7: overflow\n", 0},
        {{"10^-10000"}, "", "0\n", "decima: 1:3: underflow\n", 0},
        {{"0.1^10000"}, "", "0\n", "decima: 1:4: underflow\n", 0},
        {{"(1e5000)^-2"}, "", "0\n", "decima: 1:9: underflow\n", 0},
        {{"x = 1e-9999; x^-1; x^1; 10^-9999; 10^9999"}, "", "1e+9999\n1e-9999\n1e-9999\n1e+9999\n", "", 0},
        // 0 to a negative power is a pole, for an integer exponent as for pow.
        {{"0^-1", "pow(0, -1)", "0^-0.5", "0^-2"}, "", "",
         "decima: 1:2: ^: pole\ndecima: 2:1: pow: pole\ndecima: 3:2: ^: pole\ndecima: 4:2: ^: pole\n", 1},
        {{"--rounding", "library", "0^-1", "0.1^-10000", "10^-10000"}, "", kLargest + "\n0\n",
         "decima: 1:2: ^: pole\ndecima: 2:4: overflow\ndecima: 3:3: underflow\n", 1},
        {{"0^0", "0^3"}, "", "1\n0\n", "", 0},
    });
}

// Every non-positive integer is a pole of gamma and of x! = gamma(x + 1).
TEST(CalcFaults, GammaPolesAtEveryNonPositiveInteger) {
    // A factorial is reported at its '!': (-1)! is gamma(0), a pole at column 5. The last row
    // reads as -(3300.5!), since ! binds tighter than the sign; 3300.5! saturates and the minus is
    // applied to the result.
    run_cases({
        {{"gamma(0)"}, "", "", "decima: 1:1: gamma: pole\n", 1},
        {{"gamma(-1)"}, "", "", "decima: 1:1: gamma: pole\n", 1},
        {{"gamma(-3300)"}, "", "", "decima: 1:1: gamma: pole\n", 1},
        {{"gamma(-1e100)"}, "", "", "decima: 1:1: gamma: pole\n", 1},
        {{"(-1)!"}, "", "", "decima: 1:5: factorial: pole\n", 1},
        {{"(-2)!"}, "", "", "decima: 1:5: factorial: pole\n", 1},
        // Beside the poles, beyond gamma's range, the saturated value as before.
        {{"--", "-3300.5!"}, "", "-" + kLargest + "\n", "decima: 1:8: overflow\n", 0},
    });
}

// Digits shown are at most the digits asked for, also where rounding to
// them carries past the largest value: that value of as many digits, with
// "overflow".
TEST(CalcFaults, DisplayRoundingAtTheTopOfTheRange) {
    run_cases({
        {{"-d", "3", "9.999e9999"}, "", "9.99e+9999\n", "decima: 1:1: overflow\n", 0},
        {{"-d", "3", "--", "-9.999e9999"}, "", "-9.99e+9999\n", "decima: 1:1: overflow\n", 0},
        {{"-d", "1", "--fixed", "9.6e9999"}, "", "9" + std::string(9999, '0') + "\n", "decima: 1:1: overflow\n", 0},
        {{"-d", "3", "--raw", "9.999e9999"}, "",
         "+9.990000000000000000000000000000000000000000000000000000000E+9999 0x00\n", "decima: 1:1: overflow\n", 0},
        // No carry, no warning; an overflow already warned is not warned again.
        {{"-d", "3", "9.99e9999", "9.994e9999"}, "", "9.99e+9999\n9.99e+9999\n", "", 0},
        {{"-d", "3", "exp(1e5)"}, "", "9.99e+9999\n", "decima: 1:1: overflow\n", 0},
        {{}, ":digits 2\n1; 9.99e9999\n", "1\n9.9e+9999\n", "decima: 2:4: overflow\n", 0},
    });
}

std::string repeated(const std::string& text, int times) {
    std::string s;
    for (int i = 0; i < times; ++i) s += text;
    return s;
}

// A failed write or read is reported with the system's message and exit
// status 2, for results, the help and the version alike.
TEST(CalcFaults, ReadAndWriteErrors) {
    // The system's own text for a full device; as with the other system messages here, a platform
    // that words its errors differently would fail these rows.
    const std::string full = "decima: write error: No space left on device\n";
    // A write error decides the status even after an evaluation error, which alone would give 1.
    // The broken pipe has to come back as an error from the write, since SIGPIPE by default ends a
    // process with no message. The 50,000 input lines make 100,000 bytes of results, yet the
    // message is expected once.
    run_cases({
        {{"sqrt(2)"}, "", "", full, 2, Plumbing::stdout_full},
        {{"--help"}, "", "", full, 2, Plumbing::stdout_full},
        {{"--version"}, "", "", full, 2, Plumbing::stdout_full},
        {{}, "1\n2\n", "", full, 2, Plumbing::stdout_full},
        {{"1/0", "2"}, "", "", "decima: 1:2: division by zero\n" + full, 2, Plumbing::stdout_full},
        {{"1"}, "", "", "decima: write error: Bad file descriptor\n", 2, Plumbing::stdout_closed},
        {{"1"}, "", "", "decima: write error: Broken pipe\n", 2, Plumbing::stdout_broken_pipe},
        {{}, repeated("7\n", 50'000), "", "decima: write error: Broken pipe\n", 2, Plumbing::stdout_broken_pipe},
        {{}, "", "", "decima: read error: Is a directory\n", 2, Plumbing::stdin_directory},
        {{}, "", "", "decima: read error: Bad file descriptor\n", 2, Plumbing::stdin_closed},
        // Arguments do not read standard input; usage errors write nothing.
        {{"1"}, "", "1\n", "", 0, Plumbing::stdin_closed},
        {{"--frobnicate"}, "", "",
         "decima: unknown option '--frobnicate'\nTry 'decima --help' for more information.\n", 2,
         Plumbing::stdout_full},
    });
}

// Every result is the exact value rounded once, in the mode --rounding or
// :rounding names (ties to even by default); -d rounds the digits shown in
// the same mode.
TEST(CalcRounding, ModesOfTheResultsAndOfTheDigitsShown) {
    // 58 threes: the zero before the point is not a significant digit. 2/3 likewise has 57 sixes
    // and a rounded 7.
    const std::string third = "0." + std::string(58, '3');
    const std::string one = "1." + std::string(56, '0');  // 1.00...0 before a 58th digit
    // 1 + 5e-58 lies halfway between 1 and 1 + 1e-57, its neighbours at 58 digits: ties to even
    // give 1, ties away 1 + 1e-57. 1 + 15e-58 lies halfway between last digits 1 and 2, so even
    // gives 2. up and down go toward plus and minus infinity, so 1/3 and -1/3 swap their results
    // between them. --rounding holds for the whole command line and may follow the expression. At
    // three digits 2.675 and 0.1235 are ties and go to 2.68 and 0.124.
    run_cases({
        {{"1/3", "2/3"}, "", third + "\n0." + std::string(57, '6') + "7\n", "", 0},
        {{"--rounding", "even", "1 + 5e-58", "1 + 15e-58"}, "", "1\n" + one + "2\n", "", 0},
        {{"--rounding", "away", "1 + 5e-58", "--", "-1 - 5e-58"}, "", one + "1\n-" + one + "1\n", "", 0},
        {{"--rounding", "zero", "2/3", "--", "-2/3"}, "",
         "0." + std::string(58, '6') + "\n-0." + std::string(58, '6') + "\n", "", 0},
        {{"--rounding=up", "1/3", "--", "-1/3"}, "",
         "0." + std::string(57, '3') + "4\n-" + third + "\n", "", 0},
        {{"--rounding=down", "1/3", "--", "-1/3"}, "",
         third + "\n-0." + std::string(57, '3') + "4\n", "", 0},
        {{"--rounding", "library", "sqrt(2)", "1 + 5e-58"}, "",
         "1.414213562373095048801688724209698078569671875376948073176\n1\n", "", 0},
        // Digits shown, and numbers read, round in the mode.
        {{"-d", "3", "2/3", "--rounding", "zero"}, "", "0.666\n", "", 0},
        {{"-d", "3", "2.675", "0.1235"}, "", "2.68\n0.124\n", "", 0},
        {{"-d", "3", "--rounding", "down", "2.675", "--", "-0.1235"}, "", "2.67\n-0.124\n", "", 0},
        {{"--rounding", "zero", "1." + std::string(60, '9')}, "", "1." + std::string(57, '9') + "\n", "", 0},
        // Rounding toward zero keeps an overflow at the largest value.
        {{"--rounding", "zero", "9e9999 * 10"}, "", kLargest + "\n", "decima: 1:8: overflow\n", 0},
        {{}, ":rounding up\n1/3\n:rounding library\nsqrt(2)\n:settings\n",
         "0." + std::string(57, '3') + "4\n1.414213562373095048801688724209698078569671875376948073176\n"
         "digits 58, notation shortest, rounding library\n", "", 0},
        {{}, ":rounding\n:rounding sideways\n:rounding up down\n", "",
         "decima: 1:10: ':rounding' needs a mode: even, away, zero, up, down or library\n"
         "decima: 2:11: ':rounding' needs one of even, away, zero, up, down or library, not 'sideways'\n"
         "decima: 3:14: ':rounding' takes one mode\n", 1},
        {{"--rounding"}, "", "",
         "decima: option '--rounding' needs a rounding mode (even, away, zero, up, down or library)\n"
         "Try 'decima --help' for more information.\n", 2},
        {{"--rounding", "nearest", "1"}, "", "",
         "decima: option '--rounding' needs one of even, away, zero, up, down or library, not 'nearest'\n"
         "Try 'decima --help' for more information.\n", 2},
    });
}

// What the calculator prints for each condition: invalid and pole are
// errors (no value), overflow and underflow warnings beside the value,
// inexact nothing.
TEST(CalcRounding, WhatEachConditionPrints) {
    // Failing expressions sit beside near ones that succeed, sqrt(-2) with sqrt(4) and 0/0 with
    // 0/1. Below the smallest magnitude a result becomes 0 or 1e-9999: by default a third of it
    // gives 0 and half of it 1e-9999, while up lifts even a tenth to 1e-9999. The underflow is
    // reported either way, except under library, where the tenth becomes 0 without a message.
    run_cases({
        {{"sqrt(-2)", "sqrt(4)"}, "", "2\n", "decima: 1:1: sqrt: argument out of domain\n", 1},
        {{"0/0", "0/1"}, "", "0\n", "decima: 1:2: division by zero\n", 1},
        {{"1/0", "ln(0)", "atanh(1)", "gamma(-2)", "ln(1)"}, "", "0\n",
         "decima: 1:2: division by zero\ndecima: 2:1: ln: pole\ndecima: 3:1: atanh: pole\n"
         "decima: 4:1: gamma: pole\n", 1},
        {{"9e9999 * 10", "9e9999 * 1"}, "", kLargest + "\n9e+9999\n", "decima: 1:8: overflow\n", 0},
        {{"1e-9999 / 10", "1e-9999 * 1", "--rounding", "up"}, "", "1e-9999\n1e-9999\n", "decima: 1:9: underflow\n", 0},
        {{"1e-9999 / 10", "--", "-1e-9999 / 3", "-1e-9999 / 2"}, "", "0\n0\n-1e-9999\n",
         "decima: 1:9: underflow\ndecima: 2:10: underflow\ndecima: 3:10: underflow\n", 0},
        // A condition of the library's own arithmetic: it sees overflow, poles
        // and invalid operations, not underflow.
        {{"--rounding", "library", "1e-9999 / 10", "1/0", "9e9999 * 10"}, "", "0\n" + kLargest + "\n",
         "decima: 2:2: division by zero\ndecima: 3:8: overflow\n", 1},
    });
}

TEST(CalcFunctions, IntegersPlacesAndRemainders) {
    // fmod keeps the sign of its first argument: -7 = -2 * 3 - 1. remainder takes the nearest
    // whole quotient, ties to even: 8 - 3 * 3 = -1, and 7.5 / 5 = 1.5 goes to 2, giving -2.5.
    // fmod(1e9999, 3) is 1, as powers of ten leave 1 modulo 3; a quotient rounded to 58 digits
    // would lose that. Negative places in quantize count left of the point: 1250 is 12.5 hundreds,
    // a tie that goes to 12.
    run_values({
        {"floor(-2.5)", "-3"},
        {"ceil(-2.5)", "-2"},
        {"trunc(-2.5)", "-2"},
        {"floor(2)", "2"},
        {"ceil(1e-9999)", "1"},
        {"floor(-1e-9999)", "-1"},
        {"ceil(0.9999999999999999999999999999999999999999999999999999999999)", "1"},
        {"quantize(1234.5678, 2)", "1234.57"},
        {"quantize(2.345, 2)", "2.34"},
        {"quantize(2.355, 2)", "2.36"},
        {"quantize(0.004, 2)", "0"},
        {"quantize(0.0051, 2)", "0.01"},
        {"quantize(1250, -2)", "1200"},
        {"quantize(1e-9999, 9999)", "1e-9999"},
        // round counts significant digits, quantize places.
        {"round(1234.5, 2)", "1200"},
        {"fmod(7, 3)", "1"},
        {"fmod(-7, 3)", "-1"},
        {"fmod(1e9999, 3)", "1"},
        {"remainder(8, 3)", "-1"},
        {"remainder(7.5, 5)", "-2.5"},
        {"atan2(0, 0)", "0"},
        {"atan2(0, -1)", "3.141592653589793238462643383279502884197169399375105820975"},
        {"polar_angle(1, 0)", "0"},
    });
    // quantize follows the rounding mode, so the tie 2.345 becomes 2.35 under away, where the
    // default gives 2.34. 1e50 with ten places would take 51 + 10 = 61 digits, over the 58
    // available, and is an error rather than a rounded value.
    run_cases({
        {{"--rounding", "away", "quantize(2.345, 2)"}, "", "2.35\n", "", 0},
        {{"--rounding", "up", "quantize(0.0001, 2)"}, "", "0.01\n", "", 0},
        {{"quantize(1e50, 10)"}, "", "", "decima: 1:1: quantize: the result would need more than 58 digits\n", 1},
        {{"quantize(2, 0.5)"}, "", "", "decima: 1:1: quantize: the number of places must be an integer\n", 1},
        {{"fmod(1, 0)"}, "", "", "decima: 1:1: fmod: argument out of domain\n", 1},
        {{"remainder(1, 0)"}, "", "", "decima: 1:1: remainder: argument out of domain\n", 1},
    });
}

TEST(CalcPipe, LinesCommandsAndErrors) {
    // Commands count as lines, and a bad one sets status 1 like a failed statement while the lines
    // after it still run. :digits with no number goes back to all 58 digits. :quit stops the run,
    // so the 5 after it is not printed. An assignment leaves ans alone: after x = 4, :vars lists
    // ans = 0.
    run_cases({
        {{}, "sqrt(2)\n", "1.414213562373095048801688724209698078569671875376948073177\n", "", 0},
        {{}, "1\n\n# nothing\n2\n", "1\n2\n", "", 0},
        {{}, "1\r\n2 * 3\r\n", "1\n6\n", "", 0},  // a file written on Windows
        {{}, "7", "7\n", "", 0},                  // the last line needs no newline
        {{}, "1\n2+\n3\nln(0-1)\n", "1\n3\n",
         "decima: 2:3: expected an expression\ndecima: 4:1: ln: argument out of domain\n", 1},
        {{}, ":digits 5\npi\n:sci\npi\n:fixed\n1E-8\n:raw\n1\n:shortest\n:digits\npi\n",
         "3.1416\n3.1416e+00\n0.00000001\n+1.000000000000000000000000000000000000000000000000000000000E+0000 0x00\n"
         "3.141592653589793238462643383279502884197169399375105820975\n",
         "", 0},
        {{}, ":digits 0\n:digits 5 6\n:sci now\n:nonsense\n",
         "",
         "decima: 1:9: ':digits' needs a whole number from 1 to 58, not '0'\n"
         "decima: 2:11: ':digits' takes one number\n"
         "decima: 3:6: ':sci' takes no argument\n"
         "decima: 4:1: unknown command ':nonsense' (:help lists the commands)\n",
         1},
        {{}, "x = 4\n:vars\n:settings\n:quit\n5\n", "ans = 0\nx = 4\ndigits 58, notation shortest, rounding even\n", "", 0},
        {{"-d", "3", "--sci"}, "", "", "", 0},  // no expression and empty input
    });
    const ProcessResult help = run_program(program_under_test(), {}, ":help\n");
    for (const char* word : {"hypot(a, b)", "gamma(x)", ":digits N", "euler"}) {
        EXPECT_NE(help.out.find(word), std::string::npos) << ":help does not mention " << word;
    }
}

TEST(CalcRobustness, LongLinesDeepNestingAndBinaryInput) {
    // A megabyte of one line, of statements, and of nesting.
    std::string sum;
    // A chain of left-grouping operators is long but not deep: 500,000 additions and the final 1
    // give 500001 without meeting the nesting limit.
    for (int i = 0; i < 500'000; ++i) sum += "1+";
    sum += "1\n";
    std::string nested(1'000'000, '(');
    // Each sign opens a level as a parenthesis does, so a run of them meets the same limit at the
    // same column, 257.
    std::string minus(1'000'000, '-');
    // Exactly 256 levels, still allowed; the same text in one more pair of parentheses is refused
    // at the first level too many.
    std::string limit(256, '(');
    limit += "7" + std::string(256, ')');
    // The length 5 is given for "1\0+2\n" because a C string would end at the zero byte. The long
    // name is shortened in its message, and an exponent of a million nines has to be reported as
    // out of range, not wrap round in an integer.
    run_cases({
        {{}, sum, "500001\n", "", 0},
        {{}, nested + "\n", "", "decima: 1:257: expression nested too deeply (more than 256 levels)\n", 1},
        {{}, minus + "1\n", "", "decima: 1:257: expression nested too deeply (more than 256 levels)\n", 1},
        {{}, limit + "\n", "7\n", "", 0},
        {{}, "(" + limit + ")\n", "", "decima: 1:257: expression nested too deeply (more than 256 levels)\n", 1},
        {{}, std::string(1'000'000, 'a') + "\n", "",
         "decima: 1:1: unknown variable 'aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa...'\n", 1},
        {{}, "1e" + std::string(1'000'000, '9') + "\n", "",
         "decima: 1:1: number out of range (magnitudes from 1E-9999 to 9.99...9E+9999)\n", 1},
        {{}, std::string("1\0+2\n", 5), "", "decima: 1:2: unexpected character '\\x00'\n", 1},
    });
    // Every byte value: messages or results, and an orderly exit.
    std::string bytes;
    // b is an int, as an unsigned char would never reach 256 and the loop would not end.
    for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
    const ProcessResult r = run_program(program_under_test(), {}, bytes + bytes);
    // The bytes include newlines, so one run meets several lines of junk; 1 is the ordinary status
    // after failed statements, which a crash would not give.
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("decima: 1:1: unexpected character '\\x00'"), std::string::npos) << r.err;
}

}  // namespace
