// The calculator as a program: its command line, then the expressions given
// as arguments or the lines of standard input, over channels the caller
// gives: the process's own in main, memory in the fuzz target.
#ifndef DECIMA_CALC_PROGRAM_H
#define DECIMA_CALC_PROGRAM_H

#include <iosfwd>
#include <memory>

#include "channels.h"
#include "line_reader.h"

namespace decima_calc {

struct ProgramIo {
    InputChannel& in;
    OutputChannel& out;
    std::ostream& err;
    // Standard input is a terminal: its lines are a session, with a greeting,
    // a prompt before each line, and each value shown as it is computed.
    bool terminal = false;
    // The session's reader, and the line editor --version names.
    std::unique_ptr<LineReader> (*session_reader)(const char* prompt, InputChannel& in, std::ostream& out) =
        prompt_reader;
    const char* line_editor = "none";
    // Called once as a session starts (main catches Ctrl-C there), or null.
    void (*session_starts)() = nullptr;
};

// Runs decima with the arguments argv[1..argc-1] and returns its exit
// status: 0 when every statement evaluated, 1 when one had an error, 2 for
// bad usage and for a failed read or write, which is reported on io.err as
// "decima: read error: " or "decima: write error: " and the system's
// message.
int run_program(int argc, const char* const* argv, ProgramIo& io);

}  // namespace decima_calc

#endif
