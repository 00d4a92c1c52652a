// The decimal exponent as a value: e2fcore and ref_bcde2f.
#include "core.h"

DECIMA_REFERENCE_BEGIN_NAMESPACE

// e2fcore: the signed exponent of a as an integer value (zero for exponent
// 0). Only the exponent field of a is read.
bcdnum e2fcore(const bcdnum& a) {
    bcdnum r = zero_record();
    int m = exponent_magnitude(a);
    if (m == 0) return r;
    int digits[4] = {m / 1000, m / 100 % 10, m / 10 % 10, m % 10};
    int lead = 0;
    while (digits[lead] == 0) ++lead;
    for (int i = lead; i < 4; ++i) set_digit(r, i - lead, digits[i]);
    set_exponent(r, 3 - lead);
    if (a.flags & BCD_EXPNEG) r.flags = static_cast<unsigned char>(r.flags | BCD_NEG);
    return r;
}

DECIMA_REFERENCE_END_NAMESPACE

using namespace decima_reference;

extern "C" void ref_bcde2f(const bcdnum* a, bcdnum* r) { *r = e2fcore(*a); }
