// Round-or-retry: evaluate a ball with a proven radius, round it if the
// whole ball rounds to one record, otherwise evaluate again with more
// digits, up the fixed ladder of working precisions below.
//
// The ladder and its cap. A function of one 58-digit argument has about
// 2 10^62 arguments; the usual estimate of its hardest case (the exact value
// closest to a rounding boundary, relative to the value) is about
// 10^-(58 + 63), so that some 121 correct digits decide every argument, and
// about 185 for a function of two arguments. The ladder starts where most
// cases are decided at once and ends at kCapDigits = 288, about 100 digits
// beyond that estimate; evaluations may carry up to kBallDigits - kCapDigits
// = 36 guard digits of their own above a rung.
//
// Beyond the cap, should a ball at kCapDigits still not decide, the result
// is the rounding of that ball's midpoint, taken as exact: correct unless the
// exact value lies within that ball's radius (about 10^-285 relative) of a
// rounding boundary.
#ifndef DECIMA_CR_RETRY_ROUND_OR_RETRY_H
#define DECIMA_CR_RETRY_ROUND_OR_RETRY_H

#include "ball/ball.h"

namespace decima::internal::cr {

inline constexpr int kLadder[] = {72, 108, 144, 216, 288};
inline constexpr int kRungs = sizeof kLadder / sizeof kLadder[0];
inline constexpr int kCapDigits = kLadder[kRungs - 1];
static_assert(kCapDigits <= kBallDigits);

// What a rounding took: the rungs evaluated and the precision that decided
// (0 when even the cap did not), for the tests and the hard-case reports.
struct RetryStats {
    int evaluations = 0;
    int decided_at = 0;
};

// Rounds the value that evaluate(digits) describes: evaluate returns a Ball
// holding the exact value, with midpoint digits about `digits` (up to
// kBallDigits); the radius should shrink as digits grow. Tries each rung
// from `first_rung` up and returns the bits of the first decided rounding,
// with the record in r (and the marker bits given for a non-zero result).
template <class Evaluate>
int round_or_retry(Evaluate&& evaluate, decima_rounding mode, unsigned char markers, bcdnum* r,
                   RetryStats* stats = nullptr, int first_rung = 0) {
    Ball last;
    for (int rung = first_rung; rung < kRungs; ++rung) {
        last = evaluate(kLadder[rung]);
        if (stats != nullptr) ++stats->evaluations;
        const int bits = ball::round_ball(last, mode, markers, r);
        if (bits != ball::kUndecided) {
            if (stats != nullptr) stats->decided_at = kLadder[rung];
            return bits;
        }
    }
    if (stats != nullptr) stats->decided_at = 0;
    return ball::round_midpoint(last, mode, markers, r);
}

}  // namespace decima::internal::cr

#endif
