// Runs the calculator as a process: arguments, standard input, and what it
// writes and returns.
#ifndef DECIMA_TESTS_CALC_RUN_PROGRAM_H
#define DECIMA_TESTS_CALC_RUN_PROGRAM_H

#include <string>
#include <vector>

namespace decima_calc_test {

struct ProcessResult {
    std::string out;
    std::string err;
    int status = -1;  // the exit status; -1 when the process did not exit normally
};

// What the standard streams of the process are.
enum class Plumbing {
    files,              // input from a file holding `input`, output captured
    stdin_directory,    // standard input opened on the directory "/"
    stdin_closed,       // no file descriptor 0
    stdout_full,        // standard output /dev/full (every write fails, ENOSPC)
    stdout_closed,      // no file descriptor 1
    stdout_broken_pipe  // a pipe whose reading end is closed, SIGPIPE ignored
};

// Runs `program` with `args` and the streams `plumbing` gives; standard
// input otherwise a file holding `input` (not a terminal), standard output
// (where it is captured) and error each captured whole. Every signal has its
// default action in the program except where `plumbing` says otherwise.
ProcessResult run_program(const std::string& program, const std::vector<std::string>& args, const std::string& input,
                          Plumbing plumbing = Plumbing::files);

// The calculator under test: $DECIMA_CALC_PROGRAM when set (the installed
// program), else the one of this build.
const std::string& program_under_test();

}  // namespace decima_calc_test

#endif
