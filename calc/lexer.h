// The tokens of the calculator's language, with their byte positions.
#ifndef DECIMA_CALC_LEXER_H
#define DECIMA_CALC_LEXER_H

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace decima_calc {

enum class TokenKind {
    number,     // [0-9]*[.[0-9]*] with at least one digit, then [eE][+-]?[0-9]+
    name,       // [A-Za-z_][A-Za-z0-9_]*
    plus, minus, star, slash, caret, bang,
    open, close, comma, assign,
    separator,  // ';', or a newline inside an expression argument
    bad_number, // a number run into letters, digits or points: "1.2.3", "2x"
    bad_char,   // a byte that starts no token
    end,        // the end of the text, or the '#' of a comment
};

struct Token {
    TokenKind kind;
    std::size_t pos;     // byte offset of the first character
    std::size_t length;  // bytes; 0 for end
};

// Splits `text` into tokens, skipping blanks (space, tab, CR, VT, FF); a '#'
// ends the text up to the next newline. The last token is always `end`, at
// the text's length or the '#'. Never fails: what starts no token becomes a
// bad_char token of one byte (or of one whole UTF-8 character).
std::vector<Token> tokenize(std::string_view text);

// The characters of token t in text.
inline std::string_view token_text(std::string_view text, const Token& t) { return text.substr(t.pos, t.length); }

// Text of a token for a message: printable ASCII as it is, a valid UTF-8
// character as it is, other bytes as \xHH; at most about 40 characters, the
// rest replaced by "...".
std::string quote_for_message(std::string_view token);

// The concatenation of strings, string views and C strings, for messages.
// (Appending in place also keeps g++ 12's -O3 from a false -Wrestrict on
// "literal" + std::string.)
template <typename... Parts>
std::string join_text(const Parts&... parts) {
    std::string text;
    (text.append(std::string_view(parts)), ...);
    return text;
}

}  // namespace decima_calc

#endif
