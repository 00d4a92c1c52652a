// The circular functions of decima_cr behind their exports, with what the
// tests need besides: the retry statistics, and the generic form alone (no
// first stage), which the tests compare with the usual path byte for byte.
#ifndef DECIMA_CR_CIRCULAR_CIRCULAR_H
#define DECIMA_CR_CIRCULAR_CIRCULAR_H

#include "decima/cr.h"
#include "retry/round_or_retry.h"

namespace decima::internal::cr::circular {

enum class Sine { sin, cos, tan, cot, sec, csc, sin2 };
enum class Arc { atan, acot, asin, acos, acsc, asec };

// How an evaluation starts: with the fixed-point first stage, or with the
// generic balls at the ladder's first rung.
enum class Stage { first, generic };

// The precision at which the first stage decides (recorded in RetryStats).
inline constexpr int kFirstStageDigits = 72;

int sine_family(Sine f, const bcdnum* a, bcdnum* r, decima_rounding mode, RetryStats* stats = nullptr,
                Stage stage = Stage::first);
int arc_family(Arc f, const bcdnum* a, bcdnum* r, decima_rounding mode, RetryStats* stats = nullptr,
               Stage stage = Stage::first);
int arc_tangent2(const bcdnum* y, const bcdnum* x, bcdnum* r, decima_rounding mode, RetryStats* stats = nullptr,
                 Stage stage = Stage::first);

}  // namespace decima::internal::cr::circular

#endif
