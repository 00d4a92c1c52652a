// The command line of decima.
#ifndef DECIMA_CALC_OPTIONS_H
#define DECIMA_CALC_OPTIONS_H

#include <string>
#include <vector>

#include "format.h"

namespace decima_calc {

struct Options {
    enum class Action { evaluate, help, version, usage_error };
    Action action = Action::evaluate;
    Settings settings;
    std::vector<std::string> expressions;  // empty: read standard input
    std::string error;                     // for usage_error
};

// Reads argv[1..argc-1]. Options may stand anywhere before "--"; an
// argument that starts with '-' and then a digit, '.' or '(' is an
// expression, as is every argument after "--". The last of --sci, --fixed
// and --raw counts, as does the last digit count.
Options parse_options(int argc, const char* const* argv);

// The --help text.
std::string usage_text();

}  // namespace decima_calc

#endif
