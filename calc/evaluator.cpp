/*
 * Evaluates text holding one or more statements, calling back with the result or error of each
 * non-empty one. The text is split into tokens once, then a fresh Parser per statement walks them
 * by recursive descent, from sums through products, signs, powers and factorials down to numbers,
 * names and calls, computing values as it parses. After a name or library error the descent goes
 * on with placeholder values, which are never reported. The parsers share only the text and its
 * tokens, the position handed from one to the next, and the Environment, which a statement changes
 * only once it has succeeded.
 */
#include "evaluator.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <system_error>

#include "builtins.h"
#include "lexer.h"
#include "value_digits.h"
#include "suggest.h"

namespace decima_calc {
namespace {

using decima::Decimal;

bool starts_operand(TokenKind k) {
    return k == TokenKind::number || k == TokenKind::name || k == TokenKind::open;
}

// One statement's parse and evaluation. Evaluation stops at the first error
// of a name or a library call; parsing goes on to the statement's end so that
// a syntax error, which takes precedence, is still found. A syntax error ends
// the statement at once: every parse step returns as soon as failed() holds.
class Parser {
public:
    // Keeps a view of the text and a reference to the tokens, so both must outlive the parser. The
    // list must finish with an end token, which the loops rely on to stop.
    Parser(std::string_view text, const std::vector<Token>& tokens, std::size_t first, Environment& env)
        : text_(text), tokens_(tokens), i_(first), env_(env) {}

    // Parses one statement from the current token up to a separator or the
    // end (which it does not consume) and fills `out`.
    void statement(Statement& out);

    std::size_t position() const { return i_; }

private:
    struct Call {
        std::string_view name;  // what a message calls the operation
        std::size_t pos;
    };

    // Looking past the last token yields the last one again, so lookahead needs no bounds check of
    // its own.
    const Token& peek(std::size_t ahead = 0) const { return tokens_[std::min(i_ + ahead, tokens_.size() - 1)]; }
    std::string_view text_of(const Token& t) const { return token_text(text_, t); }
    bool failed() const { return syntax_error_.has_value(); }

    Decimal expression();
    Decimal term();
    Decimal unary();
    Decimal power(std::size_t caret_pos, const Decimal& base);
    Decimal postfix();
    Decimal primary();
    Decimal number(const Token& t);
    Decimal name_value(const Token& t);
    Decimal call(const Token& name_token);

    // Enters one level of nesting at token t; false (with the error set) past
    // kMaxDepth. Every successful enter is matched by leave.
    bool enter(const Token& t);
    void leave() { --depth_; }

    void syntax(std::size_t pos, std::string message);
    void semantic(std::size_t pos, std::string message);
    // The error for token t where an operand or an operator was expected.
    void unexpected(const Token& t, bool operand_expected);
    // The error for a missing ')' of the '(' at open_pos, found at token t.
    void missing_close(const Token& t, std::size_t open_pos);

    // Runs `operation`, the library call of `call`, and checks what it
    // raised: invalid and pole are errors, overflow and underflow warnings.
    // base: the base of a power, for the message of a negative one.
    template <class Operation>
    Decimal apply(const Call& call, Operation&& operation, const Decimal* base = nullptr) {
        // Conditions belong to the thread and may be left from an earlier operation, which would
        // otherwise be blamed on this one.
        decima::clear_conditions();
        const Decimal r = operation();
        return checked(r, decima::conditions(), call, base);
    }
    Decimal checked(const Decimal& r, decima::condition raised, const Call& call, const Decimal* base);

