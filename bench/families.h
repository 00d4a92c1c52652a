// The families of measured functions: each a table of cases, one row per
// function of one library, with the loops of its decima and MPFR sides. Another
// library built on decima joins as a table of Case rows (its own header, like
// cases.h) and one line here.
#ifndef DECIMA_BENCH_FAMILIES_H
#define DECIMA_BENCH_FAMILIES_H

#include <span>

#include "cases.h"
#include "cr_cases.h"
#include "loops.h"

namespace decima_bench {

struct Family {
    const char* name;
    std::span<const Case> cases;
    std::span<const Loop> decima;  // decima[i] runs cases[i].decima
    std::span<const Loop> mpfr;    // mpfr[i] runs cases[i].mpfr_call
};

inline constexpr Family kFamilies[] = {
    {"decima", kCases, kLoops<kCases, &Case::decima>, kLoops<kCases, &Case::mpfr_call>},
    {"decima_cr", kCrCases, kLoops<kCrCases, &Case::decima>, kLoops<kCrCases, &Case::mpfr_call>},
};

}  // namespace decima_bench

#endif
