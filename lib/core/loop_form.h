// Core routines.
// Which form of a digit loop runs: the fast one, with its shortcuts (a
// decision read from a top limb, several identical steps taken at once), or
// the literal one, a step at a time. The library always runs the fast form;
// the tests run both and compare them.
#ifndef DECIMA_CORE_LOOP_FORM_H
#define DECIMA_CORE_LOOP_FORM_H

#include "arith/config.h"

DECIMA_INTERNAL_BEGIN

enum class LoopForm { fast, step_by_step };

DECIMA_INTERNAL_END

#endif
