// What one measured call sees: the operands of one function in both forms and
// the places its results go.
#ifndef DECIMA_BENCH_CONTEXT_H
#define DECIMA_BENCH_CONTEXT_H

#include <mpfr.h>

#include <cstddef>

#include "decima.h"

namespace decima_bench {

// The MPFR precision the library is compared with: 193 bits hold 58 decimal
// digits.
constexpr mpfr_prec_t kMpfrPrecision = 193;

// Call i of a function reads operand i of its pools (a + i, b + i; ma + i,
// mb + i) and writes r (decima) or mr (MPFR).
struct Context {
    const bcdnum* a;
    const bcdnum* b;
    const int* digits;  // bcdround's n, one per operand
    bcdnum* r;

    mpfr_srcptr ma;
    mpfr_srcptr mb;
    mpfr_ptr mr;
    mpfr_ptr mt;        // a temporary of the compositions
    mpfr_ptr mrounded;  // one destination per operand, of n digits' worth of bits
    mpfr_srcptr pi;
    mpfr_srcptr two_pi;
};

// One measured call: call i of a function, in one of the two libraries.
using Kernel = void (*)(const Context&, std::size_t);

}  // namespace decima_bench

#endif
