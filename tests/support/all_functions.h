// Every exported function of the library in one table, in the order of
// lib/exports (the table is built from the registry's generated list,
// function_list.h), with a uniform way to call it. The thread test, the
// reference comparisons and the fuzz targets walk this table so that a new
// export is exercised by all of them.
#ifndef DECIMA_TESTS_ALL_FUNCTIONS_H
#define DECIMA_TESTS_ALL_FUNCTIONS_H

#include <cstddef>

#include "decima.h"

namespace decima_test {

// How a function takes its arguments: the shapes of the registry
// (lib/exports) and the parameter lists of decima.h.
enum class Shape {
    unary,    // f(a, r)
    binary,   // f(a, b, r)
    compare,  // int f(a, b)
    clear,    // f(r)
    count,    // f(a, r, n)
    poly,     // f(c, x, r, n): c points at n + 1 records
};

using UnaryFn = void (*)(const bcdnum*, bcdnum*);
using BinaryFn = void (*)(const bcdnum*, const bcdnum*, bcdnum*);
using CompareFn = int (*)(const bcdnum*, const bcdnum*);
using ClearFn = void (*)(bcdnum*);
using CountFn = void (*)(const bcdnum*, bcdnum*, int);
using PolyFn = void (*)(const bcdnum*, const bcdnum*, bcdnum*, int);

struct LibraryFunction {
    const char* name;
    Shape shape;
    UnaryFn unary;
    BinaryFn binary;
    CompareFn compare;
    ClearFn clear;
    CountFn count;
    PolyFn poly;
};

// The arguments of one call. Unused members are ignored: `a` is the first
// operand (the coefficient array of bcdpoly), `b` the second (x of bcdpoly),
// `n` the count of bcdround and bcdpoly.
struct Args {
    const bcdnum* a = nullptr;
    const bcdnum* b = nullptr;
    int n = 0;
};

// A table entry for a function of the registry's shape S: the function must
// have exactly the parameter list of S, so that a table built from the
// registry (DECIMA_FUNCTIONS) does not compile when a declaration and its
// registry line disagree.
template <Shape S>
struct ShapeSignature;
template <> struct ShapeSignature<Shape::unary> { using type = UnaryFn; };
template <> struct ShapeSignature<Shape::binary> { using type = BinaryFn; };
template <> struct ShapeSignature<Shape::compare> { using type = CompareFn; };
template <> struct ShapeSignature<Shape::clear> { using type = ClearFn; };
template <> struct ShapeSignature<Shape::count> { using type = CountFn; };
template <> struct ShapeSignature<Shape::poly> { using type = PolyFn; };

template <Shape S>
constexpr LibraryFunction function_entry(const char* name, typename ShapeSignature<S>::type f) {
    LibraryFunction e{name, S, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    if constexpr (S == Shape::unary) e.unary = f;
    if constexpr (S == Shape::binary) e.binary = f;
    if constexpr (S == Shape::compare) e.compare = f;
    if constexpr (S == Shape::clear) e.clear = f;
    if constexpr (S == Shape::count) e.count = f;
    if constexpr (S == Shape::poly) e.poly = f;
    return e;
}

// Number of record operands besides the count: 0, 1 or 2 (bcdpoly: 2, its
// coefficient array counting as one).
int operand_count(Shape shape);

// Calls f with args; writes the result record to *r (not for compare, which
// leaves *r alone) and returns bcdcmp's result, 0 for the others.
int call(const LibraryFunction& f, const Args& args, bcdnum* r);

// The table of every function of lib/exports, in that file's order.
extern const LibraryFunction all_functions[];
extern const std::size_t all_functions_count;

}  // namespace decima_test

#endif
