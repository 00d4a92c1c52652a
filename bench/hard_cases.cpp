/*
 * Parses the hard-case table line by line into entries of line number, function name and operand
 * words, which stay undecoded text.
 */
#include "hard_cases.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace decima_bench {

std::vector<HardEntry> read_hard_cases(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "decima_bench: cannot read the hard cases %s\n", path.c_str());
        std::exit(2);
    }
    std::vector<HardEntry> entries;
    int line_number = 0;
    for (std::string line; std::getline(in, line);) {
        ++line_number;
        if (line.empty() || line[0] == '#') continue;
        // The bar needs a space on each side: "sqrt 2 | note" yields sqrt and 2. A line without it
        // is skipped but still counted, so numbers match the file.
        const std::size_t bar = line.find(" | ");
        if (bar == std::string::npos) continue;
        std::istringstream words(line.substr(0, bar));
        HardEntry entry{line_number, {}, {}};
        words >> entry.function;
        for (std::string w; words >> w;) entry.operands.push_back(w);
        entries.push_back(std::move(entry));
    }
    return entries;
}

const char* default_hard_cases() { return DECIMA_BENCH_HARD_CASES; }

}  // namespace decima_bench
