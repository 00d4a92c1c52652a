// One runner for the tables of cases of the correctly rounded functions
// whose result is a record (the shapes unary_mode, binary_mode,
// ternary_mode, count_mode).
//
// A case names the function, the modes it holds for, its operands and the
// expected record and bits. For each of those modes the runner checks the
// result's bytes and the returned bits, that the operands are unchanged,
// and that a result record aliasing each operand gives the same.
#ifndef DECIMA_TESTS_CR_CASE_RUNNER_H
#define DECIMA_TESTS_CR_CASE_RUNNER_H

#include <string>
#include <vector>

#include "cr_functions.h"
#include "decima.h"

namespace decima_cr_test {

// Masks of modes.
inline constexpr unsigned kEven = 1u << DECIMA_NEAREST_EVEN;
inline constexpr unsigned kAway = 1u << DECIMA_NEAREST_AWAY;
inline constexpr unsigned kZero = 1u << DECIMA_TOWARD_ZERO;
inline constexpr unsigned kUp = 1u << DECIMA_UPWARD;
inline constexpr unsigned kDown = 1u << DECIMA_DOWNWARD;
inline constexpr unsigned kNearest = kEven | kAway;
inline constexpr unsigned kAll = kNearest | kZero | kUp | kDown;

// A record: decimal text ("1.5", "-2e-9999", at most 58 significant digits;
// the flag byte from its signs, or `flags` when given), or 64 hexadecimal
// digits of raw bytes (raw()).
class Arg {
public:
    Arg(const char* text, int flags = -1) : text_(text), flags_(flags) {}
    Arg(std::string text, int flags = -1) : text_(std::move(text)), flags_(flags) {}
    static Arg raw(std::string hex) {
        Arg a(std::move(hex));
        a.raw_ = true;
        return a;
    }
    bcdnum get() const;

private:
    std::string text_;
    int flags_ = -1;
    bool raw_ = false;
};

// Readable form of a record for failure messages.
std::string show_record(const bcdnum& x);

struct CrCase {
    CrCase(std::string f, unsigned m, std::vector<Arg> a, Arg w, int b, int count = 0)
        : fn(std::move(f)), modes(m), args(std::move(a)), want(std::move(w)), bits(b), n(count) {}
    std::string fn;  // without the decima_ prefix
    unsigned modes;
    std::vector<Arg> args;
    Arg want;
    int bits;
    int n;  // count of count_mode
};

// Runs one call in one mode with every check; the description names the
// case in failure messages.
void check_record_call(const CrFunction& f, const std::vector<bcdnum>& args, int n, decima_rounding mode,
                       const bcdnum& want, int want_bits, const std::string& description);

void run_cr_cases(const std::vector<CrCase>& cases);

}  // namespace decima_cr_test

#endif
