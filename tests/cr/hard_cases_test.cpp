// Every entry of the committed hard-case table (hard_cases.txt, written by
// tools/cr/hard_cases.py) in every mode: arguments whose exact result lies
// next to a rounding boundary, with their correct results.
//
// A line: FUNCTION OPERAND... | RESULT BITS (five pairs, one per mode in
// the order of decima_rounding; one pair for the functions without a mode).
// Records are written as decimal text ("1.5e-3", a "/xx" suffix giving the
// whole flag byte), doubles as "0x" and their bits, texts as "t:" and their
// bytes in hexadecimal, counts as integers.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

#include "cases.h"

namespace decima_cr_test {
namespace {

// The suffix is read as hexadecimal and handed to num beside the text in front of the slash, so
// "1.5e-3/40" passes 0x40.
bcdnum record(const std::string& word) {
    const size_t slash = word.find('/');
    if (slash == std::string::npos) return decima_test::num(word);
    return decima_test::num(word.substr(0, slash), static_cast<unsigned>(std::stoul(word.substr(slash + 1), nullptr, 16)));
}

// Skips the "t:" and turns each pair of hexadecimal digits into one byte: "t:312e35" gives "1.5",
// and "t:" alone gives an empty text. Zero bytes are kept, as the length comes from the string and
// not from a terminator.
std::string text(const std::string& word) {
    std::string out;
    for (size_t i = 2; i + 1 < word.size(); i += 2) {
        out += static_cast<char>(std::stoi(word.substr(i, 2), nullptr, 16));
    }
    return out;
}

// Skips the "0x"; "0x3ff0000000000000" is the double 1.0. Bits carry a signed zero or a NaN
// payload, which decimal text could lose.
uint64_t double_bits(const std::string& word) { return std::stoull(word.substr(2), nullptr, 16); }

// Compares the whole record, flags included, so two different encodings of one value count as
// different.
bool same(const bcdnum& a, const bcdnum& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Each entry is split into operands and results, and the shape of the function found by name
// decides how the words are read and called. An ASSERT ends the whole test at a line that cannot
// be interpreted, while a wrong result is only recorded and the remaining modes and lines still
// run.
TEST(CrHardCases, EveryEntryInEveryMode) {
    std::ifstream in(DECIMA_CR_HARD_CASES);
    ASSERT_TRUE(in) << DECIMA_CR_HARD_CASES;
    std::map<std::string, int> entries;
    int line_number = 0;
    for (std::string line; std::getline(in, line);) {
        ++line_number;
        if (line.empty() || line[0] == '#') continue;
        // The bar is searched with its two spaces, so the right half starts three characters
        // later.
        const size_t bar = line.find(" | ");
        ASSERT_NE(bar, std::string::npos) << "line " << line_number;
        std::istringstream left(line.substr(0, bar)), right(line.substr(bar + 3));
        std::string name;
        left >> name;
        const CrFunction* f = find_cr_function(name);
        ASSERT_NE(f, nullptr) << "line " << line_number << ": no function " << name;
        std::vector<std::string> operands;
        for (std::string w; left >> w;) operands.push_back(w);
        std::vector<std::pair<std::string, int>> results;
        for (std::string r; right >> r;) {
            int bits = 0;
            right >> bits;
            results.emplace_back(r, bits);
        }
        // Cut to 160 characters to keep failure messages readable for long operands; the line
        // number still finds the entry.
        const std::string where = "line " + std::to_string(line_number) + ": " + line.substr(0, 160);
        ++entries[name];
        switch (f->shape) {
            case Shape::unary_mode:
            case Shape::binary_mode:
            case Shape::ternary_mode:
            case Shape::count_mode: {
                // Must come before the loop, since the mode's enum value is used directly as an
                // index into results.
                ASSERT_EQ(results.size(), 5u) << where;
                const int records = record_operands(f->shape);
                std::vector<bcdnum> args;
                for (int i = 0; i < records; ++i) args.push_back(record(operands[static_cast<size_t>(i)]));
                // Only the count shape has an integer operand, and it stands after the record.
                const int n = f->shape == Shape::count_mode ? std::stoi(operands[1]) : 0;
                for (decima_rounding mode : kModes) {
                    check_record_call(*f, args, n, mode, record(results[mode].first), results[mode].second, where);
                }
                break;
            }
            case Shape::from_double: {
                ASSERT_EQ(results.size(), 5u) << where;
                // Rebuilds the double from its bits, so no decimal conversion can disturb an
                // argument that lies next to a boundary.
                const double d = std::bit_cast<double>(double_bits(operands[0]));
                for (decima_rounding mode : kModes) {
                    bcdnum r;
                    const int bits = f->from_double(d, &r, mode);
                    EXPECT_TRUE(same(r, record(results[mode].first)))
                        << where << " in " << mode_name(mode) << "\n   got " << show_record(r);
                    EXPECT_EQ(bits, results[mode].second) << where << " in " << mode_name(mode);
                }
                break;
            }
            case Shape::from_chars: {
                ASSERT_EQ(results.size(), 5u) << where;
                const std::string t = text(operands[0]);
                for (decima_rounding mode : kModes) {
                    bcdnum r;
                    const char* end = nullptr;
                    const int bits = f->from_chars(t.data(), t.data() + t.size(), &r, mode, &end);
                    // The whole text has to be consumed; a parser that stopped early could
                    // otherwise return a plausible record for a shorter number.
                    EXPECT_EQ(end, t.data() + t.size()) << where;
                    EXPECT_TRUE(same(r, record(results[mode].first)))
                        << where << " in " << mode_name(mode) << "\n   got " << show_record(r);
                    EXPECT_EQ(bits, results[mode].second) << where << " in " << mode_name(mode);
                }
                break;
            }
            case Shape::to_double: {
                // This shape takes no mode, so the entry has a single pair.
                ASSERT_EQ(results.size(), 1u) << where;
                const bcdnum a = record(operands[0]);
                double d = 0;
                const int bits = f->to_double(&a, &d);
                // Compared as bits because == would take 0 and -0 as equal and never match a NaN.
                EXPECT_EQ(std::bit_cast<uint64_t>(d), double_bits(results[0].first)) << where;
                EXPECT_EQ(bits, results[0].second) << where;
                break;
            }
            default:
                ADD_FAILURE() << where << ": no hard cases for this shape";
        }
    }
    // Without this, a table holding nothing but comments and blank lines would pass.
    EXPECT_FALSE(entries.empty());
    for (const auto& [name, count] : entries) std::printf("%s: %d entries\n", name.c_str(), count);
}

}  // namespace
}  // namespace decima_cr_test
