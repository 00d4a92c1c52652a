// Stream output and input of decima::Decimal: std::cout << x, std::cin >> x.
// Apart from <decima/decimal.hpp>, so that users of the value type alone do
// not include the stream headers.
#ifndef DECIMA_IOSTREAM_HPP
#define DECIMA_IOSTREAM_HPP

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>

#include "decima/decimal.hpp"

namespace decima {

namespace detail {

// Writes `count` copies of c to the stream buffer; false when it fails.
inline bool put_repeated(std::streambuf& buffer, char c, std::uint64_t count) {
    char chunk[256];
    for (char& x : chunk) x = c;
    while (count != 0) {
        const std::uint64_t n = count < sizeof chunk ? count : sizeof chunk;
        if (buffer.sputn(chunk, static_cast<std::streamsize>(n)) != static_cast<std::streamsize>(n)) return false;
        count -= n;
    }
    return true;
}

// Writes the text of a layout, padded to `width`, to the stream buffer
// without building it in memory (a precision of a billion digits is a
// billion characters streamed, not allocated). False when a write fails.
inline bool put_layout(std::streambuf& buffer, const Layout& text, std::streamsize width,
                       std::ios_base::fmtflags adjust, char fill) {
    const std::uint64_t size = text.size();
    const std::uint64_t target = width > 0 ? static_cast<std::uint64_t>(width) : 0;
    const std::uint64_t pad = target > size ? target - size : 0;
    bool ok = true;
    char chunk[256];
    std::size_t used = 0;
    auto flush = [&] {
        const auto n = static_cast<std::streamsize>(used);
        if (ok && used != 0) ok = buffer.sputn(chunk, n) == n;
        used = 0;
    };
    auto put = [&](char c) {
        if (used == sizeof chunk) flush();
        chunk[used++] = c;
    };
    auto zeros = [&](std::uint64_t n) {
        flush();
        ok = ok && put_repeated(buffer, '0', n);
    };
    auto padding = [&] {
        flush();
        ok = ok && put_repeated(buffer, fill, pad);
    };
    if (adjust == std::ios_base::internal && text.sign != 0) {
        Layout digits = text;
        digits.sign = 0;
        put(text.sign);
        padding();
        digits.emit(put, zeros);
    } else {
        if (adjust != std::ios_base::left) padding();
        text.emit(put, zeros);
        if (adjust == std::ios_base::left) padding();
    }
    flush();
    return ok;
}

}  // namespace detail

// Writes x as a double is written: std::fixed and std::scientific with
// os.precision() digits after the point, std::hexfloat as the shortest form
// (a decimal value has no hexadecimal digits), and the default float field
// as %g with os.precision() significant digits (0 counts as 1), so that
// std::setprecision(58) shows every digit and the default precision six.
// std::showpos writes '+', std::showpoint always a point (and in the default
// field keeps trailing zeros), std::uppercase 'E'; width, fill and
// adjustment (internal included) apply as for a double. Rounding to the
// precision is half away from zero on the record's own digits, never
// through a double. Nothing is allocated; a failure of the stream's buffer,
// or an exception from it, sets badbit (and the exception is rethrown only
// where os.exceptions() asks for badbit), as for the standard's own
// formatted output.
inline std::ostream& operator<<(std::ostream& os, const Decimal& x) {
    const std::ostream::sentry ok(os);
    if (!ok) return os;
    try {
        const std::ios_base::fmtflags flags = os.flags();
        detail::RenderOptions o;
        const std::ios_base::fmtflags field = flags & std::ios_base::floatfield;
        if (field == std::ios_base::fixed) {
            o.style = detail::Style::fixed;
        } else if (field == std::ios_base::scientific) {
            o.style = detail::Style::scientific;
        } else if (field == std::ios_base::floatfield) {
            o.style = detail::Style::shortest;
        } else {
            o.style = detail::Style::general;
        }
        if (o.style != detail::Style::shortest) {
            o.precision = os.precision() < 0 ? 6 : static_cast<std::int64_t>(os.precision());
        }
        o.upper = (flags & std::ios_base::uppercase) != 0;
        o.alternate = (flags & std::ios_base::showpoint) != 0;
        o.sign = (flags & std::ios_base::showpos) != 0 ? '+' : '-';
        const detail::Layout text = detail::layout(x.record(), o);
        const std::streamsize width = os.width(0);
        if (!detail::put_layout(*os.rdbuf(), text, width, flags & std::ios_base::adjustfield, os.fill())) {
            os.setstate(std::ios_base::badbit);
        }
    } catch (...) {
        const bool rethrow = (os.exceptions() & std::ios_base::badbit) != 0;
        try {
            os.setstate(std::ios_base::badbit);
        } catch (...) {
        }
        if (rethrow) throw;
    }
    return os;
}

// Reads a number as from_chars reads it (rounded in the thread's mode),
// after skipping blanks (unless std::noskipws): characters are taken while
// they can continue a number (sign, digits, one point, an exponent letter
// with its sign). When they do not form a number in full, sets failbit and x
// becomes zero; when the number is out of range, sets failbit and x becomes
// numeric_limits max() or lowest() for too large a magnitude, zero for too
// small a one (as for a double).
inline std::istream& operator>>(std::istream& is, Decimal& x) {
    std::istream::sentry ok(is);
    if (!ok) return is;
    std::string text;
    enum class At { start, sign, digits, exponent_letter, exponent_sign, exponent_digits } at = At::start;
    bool point = false;
    std::ios_base::iostate state = std::ios_base::goodbit;
    for (;;) {
        const std::istream::int_type next = is.rdbuf()->sgetc();
        if (std::istream::traits_type::eq_int_type(next, std::istream::traits_type::eof())) {
            state |= std::ios_base::eofbit;
            break;
        }
        const char c = std::istream::traits_type::to_char_type(next);
        const bool sign = c == '+' || c == '-';
        bool take = false;
        switch (at) {
            case At::start:
                take = sign || detail::is_digit(c) || c == '.';
                break;
            case At::sign:
            case At::digits:
                take = detail::is_digit(c) || (c == '.' && !point) || (at == At::digits && (c == 'e' || c == 'E'));
                break;
            case At::exponent_letter:
                take = sign || detail::is_digit(c);
                break;
            case At::exponent_sign:
            case At::exponent_digits:
                take = detail::is_digit(c);
                break;
        }
        if (!take) break;
        if (c == '.') point = true;
        if (at == At::start) {
            at = sign ? At::sign : At::digits;
        } else if (c == 'e' || c == 'E') {
            at = At::exponent_letter;
        } else if (at == At::exponent_letter) {
            at = sign ? At::exponent_sign : At::exponent_digits;
        } else if (at == At::exponent_sign) {
            at = At::exponent_digits;
        } else if (at == At::sign) {
            at = At::digits;
        }
        text.push_back(c);
        is.rdbuf()->sbumpc();
    }
    const char* end = text.data() + text.size();
    const detail::ParseResult r = detail::parse_in_mode(text.data(), end);
    if (r.ec == std::errc{} && r.ptr == end) {
        x = Decimal(r.value);
    } else if (r.ec == std::errc::result_out_of_range && r.ptr == end) {
        x = r.tiny ? Decimal() : std::numeric_limits<Decimal>::max();
        if (text[0] == '-') x = -x;
        state |= std::ios_base::failbit;
    } else {
        x = Decimal();
        state |= std::ios_base::failbit;
    }
    is.setstate(state);
    return is;
}

}  // namespace decima

#endif
