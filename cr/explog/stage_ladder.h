// How the exponentials and logarithms serve the retry ladder
// (retry/round_or_retry.h): the first fixed-point stage (Fixed<5>, about 89
// digits) at its first rung, the second (Fixed<8>, about 143 digits) at the
// rungs up to 144 digits, evaluated once for both, and the ball evaluation
// at the rungs beyond.
#ifndef DECIMA_CR_EXPLOG_STAGE_LADDER_H
#define DECIMA_CR_EXPLOG_STAGE_LADDER_H

#include "ball/ball.h"
#include "retry/round_or_retry.h"

namespace decima::internal::cr::explog {

// The rungs the second stage serves.
inline constexpr int kSecondStageDigits = 144;

// first() and second() give the stages' balls, later(digits) the ball
// evaluation at a rung.
template <class First, class Second, class Later>
class StageLadder {
public:
    StageLadder(First first, Second second, Later later) : first_(first), second_(second), later_(later) {}

    Ball operator()(int digits) {
        if (digits == kLadder[0]) return first_();
        if (digits <= kSecondStageDigits) {
            if (!have_second_) {
                second_ball_ = second_();
                have_second_ = true;
            }
            return second_ball_;
        }
        return later_(digits);
    }

private:
    First first_;
    Second second_;
    Later later_;
    Ball second_ball_;
    bool have_second_ = false;
};

}  // namespace decima::internal::cr::explog

#endif