    std::string_view text_;
    const std::vector<Token>& tokens_;
    std::size_t i_;
    Environment& env_;
    // Counts open signs, powers, parentheses and calls together; each of them recurses, so the
    // limit also bounds the use of the stack.
    int depth_ = 0;
    std::vector<std::size_t> open_parens_;  // positions of the '(' not yet closed
    // False from the first error on: parsing may continue, but library operations are skipped.
    bool evaluating_ = true;
    std::optional<Diagnostic> syntax_error_;
    std::optional<Diagnostic> error_;
    std::vector<Diagnostic> warnings_;
};

void Parser::syntax(std::size_t pos, std::string message) {
    if (!syntax_error_) syntax_error_ = Diagnostic{pos, std::move(message)};
    evaluating_ = false;
}

void Parser::semantic(std::size_t pos, std::string message) {
    // The first error is kept, as later ones may only follow from it: in foo(bar) with both names
    // unknown, bar is reported, because arguments are evaluated before the function is looked up.
    if (!error_) error_ = Diagnostic{pos, std::move(message)};
    evaluating_ = false;
}

bool Parser::enter(const Token& t) {
    if (depth_ >= kMaxDepth) {
        syntax(t.pos, join_text("expression nested too deeply (more than ", std::to_string(kMaxDepth), " levels)"));
        return false;
    }
    ++depth_;
    return true;
}

void Parser::unexpected(const Token& t, bool operand_expected) {
    const std::string quoted = join_text("'", quote_for_message(text_of(t)), "'");
    switch (t.kind) {
        case TokenKind::bad_char: return syntax(t.pos, join_text("unexpected character ", quoted));
        case TokenKind::bad_number: return syntax(t.pos, join_text("malformed number ", quoted));
        default: break;
    }
    if (operand_expected) {
        if (t.kind == TokenKind::end) {
            // The text ended inside parentheses: what is missing last is ')'.
            if (!open_parens_.empty()) return missing_close(t, open_parens_.back());
            return syntax(t.pos, "expected an expression");
        }
        if (t.kind == TokenKind::separator && text_of(t) == "\n") {
            return syntax(t.pos, "expected an expression before the end of the line");
        }
        return syntax(t.pos, join_text("expected an expression before ", quoted));
    }
    if (starts_operand(t.kind)) return syntax(t.pos, join_text("expected an operator before ", quoted));
    if (t.kind == TokenKind::close) return syntax(t.pos, "unmatched ')'");
    return syntax(t.pos, join_text("unexpected ", quoted));
}

void Parser::missing_close(const Token& t, std::size_t open_pos) {
    // This cannot bounce back and forth with unexpected(), which handles these two kinds at once
    // and calls here only for an end token.
    if (t.kind == TokenKind::bad_char || t.kind == TokenKind::bad_number) return unexpected(t, false);
    syntax(t.pos, join_text("expected ')' to match the '(' at column ", std::to_string(open_pos + 1)));
}

bool has(decima::condition raised, decima::condition c) { return (raised & c) != decima::condition{}; }

Decimal Parser::checked(const Decimal& r, decima::condition raised, const Call& call, const Decimal* base) {
    using decima::condition;
    // Errors are tested first, so a result that raised both an error and a warning yields only the
    // error. semantic() then stops evaluation, and the default value returned is a placeholder.
    if (has(raised, condition::invalid) || has(raised, condition::pole)) {
        std::string message;
        if (call.name == "/") {
            message = "division by zero";  // x / 0 a pole, 0 / 0 invalid
        } else if (has(raised, condition::pole)) {
            message = join_text(call.name, ": pole");
        } else if (base != nullptr && base->is_negative()) {
            message = join_text(call.name, ": negative base with a non-integer exponent");
        } else {
            message = join_text(call.name, ": argument out of domain");
        }
        semantic(call.pos, std::move(message));
        return Decimal{};
    }
    // An overflow or underflow still keeps r as the result. The warnings reach the caller only if
    // the whole statement succeeds.
    if (has(raised, condition::overflow)) warnings_.push_back({call.pos, "overflow"});
    if (has(raised, condition::underflow)) warnings_.push_back({call.pos, "underflow"});
    return r;
}

void Parser::statement(Statement& out) {
    const Token& first = peek();
    out.pos = first.pos;
    if (first.kind == TokenKind::separator || first.kind == TokenKind::end) {
        out.kind = Statement::Kind::empty;
        return;
    }
    std::optional<Token> target;
    // Two tokens decide it, before anything is consumed. The refusals below are semantic errors,
    // so the right-hand side is still parsed and a syntax error in it takes precedence: "pi = ("
    // reports the missing parenthesis.
    if (first.kind == TokenKind::name && peek(1).kind == TokenKind::assign) {
        target = first;
        const std::string_view name = text_of(first);
        if (find_constant(name) != nullptr) {
            semantic(first.pos, join_text("cannot assign to the constant '", name, "'"));
        } else if (name == "ans") {
            semantic(first.pos, "cannot assign to 'ans': it holds the last result");
        } else if (find_function(name) != nullptr) {
            semantic(first.pos, join_text("cannot assign to '", name, "': it is a function"));
        }
        i_ += 2;
    }
    const Decimal value = expression();
    if (!failed() && peek().kind != TokenKind::separator && peek().kind != TokenKind::end) {
        unexpected(peek(), false);
    }

    out.warnings.clear();
    out.errors.clear();
    if (syntax_error_ || error_) {
        out.kind = Statement::Kind::error;
        out.errors.push_back(syntax_error_ ? *syntax_error_ : *error_);
        return;
    }
    out.value = value;
    out.warnings = std::move(warnings_);
    if (target) {
        out.kind = Statement::Kind::assignment;
        // Stored only after the right-hand side is computed, so x = x + 1 reads the old x. An
        // assignment leaves ans unchanged.
        env_.variables.insert_or_assign(std::string(text_of(*target)), value);
    } else {
        out.kind = Statement::Kind::value;
        env_.ans = value;
    }
}

// Folds from the left as it reads: 8 - 3 - 2 gives 5, then 3. Once evaluation has stopped, the
// loop still consumes operators and operands, to find syntax errors.
Decimal Parser::expression() {
    Decimal left = term();
    while (!failed() && (peek().kind == TokenKind::plus || peek().kind == TokenKind::minus)) {
        const Token op = peek();
        ++i_;
        const Decimal right = term();
        if (failed() || !evaluating_) continue;
        if (op.kind == TokenKind::plus) {
            left = apply({"+", op.pos}, [&] { return left + right; });
        } else {
            left = apply({"-", op.pos}, [&] { return left - right; });
        }
    }
    return left;
}

// The same scheme one level tighter: in 2 + 3 * 4 the product is already folded to 12 when the sum
// gets its right operand. Operands are unary, so 2 * -3 needs no parentheses.
Decimal Parser::term() {
    Decimal left = unary();
    while (!failed() && (peek().kind == TokenKind::star || peek().kind == TokenKind::slash)) {
        const Token op = peek();
        ++i_;
        const Decimal right = unary();
        if (failed() || !evaluating_) continue;
        if (op.kind == TokenKind::star) {
            left = apply({"*", op.pos}, [&] { return left * right; });
        } else {
            left = apply({"/", op.pos}, [&] { return left / right; });
        }
    }
    return left;
}

// A sign covers the whole power after it: for -2^2 the inner call returns 2^2 = 4, which is then
// negated to -4. Signs may repeat, each taking one level of depth.
Decimal Parser::unary() {
    const Token t = peek();
    if (t.kind == TokenKind::minus || t.kind == TokenKind::plus) {
        if (!enter(t)) return {};
        ++i_;
        const Decimal operand = unary();
        leave();
        if (failed() || !evaluating_) return {};
        return t.kind == TokenKind::minus ? -operand : operand;
    }
    const Decimal base = postfix();
    if (failed() || peek().kind != TokenKind::caret) return base;
    const Token caret = peek();
    return power(caret.pos, base);
}

// base ^ exponent, the caret at the current token. The exponent is a unary
// expression, so '^' groups to the right and takes a signed exponent.
Decimal Parser::power(std::size_t caret_pos, const Decimal& base) {
    if (!enter(peek())) return {};
    ++i_;
    // For 2^3^2 this nested call finds 3^2 = 9 first, so the result is 2^9 = 512, not 8^2 = 64.
    const Decimal exponent = unary();
    leave();
    if (failed() || !evaluating_) return {};
    const Call call{"^", caret_pos};
    // An integer exponent (of magnitude up to 2^63 - 1) is pow(base, n) of
    // an integer: exact whenever the power has at most 58 digits.
    if (const std::optional<std::int64_t> n = exact_int64(exponent)) {
        return apply(call, [&] { return pow(base, *n); }, &base);
    }
    // Fractional exponents and integers beyond 64 bits come here. The base is passed along so that
    // checked() can name the cause when something like (-8)^0.5 raises invalid.
    return apply(call, [&] { return pow(base, exponent); }, &base);
}

// x! is computed as gamma(x + 1), so 3! is gamma(4) = 6. Each further '!' applies to the result so
// far: 3!! is 6! = 720. Both library calls are reported as factorial, at the position of their
// '!'.
Decimal Parser::postfix() {
    Decimal value = primary();
    while (!failed() && peek().kind == TokenKind::bang) {
        const Token bang = peek();
        ++i_;
        if (!evaluating_) continue;
        const Call call{"factorial", bang.pos};
        const Decimal shifted = apply(call, [&] { return value + Decimal(1); });
        if (!evaluating_) continue;
        value = apply(call, [&] { return tgamma(shifted); });
    }
    return value;
}

Decimal Parser::primary() {
    const Token t = peek();
    switch (t.kind) {
        case TokenKind::number:
            ++i_;
            return number(t);
        case TokenKind::name:
            ++i_;
            // A name before '(' is taken as a call whatever it stands for, so a variable x in x(2)
            // is not multiplied but reported as not a function.
            if (peek().kind == TokenKind::open) return call(t);
            return name_value(t);
        case TokenKind::open: {
            if (!enter(t)) return {};
            ++i_;
            open_parens_.push_back(t.pos);
            const Decimal inner = expression();
            // Undone before the failure check, so that the depth and the open parentheses stay
            // balanced on every path.
            open_parens_.pop_back();
            leave();
            if (failed()) return {};
            if (peek().kind != TokenKind::close) {
                missing_close(peek(), t.pos);
                return {};
            }
            ++i_;
            return inner;
        }
        default:
            unexpected(t, true);
            return {};
    }
}

Decimal Parser::number(const Token& t) {
    const std::string_view digits = text_of(t);
    Decimal value;
    const auto [ptr, ec] = decima::from_chars(digits.data(), digits.data() + digits.size(), value);
    // A well-formed number of too large or too small a magnitude is not a syntax error: parsing
    // goes on, and a later syntax error takes precedence.
    if (ec == std::errc::result_out_of_range) {
        semantic(t.pos, "number out of range (magnitudes from 1E-9999 to 9.99...9E+9999)");
        return {};
    }
    if (ec != std::errc{} || ptr != digits.data() + digits.size()) {
        syntax(t.pos, join_text("malformed number '", quote_for_message(digits), "'"));
        return {};
    }
    return value;
}

// Looks among constants, then ans, variables and functions. The order hides no variable made by
// statement(), which refuses to assign to the other three kinds of name.
Decimal Parser::name_value(const Token& t) {
    const std::string_view name = text_of(t);
    if (const Constant* c = find_constant(name)) return evaluating_ ? c->value() : Decimal{};
    if (name == "ans") return env_.ans;
    if (const auto it = env_.variables.find(name); it != env_.variables.end()) return it->second;
    if (find_function(name) != nullptr) {
        semantic(t.pos, join_text("'", name, "' is a function: write ", name, "(...)"));
        return {};
    }
    // The candidates are views into the table of constants and the keys of the variables; they
    // stay valid because the map does not change before the statement ends.
    std::vector<std::string_view> candidates{"ans"};
    for (const Constant& c : constants()) candidates.push_back(c.name);
    for (const auto& [variable, value] : env_.variables) candidates.push_back(variable);
    std::string message = join_text("unknown variable '", quote_for_message(name), "'");
    if (const std::optional<std::string_view> guess = closest_name(name, candidates)) {
        message += join_text(" (did you mean '", *guess, "'?)");
    }
    semantic(t.pos, std::move(message));
    return {};
}

// Parses the arguments before looking the function up, so a syntax error among them is found even
// when the name is unknown.
Decimal Parser::call(const Token& name_token) {
    const std::string_view name = text_of(name_token);
    const Token open = peek();
    if (!enter(open)) return {};
    ++i_;
    open_parens_.push_back(open.pos);
    std::vector<Decimal> args;
    if (peek().kind != TokenKind::close) {
        while (true) {
            args.push_back(expression());
            if (failed()) break;
            if (peek().kind == TokenKind::comma) {
                ++i_;
                continue;
            }
            if (peek().kind != TokenKind::close) missing_close(peek(), open.pos);
            break;
        }
    }
    open_parens_.pop_back();
    leave();
    if (failed()) return {};
    ++i_;  // the ')'

    const Function* f = find_function(name);
    if (f == nullptr) {
        std::string message;
        if (find_constant(name) != nullptr || name == "ans" || env_.variables.count(name) != 0) {
            message = join_text("'", name, "' is not a function");
        } else {
            std::vector<std::string_view> candidates;
            for (const Function& g : functions()) candidates.push_back(g.name);
            message = join_text("unknown function '", quote_for_message(name), "'");
            if (const std::optional<std::string_view> guess = closest_name(name, candidates)) {
                message += join_text(" (did you mean '", *guess, "'?)");
            }
        }
        semantic(name_token.pos, std::move(message));
        return {};
    }
    const auto count = static_cast<int>(std::min<std::size_t>(args.size(), 1'000'000'000));
    if (count < f->min_args || (f->max_args != kAnyCount && count > f->max_args)) {
        std::string wanted;
        if (f->max_args == kAnyCount) {
            wanted = join_text("at least ", std::to_string(f->min_args));
        } else {
            // The minimum alone describes the limit, because each table row with an upper bound
            // has equal bounds: ln(1, 2) gives "ln: expected 1 argument, got 2 (ln(x))".
            wanted = std::to_string(f->min_args);
        }
        const char* noun = (f->min_args == 1 && f->max_args == 1) ? " argument" : " arguments";
        semantic(name_token.pos, join_text(name, ": expected ", wanted, noun, ", got ", std::to_string(count), " (",
                                               f->usage, ")"));
        return {};
    }
    if (!evaluating_) return {};
    // Cleared only now, after the arguments, whose own operations were already checked one by one.
    decima::clear_conditions();
    const CallResult result = f->call(args);
    if (result.error != nullptr) {
        semantic(name_token.pos, join_text(name, ": ", result.error));
        return {};
    }
    const bool is_power = f->name == "pow";
    return checked(result.value, decima::conditions(), {name, name_token.pos}, is_power ? &args[0] : nullptr);
}

}  // namespace

// The same Statement object is reused, so a callback that wants to keep a result must copy it. The
// environment carries over: a variable set by one statement is seen by those after it, even within
// one text.
void evaluate_text(std::string_view text, Environment& env, const std::function<void(const Statement&)>& done) {
    const std::vector<Token> tokens = tokenize(text);
    std::size_t i = 0;
    Statement statement;
    while (true) {
        Parser parser(text, tokens, i, env);
        parser.statement(statement);
        i = parser.position();
        if (statement.kind == Statement::Kind::error) {
            // Resume after the erroneous statement's separator.
            while (tokens[i].kind != TokenKind::separator && tokens[i].kind != TokenKind::end) ++i;
        }
        if (statement.kind != Statement::Kind::empty) done(statement);
        // Tested before the increment, so i never passes the last token.
        if (tokens[i].kind == TokenKind::end) break;
        ++i;  // the separator
    }
}

}  // namespace decima_calc
