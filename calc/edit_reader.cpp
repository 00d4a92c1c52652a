// The terminal session's reader: libedit's line editing and history where
// the program is built with it (DECIMA_CALC_LIBEDIT), else the plain prompt
// reader.
#include <cerrno>
#include <cstdio>
#include <ostream>

#ifdef DECIMA_CALC_LIBEDIT
#include <histedit.h>
#endif

#include "interrupts.h"
#include "line_reader.h"

namespace decima_calc {

#ifdef DECIMA_CALC_LIBEDIT
namespace {

constexpr int kHistoryLines = 10'000;

// libedit's own reading of the terminal, in emacs mode, with the user's
// ~/.editrc. libedit handles the terminal's signals (EL_SIGNAL): on Ctrl-C
// it restores the terminal and passes SIGINT on to the handler of
// catch_interrupts(), and the read it was waiting in ends with EINTR.
class EditReader final : public LineReader {
public:
    EditReader(const char* prompt, std::ostream& out)
        : prompt_(prompt), out_(out), editor_(el_init("decima", stdin, stdout, stderr)), history_(history_init()) {
        if (!ready()) return;
        HistEvent event;
        ::history(history_, &event, H_SETSIZE, kHistoryLines);
        ::history(history_, &event, H_SETUNIQUE, 1);  // a repeated line enters the history once
        el_set(editor_, EL_EDITOR, "emacs");
        el_set(editor_, EL_SIGNAL, 1);
        el_set(editor_, EL_HIST, ::history, history_);
        el_set(editor_, EL_CLIENTDATA, this);
        el_set(editor_, EL_PROMPT, &EditReader::prompt_of);
        el_source(editor_, nullptr);
    }
    ~EditReader() override {
        if (editor_ != nullptr) el_end(editor_);
        if (history_ != nullptr) history_end(history_);
    }
    EditReader(const EditReader&) = delete;
    EditReader& operator=(const EditReader&) = delete;

    bool ready() const { return editor_ != nullptr && history_ != nullptr; }

    Status read(std::string& line) override {
        line.clear();
        (void)take_interrupt();  // a Ctrl-C while a value was computed is spent
        while (true) {
            int count = 0;
            errno = 0;
            const char* text = el_gets(editor_, &count);
            if (text != nullptr && count > 0) {
                line.assign(text, static_cast<std::size_t>(count));
                if (!line.empty() && line.back() == '\n') line.pop_back();
                if (line.find_first_not_of(" \t") != std::string::npos) {
                    HistEvent event;
                    ::history(history_, &event, H_ENTER, line.c_str());
                }
                return Status::line;
            }
            if (take_interrupt()) {
                const LineInfo* typed = el_line(editor_);
                line.assign(typed->buffer, typed->lastchar);
                out_ << '\n' << std::flush;
                return Status::interrupted;
            }
            if (count < 0 && errno == EINTR) continue;  // another signal: go on reading
            out_ << '\n' << std::flush;                 // the shell's prompt starts on a line of its own
            if (count < 0) {
                error_ = errno != 0 ? errno : EIO;
                return Status::error;
            }
            return Status::end;
        }
    }
    int error() const override { return error_; }

private:
    static char* prompt_of(EditLine* editor) {
        void* self = nullptr;
        el_get(editor, EL_CLIENTDATA, &self);
        return const_cast<char*>(static_cast<const EditReader*>(self)->prompt_);
    }

    const char* prompt_;
    std::ostream& out_;
    EditLine* editor_;
    History* history_;
    int error_ = 0;
};

}  // namespace

std::unique_ptr<LineReader> terminal_reader(const char* prompt, InputChannel& in, std::ostream& out) {
    auto editor = std::make_unique<EditReader>(prompt, out);
    if (!editor->ready()) return prompt_reader(prompt, in, out);  // libedit could not start
    return editor;
}

const char* line_editor_name() { return "libedit"; }

#else

std::unique_ptr<LineReader> terminal_reader(const char* prompt, InputChannel& in, std::ostream& out) {
    return prompt_reader(prompt, in, out);
}

const char* line_editor_name() { return "none"; }

#endif

}  // namespace decima_calc
