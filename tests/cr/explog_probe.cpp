// cr_explog_probe: the probe of tests/cr/probe.cpp for the logarithms,
// exponentials and power alone, through their internal entry points, so
// that each result line also tells how far the retry ladder went: after
// RECORD BITS the precision (in digits) of the rung that decided, or 0 when
// the result was known before the loop (an exact case, a special value, an
// argument next to 0 or beyond the range). The sweeps report the deepest.
//
// Input: FUNCTION MODE RECORD [RECORD], records as 64 hexadecimal digits.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

#include "algebraic/frame.h"
#include "explog/explog.h"

using namespace decima::internal::cr;

namespace {

bool read_record(const std::string& hex, bcdnum& r) {
    if (hex.size() != 2 * sizeof r) return false;
    unsigned char* b = reinterpret_cast<unsigned char*>(&r);
    for (size_t i = 0; i < sizeof r; ++i) {
        unsigned v = 0;
        if (std::sscanf(hex.c_str() + 2 * i, "%2x", &v) != 1) return false;
        b[i] = static_cast<unsigned char>(v);
    }
    return true;
}

bool run(const std::string& line, std::string& out) {
    std::istringstream in(line);
    std::string name, mode_text, a_text, b_text;
    if (!(in >> name >> mode_text >> a_text)) return false;
    in >> b_text;
    const bool binary = name == "pow";
    bcdnum a{}, b{}, r{};
    if (!read_record(a_text, a) || (binary && !read_record(b_text, b))) return false;
    const decima_rounding mode = static_cast<decima_rounding>(std::stoi(mode_text));
    const Operand x = read_operand(a);
    const Operand y = read_operand(b);
    RetryStats stats;
    int bits;
    if (binary ? refused(mode, x, y) : refused(mode, x)) {
        bits = invalid_result(&r);
    } else if (name == "exp") {
        bits = explog::exp_rounded(x, mode, carried_markers(x), &r, &stats, 0);
    } else if (name == "exp10") {
        bits = explog::exp10_rounded(x, mode, carried_markers(x), &r, &stats, 0);
    } else if (name == "log") {
        bits = explog::log_rounded(x, mode, carried_markers(x), &r, &stats, 0);
    } else if (name == "log10") {
        bits = explog::log10_rounded(x, mode, carried_markers(x), &r, &stats, 0);
    } else if (name == "pow") {
        bits = explog::pow_rounded(x, y, mode, carried_markers(x, y), &r, &stats, 0);
    } else {
        return false;
    }
    char hex[2 * sizeof r + 1];
    const unsigned char* p = reinterpret_cast<const unsigned char*>(&r);
    for (size_t i = 0; i < sizeof r; ++i) std::snprintf(hex + 2 * i, 3, "%02x", p[i]);
    // A ladder that ran out (decided_at 0 after evaluations) shows as the cap plus one.
    const int digits = stats.evaluations == 0 ? 0 : (stats.decided_at != 0 ? stats.decided_at : kCapDigits + 1);
    out = std::string(hex) + ' ' + std::to_string(bits) + ' ' + std::to_string(digits);
    return true;
}

}  // namespace

int main() {
    std::ios::sync_with_stdio(false);
    int status = 0;
    for (std::string line; std::getline(std::cin, line);) {
        std::string out;
        if (!run(line, out)) {
            out = "error " + line;
            status = 1;
        }
        std::cout << out << '\n';
    }
    std::cout.flush();
    return status;
}
