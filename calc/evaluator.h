// Statements of the calculator's language, parsed and evaluated in one pass.
//
//   statement  := [name '='] expression | (empty)
//   expression := term {('+' | '-') term}
//   term       := unary {('*' | '/') unary}
//   unary      := ('-' | '+') unary | power
//   power      := postfix ['^' unary]          right-associative
//   postfix    := primary {'!'}
//   primary    := number | name | name '(' [expression {',' expression}] ')'
//               | '(' expression ')'
//
// Statements are separated by ';' (and by newlines inside one text). Every
// operation runs in the thread's rounding mode and its conditions are
// tested as it is made: invalid or pole ends the statement's evaluation with
// an error at the operation's position; overflow and underflow add a warning
// there (inexact, the rule, says nothing). Nesting is bounded by kMaxDepth,
// so no input exhausts the stack.
#ifndef DECIMA_CALC_EVALUATOR_H
#define DECIMA_CALC_EVALUATOR_H

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <decima/decimal.hpp>

namespace decima_calc {

// Levels of parentheses, calls, signs and exponents one expression may nest.
inline constexpr int kMaxDepth = 256;

// Variables and the last result; constants and functions are not in here.
struct Environment {
    std::map<std::string, decima::Decimal, std::less<>> variables;
    decima::Decimal ans;  // zero until the first result
};

struct Diagnostic {
    std::size_t pos;  // byte offset in the text; the column is pos + 1
    std::string message;
};

struct Statement {
    enum class Kind { empty, value, assignment, error };
    Kind kind = Kind::empty;
    std::size_t pos = 0;             // where the statement starts in the text
    decima::Decimal value;           // for value and assignment
    std::vector<Diagnostic> errors;  // one for Kind::error, else none
    std::vector<Diagnostic> warnings;
};

// Parses and evaluates every statement of `text` in order, calling `done`
// after each non-empty one (after an assignment or a value has been stored
// in env: the variable, or ans). An erroneous statement changes nothing in
// env, and the statements after it still run.
void evaluate_text(std::string_view text, Environment& env, const std::function<void(const Statement&)>& done);

}  // namespace decima_calc

#endif
