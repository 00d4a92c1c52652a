// The snapshot's logarithm, compiled here instead of on its own, with a way
// into its pseudo-division (internal to the file) for the loop tests.
#include "explog/ln.cpp"

#include "reference_loops.h"

namespace decima {

bcdnum reference_minus_ln_ten_over(const bcdnum& x) { return minus_ln_ten_over(x); }

}  // namespace decima
