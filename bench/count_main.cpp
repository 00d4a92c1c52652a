// decima_count: instructions per call, under callgrind.
//
//   valgrind --tool=callgrind decima_count CASE [--pools large|small]
//   valgrind --tool=callgrind decima_count --hard FUNCTION [--file HARD_CASES]
//
// The first form stages the case's pools in their drawn order, runs an
// uncounted pass over the first 256 operands of the empty loop and of each
// side (binding lazy symbols, filling MPFR's constant caches), then zeroes
// the counts and runs one pass over the pool (32768 operands, or 256 with
// --pools small) of the empty loop, of decima and of MPFR, each followed by
// a dump, which zeroes the counts again, named "empty", "decima", "mpfr".
// Instructions per call are (dump - empty dump) / calls; it prints the number
// of calls.
//
// The second form counts every entry of decima_cr's hard-case table
// (hard_cases.h) for one function (its name as the table writes it: add,
// sqrt, ...), one call at a time: after an uncounted call, decima's call in
// each mode is dumped as "hard_LINE_MODE" (MODE 0..4, decima_rounding's
// values) and MPFR's (MPFR_RNDN) as "hardmpfr_LINE", beside one "empty" dump
// of the empty loop over one operand. It prints the number of entries.
//
// The loops are those that decima_bench times (rows.cpp instantiates them
// for both programs); the order of the operands changes what they cost in
// time, not in instructions. Outside valgrind the client requests do nothing.
#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstring>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "hard_cases.h"
#include "operands.h"
#include "rows.h"

namespace decima_bench {

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: decima_count CASE [--pools large|small]\n"
                 "       decima_count --hard FUNCTION [--file HARD_CASES]\n");
    return 2;
}

int count_calls(const Row& row, std::size_t operands) {
    Workspace workspace(operands);
    std::vector<std::uint32_t> order(operands);
    std::iota(order.begin(), order.end(), 0u);
    const Context c = workspace.stage(*row.c, order);

    const std::size_t warm = std::min(operands, kSmallOperands);
    kEmptyLoop(c, warm, 1);
    row.decima(c, warm, 1);
    row.mpfr(c, warm, 1);

    CALLGRIND_ZERO_STATS;
    kEmptyLoop(c, operands, 1);
    CALLGRIND_DUMP_STATS_AT("empty");
    row.decima(c, operands, 1);
    CALLGRIND_DUMP_STATS_AT("decima");
    row.mpfr(c, operands, 1);
    CALLGRIND_DUMP_STATS_AT("mpfr");
    std::printf("%s calls %zu\n", row.c->name, operands);
    return 0;
}

int count_hard_cases(const std::vector<Row>& rows, const std::string& function, const std::string& file) {
    const Row* row = hard_case_row(rows, function);
    if (!row) {
        std::fprintf(stderr, "decima_count: no case of decima_%s\n", function.c_str());
        return 2;
    }
    Workspace workspace(kSmallOperands);
    int entries = 0;
    bool empty_counted = false;
    for (const HardEntry& entry : read_hard_cases(file)) {
        if (entry.function != function) continue;
        ++entries;
        for (const decima_rounding mode : kCrModes) {
            const Context c = workspace.stage_entry(*row->c, entry, 1, mode);
            if (!empty_counted) {
                kEmptyLoop(c, 1, 1);
                CALLGRIND_ZERO_STATS;
                kEmptyLoop(c, 1, 1);
                CALLGRIND_DUMP_STATS_AT("empty");
                empty_counted = true;
            }
            row->decima(c, 1, 1);
            CALLGRIND_ZERO_STATS;
            row->decima(c, 1, 1);
            const std::string name = "hard_" + std::to_string(entry.line) + "_" + std::to_string(mode);
            CALLGRIND_DUMP_STATS_AT(name.c_str());
            if (mode == DECIMA_NEAREST_EVEN) {
                row->mpfr(c, 1, 1);
                CALLGRIND_ZERO_STATS;
                row->mpfr(c, 1, 1);
                const std::string mpfr_name = "hardmpfr_" + std::to_string(entry.line);
                CALLGRIND_DUMP_STATS_AT(mpfr_name.c_str());
            }
        }
    }
    std::printf("%s entries %d\n", function.c_str(), entries);
    return 0;
}

}  // namespace

}  // namespace decima_bench

int main(int argc, char** argv) {
    using namespace decima_bench;
    const std::vector<Row> rows = make_rows();
    if (argc >= 3 && std::strcmp(argv[1], "--hard") == 0) {
        std::string file = default_hard_cases();
        if (argc == 5 && std::strcmp(argv[3], "--file") == 0) {
            file = argv[4];
        } else if (argc != 3) {
            return usage();
        }
        return count_hard_cases(rows, argv[2], file);
    }
    if (argc != 2 && argc != 4) return usage();
    std::size_t operands = kLargeOperands;
    if (argc == 4) {
        if (std::strcmp(argv[2], "--pools") != 0) return usage();
        if (std::strcmp(argv[3], "small") == 0) {
            operands = kSmallOperands;
        } else if (std::strcmp(argv[3], "large") != 0) {
            return usage();
        }
    }
    const Row* row = find_row(rows, argv[1]);
    if (!row) {
        std::fprintf(stderr, "decima_count: no case %s (see decima_bench list)\n", argv[1]);
        return 2;
    }
    return count_calls(*row, operands);
}
