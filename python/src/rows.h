// The one table of the package's functions: each row pairs a function of
// libdecima (the bytes of ROUND_LIBRARY) with its correctly rounded twin in
// decima_cr (the five other modes). A twin that decima_cr does not have yet
// is nullptr, marked "twin not landed": the library function then serves in
// every mode, and the twin's arrival is the change of its row alone. A row
// with no library function (nullptr) is an exact operation or one that
// libdecima lacks: the twin serves under ROUND_LIBRARY too, rounding halves
// away from zero there.
#ifndef DECIMA_PYTHON_ROWS_H
#define DECIMA_PYTHON_ROWS_H

#include "decima/cr.h"
#include "library_ops.h"

namespace decima_python {

using LibraryUnary = void (*)(const bcdnum*, bcdnum*);
using LibraryBinary = void (*)(const bcdnum*, const bcdnum*, bcdnum*);
using TwinUnary = int (*)(const bcdnum*, bcdnum*, decima_rounding);
using TwinBinary = int (*)(const bcdnum*, const bcdnum*, bcdnum*, decima_rounding);

struct UnaryRow {
    const char* name;  // the module function
    LibraryUnary library;
    UnaryConditions conditions;  // what a library result shows
    TwinUnary twin;              // nullptr: twin not landed
    const char* doc;
};

struct BinaryRow {
    const char* name;
    LibraryBinary library;  // nullptr: none (the twin in every mode)
    BinaryConditions conditions;
    TwinBinary twin;
    const char* doc;
};

// The row's function on x in the rounding field's mode (kRoundLibrary or a
// decima_cr mode): the result in r, decima_cr's bits returned (for a
// library result, those its markers show).
int call_row(const UnaryRow& row, const bcdnum& x, bcdnum& r, int rounding);
int call_row(const BinaryRow& row, const bcdnum& a, const bcdnum& b, bcdnum& r, int rounding);

// clang-format off
// The functions at module level of one argument: the x of each doc string
// is anything Decimal() accepts, rounded once into a Decimal first.
inline constexpr UnaryRow kUnaryRows[] = {
//   name      libdecima      conditions     decima_cr
    {"sqrt",   bcdsqrt,       no_pole,       decima_sqrt,
     "sqrt(x, /)\n--\n\nThe square root of x. x < 0: InvalidOperation."},
    {"exp",    bcdexp,        no_pole,       decima_exp,
     "exp(x, /)\n--\n\ne to the power x."},
    {"exp10",  bcdten2x,      no_pole,       decima_exp10,
     "exp10(x, /)\n--\n\n10 to the power x (exact for integral x in range)."},
    {"ln",     bcdlog,        pole_at_zero,  decima_log,
     "ln(x, /)\n--\n\nThe natural logarithm of x. x = 0: DivisionByZero; x < 0: InvalidOperation."},
    {"log10",  bcdlog10,      pole_at_zero,  decima_log10,
     "log10(x, /)\n--\n\nThe common logarithm of x (exact for powers of ten). x = 0: DivisionByZero;\n"
     "x < 0: InvalidOperation."},
    {"sin",    bcdsin,        no_pole,       decima_sin,
     "sin(x, /)\n--\n\nThe sine of x (radians)."},
    {"cos",    bcdcos,        no_pole,       decima_cos,
     "cos(x, /)\n--\n\nThe cosine of x (radians)."},
    {"tan",    bcdtan,        no_pole,       decima_tan,
     "tan(x, /)\n--\n\nThe tangent of x (radians)."},
    {"cot",    bcdcot,        pole_at_zero,  decima_cot,
     "cot(x, /)\n--\n\nThe cotangent of x (radians). x = 0: DivisionByZero."},
    {"sec",    bcdsec,        no_pole,       decima_sec,
     "sec(x, /)\n--\n\nThe secant 1 / cos x (radians)."},
    {"csc",    bcdcsc,        pole_at_zero,  decima_csc,
     "csc(x, /)\n--\n\nThe cosecant 1 / sin x (radians). x = 0: DivisionByZero."},
    {"sin2",   bcdsin2,       no_pole,       decima_sin2,
     "sin2(x, /)\n--\n\n|sin x| (radians)."},
    {"asin",   bcdasin,       no_pole,       decima_asin,
     "asin(x, /)\n--\n\nThe arcsine of x, in [-pi/2, pi/2]. |x| > 1: InvalidOperation."},
    {"acos",   bcdacos,       no_pole,       decima_acos,
     "acos(x, /)\n--\n\nThe arccosine of x, in [0, pi]. |x| > 1: InvalidOperation."},
    {"atan",   bcdatan,       no_pole,       decima_atan,
     "atan(x, /)\n--\n\nThe arctangent of x, in [-pi/2, pi/2]."},
    {"acot",   bcdacot,       no_pole,       decima_acot,
     "acot(x, /)\n--\n\nThe arccotangent pi/2 - atan x, in (0, pi)."},
    {"asec",   bcdasec,       no_pole,       decima_asec,
     "asec(x, /)\n--\n\nThe arcsecant acos(1/x). |x| < 1: InvalidOperation."},
    {"acsc",   bcdacsc,       no_pole,       decima_acsc,
     "acsc(x, /)\n--\n\nThe arccosecant asin(1/x). |x| < 1: InvalidOperation."},
    {"sinh",   bcdsinh,       no_pole,       decima_sinh,
     "sinh(x, /)\n--\n\nThe hyperbolic sine of x."},
    {"cosh",   bcdcosh,       no_pole,       decima_cosh,
     "cosh(x, /)\n--\n\nThe hyperbolic cosine of x."},
    {"tanh",   bcdtanh,       no_pole,       decima_tanh,
     "tanh(x, /)\n--\n\nThe hyperbolic tangent of x."},
    {"coth",   bcdcoth,       pole_at_zero,  decima_coth,
     "coth(x, /)\n--\n\nThe hyperbolic cotangent of x. x = 0: DivisionByZero."},
    {"sech",   bcdsech,       no_pole,       decima_sech,
     "sech(x, /)\n--\n\nThe hyperbolic secant 1 / cosh x."},
    {"csch",   bcdcsch,       pole_at_zero,  decima_csch,
     "csch(x, /)\n--\n\nThe hyperbolic cosecant 1 / sinh x. x = 0: DivisionByZero."},
    {"asinh",  bcdasinh,      no_pole,       decima_asinh,
     "asinh(x, /)\n--\n\nThe inverse hyperbolic sine of x."},
    {"acosh",  bcdacosh,      no_pole,       decima_acosh,
     "acosh(x, /)\n--\n\nThe inverse hyperbolic cosine of x. x < 1: InvalidOperation."},
    {"atanh",  bcdatanh,      pole_at_unit,  decima_atanh,
     "atanh(x, /)\n--\n\nThe inverse hyperbolic tangent of x. x = +-1: DivisionByZero;\n"
     "|x| > 1: InvalidOperation."},
    {"acoth",  bcdacoth,      pole_at_unit,  decima_acoth,
     "acoth(x, /)\n--\n\nThe inverse hyperbolic cotangent of x. x = +-1: DivisionByZero;\n"
     "|x| < 1: InvalidOperation."},
    {"asech",  bcdasech,      no_pole,       decima_asech,
     "asech(x, /)\n--\n\nThe inverse hyperbolic secant of x. x = 0: DivisionByZero; x < 0 or x > 1:\n"
     "InvalidOperation."},
    {"acsch",  bcdacsch,      pole_at_zero,  decima_acsch,
     "acsch(x, /)\n--\n\nThe inverse hyperbolic cosecant of x. x = 0: DivisionByZero."},
    {"lgamma", bcdlgamma,     pole_at_gamma, decima_lgamma,
     "lgamma(x, /)\n--\n\nln |Gamma(x)|. x = 0, -1, -2, ...: DivisionByZero."},
    {"gamma",  library_gamma, pole_at_gamma, decima_tgamma,
     "gamma(x, /)\n--\n\nGamma(x), exact where (x-1)! is representable. x = 0, -1, -2, ...:\n"
     "DivisionByZero."},
};

// The functions of two arguments.
inline constexpr BinaryRow kBinaryRows[] = {
//   name         libdecima      conditions     decima_cr
    {"pow",       bcdpow,        pole_of_power, decima_pow,
     "pow(x, y, /)\n--\n\nx to the power y, exact whenever the power is representable. x = 0 with\n"
     "y < 0: DivisionByZero; x < 0 with y not an integer: InvalidOperation."},
    {"hypot",     bcdhypot,      no_pole2,      decima_hypot,
     "hypot(x, y, /)\n--\n\nsqrt(x*x + y*y) without overflow or underflow of the squares."},
    {"atan2",     library_atan2, no_pole2,      decima_atan2,
     "atan2(y, x, /)\n--\n\nThe angle of the point (x, y), in (-pi, pi], as math.atan2;\n"
     "atan2(0, 0) = 0."},
    {"fmod",      nullptr,       no_pole2,      decima_fmod,
     "fmod(x, y, /)\n--\n\nx - n*y with n the quotient x/y truncated toward zero, exact (the sign of\n"
     "x), as math.fmod and the % operator. y = 0: InvalidOperation."},
    {"remainder", nullptr,       no_pole2,      decima_remainder,
     "remainder(x, y, /)\n--\n\nx - n*y with n the integer nearest x/y (ties to even), exact, as\n"
     "math.remainder. y = 0: InvalidOperation."},
};

// The arithmetic operators' rows.
inline constexpr BinaryRow kAdd = {"+", bcdadd, no_pole2, decima_add, nullptr};
inline constexpr BinaryRow kSubtract = {"-", bcdsub, no_pole2, decima_sub, nullptr};
inline constexpr BinaryRow kMultiply = {"*", bcdmul, no_pole2, decima_mul, nullptr};
inline constexpr BinaryRow kDivide = {"/", bcddiv, pole_of_quotient, decima_div, nullptr};
// x ** n for an int n: the power by squaring under ROUND_LIBRARY.
inline constexpr BinaryRow kIntegerPower = {"**", library_integer_power, integer_power_conditions,
                                            decima_pow,
                                            nullptr};
inline constexpr BinaryRow kPower = {"**", bcdpow, pole_of_power, decima_pow,
                                     nullptr};
// clang-format on

inline constexpr int kUnaryRowCount = sizeof kUnaryRows / sizeof kUnaryRows[0];
inline constexpr int kBinaryRowCount = sizeof kBinaryRows / sizeof kBinaryRows[0];

// The index of a row by its name, for the methods and the operators that
// call a module function's row.
constexpr bool same_name(const char* a, const char* b) {
    while (*a != 0 && *a == *b) ++a, ++b;
    return *a == *b;
}
constexpr int unary_index(const char* name) {
    for (int i = 0; i < kUnaryRowCount; ++i)
        if (same_name(kUnaryRows[i].name, name)) return i;
    return -1;
}
constexpr int binary_index(const char* name) {
    for (int i = 0; i < kBinaryRowCount; ++i)
        if (same_name(kBinaryRows[i].name, name)) return i;
    return -1;
}
inline constexpr const UnaryRow& unary_row(const char* name) { return kUnaryRows[unary_index(name)]; }
inline constexpr const BinaryRow& binary_row(const char* name) { return kBinaryRows[binary_index(name)]; }

}  // namespace decima_python

#endif
