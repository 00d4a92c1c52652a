// Staging: a pool's entries copied into the arrays that the calls read, in the
// order of a repetition.
#ifndef DECIMA_BENCH_STAGING_H
#define DECIMA_BENCH_STAGING_H

#include <cstddef>
#include <cstdint>
#include <span>

namespace decima_bench {

// set(k, j) for the entries k of a pool: j = order[k] for the operands, j = k
// for the entries beyond them (the coefficients that the last polynomials
// read). order is a permutation of 0 .. order.size() - 1, so every call reads
// an operand of the pool, each once.
template <class Set>
void stage_entries(std::size_t entries, std::span<const std::uint32_t> order, Set set) {
    for (std::size_t k = 0; k < entries; ++k) set(k, k < order.size() ? std::size_t{order[k]} : k);
}

}  // namespace decima_bench

#endif
