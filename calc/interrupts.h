// Ctrl-C in a session: the signal handler only notes the interrupt, and the
// line readers take the note where they wait for input.
#ifndef DECIMA_CALC_INTERRUPTS_H
#define DECIMA_CALC_INTERRUPTS_H

namespace decima_calc {

// From now on SIGINT does not end the process but is noted, and breaks off a
// read that waits for it (no automatic restart). Only where the platform has
// POSIX signals; elsewhere Ctrl-C keeps its default.
void catch_interrupts();

// True once for each interrupt noted since the last call.
bool take_interrupt();

}  // namespace decima_calc

#endif
