/*
 * Cuts the text of calculator statements into tokens from left to right, and makes tokens readable
 * for error messages. tokenize picks a scanner by the byte at the current position and moves on by
 * at least one byte each turn, so it ends on any input. Malformed numbers and unknown characters
 * become tokens of their own kinds, which leaves reporting them to the caller. Tokens hold
 * offsets, not characters, so the text must be kept for as long as they are used with token_text.
 */
#include "lexer.h"

#include <cstdio>

namespace decima_calc {
namespace {

// Tested before each character is added, so the text can pass it by up to three bytes before the
// dots.
constexpr std::size_t kMessageTextLimit = 40;

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool is_name_char(char c) { return is_letter(c) || is_digit(c); }
// The newline is left out because operator_kind turns it into a separator.
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// Length of the valid UTF-8 sequence of two to four bytes starting at
// text[pos], or 0.
std::size_t utf8_length(std::string_view text, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length = 0;
    unsigned min_value = 0;
    unsigned value = 0;
    // 0xC0 and 0xC1 could only start overlong forms of ASCII, and leads above 0xF4 would pass
    // 0x10FFFF, so both groups end in the last branch.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, min_value = 0x80, value = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, min_value = 0x800, value = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, min_value = 0x10000, value = lead & 0x07u;
    } else {
        return 0;
    }
    // Keeps the loop below from reading past the end when the text stops inside a character.
    if (text.size() - pos < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto b = static_cast<unsigned char>(text[pos + i]);
        if ((b & 0xC0u) != 0x80u) return 0;
        // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
        value = (value << 6) | (b & 0x3Fu);
    }
    // min_value rejects encodings longer than needed, such as E0 80 80 for 0; the last range is
    // the surrogates, which UTF-8 may not encode.
    if (value < min_value || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    return length;
}

// The number starting at text[pos] (a digit or a point): its length, and
// whether it is well formed. The mantissa is the run of digits and points;
// an exponent follows only as e/E, an optional sign and a digit. Letters,
// digits or points right after it make the whole run a malformed number.
std::size_t scan_number(std::string_view text, std::size_t pos, bool& well_formed) {
    std::size_t i = pos;
    int points = 0;
    int digits = 0;
    while (i < text.size() && (is_digit(text[i]) || text[i] == '.')) {
        if (text[i] == '.') ++points; else ++digits;
        ++i;
    }
    // "1.2.3" fails with two points and a lone "." with no digit, while "5." and ".5" pass.
    well_formed = points <= 1 && digits > 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        // i moves only once a digit is seen. "2e+1" is taken whole; in "2e+" i stays at the 'e',
        // so the test below makes "2e" malformed and the '+' becomes a token of its own.
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        if (j < text.size() && is_digit(text[j])) {
            while (j < text.size() && is_digit(text[j])) ++j;
            i = j;
        }
    }
    if (i < text.size() && (is_name_char(text[i]) || text[i] == '.')) {
        well_formed = false;
        while (i < text.size() && (is_name_char(text[i]) || text[i] == '.')) ++i;
    }
    return i - pos;
}

// When found is false, tokenize measures the character with utf8_length instead of taking one
// byte.
TokenKind operator_kind(char c, bool& found) {
    found = true;
    switch (c) {
        case '+': return TokenKind::plus;
        case '-': return TokenKind::minus;
        case '*': return TokenKind::star;
        case '/': return TokenKind::slash;
        case '^': return TokenKind::caret;
        case '!': return TokenKind::bang;
        case '(': return TokenKind::open;
        case ')': return TokenKind::close;
        case ',': return TokenKind::comma;
        case '=': return TokenKind::assign;
        case ';': return TokenKind::separator;
        case '\n': return TokenKind::separator;
        default: found = false; return TokenKind::bad_char;
    }
}

}  // namespace

std::vector<Token> tokenize(std::string_view text) {
    std::vector<Token> tokens;
    std::size_t end = text.size();
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (is_blank(c)) {
            ++i;
            continue;
        }
        if (c == '#') {
            // The comment runs to the newline, which still separates.
            const std::size_t newline = text.find('\n', i);
            if (newline == std::string_view::npos) {
                end = i;
                break;
            }
            i = newline;
            continue;
        }
        if (is_digit(c) || c == '.') {
            bool well_formed = false;
            const std::size_t length = scan_number(text, i, well_formed);
            tokens.push_back({well_formed ? TokenKind::number : TokenKind::bad_number, i, length});
            i += length;
            continue;
        }
        if (is_letter(c)) {
            std::size_t j = i + 1;
            while (j < text.size() && is_name_char(text[j])) ++j;
            tokens.push_back({TokenKind::name, i, j - i});
            i = j;
            continue;
        }
        bool found = false;
        const TokenKind kind = operator_kind(c, found);
        if (found) {
            tokens.push_back({kind, i, 1});
            ++i;
            continue;
        }
        const std::size_t length = utf8_length(text, i);
        // An invalid sequence advances by a single byte, so scanning resumes at the very next one.
        tokens.push_back({TokenKind::bad_char, i, length == 0 ? 1 : length});
        i += length == 0 ? 1 : length;
    }
    tokens.push_back({TokenKind::end, end, 0});
    return tokens;
}

std::string quote_for_message(std::string_view token) {
    std::string out;
    std::size_t i = 0;
    while (i < token.size()) {
        if (out.size() >= kMessageTextLimit) {
            out += "...";
            break;
        }
        const auto b = static_cast<unsigned char>(token[i]);
        if (b >= 0x20 && b < 0x7F) {
            out += token[i];
            ++i;
            continue;
        }
        // ASCII control characters get length 0 here and are written as hex, so a newline in a
        // token cannot break the message line.
        const std::size_t length = b >= 0x80 ? utf8_length(token, i) : 0;
        if (length != 0) {
            // The whole character is copied at once, so the length limit cannot split it.
            out.append(token.substr(i, length));
            i += length;
            continue;
        }
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02X", b);
        out += hex;
        ++i;
    }
    return out;
}

}  // namespace decima_calc
