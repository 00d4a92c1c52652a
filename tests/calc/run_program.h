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

// Runs `program` with `args`, standard input read from a file holding
// `input` (not a terminal), and standard output and error each captured
// whole.
ProcessResult run_program(const std::string& program, const std::vector<std::string>& args, const std::string& input);

}  // namespace decima_calc_test

#endif
