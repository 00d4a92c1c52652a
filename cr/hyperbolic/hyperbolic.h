// The hyperbolic functions and their inverses of the correctly rounded
// library, as internal entry points: after the argument checks of the
// exports, with the retry statistics and the first rung of the ladder as
// parameters, so that the tests can see how far a case went and run the
// ball evaluations alone (first_rung 1 skips the first stage).
#ifndef DECIMA_CR_HYPERBOLIC_HYPERBOLIC_H
#define DECIMA_CR_HYPERBOLIC_HYPERBOLIC_H

#include "decima/cr.h"
#include "record/record.h"
#include "retry/round_or_retry.h"

namespace decima::internal::cr::hyperbolic {

enum class Forward { sinh, cosh, tanh, coth, sech, csch };
enum class Inverse { asinh, acosh, atanh, acoth, asech, acsch };

// For an operand that is a number without BCD_ERR and a valid mode.
int forward_rounded(Forward f, const Operand& x, decima_rounding mode, unsigned char markers, bcdnum* r,
                    RetryStats* stats, int first_rung);
int inverse_rounded(Inverse f, const Operand& x, decima_rounding mode, unsigned char markers, bcdnum* r,
                    RetryStats* stats, int first_rung);

}  // namespace decima::internal::cr::hyperbolic

#endif
