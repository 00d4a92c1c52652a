// The snapshot's arctangent, compiled here instead of on its own, with a way
// into its pseudo-division (internal to the file) for the loop tests.
#include "trig/atan.cpp"

#include "reference_loops.h"

namespace decima {

bcdnum reference_atandiv(const bcdnum& x) { return atandiv(x); }

}  // namespace decima
