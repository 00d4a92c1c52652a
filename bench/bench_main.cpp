// decima_bench: every measured function in decima, MPFR at 193 bits and
// Boost's cpp_dec_float<58>, on the same operand pools. decima_count
// (count_main.cpp) counts the instructions of the same loops under callgrind.
//
//   decima_bench time [--pools large|small] [--repetitions N] [--seed S]
//                     [--min-sample-ms T] [--cases a,b,...]
//       nanoseconds per call (timing.h): one line per case and side, tab
//       separated: case, side, passes per sample, median, first and third
//       quartile of the repetitions' ns per call.
//   decima_bench hard [--file HARD_CASES] [--entries LINE:MODE,...] [--repetitions N] [--seed S]
//                     [--min-sample-ms T]
//       nanoseconds per call of decima_cr's hard cases (hard_cases.h), each
//       entry of the table (or those given, by line and mode 0..4) in its
//       mode beside MPFR's function (MPFR_RNDN) on the same operands, 256
//       copies of the entry a pass: one line per entry, mode and side, tab
//       separated: line, function, mode, side, passes, median, quartiles.
//   decima_bench check [--pools large|small]   whether the libraries compute the same values
//   decima_bench list       the cases, one a line: case, function, first pool, Boost's side, family
//   decima_bench describe   the pools and the counterparts as Markdown tables
//   decima_bench about      compiler, build type and flags, library versions
//
// Pools: large (the default) is 32768 operands per pool, in a fresh order for
// each repetition; small is the first 256, in their drawn order, walked over
// and over.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "agreement.h"
#include "build_info.h"
#include "hard_cases.h"
#include "operands.h"
#include "rows.h"
#include "timing.h"

namespace decima_bench {

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: decima_bench time [--pools large|small] [--repetitions N] [--seed S] [--min-sample-ms T]"
                 " [--cases a,b]\n"
                 "       decima_bench hard [--file HARD_CASES] [--entries LINE:MODE,...] [--repetitions N] [--seed S]"
                 " [--min-sample-ms T]\n"
                 "       decima_bench check [--pools large|small]\n"
                 "       decima_bench list | describe | about\n");
    return 2;
}

// The options after the subcommand (and its case).
struct Options {
    bool large = true;
    std::size_t repetitions = 20;
    std::uint64_t seed = 1;
    double min_sample_ms = 5;
    std::vector<std::string> cases;
    std::string file;                  // the hard cases (default_hard_cases())
    std::vector<std::string> entries;  // LINE:MODE
};

bool parse_number(const char* text, double low, double high, double& value) {
    char* end = nullptr;
    value = std::strtod(text, &end);
    return end != text && *end == '\0' && value >= low && value <= high;
}

std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1)
        parts.push_back(text.substr(start, comma - start));
    parts.push_back(text.substr(start));
    return parts;
}

bool parse_options(int argc, char** argv, int first, Options& options) {
    for (int i = first; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (i + 1 >= argc) return false;
        const char* value = argv[++i];
        double number = 0;
        if (option == "--pools" && (std::strcmp(value, "large") == 0 || std::strcmp(value, "small") == 0)) {
            options.large = std::strcmp(value, "large") == 0;
        } else if (option == "--repetitions" && parse_number(value, 1, 1000, number)) {
            options.repetitions = static_cast<std::size_t>(number);
        } else if (option == "--seed" && parse_number(value, 0, 1e15, number)) {
            options.seed = static_cast<std::uint64_t>(number);
        } else if (option == "--min-sample-ms" && parse_number(value, 0, 10000, number)) {
            options.min_sample_ms = number;
        } else if (option == "--cases") {
            options.cases = split(value);
        } else if (option == "--file") {
            options.file = value;
        } else if (option == "--entries") {
            options.entries = split(value);
        } else {
            return false;
        }
    }
    return true;
}

std::size_t operands_of(const Options& options) { return options.large ? kLargeOperands : kSmallOperands; }

// Text for a Markdown table cell: bars escaped.
std::string cell(const std::string& text) {
    std::string s;
    for (const char ch : text) {
        if (ch == '|') s += '\\';
        s += ch;
    }
    return s;
}

void print_list(const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        std::printf("%s\t%s\t%s\t%s\t%s\n", row.c->name, row.c->function, describe(rule_of(row.c->a)).c_str(),
                    row.boost ? row.boost->boost : "", row.family->name);
    }
}

void print_tables(const std::vector<Row>& rows) {
    std::printf("| pool | values | entries | seed |\n|---|---|---|---|\n");
    for (const PoolRule& rule : kPoolRules) {
        std::string entries = rule.extra == 0 ? "one per operand" : "one per operand, and " + std::to_string(rule.extra);
        const std::string seed = rule.draw == Draw::fixed ? "—" : std::to_string(rule.seed);
        std::printf("| %s | %s | %s | %s |\n", rule.name, cell(describe(rule)).c_str(), entries.c_str(), seed.c_str());
    }
    std::printf("| round_digits | n uniform in %d..%d | one per operand | %llu |\n\n", kRoundMinDigits, kRoundMaxDigits,
                static_cast<unsigned long long>(kRoundDigitsSeed));

    std::printf("| case | function | pools | MPFR at %ld bits | cpp_dec_float<58> |\n|---|---|---|---|---|\n",
                static_cast<long>(kMpfrPrecision));
    for (const Row& row : rows) {
        const Case& c = *row.c;
        std::string pools = rule_of(c.a).name;
        if (c.b != c.a) pools += std::string(", ") + rule_of(c.b).name;
        if (c.z != kNoPool) pools += std::string(", ") + rule_of(c.z).name;
        if (c.agreement == Agreement::rounded) pools += ", round_digits";  // the digit counts
        std::printf("| %s | %s | %s | %s | %s |\n", c.name, c.function, pools.c_str(), cell(c.mpfr).c_str(),
                    row.boost ? cell(row.boost->boost).c_str() : "—");
    }
}

