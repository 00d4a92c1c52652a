// The regions of the sound-result mends: the arguments for which the
// library's results were replaced by sound ones. A difference between a
// build from before the mends and one after them is expected inside these
// regions and nowhere else.
#ifndef DECIMA_SWEEP_REGIONS_H
#define DECIMA_SWEEP_REGIONS_H

#include "library.h"

namespace sweep {

constexpr int kRegionCount = 8;

// One line per region, for the report (index 1..8; 0 is "outside").
extern const char* const kRegionNames[kRegionCount + 1];

// The region (1..8) that the call of function `f` with `args` lies in, or 0.
// Each predicate decides from the arguments or from an intermediate value of
// the computation, which `ref` (the build from before the mends, whose
// arithmetic the mended code still uses up to the decision) computes.
int region_of(int f, const Args& args, const Library& ref);

}  // namespace sweep

#endif
