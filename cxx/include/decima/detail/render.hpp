// A record as text: rounding to a precision on the record's own digits and
// the layout of the shortest, scientific, fixed and general forms. The layout
// knows its length before a character is written, so the same code fills a
// bounded buffer, pads to a width and streams to any output iterator.
#ifndef DECIMA_DETAIL_RENDER_HPP
#define DECIMA_DETAIL_RENDER_HPP

#include <cstddef>
#include <cstdint>

#include "decima/detail/record.hpp"

namespace decima::detail {

enum class Style { shortest, scientific, fixed, general };

// What to write: no precision (precision < 0) shows every digit of the record.
struct RenderOptions {
    Style style = Style::shortest;
    std::int64_t precision = -1;
    bool upper = false;      // 'E' in the exponent
    bool alternate = false;  // '#': always a point; general keeps trailing zeros
    char sign = '-';         // '-': only negative values; '+': always; ' ': a blank for the others
};

// d rounded to `keep` significant digits, halves away from zero. keep <= 0
// keeps no digit: 0 with a leading digit of 5 or more gives 1E(e + 1), any
// other value a zero that keeps the sign (so -0.001 shown with two decimals
// reads -0.00). A carry past the leading digit gives 1E(e + 1).
constexpr Decoded round_to(Decoded d, std::int64_t keep) {
    if (d.zero || keep >= d.count) return d;
    const bool up = keep >= 0 && d.digits[keep] >= '5';
    const int kept = keep > 0 ? static_cast<int>(keep) : 0;
    for (int i = kept; i < kDigits; ++i) d.digits[i] = '0';
    d.count = kept;
    if (up) {
        int i = kept - 1;
        while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
        if (i >= 0) {
            ++d.digits[i];
        } else {
            d.digits[0] = '1';
            d.count = 1;
            ++d.exponent;
        }
    }
    while (d.count > 0 && d.digits[d.count - 1] == '0') --d.count;
    if (d.count == 0) {  // rounded away entirely
        d.zero = true;
        d.count = 1;
        d.exponent = 0;
    }
    return d;
}

// The decided form: sign, digits and where the point goes.
struct Layout {
    char sign = 0;  // 0 for none
    Decoded value;
    bool scientific = false;
    std::int64_t fraction_digits = 0;  // digits after the point
    bool point = false;
    char exponent_letter = 'e';

    // Integer digits of the fixed form (at least one).
    constexpr std::int64_t integer_digits() const { return value.exponent >= 0 ? value.exponent + 1 : 1; }

    constexpr std::uint64_t exponent_magnitude() const {
        return static_cast<std::uint64_t>(value.exponent < 0 ? -static_cast<std::int64_t>(value.exponent)
                                                             : value.exponent);
    }

    // Characters written by emit().
    constexpr std::uint64_t size() const {
        std::uint64_t n = (sign != 0 ? 1u : 0u) + (point ? 1u : 0u) + static_cast<std::uint64_t>(fraction_digits);
        if (scientific) {
            n += 1 + 2;  // leading digit, letter and exponent sign
            std::uint64_t e = exponent_magnitude();
            int width = 1;
            while (e >= 10) {
                e /= 10;
                ++width;
            }
            n += static_cast<std::uint64_t>(width < 2 ? 2 : width);
        } else {
            n += static_cast<std::uint64_t>(integer_digits());
        }
        return n;
    }

