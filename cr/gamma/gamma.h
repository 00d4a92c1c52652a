// The gamma functions of the correctly rounded library, as internal entry
// points: after the argument checks of the exports, with the retry
// statistics and the first rung of the ladder as parameters (first_rung 1
// skips the first stage).
#ifndef DECIMA_CR_GAMMA_GAMMA_H
#define DECIMA_CR_GAMMA_GAMMA_H

#include "decima/cr.h"
#include "gamma/gamma_stage.h"
#include "record/record.h"
#include "retry/round_or_retry.h"

namespace decima::internal::cr::gamma {

// A finite operand's exact value as an argument.
Argument argument_of(const Operand& x);

// For an operand that is a number without BCD_ERR and a valid mode.
int lgamma_rounded(const Operand& x, decima_rounding mode, unsigned char markers, bcdnum* r, RetryStats* stats,
                   int first_rung);
int tgamma_rounded(const Operand& x, decima_rounding mode, unsigned char markers, bcdnum* r, RetryStats* stats,
                   int first_rung);

}  // namespace decima::internal::cr::gamma

#endif
