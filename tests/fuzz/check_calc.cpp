// The calculator as a program on any bytes: its real entry (run_program)
// with arguments and standard input made from the input, the line readers
// included, over channels in memory that can fail a write or a read, or
// break a read off as Ctrl-C does.
#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <decima/decimal.hpp>

#include "channels.h"
#include "fuzz_checks.h"
#include "options.h"
#include "program.h"

namespace decima_fuzz {

namespace {

// Standard input from memory: the bytes in chunks, each up to the next
// interrupt mark where marks count (the mark itself is not input: the read
// after the chunk reports an interrupt, as Ctrl-C does), and after
// `fail_after` bytes a failed read (EIO) when fail_after >= 0.
class MemoryInput final : public decima_calc::InputChannel {
public:
    static constexpr char kInterruptMark = '\x03';

    MemoryInput(std::string_view bytes, bool interrupt_marks, long fail_after)
        : bytes_(bytes), interrupt_marks_(interrupt_marks), fail_after_(fail_after) {}
    bool failed() const { return failed_; }

protected:
    std::ptrdiff_t read_some(char* buffer, std::size_t size) override {
        if (fail_after_ >= 0 && pos_ >= static_cast<std::size_t>(fail_after_)) {
            failed_ = true;
            errno = EIO;
            return -1;
        }
        if (pos_ == bytes_.size()) return 0;
        if (interrupt_marks_ && bytes_[pos_] == kInterruptMark) {
            ++pos_;
            return kInterrupted;
        }
        std::size_t n = std::min(size, bytes_.size() - pos_);
        if (fail_after_ >= 0) n = std::min(n, static_cast<std::size_t>(fail_after_) - pos_);
        if (interrupt_marks_) n = std::min(n, bytes_.find(kInterruptMark, pos_) - pos_);  // npos: no limit
        std::memcpy(buffer, bytes_.data() + pos_, n);
        pos_ += n;
        return static_cast<std::ptrdiff_t>(n);
    }

private:
    std::string_view bytes_;
    bool interrupt_marks_;
    long fail_after_;
    std::size_t pos_ = 0;
    bool failed_ = false;
};

// Standard output into memory; after `fail_after` bytes (when >= 0) every
// write fails with ENOSPC, the one that crosses the limit writing part of
// its bytes first.
class MemoryOutput final : public decima_calc::OutputChannel {
public:
    explicit MemoryOutput(long fail_after) : fail_after_(fail_after) {}
    const std::string& text() const { return text_; }
    bool failed() const { return failed_; }

protected:
    std::ptrdiff_t write_some(const char* data, std::size_t size) override {
        std::size_t n = size;
        if (fail_after_ >= 0) {
            const auto limit = static_cast<std::size_t>(fail_after_);
            if (text_.size() >= limit) {
                failed_ = true;
                errno = ENOSPC;
                return -1;
            }
            n = std::min(n, limit - text_.size());
        }
        text_.append(data, n);
        return static_cast<std::ptrdiff_t>(n);
    }

private:
    long fail_after_;
    std::string text_;
    bool failed_ = false;
};

enum class Mode { pipe, arguments, session, command_line };

// One run's setting, read from the first bytes of the input.
struct Setting {
    Mode mode = Mode::pipe;
    long output_limit = -1;
    long input_limit = -1;
    std::vector<std::string> args;
    std::string input;
};

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (true) {
        const std::size_t at = text.find(separator, from);
        parts.emplace_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) return parts;
        from = at + 1;
    }
}

// Byte 0: bits 0-1 the mode; bit 2 a write limit (byte * 64 from the next
// byte), bit 3 a read limit (byte * 16), bits 4-6 a notation or digit option
// put first (none, --sci, --fixed, --raw, or -d with a count from the next
// byte). The rest: standard input (pipe, session), the expressions split at
// NUL (arguments), or the whole command line split at NUL up to a byte 0x01
// and standard input after it (command_line).
Setting read_setting(const uint8_t* data, size_t size) {
    Setting s;
    std::size_t i = 0;
    auto next = [&]() -> unsigned { return i < size ? data[i++] : 0u; };
    const unsigned control = next();
    s.mode = static_cast<Mode>(control & 3u);
    if ((control & 4u) != 0) s.output_limit = static_cast<long>(next()) * 64;
    if ((control & 8u) != 0) s.input_limit = static_cast<long>(next()) * 16;
    if (s.mode != Mode::command_line) {
        switch ((control >> 4) & 7u) {
            case 0: break;
            case 1: s.args.emplace_back("--sci"); break;
            case 2: s.args.emplace_back("--fixed"); break;
            case 3: s.args.emplace_back("--raw"); break;
            default: s.args.push_back("-d" + std::to_string(next() % 58 + 1)); break;
        }
    }
    const std::string_view rest(reinterpret_cast<const char*>(data) + std::min(i, size), size - std::min(i, size));
    switch (s.mode) {
        case Mode::pipe:
        case Mode::session: s.input = std::string(rest); break;
        case Mode::arguments:
            s.args.emplace_back("--");
            for (std::string& e : split(rest, '\0')) s.args.push_back(std::move(e));
            break;
        case Mode::command_line: {
            const std::size_t end = rest.find('\x01');
            for (std::string& a : split(rest.substr(0, end), '\0')) s.args.push_back(std::move(a));
            if (end != std::string_view::npos) s.input = std::string(rest.substr(end + 1));
            break;
        }
    }
    return s;
}

struct Transcript {
    std::string out;
    std::string err;
    int status = -1;
    bool write_failed = false;
    bool read_failed = false;
};

