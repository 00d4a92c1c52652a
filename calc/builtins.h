// The functions and constants the calculator offers, by name.
#ifndef DECIMA_CALC_BUILTINS_H
#define DECIMA_CALC_BUILTINS_H

#include <span>
#include <string_view>

#include <decima/decimal.hpp>

namespace decima_calc {

// A function's result, or an argument it refuses before any library call
// (message set; the value is then meaningless). Conditions of the library
// calls themselves are the thread's decima::conditions().
struct CallResult {
    decima::Decimal value;
    const char* error = nullptr;
};

inline constexpr int kAnyCount = -1;

struct Function {
    std::string_view name;
    int min_args;
    int max_args;  // kAnyCount: no upper limit
    CallResult (*call)(std::span<const decima::Decimal> args);
    std::string_view usage;    // "atan2(y, x)"
    std::string_view summary;  // one line for :help
};

struct Constant {
    std::string_view name;
    decima::Decimal (*value)();
    std::string_view summary;
};

// Every function, in the order :help lists them; nullptr for an unknown
// name.
std::span<const Function> functions();
const Function* find_function(std::string_view name);

std::span<const Constant> constants();
const Constant* find_constant(std::string_view name);

}  // namespace decima_calc

#endif
