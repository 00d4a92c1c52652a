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

// The fixed-point stages of log10 and of the power (those of exp, exp10 and
// ln are in exp_stage.h and ln_stage.h), from a logarithm's stage of x (of
// |x| for the power) on Fixed<N>: log10 x within a relative 3
// 10^-(18 N - 7), and |x|^y, for a y with |y ln |x|| below 23100, within a
// relative 10^-(18 N - 12).
template <int N>
Ball log10_stage(const LnStage& stage);
template <int N>
Ball pow_stage(const Operand& y, const LnStage& stage);

}  // namespace decima::internal::cr::explog

#endif
