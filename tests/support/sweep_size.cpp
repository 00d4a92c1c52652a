/*
 * Takes the sweeps' seed and scale from the environment, treating an empty variable as unset.
 */
#include "sweep_size.h"

#include <cstdlib>

namespace decima_test {

namespace {

uint64_t env_number(const char* name, uint64_t fallback) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0' ? std::strtoull(v, nullptr, 0) : fallback;
}

}  // namespace

uint64_t sweep_seed(uint64_t base) { return env_number("DECIMA_SWEEP_SEED", base); }

long sweep_count(long base) {
    // The division comes first and truncates: with divisor 10 and scale 3, base 25 gives 6, and
    // base 5 gives 0, raised to 1 below.
    const long n = base / sweep_divisor() * static_cast<long>(env_number("DECIMA_SWEEP_SCALE", 1));
    return n > 0 ? n : 1;
}

long sweep_divisor() {
#if defined(DECIMA_SLOW_BUILD)
    return 10;
#else
    return 1;
#endif
}

}  // namespace decima_test
