/*
 * Runs one line of calculator input at a time and keeps what carries over to the next: settings,
 * environment, and the error and quit flags. A line whose first non-blank character is ':' goes to
 * the command parser, which changes or prints that state; any other line goes to evaluate_text,
 * whose callback prints the values and diagnostics of each statement. Results go to one stream and
 * messages to the other, with flushes that keep them in order. The error flag is only ever set, so
 * one bad line still counts after later good ones; the caller must check the quit flag between
 * lines.
 */
#include "session.h"

#include <algorithm>
#include <charconv>
#include <ostream>
#include <string>

#include "builtins.h"
#include "lexer.h"

namespace decima_calc {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::size_t skip_blanks(std::string_view text, std::size_t i) {
    while (i < text.size() && is_blank(text[i])) ++i;
    return i;
}

// Stops at '#' as well as at a blank, so a comment may touch the word before it: in ":digits#x"
// the name is ":digits" and the argument is empty.
std::size_t skip_word(std::string_view text, std::size_t i) {
    while (i < text.size() && !is_blank(text[i]) && text[i] != '#') ++i;
    return i;
}

// A digit count from 1 to 58 written as plain decimal digits, or 0.
int parse_digit_count(std::string_view word) {
    int n = 0;
    const auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), n);
    // Zero can mean failure because valid counts start at 1. An empty word or a number too large
    // for int sets ec; "12x" parses as 12 but leaves ptr short of the end; "0" and "-5" parse
    // fully and fail the range test.
    if (ec != std::errc{} || ptr != word.data() + word.size() || n < 1 || n > kAllDigits) return 0;
    return n;
}

const char* notation_name(Notation n) {
    switch (n) {
        case Notation::scientific: return "scientific";
        case Notation::fixed: return "fixed";
        case Notation::raw: return "raw";
        case Notation::shortest: break;
    }
    return "shortest";
}

}  // namespace

void Session::report(std::size_t line_number, std::size_t pos, std::string_view message) {
    out_.flush();  // a value printed before the message stays before it
    err_ << "decima: " << line_number << ':' << pos + 1 << ": " << message << '\n';
    err_.flush();
}

void Session::run(std::string_view text, std::size_t line_number) {
    // Every operation of the line, and the rounding of the digits shown, in
    // the session's mode.
    const decima::rounding_scope mode{settings_.rounding};
    const std::size_t start = skip_blanks(text, 0);
    if (start < text.size() && text[start] == ':') {
        command(text, start, line_number);
        return;
    }
    evaluate_text(text, env_, [&](const Statement& s) {
        if (s.kind == Statement::Kind::error) {
            // Only errors set the flag. Warnings and the overflow message below are reported
            // without it, so they leave the exit status at 0.
            had_error_ = true;
            for (const Diagnostic& d : s.errors) report(line_number, d.pos, d.message);
            return;
        }
        // The value is written before its warnings, so report's flush puts it ahead of them. An
        // assignment is not of kind value and prints nothing, but its warnings still appear.
        if (s.kind == Statement::Kind::value) out_ << format_value(s.value, settings_) << '\n';
        for (const Diagnostic& d : s.warnings) report(line_number, d.pos, d.message);
        if (s.kind == Statement::Kind::value && display_overflows(s.value, settings_)) {
            report(line_number, s.pos, "overflow");
        }
    });
}

