// decima: a calculator with the library's 58 significant digits, for
// expressions given as arguments, typed in a session, or read from a pipe.
#include <iostream>
#include <memory>
#include <string>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "line_reader.h"
#include "options.h"
#include "session.h"

namespace {

constexpr int kExitUsage = 2;

bool stdin_is_terminal() {
#ifdef _WIN32
    return _isatty(_fileno(stdin)) != 0;
#else
    return isatty(STDIN_FILENO) != 0;
#endif
}

// Runs every line of reader; a person sees each value as soon as it is
// computed, a pipe gets its output in blocks (messages flush it first).
int run_lines(decima_calc::Session& session, decima_calc::LineReader& reader, bool interactive) {
    std::string line;
    std::size_t number = 0;
    while (!session.quit_requested() && reader.read(line)) {
        session.run(line, ++number);
        if (interactive) std::cout.flush();
    }
    std::cout.flush();
    return session.had_error() ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    const decima_calc::Options options = decima_calc::parse_options(argc, argv);
    switch (options.action) {
        case decima_calc::Options::Action::help:
            std::cout << decima_calc::usage_text();
            return 0;
        case decima_calc::Options::Action::version:
            std::cout << "decima " DECIMA_VERSION " (line editing: " << decima_calc::line_editor_name() << ")\n";
            return 0;
        case decima_calc::Options::Action::usage_error:
            std::cerr << "decima: " << options.error << "\nTry 'decima --help' for more information.\n";
            return kExitUsage;
        case decima_calc::Options::Action::evaluate:
            break;
    }

    decima_calc::Session session(std::cout, std::cerr, options.settings);
    if (!options.expressions.empty()) {
        std::ios::sync_with_stdio(false);
        std::size_t number = 0;
        for (const std::string& expression : options.expressions) {
            session.run(expression, ++number);
            if (session.quit_requested()) break;
        }
        std::cout.flush();
        return session.had_error() ? 1 : 0;
    }
    if (!stdin_is_terminal()) {
        std::ios::sync_with_stdio(false);
        const std::unique_ptr<decima_calc::LineReader> reader = decima_calc::stream_reader(std::cin);
        return run_lines(session, *reader, false);
    }
    std::cout << "decima " DECIMA_VERSION ": 58 significant digits. :help lists what you can type, Ctrl-D ends.\n"
              << std::flush;
    const std::unique_ptr<decima_calc::LineReader> reader = decima_calc::terminal_reader("> ", std::cin, std::cout);
    return run_lines(session, *reader, true);
}
