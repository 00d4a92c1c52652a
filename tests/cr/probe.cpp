// cr_probe: calls the functions of libdecima_cr on the lines of standard
// input, one call a line, and writes one line of results for each, for the
// sweeps and the hard-case table of tools/cr (which drive it through
// tools/cr/crtest/probe.py).
//
// Input:  FUNCTION MODE OPERAND...   (FUNCTION without the decima_ prefix;
//         MODE a number, passed on as it is; "-" for the functions without one)
//   records      64 hexadecimal digits (the 32 bytes)
//   count_mode   the record, then the count in decimal
//   from_double  16 hexadecimal digits (the double's bits, sign first)
//   from_chars   the text's bytes in hexadecimal ("-" for no text)
//   to_chars     the record, then the buffer size in decimal
// Output: record shapes   RECORD BITS
//         compare_exact   RESULT
//         to_double       DOUBLE BITS      (the double's bits in hexadecimal)
//         from_chars      RECORD BITS CONSUMED   (RECORD as left in r, which starts as zero)
//         to_chars        RESULT TEXT      (TEXT in hexadecimal, "-" when empty)
// A malformed line gives "error ..." and exit status 1 at the end.
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "cr_functions.h"

using namespace decima_cr_test;

namespace {

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool read_bytes(const std::string& hex, std::vector<unsigned char>& out) {
    out.clear();
    if (hex == "-") return true;
    if (hex.size() % 2 != 0) return false;
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int hi = hex_digit(hex[i]), lo = hex_digit(hex[i + 1]);
        if (hi < 0 || lo < 0) return false;
        out.push_back(static_cast<unsigned char>(hi << 4 | lo));
    }
    return true;
}

bool read_record(const std::string& hex, bcdnum& r) {
    std::vector<unsigned char> bytes;
    if (!read_bytes(hex, bytes) || bytes.size() != sizeof r) return false;
    std::memcpy(&r, bytes.data(), sizeof r);
    return true;
}

std::string hex_of(const void* p, size_t n) {
    static const char digits[] = "0123456789abcdef";
    std::string s;
    const unsigned char* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) {
        s += digits[b[i] >> 4];
        s += digits[b[i] & 15];
    }
    return s.empty() ? "-" : s;
}

// One line's call; false for a malformed line.
bool run(const std::string& line, std::string& out) {
    std::istringstream in(line);
    std::string name, mode_text;
    if (!(in >> name >> mode_text)) return false;
    const CrFunction* f = find_cr_function(name);
    if (f == nullptr) return false;
    const decima_rounding mode =
        static_cast<decima_rounding>(mode_text == "-" ? 0 : std::stoi(mode_text));
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    std::ostringstream o;
    switch (f->shape) {
        case Shape::unary_mode:
        case Shape::binary_mode:
        case Shape::ternary_mode:
        case Shape::count_mode: {
            const int records = record_operands(f->shape);
            const size_t expected = static_cast<size_t>(records) + (f->shape == Shape::count_mode ? 1 : 0);
            if (words.size() != expected) return false;
            bcdnum ops[3];
            const bcdnum* ptrs[3];
            for (int i = 0; i < records; ++i) {
                if (!read_record(words[static_cast<size_t>(i)], ops[i])) return false;
                ptrs[i] = &ops[i];
            }
            const int n = f->shape == Shape::count_mode ? std::stoi(words[1]) : 0;
            bcdnum r{};
            const int bits = call_record_function(*f, ptrs, n, &r, mode);
            o << hex_of(&r, sizeof r) << ' ' << bits;
            break;
        }
        case Shape::compare_exact: {
            bcdnum a, b;
            if (words.size() != 2 || !read_record(words[0], a) || !read_record(words[1], b)) return false;
            o << f->compare(&a, &b);
            break;
        }
        case Shape::from_double: {
            if (words.size() != 1 || words[0].size() != 16) return false;
            const uint64_t bits = std::stoull(words[0], nullptr, 16);
            bcdnum r{};
            const int result = f->from_double(std::bit_cast<double>(bits), &r, mode);
            o << hex_of(&r, sizeof r) << ' ' << result;
            break;
        }
        case Shape::to_double: {
            bcdnum a;
            if (words.size() != 1 || !read_record(words[0], a)) return false;
            double d = 0;
            const int result = f->to_double(&a, &d);
            char text[24];
            std::snprintf(text, sizeof text, "%016llx",
                          static_cast<unsigned long long>(std::bit_cast<uint64_t>(d)));
            o << text << ' ' << result;
            break;
        }
        case Shape::from_chars: {
            std::vector<unsigned char> text;
            if (words.size() != 1 || !read_bytes(words[0], text)) return false;
            // The text in storage of its own size, so that a sanitizer sees
            // any read past it.
            std::vector<char> chars(text.begin(), text.end());
            const char* first = chars.data();
            const char* end = nullptr;
            bcdnum r{};
            const int result = f->from_chars(first, first + chars.size(), &r, mode, &end);
            o << hex_of(&r, sizeof r) << ' ' << result << ' ' << (end - first);
            break;
        }
        case Shape::to_chars: {
            bcdnum a;
            if (words.size() != 2 || !read_record(words[0], a)) return false;
            const int size = std::stoi(words[1]);
            if (size < 0) return false;
            std::vector<char> buffer(static_cast<size_t>(size) + 1, '\x7f');
            char* first = buffer.data();
            char* end = nullptr;
            const int result = f->to_chars(first, first + size, &a, &end);
            if (buffer[static_cast<size_t>(size)] != '\x7f') return false;  // wrote past last
            o << result << ' ' << (result == -1 ? "-" : hex_of(first, static_cast<size_t>(end - first)));
            break;
        }
    }
    out = o.str();
    return true;
}

}  // namespace

int main() {
    std::ios::sync_with_stdio(false);
    int status = 0;
    for (std::string line; std::getline(std::cin, line);) {
        std::string out;
        bool ok = false;
        try {
            ok = run(line, out);
        } catch (const std::exception&) {
            ok = false;
        }
        if (!ok) {
            out = "error " + line;
            status = 1;
        }
        std::cout << out << '\n';
    }
    std::cout.flush();
    return status;
}
