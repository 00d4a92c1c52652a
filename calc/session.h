// The calculator's state across lines: variables, the last result, the
// output settings, and whether any error has been reported.
#ifndef DECIMA_CALC_SESSION_H
#define DECIMA_CALC_SESSION_H

#include <cstddef>
#include <iosfwd>
#include <string_view>

#include "evaluator.h"
#include "format.h"

namespace decima_calc {

class Session {
public:
    Session(std::ostream& out, std::ostream& err, Settings settings) : out_(out), err_(err), settings_(settings) {}

    // Runs one line: a command (first non-blank character ':') or statements.
    // Values go to `out`, one per line; errors and warnings to `err` as
    // "decima: LINE:COLUMN: message", LINE being line_number and COLUMN the
    // 1-based byte offset in `text`.
    void run(std::string_view text, std::size_t line_number);

    bool had_error() const { return had_error_; }
    bool quit_requested() const { return quit_; }
    const Settings& settings() const { return settings_; }

private:
    void command(std::string_view text, std::size_t offset, std::size_t line_number);
    void report(std::size_t line_number, std::size_t pos, std::string_view message);

    std::ostream& out_;
    std::ostream& err_;
    Settings settings_;
    Environment env_;
    bool had_error_ = false;
    bool quit_ = false;
};

// The :help text: operators, functions, constants, commands.
void write_session_help(std::ostream& out);

}  // namespace decima_calc

#endif
