// decima: a calculator with the library's 58 significant digits, for
// expressions given as arguments, typed in a session, or read from a pipe.
#include <iostream>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "channels.h"
#include "interrupts.h"
#include "line_reader.h"
#include "program.h"

namespace {

bool stdin_is_terminal() {
#ifdef _WIN32
    return _isatty(0) != 0;
#else
    return isatty(STDIN_FILENO) != 0;
#endif
}

}  // namespace

int main(int argc, char** argv) {
    decima_calc::FdInput in(0);
    decima_calc::FdOutput out(1);
    decima_calc::ProgramIo io{
        .in = in,
        .out = out,
        .err = std::cerr,
        .terminal = stdin_is_terminal(),
        .session_reader = decima_calc::terminal_reader,
        .line_editor = decima_calc::line_editor_name(),
        .session_starts = decima_calc::catch_interrupts,
    };
    return decima_calc::run_program(argc, argv, io);
}
