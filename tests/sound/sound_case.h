// The runner of the sound-result tables: each case gives the exact result
// record (checked as case_runner.h checks every table, aliasing included)
// and, where that record is a finite value, the value itself from mpmath,
// computed once at 300 digits and written here to 64. The result must lie
// within the table's bound of it. Cases without a reference are special
// values (poles, saturation, domain errors) or the arguments just outside a
// region, whose records are those of the closed formulas there.
#ifndef DECIMA_TESTS_SOUND_SOUND_CASE_H
#define DECIMA_TESTS_SOUND_SOUND_CASE_H

#include <initializer_list>
#include <string>

#include "case_runner.h"
#include "reference_error.h"

namespace decima_test {

// An error bound: `units` of the 58th significant digit of the reference, or
// with `absolute_power` set, units of 10^absolute_power.
struct Bound {
    double units;
    bool absolute = false;
    int absolute_power = 0;
};

constexpr Bound last_digits(double units) { return {units}; }
constexpr Bound absolute(double units, int power) { return {units, true, power}; }

struct SoundCase {
    Rec x;
    Rec want;
    const char* reference = nullptr;
};

struct SoundPairCase {
    Rec a;
    Rec b;
    Rec want;
    const char* reference = nullptr;
};

inline void expect_within(const bcdnum& got, const char* reference, Bound bound, const std::string& what) {
    if (reference == nullptr) return;
    const double error = bound.absolute ? error_in_units(got, reference, bound.absolute_power)
                                        : error_in_last_digits(got, reference);
    EXPECT_LE(error, bound.units) << what << " = " << show(got) << "\n  reference " << reference;
}

inline void run_sound(UnaryFn fn, const char* name, Bound bound, std::initializer_list<SoundCase> cases) {
    for (const SoundCase& c : cases) {
        const bcdnum x = c.x.get();
        const bcdnum want = c.want.get();
        run_unary(fn, name, x, want);
        expect_within(want, c.reference, bound, std::string(name) + "(" + show(x) + ")");
    }
}

inline void run_sound(BinaryFn fn, const char* name, Bound bound, std::initializer_list<SoundPairCase> cases) {
    for (const SoundPairCase& c : cases) {
        const bcdnum a = c.a.get();
        const bcdnum b = c.b.get();
        const bcdnum want = c.want.get();
        run_binary(fn, name, a, b, want);
        expect_within(want, c.reference, bound, std::string(name) + "(" + show(a) + ", " + show(b) + ")");
    }
}

}  // namespace decima_test

#endif
