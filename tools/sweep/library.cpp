/*
 * Loads one build of the library and routes calls into it through a table of function names and
 * argument shapes. open fills symbols_ in the order of kFunctions, so a single index selects name,
 * shape and address; it has to succeed before a call is made. The shape then decides which pointer
 * type the untyped address is cast to.
 */
#include "library.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace sweep {

// Turns a registry entry into a table row: (bcdcmp, compare) becomes {"bcdcmp", Shape::compare}.
#define DECIMA_SWEEP_ENTRY(name, shape) {#name, Shape::shape},
const FunctionInfo kFunctions[kFunctionCount] = {DECIMA_FUNCTIONS(DECIMA_SWEEP_ENTRY)};
#undef DECIMA_SWEEP_ENTRY

int function_index(const std::string& name) {
    for (int i = 0; i < kFunctionCount; ++i) {
        if (name == kFunctions[i].name) return i;
    }
    return -1;
}

namespace {

using UnaryFn = void (*)(const bcdnum*, bcdnum*);
using BinaryFn = void (*)(const bcdnum*, const bcdnum*, bcdnum*);
using CompareFn = int (*)(const bcdnum*, const bcdnum*);
using ClearFn = void (*)(bcdnum*);
using CountFn = void (*)(const bcdnum*, bcdnum*, int);
using PolyFn = void (*)(const bcdnum*, const bcdnum*, bcdnum*, int);

template <typename Fn>
Fn as(void* symbol) {
    return reinterpret_cast<Fn>(symbol);
}

[[noreturn]] void unknown(const char* name) {
    std::fprintf(stderr, "sweep: no function %s\n", name);
    std::abort();
}

}  // namespace

std::string Library::open(const std::string& path) {
    path_ = path;
    // RTLD_NOW binds functions at load time, so an unresolved one fails here and not in the middle
    // of a sweep.
    handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) return dlerror();
    for (int i = 0; i < kFunctionCount; ++i) {
        symbols_[i] = dlsym(handle_, kFunctions[i].name);
        if (symbols_[i] == nullptr) return std::string("missing ") + kFunctions[i].name;
    }
    return {};
}

Outcome Library::call(int function, const Args& args) const {
    Outcome out;
    void* f = symbols_[function];
    switch (kFunctions[function].shape) {
        case Shape::unary: as<UnaryFn>(f)(args.a, &out.r); break;
        case Shape::binary: as<BinaryFn>(f)(args.a, args.b, &out.r); break;
        // Only value is set here; out.r keeps its zero initialisation.
        case Shape::compare: out.value = as<CompareFn>(f)(args.a, args.b); break;
        case Shape::clear: as<ClearFn>(f)(&out.r); break;
        case Shape::count: as<CountFn>(f)(args.a, &out.r, args.n); break;
        case Shape::poly: as<PolyFn>(f)(args.a, args.b, &out.r, args.n); break;
    }
    return out;
}

bcdnum Library::unary(const char* name, const bcdnum& a) const {
    const int i = function_index(name);
    // The index is tested first because -1 must not subscript kFunctions; another shape would mean
    // a call with the wrong signature.
    if (i < 0 || kFunctions[i].shape != Shape::unary) unknown(name);
    bcdnum r{};
    as<UnaryFn>(symbols_[i])(&a, &r);
    return r;
}

bcdnum Library::binary(const char* name, const bcdnum& a, const bcdnum& b) const {
    const int i = function_index(name);
    if (i < 0 || kFunctions[i].shape != Shape::binary) unknown(name);
    bcdnum r{};
    as<BinaryFn>(symbols_[i])(&a, &b, &r);
    return r;
}

int Library::compare(const bcdnum& a, const bcdnum& b) const {
    return as<CompareFn>(symbols_[function_index("bcdcmp")])(&a, &b);
}

const bcdnum& Library::constant(const char* name) const {
    // A constant is data, so the symbol is the address of the record itself, and the returned
    // reference points into the loaded library.
    void* symbol = dlsym(handle_, name);
    if (symbol == nullptr) unknown(name);
    return *static_cast<const bcdnum*>(symbol);
}

}  // namespace sweep
