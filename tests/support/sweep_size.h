// Seeds and sizes of the seeded random sweeps. Every sweep prints its seed
// and its count, so a failure can be repeated: DECIMA_SWEEP_SEED replaces the
// sweep's own base seed, DECIMA_SWEEP_SCALE multiplies its count (a longer
// run than the suite's). Instrumented and unoptimised builds, which run the
// same code many times slower, take a tenth of each count
// (sweep_divisor()).
#ifndef DECIMA_TESTS_SWEEP_SIZE_H
#define DECIMA_TESTS_SWEEP_SIZE_H

#include <cstdint>

namespace decima_test {

// DECIMA_SWEEP_SEED when it is set, otherwise base.
uint64_t sweep_seed(uint64_t base);

// base / sweep_divisor() * DECIMA_SWEEP_SCALE, at least 1.
long sweep_count(long base);

// 10 in instrumented and unoptimised builds, otherwise 1.
long sweep_divisor();

}  // namespace decima_test

#endif
