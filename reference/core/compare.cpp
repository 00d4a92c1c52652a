// Comparison: cmpcore, ref_bcdcmp and ref_bcdmax.
#include "core.h"

DECIMA_REFERENCE_BEGIN_NAMESPACE

// cmpcore: the sign of a - b as formed by addcore (truncated 58-digit
// subtraction): 0 when the difference is zero, else -1 or +1. Values that
// differ only beyond what the subtraction sees compare equal.
int cmpcore(const bcdnum& a, const bcdnum& b) {
    const bcdnum d = addcore(a, negated(b));
    if (is_zero(d)) return 0;
    return is_negative(d) ? -1 : 1;
}

DECIMA_REFERENCE_END_NAMESPACE

using namespace decima_reference;

extern "C" {

int ref_bcdcmp(const bcdnum* a, const bcdnum* b) { return cmpcore(*a, *b); }

// b when a < b, otherwise a (equal operands give a's bytes).
void ref_bcdmax(const bcdnum* a, const bcdnum* b, bcdnum* r) {
    const bcdnum larger = cmpcore(*a, *b) == -1 ? *b : *a;
    *r = larger;
}
}
