// Every function of libdecima_cr in one table, in the order of cr/exports,
// with a uniform way to call it: the case runner, the sweep probe and the
// fuzz target walk this table, so that a new function is exercised by all
// of them once it is listed here (the test cr_function_table checks the list
// against cr/exports).
#ifndef DECIMA_TESTS_CR_FUNCTIONS_H
#define DECIMA_TESTS_CR_FUNCTIONS_H

#include <string>

#include "decima/cr.h"

namespace decima_cr_test {

// The parameter lists of <decima/cr.h>, named as the shapes of cr/exports.
enum class Shape {
    unary_mode,     // int f(a, r, mode)
    binary_mode,    // int f(a, b, r, mode)
    ternary_mode,   // int f(a, b, c, r, mode)
    count_mode,     // int f(a, r, n, mode)
    compare_exact,  // int f(a, b)
    from_double,    // int f(double, r, mode)
    to_double,      // int f(a, double*)
    from_chars,     // int f(first, last, r, mode, end)
    to_chars,       // int f(first, last, a, end)
};

// The shapes as cr/exports spells them.
const char* shape_name(Shape s);

// Record operands of a shape (the count of count_mode not included).
int record_operands(Shape s);

struct CrFunction {
    const char* name;  // without the decima_ prefix
    Shape shape;
    int (*unary)(const bcdnum*, bcdnum*, decima_rounding) = nullptr;
    int (*binary)(const bcdnum*, const bcdnum*, bcdnum*, decima_rounding) = nullptr;
    int (*ternary)(const bcdnum*, const bcdnum*, const bcdnum*, bcdnum*, decima_rounding) = nullptr;
    int (*count)(const bcdnum*, bcdnum*, int, decima_rounding) = nullptr;
    int (*compare)(const bcdnum*, const bcdnum*) = nullptr;
    int (*from_double)(double, bcdnum*, decima_rounding) = nullptr;
    int (*to_double)(const bcdnum*, double*) = nullptr;
    int (*from_chars)(const char*, const char*, bcdnum*, decima_rounding, const char**) = nullptr;
    int (*to_chars)(char*, char*, const bcdnum*, char**) = nullptr;
};

// The functions in the order of cr/exports.
const CrFunction* cr_functions();
int cr_function_count();

// The function named `name` (without the prefix), or nullptr.
const CrFunction* find_cr_function(const std::string& name);

// One call of a function whose result is a record (the shapes with a mode
// and a result record): the operands in order, the count for count_mode.
// The result may alias an operand.
int call_record_function(const CrFunction& f, const bcdnum* const* operands, int n, bcdnum* r,
                         decima_rounding mode);

inline constexpr decima_rounding kModes[] = {DECIMA_NEAREST_EVEN, DECIMA_NEAREST_AWAY, DECIMA_TOWARD_ZERO,
                                             DECIMA_UPWARD, DECIMA_DOWNWARD};
const char* mode_name(decima_rounding mode);

}  // namespace decima_cr_test

#endif
