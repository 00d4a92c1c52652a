// decima_bench: nanoseconds per call of every export and of its MPFR
// counterpart, one Google Benchmark per function and library ("add/decima",
// "add/mpfr"), the two libraries of a function measured one after the other.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "cases.h"
#include "operands.h"

namespace decima_bench {

namespace {

// Calls K on the operands of the pool in turn, one call per iteration.
template <Kernel K>
void time_calls(benchmark::State& state, const Context* c) {
    std::size_t i = 0;
    for (auto _ : state) {
        K(*c, i);
        i = (i + 1) & kPoolMask;
    }
}

template <std::size_t I>
void register_case(const Context* c) {
    const std::string name = kCases[I].name;
    benchmark::RegisterBenchmark((name + "/decima").c_str(), time_calls<kCases[I].decima>, c);
    benchmark::RegisterBenchmark((name + "/mpfr").c_str(), time_calls<kCases[I].mpfr_call>, c);
}

template <std::size_t... I>
void register_cases(const std::vector<Context>& contexts, std::index_sequence<I...>) {
    (register_case<I>(&contexts[I]), ...);
}

}  // namespace

}  // namespace decima_bench

int main(int argc, char** argv) {
    using namespace decima_bench;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    Workspace workspace;
    std::vector<Context> contexts;
    for (const Case& c : kCases) contexts.push_back(workspace.context(c));
    register_cases(contexts, std::make_index_sequence<kCaseCount>{});

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
