// The snapshot's exponential, compiled here instead of on its own, with a
// way into its pseudo-multiplication (internal to the file) for the loop
// tests.
#include "explog/exp.cpp"

#include "reference_loops.h"

namespace decima {

bcdnum reference_pseudo_multiply(const bcdnum& r, int n) { return pseudo_multiply(r, n); }

}  // namespace decima
