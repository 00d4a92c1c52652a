/*
 * Reads input lines in different ways behind one interface. A plain stream is read without a
 * prompt; for a terminal, DECIMA_CALC_LIBEDIT decides at build time whether lines come from the
 * editor or from the stream after a written prompt. The readers keep references to their streams
 * and the bare prompt pointer, so these must outlive them.
 */
#include "line_reader.h"

#include <cstdlib>
#include <istream>
#include <ostream>
#include <string>

#ifdef DECIMA_CALC_LIBEDIT
#include <editline/readline.h>
#endif

namespace decima_calc {
namespace {

class StreamReader : public LineReader {
public:
    explicit StreamReader(std::istream& in) : in_(in) {}
    // A last line without a newline still counts as a line.
    bool read(std::string& line) override { return static_cast<bool>(std::getline(in_, line)); }

private:
    std::istream& in_;
};

#ifndef DECIMA_CALC_LIBEDIT
class PromptReader : public LineReader {
public:
    PromptReader(const char* prompt, std::istream& in, std::ostream& out) : prompt_(prompt), in_(in), out_(out) {}
    bool read(std::string& line) override {
        out_ << prompt_ << std::flush;
        if (std::getline(in_, line)) return true;
        out_ << '\n' << std::flush;  // the shell's prompt starts on a line of its own
        return false;
    }

private:
    const char* prompt_;
    std::istream& in_;
    std::ostream& out_;
};
#else
class EditReader : public LineReader {
public:
    explicit EditReader(const char* prompt, std::ostream& out) : prompt_(prompt), out_(out) {
        rl_readline_name = "decima";
        using_history();
    }
    bool read(std::string& line) override {
        // readline returns a malloc'd line without its newline, or null at the end of input; the
        // text is copied before it is freed.
        char* text = readline(prompt_);
        if (text == nullptr) {
            out_ << '\n' << std::flush;
            return false;
        }
        line = text;
        std::free(text);
        // Blank lines and a repeat of the line added last stay out of the history; the sequence a,
        // b, a still adds three entries.
        if (line.find_first_not_of(" \t") != std::string::npos && line != last_) {
            add_history(line.c_str());
            last_ = line;
        }
        return true;
    }

private:
    const char* prompt_;
    std::ostream& out_;
    std::string last_;  // repeated lines enter the history once
};
#endif

}  // namespace

std::unique_ptr<LineReader> stream_reader(std::istream& in) { return std::make_unique<StreamReader>(in); }

std::unique_ptr<LineReader> terminal_reader(const char* prompt, std::istream& in, std::ostream& out) {
#ifdef DECIMA_CALC_LIBEDIT
    (void)in;
    return std::make_unique<EditReader>(prompt, out);
#else
    return std::make_unique<PromptReader>(prompt, in, out);
#endif
}

const char* line_editor_name() {
#ifdef DECIMA_CALC_LIBEDIT
    return "libedit";
#else
    return "none";
#endif
}

}  // namespace decima_calc
