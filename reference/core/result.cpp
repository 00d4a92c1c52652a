// The saturation values that stand for a result beyond the exponent range.
#include "constants.h"
#include "core.h"

DECIMA_REFERENCE_BEGIN_NAMESPACE

bcdnum exponent_overflow(bool negative) { return negative ? kmmax : ref_kpmax; }

DECIMA_REFERENCE_END_NAMESPACE
