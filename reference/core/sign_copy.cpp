// Sign and copy operations on whole records. They change the flag byte only,
// and leave a zero's sign as it came except for ref_bcdabs.
#include "core.h"

using namespace decima_reference;

extern "C" {

void ref_bcdabs(const bcdnum* a, bcdnum* r) { *r = magnitude(*a); }

void ref_bcdneg(const bcdnum* a, bcdnum* r) { *r = is_zero(*a) ? *a : with_neg(*a); }

void ref_bcdchs(const bcdnum* a, bcdnum* r) { *r = is_zero(*a) ? *a : negated(*a); }

void ref_bcdmov(const bcdnum* a, bcdnum* r) { *r = *a; }

void ref_bcdclear(bcdnum* r) { *r = zero_record(); }
}
