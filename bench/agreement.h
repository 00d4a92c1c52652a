// The check that the libraries compute the same function on the pools: a row
// per case of the digits in which decima's and MPFR's results agree, of the
// results decima flagged as errors or overflows, and of the digits in which
// Boost's results agree with MPFR's.
#ifndef DECIMA_BENCH_AGREEMENT_H
#define DECIMA_BENCH_AGREEMENT_H

#include <vector>

#include "operands.h"
#include "rows.h"

namespace decima_bench {

// Prints the table; returns the number of cases whose results disagree (a
// value agreeing in fewer than 40 digits, a comparison of another sign, a
// rounding agreeing in fewer than n - 1 digits) or that flag a result.
int check_agreement(Workspace& workspace, const std::vector<Row>& rows);

}  // namespace decima_bench

#endif
