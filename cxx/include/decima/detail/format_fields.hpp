// The standard format fields of floating-point values, for Decimal:
// one parser and one writer, used by the std::formatter in decimal.hpp and
// by the {fmt} formatter in fmt.hpp. What differs between the two libraries
// (argument ids, dynamic arguments, the error type) comes in as a Hooks type.
//
//   [[fill]align][sign]['#']['0'][width]['.' precision][type]
//   fill       any character but '{' and '}' (a UTF-8 sequence counts as one)
//   align      '<' left, '>' right (the default), '^' centred
//   sign       '-' (default), '+', ' '
//   '#'        always a decimal point; g and G keep trailing zeros
//   '0'        pad with zeros after the sign (ignored when an align is given)
//   width      a number or {arg-id}; precision likewise
//   type       e E f F g G, or none for the shortest form (with a precision
//              and no type: g with that precision). 'L' is rejected: the
//              output never depends on a locale.
#ifndef DECIMA_DETAIL_FORMAT_FIELDS_HPP
#define DECIMA_DETAIL_FORMAT_FIELDS_HPP

#include <cstdint>
#include <type_traits>

#include "decima/detail/render.hpp"

namespace decima::detail {

struct FormatFields {
    char fill[4] = {' ', 0, 0, 0};
    int fill_size = 1;
    char align = 0;  // 0 (numbers go right), '<', '>', '^'
    char sign = '-';
    bool alternate = false;
    bool zero_pad = false;
    int width = 0;
    int width_arg = -1;  // argument id of a dynamic width
    int precision = -1;
    int precision_arg = -1;
    char type = 0;
};

// Hooks, a type with static members:
//   int  next_arg_id(ParseContext&)           automatic argument id
//   void check_arg_id(ParseContext&, int id)  manual argument id
//   void check_dynamic(ParseContext&, int id) the argument must be an integer
//   [[noreturn]] void error(const char*)      throws the library's error
//   long long dynamic(FormatContext&, int id) the value of argument id

constexpr bool is_align(char c) { return c == '<' || c == '>' || c == '^'; }

// Bytes of the UTF-8 sequence that starts with c (1 for anything else).
constexpr int utf8_length(char c) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0xF0 && b <= 0xF7) return 4;
    if (b >= 0xE0) return b <= 0xEF ? 3 : 1;
    if (b >= 0xC0) return 2;
    return 1;
}

template <class Hooks>
constexpr int parse_count(const char*& p, const char* end) {
    long long n = 0;
    while (p != end && is_digit(*p)) {
        n = n * 10 + (*p++ - '0');
        if (n > 0x7FFFFFFF) Hooks::error("decima::Decimal: width or precision is too large");
    }
    return static_cast<int>(n);
}

// A nested replacement field {} or {n} at p (which points past the '{').
template <class Hooks, class ParseContext>
constexpr int parse_nested_arg(ParseContext& ctx, const char*& p, const char* end) {
    int id = 0;
    if (p != end && *p == '}') {
        id = Hooks::next_arg_id(ctx);
    } else if (p != end && is_digit(*p)) {
        if (*p == '0' && p + 1 != end && is_digit(p[1])) Hooks::error("decima::Decimal: invalid argument id");
        id = parse_count<Hooks>(p, end);
        Hooks::check_arg_id(ctx, id);
    } else {
        Hooks::error("decima::Decimal: invalid nested width or precision");
    }
    if (p == end || *p != '}') Hooks::error("decima::Decimal: invalid nested width or precision");
    ++p;
    Hooks::check_dynamic(ctx, id);
    return id;
}