// All offsets index the full line, not the command, so reported columns stay right after leading
// blanks. For "  :digits 20 # x", offset is 2, name_end 9, arg_pos 10, arg_end 12 and rest 13; the
// '#' there makes `more` false, while a second word would make it true.
void Session::command(std::string_view text, std::size_t offset, std::size_t line_number) {
    const std::size_t name_end = skip_word(text, offset);
    const std::string_view name = text.substr(offset, name_end - offset);
    const std::size_t arg_pos = skip_blanks(text, name_end);
    const std::size_t arg_end = skip_word(text, arg_pos);
    const std::string_view arg = text.substr(arg_pos, arg_end - arg_pos);
    const std::size_t rest = skip_blanks(text, arg_end);
    const bool more = rest < text.size() && text[rest] != '#';

    auto fail = [&](std::size_t pos, const std::string& message) {
        had_error_ = true;
        report(line_number, pos, message);
    };
    // Testing arg alone is enough: when it is empty, the line has ended or a comment has begun, so
    // nothing else can follow.
    auto no_argument = [&]() {
        if (arg.empty()) return true;
        fail(arg_pos, join_text("'", name, "' takes no argument"));
        return false;
    };

    if (name == ":digits") {
        // Checked before the number itself, so ":digits x 5" is reported at the 5, not at the x.
        if (more) return fail(rest, "':digits' takes one number");
        if (arg.empty()) {
            settings_.digits = kAllDigits;
            return;
        }
        const int n = parse_digit_count(arg);
        if (n == 0) return fail(arg_pos, join_text("':digits' needs a whole number from 1 to 58, not '", quote_for_message(arg), "'"));
        settings_.digits = n;
    } else if (name == ":rounding") {
        if (more) return fail(rest, "':rounding' takes one mode");
        if (arg.empty()) return fail(arg_pos, join_text("':rounding' needs a mode: ", kRoundingNames));
        if (!rounding_from_name(arg, settings_.rounding)) {
            return fail(arg_pos, join_text("':rounding' needs one of ", kRoundingNames, ", not '",
                                           quote_for_message(arg), "'"));
        }
    } else if (name == ":sci" || name == ":fixed" || name == ":raw" || name == ":shortest") {
        if (!no_argument()) return;
        // The enclosing condition admits just four names, so the final alternative can only be
        // ":shortest".
        settings_.notation = name == ":sci"     ? Notation::scientific
                             : name == ":fixed" ? Notation::fixed
                             : name == ":raw"   ? Notation::raw
                                                : Notation::shortest;
    } else if (name == ":settings") {
        if (!no_argument()) return;
        out_ << "digits " << settings_.digits << ", notation " << notation_name(settings_.notation) << ", rounding "
             << rounding_name(settings_.rounding) << '\n';
    } else if (name == ":vars") {
        if (!no_argument()) return;
        out_ << "ans = " << format_value(env_.ans, settings_) << '\n';
        for (const auto& [variable, value] : env_.variables) out_ << variable << " = " << format_value(value, settings_) << '\n';
    } else if (name == ":help") {
        if (!no_argument()) return;
        write_session_help(out_);
    } else if (name == ":quit" || name == ":q") {
        if (!no_argument()) return;
        // Only records the request; the loop that feeds lines tests it before reading another.
        quit_ = true;
    } else {
        fail(offset, join_text("unknown command '", quote_for_message(name), "' (:help lists the commands)"));
    }
}

void write_session_help(std::ostream& out) {
    out << "Expressions: numbers such as 12, 0.1, 2.5E-3; + - * / ^ and postfix ! (x! is gamma(x + 1));\n"
           "  ^ groups to the right and binds tighter than a sign: -2^2 is -4, 2^-1 is 0.5;\n"
           "  an integer exponent is exact whenever the power has at most 58 digits;\n"
           "  ! binds tighter than ^: 2^3! is 64. Parentheses group.\n"
           "Every result is the exact value rounded once to 58 digits (see :rounding).\n"
           "Statements: x = EXPR assigns (and prints nothing), ans is the last result,\n"
           "  ';' separates statements, '#' starts a comment.\n"
           "Functions:\n";
    for (const Function& f : functions()) {
        std::string usage(f.usage);
        // Pads to 22 columns so the summaries line up: a 7-character usage gains 15 spaces. Taking
        // the maximum keeps resize from cutting a longer usage, whose summary then simply starts
        // further right.
        usage.resize(std::max<std::size_t>(usage.size(), 22), ' ');
        out << "  " << usage << ' ' << f.summary << '\n';
    }
    out << "Constants:";
    for (const Constant& c : constants()) out << ' ' << c.name;
    out << "\n"
           "Commands:\n"
           "  :digits N   show N significant digits (1 to 58); :digits alone shows all\n"
           "  :rounding M round to nearest with ties to even (even, the default) or away\n"
           "              from zero (away), toward zero, +infinity or -infinity (zero, up,\n"
           "              down), or as libdecima's own functions do (library)\n"
           "  :shortest   plain notation for exponents -6 to 57, scientific otherwise (default)\n"
           "  :sci        scientific notation\n"
           "  :fixed      plain notation\n"
           "  :raw        the 66-character record form and the flag byte in hex\n"
           "  :settings   the current digits, notation and rounding\n"
           "  :vars       ans and the variables\n"
           "  :help       this text\n"
           "  :quit       end the session (as Ctrl-D does)\n";
}

}  // namespace decima_calc
