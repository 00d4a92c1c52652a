// Nanoseconds per call: repetitions of every measured row and side,
// interleaved, so that a slow phase of a shared machine falls on all alike.
#ifndef DECIMA_BENCH_TIMING_H
#define DECIMA_BENCH_TIMING_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "operands.h"
#include "rows.h"

namespace decima_bench {

enum class Side : unsigned char { decima, mpfr, boost };

const char* side_name(Side side);

// The loop of a row's side; nullptr for Boost where Boost lacks the function.
Loop loop_of(const Row& row, Side side);

struct TimingPlan {
    bool shuffled;            // a fresh order of the operands for each repetition
    std::size_t repetitions;
    std::uint64_t seed;       // of the orders: the same seed, the same orders
    double min_sample_ns;     // a sample repeats its pass over the pool to last this long
};

struct Timing {
    std::size_t item;        // the index of the row (or hard case) measured
    const Row* row;
    Side side;
    std::size_t passes;      // passes over the pool per sample
    std::vector<double> ns;  // per call, one sample per repetition
};

// Each repetition stages every row's pools in the repetition's order (in pool
// order unless shuffled) and times one sample of each of its sides, the rows
// and the sides of a row in a fresh random order; the passes per sample
// follow from a calibration pass, before the repetitions, in pool order.
// Times are the thread's CPU time.
std::vector<Timing> time_rows(Workspace& workspace, const std::vector<const Row*>& rows, const TimingPlan& plan);

// One entry of the hard-case table in one mode, on the row of its function.
struct HardCase {
    const Row* row;
    const HardEntry* entry;
    decima_rounding mode;
};

// As time_rows, each pass a pass over the workspace's operands, all of them
// copies of the hard case (so the pool's order plays no part).
std::vector<Timing> time_hard_cases(Workspace& workspace, const std::vector<HardCase>& cases, const TimingPlan& plan);

// The q-quantile of the samples (0.5: the median), interpolated linearly.
double quantile(std::vector<double> samples, double q);

}  // namespace decima_bench

#endif
