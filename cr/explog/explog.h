// The exponentials, logarithms and power of the correctly rounded library,
// as internal entry points: after the argument checks of the exports, with
// the retry statistics and the first rung of the ladder as parameters, so
// that the tests can see how far a case went and run the later stages
// alone.
#ifndef DECIMA_CR_EXPLOG_EXPLOG_H
#define DECIMA_CR_EXPLOG_EXPLOG_H

#include "ball/ball.h"
#include "decima/cr.h"
#include "explog/ln_stage.h"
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

// The first stages of log10 and of the power (those of exp, exp10 and ln
// are in exp_stage.h and ln_stage.h), from the logarithm's first stage of
// x (of |x| for the power): log10 x within a relative 3 10^-82, and |x|^y,
// for a y with |y ln |x|| below 23100, within a relative 10^-76.
Ball log10_first_stage(const LnFirstStage& first);
Ball pow_first_stage(const Operand& y, const LnFirstStage& first);

}  // namespace decima::internal::cr::explog

#endif
