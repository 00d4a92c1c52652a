// The thread's arithmetic environment: the rounding mode, the sticky
// conditions and the conditions that throw, with their scope guards and the
// exception types. Every operation of the layer reads the mode and reports
// what it raised through report().
#ifndef DECIMA_DETAIL_ENVIRONMENT_HPP
#define DECIMA_DETAIL_ENVIRONMENT_HPP

#include <stdexcept>
#include <string>

#include "decima/cr.h"

namespace decima {

// How results are rounded. The first five are decima_cr's modes, each
// result the exact value rounded once; library is libdecima's own
// arithmetic, byte for byte (truncating sums, half-up products, ...).
enum class rounding {
    nearest_even = DECIMA_NEAREST_EVEN,  // to nearest, ties to even (the default)
    nearest_away = DECIMA_NEAREST_AWAY,  // to nearest, ties away from zero
    toward_zero = DECIMA_TOWARD_ZERO,
    upward = DECIMA_UPWARD,      // toward +infinity
    downward = DECIMA_DOWNWARD,  // toward -infinity
    library = DECIMA_DOWNWARD + 1,
};

// What an operation raised, a bitmask as std::chars_format is:
//   inexact    the result differs from the exact value
//   overflow   the rounded magnitude exceeded 9.99...9E+9999
//   underflow  a non-zero exact value below 1E-9999 in magnitude
//   invalid    an argument outside the domain, or carrying BCD_ERR
//   pole       an exact infinity: x / 0, ln 0, ...
// condition{} is none.
enum class condition : unsigned {
    inexact = 1,
    overflow = 2,
    underflow = 4,
    invalid = 8,
    pole = 16,
};

constexpr condition operator|(condition a, condition b) noexcept {
    return static_cast<condition>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr condition operator&(condition a, condition b) noexcept {
    return static_cast<condition>(static_cast<unsigned>(a) & static_cast<unsigned>(b));
}
constexpr condition operator^(condition a, condition b) noexcept {
    return static_cast<condition>(static_cast<unsigned>(a) ^ static_cast<unsigned>(b));
}
constexpr condition operator~(condition a) noexcept { return static_cast<condition>(~static_cast<unsigned>(a) & 31u); }
constexpr condition& operator|=(condition& a, condition b) noexcept { return a = a | b; }
constexpr condition& operator&=(condition& a, condition b) noexcept { return a = a & b; }
constexpr condition& operator^=(condition& a, condition b) noexcept { return a = a ^ b; }

// A pole: an exact infinity such as x / 0. A domain_error, as an invalid
// argument is, so that one handler catches both.
class pole_error : public std::domain_error {
public:
    using std::domain_error::domain_error;
};

namespace detail {

struct Environment {
    rounding mode = rounding::nearest_even;
    condition raised{};
    condition traps{};
};

// The calling thread's environment, created on its first use.
inline Environment& environment() noexcept {
    thread_local Environment e;
    return e;
}

inline condition conditions_of_bits(int bits) noexcept {
    condition c{};
    if ((bits & (DECIMA_BELOW | DECIMA_ABOVE)) != 0) c |= condition::inexact;
    if ((bits & DECIMA_OVERFLOW) != 0) c |= condition::overflow;
    if ((bits & DECIMA_UNDERFLOW) != 0) c |= condition::underflow;
    if ((bits & DECIMA_INVALID) != 0) c |= condition::invalid;
    if ((bits & DECIMA_POLE) != 0) c |= condition::pole;
    return c;
}

// Throws the exception of the most serious condition in c: invalid, pole,
// overflow, underflow, inexact, in that order.
[[noreturn]] inline void throw_condition(condition c, const char* operation) {
    const std::string where = std::string("decima::") + operation + ": ";
    if ((c & condition::invalid) != condition{}) throw std::domain_error(where + "invalid operation");
    if ((c & condition::pole) != condition{}) throw pole_error(where + "pole");
    if ((c & condition::overflow) != condition{}) throw std::overflow_error(where + "overflow");
    if ((c & condition::underflow) != condition{}) throw std::underflow_error(where + "underflow");
    throw std::range_error(where + "inexact result");
}

// Adds c to the thread's conditions, then throws where a trap_scope asked
// for one of them.
inline void report(condition c, const char* operation) {
    Environment& e = environment();
    e.raised |= c;
    if ((c & e.traps) != condition{}) throw_condition(c & e.traps, operation);
}

}  // namespace detail

// The calling thread's rounding mode: nearest_even until a rounding_scope
// sets another.
inline rounding current_rounding() noexcept { return detail::environment().mode; }

// The conditions raised on this thread since it started or since the last
// clear_conditions(), like the floating-point environment's flags. Test one
// with (decima::conditions() & decima::condition::overflow) != decima::condition{}.
inline condition conditions() noexcept { return detail::environment().raised; }
inline void clear_conditions() noexcept { detail::environment().raised = condition{}; }

// The conditions that throw on this thread (none outside every trap_scope).
inline condition current_traps() noexcept { return detail::environment().traps; }

// Sets the thread's rounding mode until the end of the scope, then restores
// the one before:
//   decima::rounding_scope guard{decima::rounding::toward_zero};
class [[nodiscard]] rounding_scope {
public:
    explicit rounding_scope(rounding mode) noexcept : previous_(detail::environment().mode) {
        detail::environment().mode = mode;
    }
    ~rounding_scope() { detail::environment().mode = previous_; }
    rounding_scope(const rounding_scope&) = delete;
    rounding_scope& operator=(const rounding_scope&) = delete;

private:
    rounding previous_;
};

// Makes the chosen conditions throw until the end of the scope (the traps
// before it are restored then; the conditions are still recorded):
//   decima::trap_scope traps{decima::condition::overflow | decima::condition::invalid};
// invalid throws std::domain_error, pole decima::pole_error (a
// std::domain_error), overflow std::overflow_error, underflow
// std::underflow_error and inexact std::range_error. Where one operation
// raises several trapped conditions, the first of that list is thrown.
class [[nodiscard]] trap_scope {
public:
    explicit trap_scope(condition traps) noexcept : previous_(detail::environment().traps) {
        detail::environment().traps = traps;
    }
    ~trap_scope() { detail::environment().traps = previous_; }
    trap_scope(const trap_scope&) = delete;
    trap_scope& operator=(const trap_scope&) = delete;

private:
    condition previous_;
};

}  // namespace decima

#endif
