// Where the lines of standard input come from: a line editor with history
// for a person at a terminal, plain reading otherwise.
#ifndef DECIMA_CALC_LINE_READER_H
#define DECIMA_CALC_LINE_READER_H

#include <iosfwd>
#include <memory>
#include <string>

namespace decima_calc {

class LineReader {
public:
    virtual ~LineReader() = default;
    // The next line without its newline; false at the end of input.
    virtual bool read(std::string& line) = 0;
};

// Lines of `in` as they are: any length, any bytes, no prompt.
std::unique_ptr<LineReader> stream_reader(std::istream& in);

// Lines typed at the terminal on standard input, each after `prompt`: with
// line editing and a history of the session's lines where the program was
// built with a line editor, else read plainly after the prompt is written to
// `out`.
std::unique_ptr<LineReader> terminal_reader(const char* prompt, std::istream& in, std::ostream& out);

// The line editor the program was built with ("libedit"), or "none".
const char* line_editor_name();

}  // namespace decima_calc

#endif
