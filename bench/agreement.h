// The check that both libraries compute the same function on the pools: a
// table per case of the digits in which decima's and MPFR's results agree and
// of the results decima flagged as errors or overflows.
#ifndef DECIMA_BENCH_AGREEMENT_H
#define DECIMA_BENCH_AGREEMENT_H

#include "operands.h"

namespace decima_bench {

// Prints the table; returns the number of cases whose results disagree (a
// value case agreeing in fewer than 40 digits, a comparison of another sign,
// a rounding agreeing in fewer than n - 1 digits) or that flag a result.
int check_agreement(Workspace& workspace);

}  // namespace decima_bench

#endif
