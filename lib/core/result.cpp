// The saturation values that stand for a result beyond the exponent range.
#include "constants.h"
#include "core.h"

DECIMA_INTERNAL_BEGIN

bcdnum exponent_overflow(bool negative) { return negative ? kmmax : kpmax; }

DECIMA_INTERNAL_END
