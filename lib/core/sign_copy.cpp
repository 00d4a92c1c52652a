// Core routines.
// Sign and copy operations on whole records. They change the flag byte only,
// and leave a zero's sign as it came except for bcdabs.
#include "core/core.h"

using namespace decima::internal;

extern "C" {

void bcdabs(const bcdnum* a, bcdnum* r) { *r = magnitude(*a); }

void bcdneg(const bcdnum* a, bcdnum* r) { *r = is_zero(*a) ? *a : with_neg(*a); }

void bcdchs(const bcdnum* a, bcdnum* r) { *r = is_zero(*a) ? *a : negated(*a); }

void bcdmov(const bcdnum* a, bcdnum* r) { *r = *a; }

void bcdclear(bcdnum* r) { *r = zero_record(); }
}