Transcript run(const Setting& s) {
    MemoryInput in(s.input, s.mode == Mode::session, s.input_limit);
    MemoryOutput out(s.output_limit);
    std::ostringstream err;
    decima_calc::ProgramIo io{.in = in, .out = out, .err = err, .terminal = s.mode == Mode::session};
    std::vector<const char*> argv{"decima"};
    for (const std::string& a : s.args) argv.push_back(a.c_str());
    const int status = decima_calc::run_program(static_cast<int>(argv.size()), argv.data(), io);
    return {out.text(), err.str(), status, out.failed(), in.failed()};
}

// The lines the program numbers: the expressions, or the lines of standard
// input (in a session without those an interrupt abandoned).
std::vector<std::string> numbered_lines(const Setting& s) {
    std::vector<const char*> argv{"decima"};
    for (const std::string& a : s.args) argv.push_back(a.c_str());
    const decima_calc::Options options = decima_calc::parse_options(static_cast<int>(argv.size()), argv.data());
    if (!options.expressions.empty()) return options.expressions;
    std::vector<std::string> lines;
    std::string current;
    for (const char c : s.input) {
        if (c == '\n') {
            lines.push_back(current);
            current.clear();
        } else if (c == MemoryInput::kInterruptMark && s.mode == Mode::session) {
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    if (!current.empty()) lines.push_back(current);
    return lines;
}

// Why `line` is not "decima: LINE:COLUMN: message" for one of `lines`, with
// COLUMN from 1 to its length + 1; empty when it is.
std::string not_a_message(std::string_view line, const std::vector<std::string>& lines) {
    constexpr std::string_view kHead = "decima: ";
    if (!line.starts_with(kHead)) return "does not start with \"decima: \"";
    std::size_t i = kHead.size();
    auto number = [&](std::size_t& value) {
        const std::size_t from = i;
        value = 0;
        while (i < line.size() && line[i] >= '0' && line[i] <= '9' && i - from < 12) {
            value = value * 10 + static_cast<std::size_t>(line[i] - '0');
            ++i;
        }
        return i > from;
    };
    std::size_t number_of_line = 0;
    std::size_t column = 0;
    if (!number(number_of_line) || line.substr(i, 1) != ":") return "no line number";
    ++i;
    if (!number(column)) return "no column";
    if (number_of_line < 1 || number_of_line > lines.size()) {
        return "line number out of 1 .. " + std::to_string(lines.size());
    }
    if (column < 1 || column > lines[number_of_line - 1].size() + 1) return "column outside its line";
    if (line.substr(i, 2) != ": " || line.size() <= i + 2) return "no message after the column";
    return {};
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines = split(text, '\n');
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

}  // namespace

// Any bytes as a run of the program: it ends (libFuzzer's timeout catches a
// hang) with status 0, 1 or 2 and the same transcript twice; a write that
// failed is reported as the last message with status 2, as is a failed read
// (unless a write failed too), and neither is reported when none failed;
// every other message is "decima: LINE:COLUMN: text" with the line and the
// column inside the input, or a usage error with status 2; status 1 comes
// with a message; and where nothing but expressions and digit options is
// given, every value printed reads back as a number.
std::string check_calc(const uint8_t* data, size_t size) {
    const Setting setting = read_setting(data, size);
    const Transcript first = run(setting);
    const Transcript second = run(setting);
    if (first.out != second.out || first.err != second.err || first.status != second.status) {
        return "two runs of the same input differ";
    }
    if (first.status < 0 || first.status > 2) return "exit status " + std::to_string(first.status);

    std::vector<std::string> messages = lines_of(first.err);
    const std::string write_error = "decima: write error: No space left on device";
    const std::string read_error = "decima: read error: Input/output error";
    if (first.write_failed || (first.read_failed && !first.write_failed)) {
        const std::string& want = first.write_failed ? write_error : read_error;
        if (first.status != 2 || messages.empty() || messages.back() != want) {
            return std::string("a failed ") + (first.write_failed ? "write" : "read") +
                   " is not reported last with status 2";
        }
        messages.pop_back();
    }
    if (messages.size() == 2 && messages[1] == "Try 'decima --help' for more information.") {
        if (first.status != 2 || !first.out.empty()) return "a usage error without status 2, or with output";
        return {};
    }
    const std::vector<std::string> lines = numbered_lines(setting);
    for (const std::string& message : messages) {
        const std::string why = not_a_message(message, lines);
        if (!why.empty()) return "message \"" + message.substr(0, 200) + "\": " + why;
    }
    if (first.status == 2 && !first.write_failed && !first.read_failed) {
        return "status 2 without a usage or transfer error";
    }
    if (first.status == 1 && messages.empty()) return "an error was counted but not reported";

    const bool values_only = setting.mode == Mode::pipe || setting.mode == Mode::arguments;
    const bool plain_options = setting.args.empty() || setting.args[0] != "--raw";
    if (!values_only || !plain_options || first.write_failed) return {};
    for (const std::string& line : lines) {
        if (line.find(':') != std::string::npos) return {};  // session commands print other text
    }
    for (const std::string& value : lines_of(first.out)) {
        decima::Decimal x;
        const auto [ptr, ec] = decima::from_chars(value.data(), value.data() + value.size(), x);
        if (ec != std::errc{} || ptr != value.data() + value.size()) {
            return "value \"" + value.substr(0, 200) + "\" is no number";
        }
    }
    return {};
}

}  // namespace decima_fuzz