// Parses [begin, end) up to the closing '}' (or the end) into fields and
// returns where it stopped.
template <class Hooks, class ParseContext>
constexpr const char* parse_format_fields(ParseContext& ctx, const char* begin, const char* end, FormatFields& fields) {
    const char* p = begin;
    if (p == end || *p == '}') return p;

    const int n = utf8_length(*p);
    if (end - p > n && is_align(p[n])) {
        if (*p == '{' || *p == '}') Hooks::error("decima::Decimal: invalid fill character");
        for (int i = 0; i < n; ++i) fields.fill[i] = p[i];
        fields.fill_size = n;
        fields.align = p[n];
        p += n + 1;
    } else if (is_align(*p)) {
        fields.align = *p++;
    }
    if (p != end && (*p == '+' || *p == '-' || *p == ' ')) fields.sign = *p++;
    if (p != end && *p == '#') {
        fields.alternate = true;
        ++p;
    }
    if (p != end && *p == '0') {
        fields.zero_pad = true;
        ++p;
    }
    if (p != end && is_digit(*p)) {
        fields.width = parse_count<Hooks>(p, end);
    } else if (p != end && *p == '{') {
        ++p;
        fields.width_arg = parse_nested_arg<Hooks>(ctx, p, end);
    }
    if (p != end && *p == '.') {
        ++p;
        if (p != end && is_digit(*p)) {
            fields.precision = parse_count<Hooks>(p, end);
        } else if (p != end && *p == '{') {
            ++p;
            fields.precision_arg = parse_nested_arg<Hooks>(ctx, p, end);
        } else {
            Hooks::error("decima::Decimal: missing precision after '.'");
        }
    }
    if (p != end && *p == 'L') Hooks::error("decima::Decimal: the locale-specific form 'L' is not offered");
    if (p != end && *p != '}') {
        switch (*p) {
            case 'e':
            case 'E':
            case 'f':
            case 'F':
            case 'g':
            case 'G':
                fields.type = *p++;
                break;
            default:
                Hooks::error("decima::Decimal: invalid format type (e E f F g G or none)");
        }
    }
    if (p != end && *p != '}') Hooks::error("decima::Decimal: invalid format string");
    return p;
}

// The value of a dynamic width or precision: an integer argument, not
// negative.
template <class Hooks>
struct DynamicValue {
    template <class T>
    constexpr long long operator()(T value) const {
        if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>) {
            bool negative = false;
            if constexpr (std::is_signed_v<T>) negative = value < 0;
            if (negative || static_cast<unsigned long long>(value) > 0x7FFFFFFFull) {
                Hooks::error("decima::Decimal: width or precision out of range");
            }
            return static_cast<long long>(value);
        } else {
            Hooks::error("decima::Decimal: width or precision is not an integer");
        }
    }
};

// Writes r by fields, with the dynamic width and precision taken from ctx.
template <class Hooks, class FormatContext>
auto write_formatted(const bcdnum& r, const FormatFields& fields, FormatContext& ctx) {
    long long width = fields.width;
    if (fields.width_arg >= 0) width = Hooks::dynamic(ctx, fields.width_arg);
    long long precision = fields.precision;
    if (fields.precision_arg >= 0) precision = Hooks::dynamic(ctx, fields.precision_arg);

    RenderOptions o;
    o.precision = precision;
    o.alternate = fields.alternate;
    o.sign = fields.sign;
    o.upper = fields.type == 'E' || fields.type == 'G';
    switch (fields.type) {
        case 'e':
        case 'E':
            o.style = Style::scientific;
            break;
        case 'f':
        case 'F':
            o.style = Style::fixed;
            break;
        case 'g':
        case 'G':
            o.style = Style::general;
            break;
        default:
            o.style = precision >= 0 ? Style::general : Style::shortest;
    }
    const Layout text = layout(r, o);

    const std::uint64_t size = text.size();
    const std::uint64_t target = width > 0 ? static_cast<std::uint64_t>(width) : 0;
    const std::uint64_t padding = target > size ? target - size : 0;
    auto out = ctx.out();
    auto put = [&out](char c) { *out++ = c; };
    auto zeros = [&out](std::uint64_t count) {
        for (; count != 0; --count) *out++ = '0';
    };
    auto fill = [&](std::uint64_t count) {
        for (; count != 0; --count) {
            for (int i = 0; i < fields.fill_size; ++i) *out++ = fields.fill[i];
        }
    };

    if (fields.align == 0 && fields.zero_pad) {
        // Zeros between the sign and the digits.
        Layout digits = text;
        if (text.sign != 0) put(text.sign);
        digits.sign = 0;
        zeros(padding);
        digits.emit(put, zeros);
        return out;
    }
    std::uint64_t before = padding;
    if (fields.align == '<') before = 0;
    if (fields.align == '^') before = padding / 2;
    fill(before);
    text.emit(put, zeros);
    fill(padding - before);
    return out;
}

}  // namespace decima::detail

#endif
