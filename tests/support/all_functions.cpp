#include "all_functions.h"

namespace decima_test {

namespace {

using UnaryFn = void (*)(const bcdnum*, bcdnum*);
using BinaryFn = void (*)(const bcdnum*, const bcdnum*, bcdnum*);
using CompareFn = int (*)(const bcdnum*, const bcdnum*);
using ClearFn = void (*)(bcdnum*);
using RoundFn = void (*)(const bcdnum*, bcdnum*, int);
using PolyFn = void (*)(const bcdnum*, const bcdnum*, bcdnum*, int);

// One overload per parameter list, so that the table below states only names.
LibraryFunction entry(const char* name, UnaryFn f) { return {name, Shape::unary, f, nullptr, nullptr, nullptr, nullptr, nullptr}; }
LibraryFunction entry(const char* name, BinaryFn f) { return {name, Shape::binary, nullptr, f, nullptr, nullptr, nullptr, nullptr}; }
LibraryFunction entry(const char* name, CompareFn f) { return {name, Shape::compare, nullptr, nullptr, f, nullptr, nullptr, nullptr}; }
LibraryFunction entry(const char* name, ClearFn f) { return {name, Shape::clear, nullptr, nullptr, nullptr, f, nullptr, nullptr}; }
LibraryFunction entry(const char* name, RoundFn f) { return {name, Shape::round, nullptr, nullptr, nullptr, nullptr, f, nullptr}; }
LibraryFunction entry(const char* name, PolyFn f) { return {name, Shape::poly, nullptr, nullptr, nullptr, nullptr, nullptr, f}; }

#define DECIMA_ENTRY(name) entry(#name, name)

}  // namespace

const LibraryFunction all_functions[] = {
    DECIMA_ENTRY(bcdadd),   DECIMA_ENTRY(bcdsub),    DECIMA_ENTRY(bcdcmp),    DECIMA_ENTRY(bcdmax),
    DECIMA_ENTRY(bcdabs),   DECIMA_ENTRY(bcdneg),    DECIMA_ENTRY(bcdchs),    DECIMA_ENTRY(bcdmov),
    DECIMA_ENTRY(bcdclear), DECIMA_ENTRY(bcdmul),    DECIMA_ENTRY(bcddiv),    DECIMA_ENTRY(bcdsqrt),
    DECIMA_ENTRY(bcdint),   DECIMA_ENTRY(bcdfrac),   DECIMA_ENTRY(bcdround),  DECIMA_ENTRY(bcde2f),
    DECIMA_ENTRY(bcdlog),   DECIMA_ENTRY(bcdlog10),  DECIMA_ENTRY(bcdexp),    DECIMA_ENTRY(bcdten2x),
    DECIMA_ENTRY(bcdpow),   DECIMA_ENTRY(bcdpoly),   DECIMA_ENTRY(bcdsin),    DECIMA_ENTRY(bcdcos),
    DECIMA_ENTRY(bcdcsc),   DECIMA_ENTRY(bcdsec),    DECIMA_ENTRY(bcdtan),    DECIMA_ENTRY(bcdcot),
    DECIMA_ENTRY(bcdsin2),  DECIMA_ENTRY(bcdatan),   DECIMA_ENTRY(bcdatan2),  DECIMA_ENTRY(bcdacot),
    DECIMA_ENTRY(bcdasin),  DECIMA_ENTRY(bcdacos),   DECIMA_ENTRY(bcdacsc),   DECIMA_ENTRY(bcdasec),
    DECIMA_ENTRY(bcdsinh),  DECIMA_ENTRY(bcdcosh),   DECIMA_ENTRY(bcdtanh),   DECIMA_ENTRY(bcdcoth),
    DECIMA_ENTRY(bcdcsch),  DECIMA_ENTRY(bcdsech),   DECIMA_ENTRY(bcdasinh),  DECIMA_ENTRY(bcdacosh),
    DECIMA_ENTRY(bcdatanh), DECIMA_ENTRY(bcdacsch),  DECIMA_ENTRY(bcdasech),  DECIMA_ENTRY(bcdacoth),
    DECIMA_ENTRY(bcdhypot), DECIMA_ENTRY(bcdlgamma),
};

const std::size_t all_functions_count = sizeof all_functions / sizeof all_functions[0];

int operand_count(Shape shape) {
    switch (shape) {
        case Shape::clear: return 0;
        case Shape::unary:
        case Shape::round: return 1;
        case Shape::binary:
        case Shape::compare:
        case Shape::poly: return 2;
    }
    return 0;
}

int call(const LibraryFunction& f, const Args& args, bcdnum* r) {
    switch (f.shape) {
        case Shape::unary: f.unary(args.a, r); return 0;
        case Shape::binary: f.binary(args.a, args.b, r); return 0;
        case Shape::compare: return f.compare(args.a, args.b);
        case Shape::clear: f.clear(r); return 0;
        case Shape::round: f.round(args.a, r, args.n); return 0;
        case Shape::poly: f.poly(args.a, args.b, r, args.n); return 0;
    }
    return 0;
}

}  // namespace decima_test
