// Every exported function of the library in one table, in the order of
// lib/exports, with a uniform way to call it. The thread test and the fuzz
// targets walk this table so that a new export is exercised by all of them.
#ifndef DECIMA_TESTS_ALL_FUNCTIONS_H
#define DECIMA_TESTS_ALL_FUNCTIONS_H

#include <cstddef>

#include "decima.h"

namespace decima_test {

// How a function takes its arguments (the parameter lists of decima.h).
enum class Shape {
    unary,    // f(a, r)
    binary,   // f(a, b, r)
    compare,  // int f(a, b)
    clear,    // f(r)
    round,    // f(a, r, n)
    poly,     // f(c, x, r, n): c points at n + 1 records
};

struct LibraryFunction {
    const char* name;
    Shape shape;
    void (*unary)(const bcdnum*, bcdnum*);
    void (*binary)(const bcdnum*, const bcdnum*, bcdnum*);
    int (*compare)(const bcdnum*, const bcdnum*);
    void (*clear)(bcdnum*);
    void (*round)(const bcdnum*, bcdnum*, int);
    void (*poly)(const bcdnum*, const bcdnum*, bcdnum*, int);
};

// The arguments of one call. Unused members are ignored: `a` is the first
// operand (the coefficient array of bcdpoly), `b` the second (x of bcdpoly),
// `n` the count of bcdround and bcdpoly.
struct Args {
    const bcdnum* a = nullptr;
    const bcdnum* b = nullptr;
    int n = 0;
};

// A table entry for a function of each parameter list.
using UnaryFn = void (*)(const bcdnum*, bcdnum*);
using BinaryFn = void (*)(const bcdnum*, const bcdnum*, bcdnum*);
using CompareFn = int (*)(const bcdnum*, const bcdnum*);
using ClearFn = void (*)(bcdnum*);
using RoundFn = void (*)(const bcdnum*, bcdnum*, int);
using PolyFn = void (*)(const bcdnum*, const bcdnum*, bcdnum*, int);
inline LibraryFunction function_entry(const char* name, UnaryFn f) { return {name, Shape::unary, f, nullptr, nullptr, nullptr, nullptr, nullptr}; }
inline LibraryFunction function_entry(const char* name, BinaryFn f) { return {name, Shape::binary, nullptr, f, nullptr, nullptr, nullptr, nullptr}; }
inline LibraryFunction function_entry(const char* name, CompareFn f) { return {name, Shape::compare, nullptr, nullptr, f, nullptr, nullptr, nullptr}; }
inline LibraryFunction function_entry(const char* name, ClearFn f) { return {name, Shape::clear, nullptr, nullptr, nullptr, f, nullptr, nullptr}; }
inline LibraryFunction function_entry(const char* name, RoundFn f) { return {name, Shape::round, nullptr, nullptr, nullptr, nullptr, f, nullptr}; }
inline LibraryFunction function_entry(const char* name, PolyFn f) { return {name, Shape::poly, nullptr, nullptr, nullptr, nullptr, nullptr, f}; }

// Number of record operands besides the count: 0, 1 or 2 (bcdpoly: 2, its
// coefficient array counting as one).
int operand_count(Shape shape);

// Calls f with args; writes the result record to *r (not for compare, which
// leaves *r alone) and returns bcdcmp's result, 0 for the others.
int call(const LibraryFunction& f, const Args& args, bcdnum* r);

// The table of all 50 functions of lib/exports, in that file's order.
extern const LibraryFunction all_functions[];
extern const std::size_t all_functions_count;

}  // namespace decima_test

#endif
