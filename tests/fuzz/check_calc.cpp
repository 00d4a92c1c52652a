// The calculator's language on any bytes.
#include <cstddef>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include <decima/decimal.hpp>

#include "fuzz_checks.h"
#include "session.h"

namespace decima_fuzz {

namespace {

struct Transcript {
    std::string out;
    std::string err;
    bool had_error = false;
};

// The input as one expression argument (its newlines separate statements).
Transcript run(std::string_view text) {
    std::ostringstream out;
    std::ostringstream err;
    decima_calc::Session session(out, err, decima_calc::Settings{});
    session.run(text, 1);
    return {out.str(), err.str(), session.had_error()};
}

// Why `line` is not "decima: 1:C: message" with C from 1 to size + 1, or "".
std::string not_a_message(std::string_view line, std::size_t size) {
    constexpr std::string_view kHead = "decima: 1:";
    if (!line.starts_with(kHead)) return "does not start with \"decima: 1:\"";
    std::size_t i = kHead.size();
    std::size_t column = 0;
    const std::size_t digits_from = i;
    while (i < line.size() && line[i] >= '0' && line[i] <= '9' && i - digits_from < 12) {
        column = column * 10 + static_cast<std::size_t>(line[i] - '0');
        ++i;
    }
    if (i == digits_from || column < 1 || column > size + 1) return "column out of 1 .. size + 1";
    if (line.substr(i, 2) != ": " || line.size() <= i + 2) return "no message after the column";
    return {};
}

}  // namespace

// Any bytes as statements: the evaluation ends (libFuzzer's timeout catches
// a hang), gives the same transcript twice, every message on standard error
// is "decima: 1:COLUMN: text" with a column inside the input (or just past
// it), an error is reported whenever one is counted, and without session
// commands every value printed reads back as a number.
std::string check_calc(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Transcript first = run(text);
    const Transcript second = run(text);
    if (first.out != second.out || first.err != second.err) return "two runs of the same text differ";
    if (first.had_error && first.err.empty()) return "an error was counted but not reported";

    std::istringstream messages(first.err);
    std::string line;
    while (std::getline(messages, line)) {
        const std::string why = not_a_message(line, size);
        if (!why.empty()) return "message \"" + line.substr(0, 200) + "\": " + why;
    }
    if (text.find(':') != std::string_view::npos) return {};
    std::istringstream values(first.out);
    while (std::getline(values, line)) {
        decima::Decimal x;
        const auto [ptr, ec] = decima::from_chars(line.data(), line.data() + line.size(), x);
        if (ec != std::errc{} || ptr != line.data() + line.size()) return "value \"" + line.substr(0, 200) + "\" is no number";
    }
    return {};
}

}  // namespace decima_fuzz
