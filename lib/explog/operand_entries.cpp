// lncore and expcore over decoded operands, for the callers that pass
// operands between their core calls. For now each is a thin wrapper,
// decode(record routine(encode(x))): the routines themselves still take
// records. Once their bodies pass operands, these give way to native forms
// and the encode and decode on the way in and out go.
#include "explog.h"

namespace decima {

Operand lncore(const Operand& x) { return decode(lncore(encode(x))); }

Operand expcore(const Operand& x) { return decode(expcore(encode(x))); }

}  // namespace decima
