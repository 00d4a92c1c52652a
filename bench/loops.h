// The loop that is timed and counted: the same instantiation serves the timing
// and callgrind's counts, so that the instructions counted are those timed.
#ifndef DECIMA_BENCH_LOOPS_H
#define DECIMA_BENCH_LOOPS_H

#include <array>
#include <cstddef>
#include <iterator>
#include <utility>

#include "context.h"

namespace decima_bench {

// passes passes of operands calls: call i reads operand i of the staged pools.
using Loop = void (*)(const Context&, std::size_t operands, std::size_t passes);

template <Kernel K>
[[gnu::noinline]] void run_calls(const Context& c, std::size_t operands, std::size_t passes) {
    for (std::size_t p = 0; p < passes; ++p) {
        for (std::size_t i = 0; i < operands; ++i) {
            K(c, i);
            // Every result is stored: a compiler that sees an inlined call's
            // result overwritten by the next one may not drop the call.
            asm volatile("" : : : "memory");
        }
    }
}

// An empty call that the compiler must still make for every index: its loop's
// count is the loop's own overhead.
inline void no_call(const Context&, std::size_t i) { asm volatile("" : : "r"(i)); }
inline constexpr Loop kEmptyLoop = run_calls<no_call>;

template <const auto& Rows, auto Member, std::size_t... I>
constexpr std::array<Loop, sizeof...(I)> loops_of(std::index_sequence<I...>) {
    return {run_calls<(Rows[I].*Member)>...};
}

// The loops of a table of rows, one per row, over the kernel that Member names.
template <const auto& Rows, auto Member>
inline constexpr auto kLoops = loops_of<Rows, Member>(std::make_index_sequence<std::size(Rows)>{});

}  // namespace decima_bench

#endif
