// The exponentials, logarithms and power of the correctly rounded library,
// as internal entry points: after the argument checks of the exports, with
// the retry statistics and the first rung of the ladder as parameters, so
// that the tests can see how far a case went and run the later stages
// alone.
#ifndef DECIMA_CR_EXPLOG_EXPLOG_H
#define DECIMA_CR_EXPLOG_EXPLOG_H

#include "decima/cr.h"
#include "record/record.h"
#include "retry/round_or_retry.h"

namespace decima::internal::cr::explog {

// Finite or zero operands that are numbers without BCD_ERR, a valid mode.
int exp_rounded(const Operand& x, decima_rounding mode, unsigned char markers, bcdnum* r, RetryStats* stats,
                int first_rung);
int exp10_rounded(const Operand& x, decima_rounding mode, unsigned char markers, bcdnum* r, RetryStats* stats,
                  int first_rung);
int log_rounded(const Operand& x, decima_rounding mode, unsigned char markers, bcdnum* r, RetryStats* stats,
                int first_rung);
int log10_rounded(const Operand& x, decima_rounding mode, unsigned char markers, bcdnum* r, RetryStats* stats,
                  int first_rung);
int pow_rounded(const Operand& x, const Operand& y, decima_rounding mode, unsigned char markers, bcdnum* r,
                RetryStats* stats, int first_rung);

}  // namespace decima::internal::cr::explog

#endif
