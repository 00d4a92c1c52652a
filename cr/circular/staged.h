// The two stages of a circular function: the fixed-point first stage, whose
// rounding is returned when it is decided, then the retry ladder of generic
// balls from its second rung (or from its first, for the tests of the
// generic form alone).
#ifndef DECIMA_CR_CIRCULAR_STAGED_H
#define DECIMA_CR_CIRCULAR_STAGED_H

#include "circular/circular.h"

namespace decima::internal::cr::circular {

// first() returns the first stage's bits or ball::kUndecided (with the
// record in r when decided); generic(digits) the ball at a rung.
template <class First, class Generic>
int staged(First&& first, Generic&& generic, decima_rounding mode, unsigned char markers, bcdnum* r,
           RetryStats* stats, Stage stage) {
    if (stage == Stage::first) {
        const int bits = first();
        if (stats != nullptr) ++stats->evaluations;
        if (bits != ball::kUndecided) {
            if (stats != nullptr) stats->decided_at = kFirstStageDigits;
            return bits;
        }
    }
    return round_or_retry(generic, mode, markers, r, stats, stage == Stage::first ? 1 : 0);
}

}  // namespace decima::internal::cr::circular

#endif
