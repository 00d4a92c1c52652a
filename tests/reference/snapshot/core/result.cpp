// The saturation values that stand for a result beyond the exponent range.
#include "constants.h"
#include "core.h"

namespace decima {

bcdnum exponent_overflow(bool negative) { return negative ? kmmax : kpmax; }

}  // namespace decima
