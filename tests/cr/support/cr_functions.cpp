/*
 * Builds the static table of library functions and gives the tests uniform access to it. Overloads
 * of entry deduce the shape of a function from its signature and store the pointer in the matching
 * member. Callers find a row by name or walk the table, ask record_operands how many records to
 * supply, and pass the row to call_record_function, which picks the pointer by the shape. The
 * shape and the pointer that is set must therefore always agree.
 */
#include "cr_functions.h"

#include <cstring>

namespace decima_cr_test {

namespace {

// Overload resolution does the classification: the type of the function pointer selects the
// overload, which sets the shape and its one pointer, while the others keep their nullptr
// defaults. A function whose parameters match none of the overloads does not compile, so a new
// signature needs a new Shape, a member and an overload.
CrFunction entry(const char* name, int (*f)(const bcdnum*, bcdnum*, decima_rounding)) {
    CrFunction e{name, Shape::unary_mode};
    e.unary = f;
    return e;
}
CrFunction entry(const char* name, int (*f)(const bcdnum*, const bcdnum*, bcdnum*, decima_rounding)) {
    CrFunction e{name, Shape::binary_mode};
    e.binary = f;
    return e;
}
CrFunction entry(const char* name, int (*f)(const bcdnum*, const bcdnum*, const bcdnum*, bcdnum*, decima_rounding)) {
    CrFunction e{name, Shape::ternary_mode};
    e.ternary = f;
    return e;
}
// Here the count follows the result record, whereas call_record_function takes n before r.
CrFunction entry(const char* name, int (*f)(const bcdnum*, bcdnum*, int, decima_rounding)) {
    CrFunction e{name, Shape::count_mode};
    e.count = f;
    return e;
}
CrFunction entry(const char* name, int (*f)(const bcdnum*, const bcdnum*)) {
    CrFunction e{name, Shape::compare_exact};
    e.compare = f;
    return e;
}
// The input is a double and not a record, so record_operands gives 0 for this shape.
CrFunction entry(const char* name, int (*f)(double, bcdnum*, decima_rounding)) {
    CrFunction e{name, Shape::from_double};
    e.from_double = f;
    return e;
}
CrFunction entry(const char* name, int (*f)(const bcdnum*, double*)) {
    CrFunction e{name, Shape::to_double};
    e.to_double = f;
    return e;
}
CrFunction entry(const char* name, int (*f)(const char*, const char*, bcdnum*, decima_rounding, const char**)) {
    CrFunction e{name, Shape::from_chars};
    e.from_chars = f;
    return e;
}
CrFunction entry(const char* name, int (*f)(char*, char*, const bcdnum*, char**)) {
    CrFunction e{name, Shape::to_chars};
    e.to_chars = f;
    return e;
}

// In the order of cr/exports.
#define DECIMA_CR_ENTRY(name) entry(#name, decima_##name),
// The macro supplies the comma after each row, which is why none stands between them.
// DECIMA_CR_ENTRY(add) becomes entry("add", decima_add), so the name in the table cannot drift
// from the function called. Since entry is not constexpr, the table may be filled only at program
// start, and static initialisers in other sources must not rely on it.
const CrFunction kFunctions[] = {
    DECIMA_CR_ENTRY(add) DECIMA_CR_ENTRY(sub) DECIMA_CR_ENTRY(mul) DECIMA_CR_ENTRY(div) DECIMA_CR_ENTRY(fma)
    DECIMA_CR_ENTRY(sqrt) DECIMA_CR_ENTRY(round) DECIMA_CR_ENTRY(fmod) DECIMA_CR_ENTRY(remainder)
    DECIMA_CR_ENTRY(cmp) DECIMA_CR_ENTRY(hypot) DECIMA_CR_ENTRY(from_double) DECIMA_CR_ENTRY(to_double)
    DECIMA_CR_ENTRY(from_chars) DECIMA_CR_ENTRY(to_chars)
    DECIMA_CR_ENTRY(log) DECIMA_CR_ENTRY(log10) DECIMA_CR_ENTRY(exp) DECIMA_CR_ENTRY(exp10) DECIMA_CR_ENTRY(pow)
    DECIMA_CR_ENTRY(sin) DECIMA_CR_ENTRY(cos) DECIMA_CR_ENTRY(tan) DECIMA_CR_ENTRY(cot) DECIMA_CR_ENTRY(sec)
    DECIMA_CR_ENTRY(csc) DECIMA_CR_ENTRY(sin2) DECIMA_CR_ENTRY(atan) DECIMA_CR_ENTRY(atan2) DECIMA_CR_ENTRY(acot)
    DECIMA_CR_ENTRY(asin) DECIMA_CR_ENTRY(acos) DECIMA_CR_ENTRY(acsc) DECIMA_CR_ENTRY(asec)
    DECIMA_CR_ENTRY(sinh) DECIMA_CR_ENTRY(cosh) DECIMA_CR_ENTRY(tanh) DECIMA_CR_ENTRY(coth) DECIMA_CR_ENTRY(sech)
    DECIMA_CR_ENTRY(csch) DECIMA_CR_ENTRY(asinh) DECIMA_CR_ENTRY(acosh) DECIMA_CR_ENTRY(atanh) DECIMA_CR_ENTRY(acoth)
    DECIMA_CR_ENTRY(asech) DECIMA_CR_ENTRY(acsch) DECIMA_CR_ENTRY(lgamma) DECIMA_CR_ENTRY(tgamma)
};
#undef DECIMA_CR_ENTRY

}  // namespace

const char* shape_name(Shape s) {
    // There is no default label, so a compiler that checks switches over enumerations can point
    // out a new Shape without a name.
    switch (s) {
        case Shape::unary_mode: return "unary_mode";
        case Shape::binary_mode: return "binary_mode";
        case Shape::ternary_mode: return "ternary_mode";
        case Shape::count_mode: return "count_mode";
        case Shape::compare_exact: return "compare_exact";
        case Shape::from_double: return "from_double";
        case Shape::to_double: return "to_double";
        case Shape::from_chars: return "from_chars";
        case Shape::to_chars: return "to_chars";
    }
    return "?";
}

// Counts input records only: the text range, the double and the count n are left out. For example,
// round has 1 operand although it also takes n.
int record_operands(Shape s) {
    switch (s) {
        case Shape::unary_mode:
        case Shape::count_mode:
        case Shape::to_double:
        case Shape::to_chars:
            return 1;
        case Shape::binary_mode:
        case Shape::compare_exact:
            return 2;
        case Shape::ternary_mode:
            return 3;
        case Shape::from_double:
        case Shape::from_chars:
            return 0;
    }
    return 0;
}

const CrFunction* cr_functions() { return kFunctions; }
int cr_function_count() { return static_cast<int>(sizeof kFunctions / sizeof kFunctions[0]); }

// A linear search that compares the characters, without the decima_ prefix. The pointer leads into
// the static table, so it stays valid and must not be freed.
const CrFunction* find_cr_function(const std::string& name) {
    for (const CrFunction& f : kFunctions) {
        if (name == f.name) return &f;
    }
    return nullptr;
}

// The operand pointers are handed on as they are, which lets r be one of them. Only count_mode
// uses n; the other shapes ignore it.
int call_record_function(const CrFunction& f, const bcdnum* const* operands, int n, bcdnum* r,
                         decima_rounding mode) {
    switch (f.shape) {
        case Shape::unary_mode: return f.unary(operands[0], r, mode);
        case Shape::binary_mode: return f.binary(operands[0], operands[1], r, mode);
        case Shape::ternary_mode: return f.ternary(operands[0], operands[1], operands[2], r, mode);
        case Shape::count_mode: return f.count(operands[0], r, n, mode);
        // Shapes without both a mode and a result record end here, and r is left untouched.
        default: return -1;
    }
}

const char* mode_name(decima_rounding mode) {
    switch (mode) {
        case DECIMA_NEAREST_EVEN: return "NEAREST_EVEN";
        case DECIMA_NEAREST_AWAY: return "NEAREST_AWAY";
        case DECIMA_TOWARD_ZERO: return "TOWARD_ZERO";
        case DECIMA_UPWARD: return "UPWARD";
        case DECIMA_DOWNWARD: return "DOWNWARD";
    }
    // Reached only for a value that is none of the five modes.
    return "invalid mode";
}

}  // namespace decima_cr_test
