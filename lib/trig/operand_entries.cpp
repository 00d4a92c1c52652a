// atancore over decoded operands, for the callers that pass operands
// between their core calls. For now a thin wrapper,
// decode(record routine(encode(x))): the routine itself still takes
// records. Once its body passes operands, this gives way to a native form
// and the encode and decode on the way in and out go.
#include "trig/trig.h"

DECIMA_INTERNAL_BEGIN

Operand atancore(const Operand& x) { return decode(atancore(encode(x))); }

DECIMA_INTERNAL_END
