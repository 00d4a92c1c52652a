/*
 * Turns the argument vector into an Options value in one pass from left to right, and holds the
 * help text. Expressions are collected in their order, while options fill a single Settings, so an
 * option applies to the whole run even when it follows an expression, and a later one replaces an
 * earlier one. Nothing is printed or thrown for bad usage: the first error is stored in the result
 * and outranks a request for help or the version.
 */
#include "options.h"

#include <charconv>
#include <string_view>

#include "lexer.h"

namespace decima_calc {
namespace {

// Decides by the first two characters: "-2^2", "-.5" and "-(1+2)" are expressions, "-x" is not. An
// empty argument counts as an expression, a lone "-" does not and ends up as an unknown option.
bool is_expression(std::string_view arg) {
    if (arg.size() < 2 || arg[0] != '-') return !arg.starts_with('-');
    const char c = arg[1];
    return (c >= '0' && c <= '9') || c == '.' || c == '(';
}

// A digit count from 1 to 58, or 0.
int digit_count(std::string_view text) {
    int n = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The whole text must be consumed, so "12x" fails, as do an empty text and a number too large
    // for int. 0 can stand for failure because no valid count is 0.
    if (ec != std::errc{} || ptr != text.data() + text.size() || n < 1 || n > kAllDigits) return 0;
    return n;
}

}  // namespace

Options parse_options(int argc, const char* const* argv) {
    Options o;
    // Keeps the first message only. It replaces help or version as the action, so "--help --bogus"
    // is a usage error.
    auto fail = [&o](std::string message) {
        if (o.action == Options::Action::usage_error) return;
        o.action = Options::Action::usage_error;
        o.error = std::move(message);
    };
    auto set_digits = [&](std::string_view option, std::string_view value) {
        const int n = digit_count(value);
        if (n == 0) {
            fail(join_text("option '", option, "' needs a whole number from 1 to 58, not '", quote_for_message(value), "'"));
            return;
        }
        o.settings.digits = n;
    };

    auto set_rounding = [&](std::string_view option, std::string_view value) {
        // Passing the setting itself is fine because rounding_from_name writes to it only when the
        // name matches; a bad name leaves the earlier mode.
        if (!rounding_from_name(value, o.settings.rounding)) {
            fail(join_text("option '", option, "' needs one of ", kRoundingNames, ", not '", quote_for_message(value),
                           "'"));
        }
    };

    bool options_ended = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Tested before the options, so after "--" even "--sci" or a second "--" is taken as an
        // expression. The first "--" gets past this test because its second character is '-'.
        if (options_ended || is_expression(arg)) {
            o.expressions.emplace_back(arg);
        } else if (arg == "--") {
            options_ended = true;
        } else if (arg == "-h" || arg == "--help") {
            // Changes the action only from evaluate: of help and version, whichever comes first
            // wins, and neither hides an earlier usage error.
            if (o.action == Options::Action::evaluate) o.action = Options::Action::help;
        } else if (arg == "--version") {
            if (o.action == Options::Action::evaluate) o.action = Options::Action::version;
        } else if (arg == "--sci") {
            o.settings.notation = Notation::scientific;
        } else if (arg == "--fixed") {
            o.settings.notation = Notation::fixed;
        } else if (arg == "--raw") {
            o.settings.notation = Notation::raw;
        } else if (arg == "-d" || arg == "--digits") {
            // Without this check the read below would reach argv[argc], a null pointer, and build
            // a string_view from it.
            if (i + 1 >= argc) {
                fail(join_text("option '", arg, "' needs a number of digits"));
                break;
            }
            // Advancing i consumes the value, so it is not taken for an expression on the next
            // turn: "-d 20" sets 20 digits, and "-d -5" is a bad count rather than the expression
            // -5.
            set_digits(arg, argv[++i]);
        } else if (arg == "--rounding") {
            if (i + 1 >= argc) {
                fail(join_text("option '", arg, "' needs a rounding mode (", kRoundingNames, ")"));
                break;
            }
            set_rounding(arg, argv[++i]);
        } else if (arg.starts_with("--rounding=")) {
            // 11 is the length of "--rounding=", as 9 is that of "--digits=" below. An empty value
            // is passed on and rejected like any other bad one.
            set_rounding("--rounding", arg.substr(11));
        } else if (arg.starts_with("--digits=")) {
            set_digits("--digits", arg.substr(9));
        } else if (arg.starts_with("-d") && !arg.starts_with("--")) {
            // The attached form: "-d20" passes "20". A bare "-d" was matched above, so at least
            // one character is left; "-digits" also lands here and fails as the count "igits".
            set_digits("-d", arg.substr(2));
        } else {
            std::string message = join_text("unknown option '", quote_for_message(arg), "'");
            // The hint suits something like "-sqrt(2)", which is_expression turns down; a name
            // with two dashes is more likely a mistyped option. The size test covers a lone "-".
            if (arg.size() > 1 && arg[1] != '-') message += " (an expression that starts with '-' goes after \"--\")";
            fail(std::move(message));
        }
    }
    // After a usage error the settings and expressions may be only partly filled, so the action
    // has to be looked at first.
    return o;
}

