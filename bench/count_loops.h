// The loops whose instructions callgrind counts: N calls of one function, and
// the same loop with an empty body, whose count is the loop's own overhead.
#ifndef DECIMA_BENCH_COUNT_LOOPS_H
#define DECIMA_BENCH_COUNT_LOOPS_H

#include <array>
#include <cstddef>
#include <utility>

#include "cases.h"
#include "context.h"
#include "pools.h"

namespace decima_bench {

// An empty call that the compiler must still make for every index.
inline void no_call(const Context&, std::size_t i) { asm volatile("" : : "r"(i)); }

using CountLoop = void (*)(const Context&, std::size_t);

// calls calls of K, walking the pool as the timing loop does.
template <Kernel K>
[[gnu::noinline]] void count_calls(const Context& c, std::size_t calls) {
    for (std::size_t k = 0; k < calls; ++k) K(c, k & kPoolMask);
}

struct CaseLoops {
    CountLoop decima;
    CountLoop mpfr;
};

template <std::size_t... I>
constexpr auto make_case_loops(std::index_sequence<I...>) {
    return std::array<CaseLoops, sizeof...(I)>{CaseLoops{count_calls<kCases[I].decima>, count_calls<kCases[I].mpfr_call>}...};
}

// The loops of kCases[i].
inline constexpr auto kCaseLoops = make_case_loops(std::make_index_sequence<kCaseCount>{});
inline constexpr CountLoop kEmptyLoop = count_calls<no_call>;

}  // namespace decima_bench

#endif
