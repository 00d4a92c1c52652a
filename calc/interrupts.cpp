#include "interrupts.h"

#include <csignal>

namespace decima_calc {
namespace {

// Written by the signal handler, read and cleared by the readers: the one
// piece of state the handler may touch.
volatile std::sig_atomic_t interrupt_noted = 0;

extern "C" void note_interrupt(int) { interrupt_noted = 1; }

}  // namespace

#ifdef _WIN32
void catch_interrupts() {}
#else
void catch_interrupts() {
    struct sigaction action {};
    action.sa_handler = note_interrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: the read waiting for a line returns EINTR
    sigaction(SIGINT, &action, nullptr);
}
#endif

bool take_interrupt() {
    if (interrupt_noted == 0) return false;
    interrupt_noted = 0;
    return true;
}

}  // namespace decima_calc