// The raw literal starts right after its opening parenthesis and ends with a newline, so the text
// prints without a blank first line and needs no line break added. A closing parenthesis directly
// followed by a double quote would end it early. The digit limit, option names and rounding modes
// are typed out here, so a change to kAllDigits, kRoundings or the option tests above has to be
// repeated by hand.
std::string usage_text() {
    return R"(Usage: decima [OPTION]... [--] [EXPRESSION]...
Evaluate each EXPRESSION with 58 significant decimal digits and print its
value on a line. With no EXPRESSION, read statements from standard input:
an interactive session with line editing and history at a terminal, plain
line-by-line evaluation without a prompt from a pipe or a file.

Options:
  -d, --digits N   show N significant digits (1 to 58; default all), rounded
                   in the rounding mode, never more than N
      --rounding MODE
                   how every result is rounded to 58 digits: even (the
                   default: the exact value rounded once, to nearest, ties
                   to even), away (ties away from zero), zero (toward zero),
                   up (toward +infinity), down (toward -infinity), or
                   library (libdecima's own arithmetic, byte for byte)
      --sci        scientific notation (3.1415926535897932385e+100)
      --fixed      plain notation, also for large and small exponents
      --raw        the 66-character record form and the flag byte in hex
  -h, --help       show this help and exit
      --version    show the version and exit
  --               end of options: every later argument is an expression
Without --sci, --fixed or --raw a value shows every digit without trailing
zeros, in plain notation for decimal exponents -6 to 57, scientific otherwise.
An argument that starts with '-' and a digit, '.' or '(' is an expression
(decima -2^2); write other expressions that start with '-' after "--".

Expressions:
  numbers      12, 0.1, 2.5E-3 (more than 58 digits are rounded to 58)
  + - * /      addition, subtraction, multiplication, division
  ^            power, right-associative, tighter than a sign: -2^2 is -4;
               an integer exponent (up to 2^63 - 1 in magnitude) is exact
               whenever the power has at most 58 digits, 2^10 is 1024
  !            postfix factorial x! = gamma(x + 1), tighter than ^ and signs:
               -3! is -6, 2^3! is 64, 30! is exact
  ( )          grouping
  x = EXPR     assignment; it prints nothing
  ans          the last value printed
  ;            separates statements on one line;  # starts a comment
Functions: sqrt abs floor ceil trunc frac round(x, n) (n significant digits)
  quantize(x, n) (n places after the point) fmod(a, b) remainder(a, b)
  round_digits exponent_of exp exp10 ln log (natural) log10 pow(a, b)
  poly(x, c0, c1, ...) sin cos tan cot sec csc sin2 asin acos atan
  atan2(y, x) (in (-pi, pi]) polar_angle(x, y) (in [0, 2pi]) acot asec acsc
  sinh cosh tanh coth sech csch asinh acosh atanh acoth asech acsch
  hypot(a, b) gamma lgamma coarse_compare(a, b). Angles are in radians.
Constants: pi e ln2 ln10 euler.
Session commands (also from a pipe): :digits N, :digits (all digits),
  :rounding MODE, :sci, :fixed, :raw, :shortest (the default notation),
  :settings, :vars, :help, :quit.

Messages go to standard error as "decima: LINE:COLUMN: message": LINE is the
line of standard input or the position of the expression among the
arguments, COLUMN a 1-based byte offset. An invalid operation (ln(-1),
sqrt(-2), 0/0) or a pole (1/0, ln(0), gamma(0), (-1)!) is an error and the
statement gives no value; an overflow prints the saturated value
9.99...9e+9999 (or, rounding toward zero, the largest value) with the warning
"overflow", an underflow 0 (or 1e-9999) with the warning "underflow". A
failed read or write is reported as "decima: read error: ..." or
"decima: write error: ...".

Exit status: 0 if every statement evaluated, 1 if any had an error, 2 for
bad usage or a read or write error.
)";
}

}  // namespace decima_calc
