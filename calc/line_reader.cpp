/*
 * Reads lines from an InputChannel behind the LineReader interface, either as they come or with a
 * prompt written first; both readers keep references, so the channel and the output stream must
 * outlive them.
 */
#include "line_reader.h"

#include <ostream>

namespace decima_calc {
namespace {

class StreamReader final : public LineReader {
public:
    explicit StreamReader(InputChannel& in) : in_(in) {}
    Status read(std::string& line) override { return in_.read_line(line); }
    int error() const override { return in_.error(); }

private:
    InputChannel& in_;
};

class PromptReader final : public LineReader {
public:
    PromptReader(const char* prompt, InputChannel& in, std::ostream& out) : prompt_(prompt), in_(in), out_(out) {}
    Status read(std::string& line) override {
        out_ << prompt_ << std::flush;
        const Status status = in_.read_line(line);
        // The cursor still stands after the prompt or a half-typed line, so an interrupt or an
        // error needs the line break as much as the end of the input.
        if (status != Status::line) out_ << '\n' << std::flush;
        return status;
    }
    int error() const override { return in_.error(); }

private:
    // Kept as a pointer, not copied: the text must outlive the reader.
    const char* prompt_;
    InputChannel& in_;
    std::ostream& out_;
};

}  // namespace

std::unique_ptr<LineReader> stream_reader(InputChannel& in) { return std::make_unique<StreamReader>(in); }

std::unique_ptr<LineReader> prompt_reader(const char* prompt, InputChannel& in, std::ostream& out) {
    return std::make_unique<PromptReader>(prompt, in, out);
}

}  // namespace decima_calc
