#include "program.h"

#include <cstring>
#include <ostream>
#include <string>

#include "options.h"
#include "session.h"

namespace decima_calc {
namespace {

constexpr int kExitUsage = 2;
constexpr int kExitTransfer = 2;  // a read or a write failed

bool is_blank_line(const std::string& line) { return line.find_first_not_of(" \t\r") == std::string::npos; }

// Runs every line of `reader` in `session` and returns the errno value of a
// failed read, or 0. In a terminal session each value is flushed as it is
// computed, and Ctrl-C abandons the line being typed; on an empty line it
// says how to end the session, and a second Ctrl-C there ends it. The lines
// stop at the first failed write.
int run_lines(Session& session, LineReader& reader, std::ostream& out, const OutputChannel& channel,
              bool terminal) {
    std::string line;
    std::size_t number = 0;
    bool interrupted_on_empty_line = false;
    while (!session.quit_requested() && channel.error() == 0) {
        switch (reader.read(line)) {
            case LineReader::Status::line:
                interrupted_on_empty_line = false;
                session.run(line, ++number);
                if (terminal) out.flush();
                break;
            case LineReader::Status::interrupted:
                if (!is_blank_line(line)) {
                    interrupted_on_empty_line = false;
                } else if (interrupted_on_empty_line) {
                    return 0;
                } else {
                    interrupted_on_empty_line = true;
                    out << "(Ctrl-C again or Ctrl-D ends the session)\n" << std::flush;
                }
                break;
            case LineReader::Status::error:
                return reader.error();
            case LineReader::Status::end:
                return 0;
        }
    }
    return 0;
}

// The exit status after everything is written: a failed write, then a
// failed read, is reported and gives kExitTransfer; otherwise `status`.
int finish(std::ostream& out, ProgramIo& io, int status, int read_error) {
    out.flush();
    const int write_error = io.out.error();
    if (write_error != 0 || read_error != 0) {
        io.err << "decima: " << (write_error != 0 ? "write" : "read")
               << " error: " << std::strerror(write_error != 0 ? write_error : read_error) << '\n'
               << std::flush;
        return kExitTransfer;
    }
    return status;
}

}  // namespace

int run_program(int argc, const char* const* argv, ProgramIo& io) {
    std::ostream out(&io.out);
    const Options options = parse_options(argc, argv);
    switch (options.action) {
        case Options::Action::help:
            out << usage_text();
            return finish(out, io, 0, 0);
        case Options::Action::version:
            out << "decima " DECIMA_VERSION " (line editing: " << io.line_editor << ")\n";
            return finish(out, io, 0, 0);
        case Options::Action::usage_error:
            io.err << "decima: " << options.error << "\nTry 'decima --help' for more information.\n" << std::flush;
            return kExitUsage;
        case Options::Action::evaluate:
            break;
    }

    Session session(out, io.err, options.settings);
    if (!options.expressions.empty()) {
        std::size_t number = 0;
        for (const std::string& expression : options.expressions) {
            session.run(expression, ++number);
            if (session.quit_requested() || io.out.error() != 0) break;
        }
        return finish(out, io, session.had_error() ? 1 : 0, 0);
    }
    if (!io.terminal) {
        const std::unique_ptr<LineReader> reader = stream_reader(io.in);
        const int read_error = run_lines(session, *reader, out, io.out, false);
        return finish(out, io, session.had_error() ? 1 : 0, read_error);
    }
    if (io.session_starts != nullptr) io.session_starts();
    out << "decima " DECIMA_VERSION ": 58 significant digits. :help lists what you can type, Ctrl-D ends.\n"
        << std::flush;
    const std::unique_ptr<LineReader> reader = io.session_reader("> ", io.in, out);
    const int read_error = run_lines(session, *reader, out, io.out, true);
    return finish(out, io, session.had_error() ? 1 : 0, read_error);
}

}  // namespace decima_calc
