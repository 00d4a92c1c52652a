// atancore and rottan over decoded operands, for the callers that pass
// operands between their core calls. For now each is a thin wrapper,
// decode(record routine(encode(x))): the routines themselves still take
// records. Once their bodies pass operands, these give way to native forms
// and the encode and decode on the way in and out go.
#include "trig/rotate.h"
#include "trig/trig.h"

namespace decima {

Operand atancore(const Operand& x) { return decode(atancore(encode(x))); }

Operand rottan(const Operand& theta) { return decode(rottan(encode(theta))); }

}  // namespace decima