    // Writes the text through out(char) and zeros(count), which writes count
    // '0' characters.
    template <class Put, class Zeros>
    constexpr void emit(Put&& put, Zeros&& zeros) const {
        if (sign != 0) put(sign);
        const int n = value.count;
        if (scientific) {
            put(value.digits[0]);
            if (point) put('.');
            for (int i = 1; i < n; ++i) put(value.digits[i]);
            zeros(static_cast<std::uint64_t>(fraction_digits - (n - 1)));
            put(exponent_letter);
            put(value.exponent < 0 ? '-' : '+');
            char text[24] = {};
            int width = 0;
            std::uint64_t e = exponent_magnitude();
            do {
                text[width++] = static_cast<char>('0' + e % 10);
                e /= 10;
            } while (e != 0);
            if (width < 2) text[width++] = '0';
            while (width > 0) put(text[--width]);
            return;
        }
        const std::int64_t e = value.exponent;
        if (e < 0) {
            put('0');
            if (point) put('.');
            // Invariant: rounding left no digit beyond fraction_digits.
            const std::int64_t leading = -e - 1;
            zeros(static_cast<std::uint64_t>(leading));
            for (int i = 0; i < n; ++i) put(value.digits[i]);
            zeros(static_cast<std::uint64_t>(fraction_digits - leading - n));
            return;
        }
        const std::int64_t whole = e + 1;  // integer digits
        for (std::int64_t i = 0; i < whole && i < n; ++i) put(value.digits[i]);
        if (whole > n) zeros(static_cast<std::uint64_t>(whole - n));
        if (point) put('.');
        std::int64_t written = 0;
        for (std::int64_t i = whole; i < n; ++i, ++written) put(value.digits[i]);
        zeros(static_cast<std::uint64_t>(fraction_digits - written));
    }
};

// The layout of r under the options. Styles:
//   shortest    the record's digits without trailing zeros; plain when the
//               decimal exponent lies in -6..57, scientific otherwise
//   scientific  d.ddd e+XX with `precision` digits after the point (every
//               digit when none); at least two exponent digits
//   fixed       `precision` digits after the point (every digit when none)
//   general     precision P (58 when none, 1 for 0) significant digits;
//               fixed when the rounded exponent X has -4 <= X < P, else
//               scientific; trailing zeros dropped unless alternate
// Rounding to a precision is half away from zero on the exact digits.
constexpr Layout layout(const bcdnum& r, const RenderOptions& o) {
    Layout out;
    out.exponent_letter = o.upper ? 'E' : 'e';
    Decoded d = decode(r);
    const bool has_precision = o.precision >= 0;
    switch (o.style) {
        case Style::shortest:
            out.scientific = !d.zero && (d.exponent < -6 || d.exponent > 57);
            if (out.scientific) {
                out.fraction_digits = d.count - 1;
            } else {
                const std::int64_t fraction = std::int64_t{d.count} - 1 - d.exponent;
                out.fraction_digits = fraction > 0 ? fraction : 0;
            }
            break;
        case Style::scientific: {
            const std::int64_t p = has_precision ? o.precision : d.count - 1;
            d = round_to(d, p + 1);
            out.scientific = true;
            out.fraction_digits = p;
            break;
        }
        case Style::fixed: {
            std::int64_t p = o.precision;
            if (!has_precision) {
                const std::int64_t fraction = std::int64_t{d.count} - 1 - d.exponent;
                p = fraction > 0 ? fraction : 0;
            }
            if (!d.zero) d = round_to(d, std::int64_t{d.exponent} + 1 + p);
            out.fraction_digits = p;
            break;
        }
        case Style::general: {
            std::int64_t p = has_precision ? o.precision : kDigits;
            if (p == 0) p = 1;
            d = round_to(d, p);
            const std::int64_t x = d.exponent;
            out.scientific = !(x >= -4 && x < p);
            out.fraction_digits = out.scientific ? p - 1 : p - 1 - x;
            if (!o.alternate) {
                const std::int64_t needed = out.scientific ? d.count - 1 : std::int64_t{d.count} - 1 - x;
                out.fraction_digits = needed > 0 ? needed : 0;
            }
            break;
        }
    }
    out.value = d;
    out.point = out.fraction_digits > 0 || o.alternate;
    if (d.negative) {
        out.sign = '-';
    } else if (o.sign == '+' || o.sign == ' ') {
        out.sign = o.sign;
    }
    return out;
}

}  // namespace decima::detail

#endif
