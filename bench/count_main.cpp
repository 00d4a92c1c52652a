// decima_count: instructions per call, under callgrind.
//
//   valgrind --tool=callgrind decima_count CASE [--pools large|small]
//
// stages the case's pools in their drawn order, runs an uncounted pass over
// the first 256 operands of the empty loop and of each side (binding lazy
// symbols, filling MPFR's constant caches), then zeroes the counts and runs
// one pass over the pool (32768 operands, or 256 with --pools small) of the
// empty loop, of decima and of MPFR, each followed by a dump, which zeroes the
// counts again, named "empty", "decima", "mpfr". Instructions per call are
// (dump - empty dump) / calls; it prints the number of calls. The loops are
// those that decima_bench times (rows.cpp instantiates them for both
// programs); the order of the operands changes what they cost in time, not
// in instructions. Outside valgrind the client requests do nothing.
#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstring>
#include <numeric>
#include <string_view>
#include <vector>

#include "operands.h"
#include "rows.h"

namespace decima_bench {

namespace {

int usage() {
    std::fprintf(stderr, "usage: decima_count CASE [--pools large|small]\n");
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

}  // namespace

}  // namespace decima_bench

int main(int argc, char** argv) {
    using namespace decima_bench;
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
    const std::vector<Row> rows = make_rows();
    const Row* row = find_row(rows, argv[1]);
    if (!row) {
        std::fprintf(stderr, "decima_count: no case %s (see decima_bench list)\n", argv[1]);
        return 2;
    }
    return count_calls(*row, operands);
}
