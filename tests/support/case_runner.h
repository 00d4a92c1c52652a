// One runner for the table-driven tests of the exported functions.
//
// A case names its operands and the expected record as decimal text, with an
// optional explicit flag byte. The runner checks the result bytes, that the
// inputs are left unchanged, and that a result record aliasing each input
// gives the same bytes.
#ifndef DECIMA_TESTS_CASE_RUNNER_H
#define DECIMA_TESTS_CASE_RUNNER_H

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "bcd_text.h"

namespace decima_test {

// A record given as text; flags < 0 takes the flag byte from the text's signs.
// Built by a constructor, not as an aggregate: GCC 12 at -O3 reports the
// strings of partly built aggregate case tables as maybe uninitialized on the
// clean-up path of a throwing initialiser.
struct Rec {
    Rec(std::string t, int f = -1) : text(std::move(t)), flags(f) {}
    std::string text;
    int flags;
    bcdnum get() const { return flags < 0 ? num(text) : num(text, static_cast<unsigned>(flags)); }
};

using UnaryFn = void (*)(const bcdnum*, bcdnum*);
using BinaryFn = void (*)(const bcdnum*, const bcdnum*, bcdnum*);

struct UnaryCase {
    Rec a;
    Rec want;
};

struct BinaryCase {
    Rec a;
    Rec b;
    Rec want;
};

inline void expect_record(const bcdnum& got, const bcdnum& want, const std::string& what) {
    EXPECT_TRUE(same_bytes(got, want)) << what << "\n   got " << show(got) << "\n  want " << show(want);
}

inline void run_unary(UnaryFn fn, const char* name, const bcdnum& a, const bcdnum& want) {
    const std::string what = std::string(name) + "(" + show(a) + ")";
    const bcdnum a_before = a;
    bcdnum r{};
    fn(&a, &r);
    expect_record(r, want, what);
    EXPECT_TRUE(same_bytes(a, a_before)) << what << ": input changed";
    bcdnum alias = a;
    fn(&alias, &alias);
    expect_record(alias, want, what + " with the result aliasing the input");
}

inline void run_binary(BinaryFn fn, const char* name, const bcdnum& a, const bcdnum& b, const bcdnum& want) {
    const std::string what = std::string(name) + "(" + show(a) + ", " + show(b) + ")";
    const bcdnum a_before = a;
    const bcdnum b_before = b;
    bcdnum r{};
    fn(&a, &b, &r);
    expect_record(r, want, what);
    EXPECT_TRUE(same_bytes(a, a_before) && same_bytes(b, b_before)) << what << ": input changed";
    bcdnum x = a;
    fn(&x, &b, &x);
    expect_record(x, want, what + " with the result aliasing the first input");
    bcdnum y = b;
    fn(&a, &y, &y);
    expect_record(y, want, what + " with the result aliasing the second input");
}

inline void run_cases(UnaryFn fn, const char* name, std::initializer_list<UnaryCase> cases) {
    for (const UnaryCase& c : cases) run_unary(fn, name, c.a.get(), c.want.get());
}

inline void run_cases(BinaryFn fn, const char* name, std::initializer_list<BinaryCase> cases) {
    for (const BinaryCase& c : cases) run_binary(fn, name, c.a.get(), c.b.get(), c.want.get());
}

}  // namespace decima_test

#endif
