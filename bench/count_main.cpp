// decima_count: instructions per call, under callgrind.
//
//   valgrind --tool=callgrind decima_count CASE [PASSES]
//
// runs one pass over the case's pool of each library and of the empty loop
// uncounted (resolving lazy bindings and filling MPFR's constant caches), then
// zeroes the counts and runs PASSES passes (default 1) of the empty loop, of
// decima and of MPFR, each followed by a dump, which zeroes the counts again,
// named "empty", "decima", "mpfr". Instructions per call are
// (dump - empty dump) / calls; it prints the number of calls. Outside
// valgrind the client requests do nothing.
//
//   decima_count --list       the cases, one a line: name, function, first pool
//   decima_count --describe   the pools and the MPFR counterparts as tables
//   decima_count --check      whether both libraries compute the same values
#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "agreement.h"
#include "cases.h"
#include "count_loops.h"
#include "operands.h"

namespace decima_bench {

namespace {

int usage() {
    std::fprintf(stderr, "usage: decima_count CASE [PASSES] | --list | --describe | --check\n");
    return 2;
}

void list() {
    for (const Case& c : kCases) std::printf("%s\t%s\t%s\n", c.name, c.function, describe(rule_of(c.a)).c_str());
}

// Text for a Markdown table cell: bars escaped.
std::string cell(const std::string& text) {
    std::string s;
    for (const char ch : text) {
        if (ch == '|') s += '\\';
        s += ch;
    }
    return s;
}

void describe() {
    std::printf("| pool | values | operands |\n|---|---|---|\n");
    for (const PoolRule& rule : kPoolRules) {
        std::printf("| %s | %s | %zu, seed %llu |\n", rule.name, cell(describe(rule)).c_str(), rule.size,
                    static_cast<unsigned long long>(rule.seed));
    }
    std::printf("| round_digits | n uniform in %d..%d | %zu, seed %llu |\n\n", kRoundMinDigits, kRoundMaxDigits,
                kPoolSize, static_cast<unsigned long long>(kRoundDigitsSeed));

    std::printf("| case | function | pools | MPFR at %ld bits |\n|---|---|---|---|\n", static_cast<long>(kMpfrPrecision));
    for (const Case& c : kCases) {
        std::string pools = rule_of(c.a).name;
        if (c.b != c.a) pools += std::string(", ") + rule_of(c.b).name;
        if (c.agreement == Agreement::rounded) pools += ", round_digits";  // bcdround's n
        std::printf("| %s | %s | %s | %s |\n", c.name, c.function, pools.c_str(), cell(c.mpfr).c_str());
    }
}

int count(std::size_t index, std::size_t passes) {
    Workspace workspace;
    const Context c = workspace.context(kCases[index]);
    const CaseLoops& loops = kCaseLoops[index];

    kEmptyLoop(c, kPoolSize);
    loops.decima(c, kPoolSize);
    loops.mpfr(c, kPoolSize);

    const std::size_t calls = passes * kPoolSize;
    CALLGRIND_ZERO_STATS;
    kEmptyLoop(c, calls);
    CALLGRIND_DUMP_STATS_AT("empty");
    loops.decima(c, calls);
    CALLGRIND_DUMP_STATS_AT("decima");
    loops.mpfr(c, calls);
    CALLGRIND_DUMP_STATS_AT("mpfr");
    std::printf("%s calls %zu\n", kCases[index].name, calls);
    return 0;
}

}  // namespace

}  // namespace decima_bench

int main(int argc, char** argv) {
    using namespace decima_bench;
    if (argc < 2) return usage();
    const std::string what = argv[1];
    if (what == "--list") {
        list();
        return 0;
    }
    if (what == "--describe") {
        describe();
        return 0;
    }
    if (what == "--check") {
        Workspace workspace;
        return check_agreement(workspace) == 0 ? 0 : 1;
    }
    std::size_t passes = 1;
    if (argc > 3) return usage();
    if (argc == 3) {
        char* end = nullptr;
        const unsigned long n = std::strtoul(argv[2], &end, 10);
        if (*end != '\0' || n == 0 || n > 1000) return usage();
        passes = n;
    }
    for (std::size_t i = 0; i < kCaseCount; ++i) {
        if (what == kCases[i].name) return count(i, passes);
    }
    std::fprintf(stderr, "decima_count: no case %s (see --list)\n", what.c_str());
    return 2;
}
