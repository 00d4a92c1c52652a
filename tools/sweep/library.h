// Two builds of libdecima side by side: each opened with dlopen, its
// functions (those of the registry, function_list.h generated from
// lib/exports) and a few constants looked up by name.
#ifndef DECIMA_SWEEP_LIBRARY_H
#define DECIMA_SWEEP_LIBRARY_H

#include <string>

#include "decima.h"
#include "function_list.h"

namespace sweep {

// How a function takes its arguments (the shapes of lib/exports).
enum class Shape { unary, binary, compare, clear, count, poly };

struct FunctionInfo {
    const char* name;
    Shape shape;
};

constexpr int kFunctionCount = DECIMA_FUNCTION_COUNT;
extern const FunctionInfo kFunctions[kFunctionCount];

// Index of a function in kFunctions, or -1.
int function_index(const std::string& name);

// The arguments of one call: `a` the first operand (the coefficients of
// bcdpoly, n + 1 records), `b` the second (x of bcdpoly), `n` the count of
// bcdround and bcdpoly.
struct Args {
    const bcdnum* a = nullptr;
    const bcdnum* b = nullptr;
    int n = 0;
};

// One call's outcome: the result record (zero for bcdcmp) and bcdcmp's value.
struct Outcome {
    bcdnum r{};
    int value = 0;
};

class Library {
public:
    // Opens the shared object at path privately (RTLD_LOCAL), so that two
    // builds of the same library can be loaded at once. Empty on success,
    // otherwise the reason.
    std::string open(const std::string& path);

    Outcome call(int function, const Args& args) const;

    // Shorthands for the classifier and the input generator.
    bcdnum unary(const char* name, const bcdnum& a) const;
    bcdnum binary(const char* name, const bcdnum& a, const bcdnum& b) const;
    int compare(const bcdnum& a, const bcdnum& b) const;
    const bcdnum& constant(const char* name) const;

    const std::string& path() const { return path_; }

private:
    void* handle_ = nullptr;
    void* symbols_[kFunctionCount] = {};
    std::string path_;
};

}  // namespace sweep

#endif
