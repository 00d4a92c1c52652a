// The hard-case table of decima_cr (tests/cr/hard_cases.txt, written by
// tools/cr/hard_cases.py): arguments whose exact result lies next to a
// rounding boundary. The benchmark measures each entry of a function in
// every mode and reports the slowest beside the function's pool figure.
#ifndef DECIMA_BENCH_HARD_CASES_H
#define DECIMA_BENCH_HARD_CASES_H

#include <string>
#include <vector>

namespace decima_bench {

// One line of the table: the function (without the decima_ prefix, as the
// table writes it) and its operands as the table spells them: records as
// decimal text with an optional "/xx" flag byte, doubles as "0x" and their
// bits, texts as "t:" and their bytes in hexadecimal, counts as integers.
struct HardEntry {
    int line;
    std::string function;
    std::vector<std::string> operands;
};

// The entries of the table at path, in its order; stops the program when the
// file cannot be read.
std::vector<HardEntry> read_hard_cases(const std::string& path);

// The table the build was configured with (the source tree's).
const char* default_hard_cases();

}  // namespace decima_bench

#endif