void print_about() {
    std::printf("compiler\t%s\nbuild\t%s\nflags\t%s\nmpfr\tMPFR %s\nboost\t%s\n", DECIMA_BENCH_COMPILER,
                DECIMA_BENCH_BUILD_TYPE, DECIMA_BENCH_FLAGS, mpfr_get_version(), boost_version().c_str());
}

int time_cases(const std::vector<Row>& rows, const Options& options) {
    std::vector<const Row*> measured;
    if (options.cases.empty()) {
        for (const Row& row : rows) measured.push_back(&row);
    }
    for (const std::string& name : options.cases) {
        const Row* row = find_row(rows, name);
        if (!row) {
            std::fprintf(stderr, "decima_bench: no case %s (see decima_bench list)\n", name.c_str());
            return 2;
        }
        measured.push_back(row);
    }
    Workspace workspace(operands_of(options));
    const TimingPlan plan{options.large, options.repetitions, options.seed, options.min_sample_ms * 1e6};
    const std::vector<Timing> timings = time_rows(workspace, measured, plan);
    std::printf("# pools %s, %zu operands, %zu repetitions, seed %llu, samples of at least %g ms\n",
                options.large ? "large" : "small", workspace.operands(), options.repetitions,
                static_cast<unsigned long long>(options.seed), options.min_sample_ms);
    std::printf("case\tside\tpasses\tmedian_ns\tq1_ns\tq3_ns\n");
    for (const Timing& t : timings) {
        std::printf("%s\t%s\t%zu\t%.4g\t%.4g\t%.4g\n", t.row->c->name, side_name(t.side), t.passes, quantile(t.ns, 0.5),
                    quantile(t.ns, 0.25), quantile(t.ns, 0.75));
    }
    return 0;
}

int time_hard(const std::vector<Row>& rows, const Options& options) {
    const std::vector<HardEntry> entries = read_hard_cases(options.file.empty() ? default_hard_cases() : options.file);
    std::vector<HardCase> cases;
    const auto add = [&](const HardEntry& entry, int mode) {
        const Row* row = hard_case_row(rows, entry.function);
        if (!row) {
            std::fprintf(stderr, "decima_bench: line %d: no case of decima_%s\n", entry.line, entry.function.c_str());
            std::exit(2);
        }
        cases.push_back({row, &entry, static_cast<decima_rounding>(mode)});
    };
    if (options.entries.empty()) {
        for (const HardEntry& entry : entries) {
            for (const decima_rounding mode : kCrModes) add(entry, mode);
        }
    }
    for (const std::string& spec : options.entries) {
        const std::size_t colon = spec.find(':');
        const int line = std::atoi(spec.c_str());
        const int mode = colon == std::string::npos ? -1 : std::atoi(spec.c_str() + colon + 1);
        const auto entry = std::find_if(entries.begin(), entries.end(), [&](const HardEntry& e) { return e.line == line; });
        if (entry == entries.end() || mode < DECIMA_NEAREST_EVEN || mode > DECIMA_DOWNWARD) {
            std::fprintf(stderr, "decima_bench: no hard case %s (LINE:MODE, MODE 0..4)\n", spec.c_str());
            return 2;
        }
        add(*entry, mode);
    }
    Workspace workspace(kSmallOperands);
    const TimingPlan plan{false, options.repetitions, options.seed, options.min_sample_ms * 1e6};
    const std::vector<Timing> timings = time_hard_cases(workspace, cases, plan);
    std::printf("# hard cases, %zu copies a pass, %zu repetitions, seed %llu, samples of at least %g ms\n",
                workspace.operands(), options.repetitions, static_cast<unsigned long long>(options.seed),
                options.min_sample_ms);
    std::printf("line\tfunction\tmode\tside\tpasses\tmedian_ns\tq1_ns\tq3_ns\n");
    for (const Timing& t : timings) {
        const HardCase& h = cases[t.item];
        std::printf("%d\t%s\t%d\t%s\t%zu\t%.4g\t%.4g\t%.4g\n", h.entry->line, h.entry->function.c_str(),
                    static_cast<int>(h.mode), side_name(t.side), t.passes, quantile(t.ns, 0.5), quantile(t.ns, 0.25),
                    quantile(t.ns, 0.75));
    }
    return 0;
}

}  // namespace

}  // namespace decima_bench

int main(int argc, char** argv) {
    using namespace decima_bench;
    if (argc < 2) return usage();
    const std::string_view what = argv[1];
    const std::vector<Row> rows = make_rows();
    Options options;
    if (what == "list" || what == "describe" || what == "about") {
        if (argc != 2) return usage();
        if (what == "list") print_list(rows);
        if (what == "describe") print_tables(rows);
        if (what == "about") print_about();
        return 0;
    }
    if (what == "check") {
        if (!parse_options(argc, argv, 2, options) || !options.cases.empty()) return usage();
        Workspace workspace(operands_of(options));
        return check_agreement(workspace, rows) == 0 ? 0 : 1;
    }
    if (what == "time") {
        if (!parse_options(argc, argv, 2, options)) return usage();
        return time_cases(rows, options);
    }
    if (what == "hard") {
        if (!parse_options(argc, argv, 2, options) || !options.cases.empty()) return usage();
        return time_hard(rows, options);
    }
    return usage();
}
