// The reference's digit loops: the routines of the snapshot that the
// library's loops on decimal limbs replace, in the snapshot's namespace
// decima_reference (the entries are defined in loop_entries/).
#ifndef DECIMA_TESTS_REFERENCE_LOOPS_H
#define DECIMA_TESTS_REFERENCE_LOOPS_H

#include "decima.h"

namespace decima_reference {

bcdnum reference_minus_ln_ten_over(const bcdnum& x);
bcdnum reference_pseudo_multiply(const bcdnum& r, int n);
bcdnum reference_atandiv(const bcdnum& x);
bcdnum rottan(const bcdnum& theta);

}  // namespace decima_reference

#endif
