// Where the lines of standard input come from: plain reading for a pipe or
// a file, and for a person at a terminal a prompt before each line, with
// line editing and a history where the program has a line editor.
#ifndef DECIMA_CALC_LINE_READER_H
#define DECIMA_CALC_LINE_READER_H

#include <iosfwd>
#include <memory>
#include <string>

#include "channels.h"

namespace decima_calc {

class LineReader {
public:
    using Status = InputChannel::Status;

    virtual ~LineReader() = default;

    // The next line without its newline, as InputChannel::read_line gives
    // it: on Status::interrupted (Ctrl-C), `line` holds what had been typed
    // of the line that is abandoned.
    virtual Status read(std::string& line) = 0;

    // The errno value after Status::error.
    virtual int error() const = 0;
};

// The lines of `in` as they are: any length, any bytes, no prompt.
std::unique_ptr<LineReader> stream_reader(InputChannel& in);

// The lines of `in`, each after `prompt` is written and flushed to `out`;
// at the end of the input a newline on `out`, so that the shell's prompt
// starts on a line of its own.
std::unique_ptr<LineReader> prompt_reader(const char* prompt, InputChannel& in, std::ostream& out);

// The reader of a terminal session: the line editor's (its own reading of
// the terminal, with editing and a history of the session's lines) where
// the program is built with one, else prompt_reader. Defined beside the line
// editor (edit_reader.cpp), which only the program links.
std::unique_ptr<LineReader> terminal_reader(const char* prompt, InputChannel& in, std::ostream& out);

// The line editor terminal_reader uses ("libedit"), or "none".
const char* line_editor_name();

}  // namespace decima_calc

#endif
