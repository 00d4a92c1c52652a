// What one measured call sees: the operands of one function in the forms of
// the three libraries, and the places its results go.
#ifndef DECIMA_BENCH_CONTEXT_H
#define DECIMA_BENCH_CONTEXT_H

#include <mpfr.h>

#include <cstddef>

#include "decima.h"

namespace decima_bench {

// The MPFR precision the library is compared with: 193 bits hold 58 decimal
// digits.
constexpr mpfr_prec_t kMpfrPrecision = 193;

// A value of Boost.Multiprecision's cpp_dec_float<58>; complete only in the
// file of the Boost side (boost_side.cpp), so that Boost's headers are read
// there alone.
struct BoostValue;

// Call i of a function reads operand i of its pools (a + i, b + i; ma + i,
// mb + i; ba + i, bb + i) and writes r (decima), mr (MPFR) or br (Boost).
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

    const BoostValue* ba;
    const BoostValue* bb;
    BoostValue* br;
    BoostValue* bt;  // a temporary of the compositions
    const BoostValue* bpi;
    const BoostValue* btwo_pi;
};

// One measured call: call i of a function, in one of the libraries.
using Kernel = void (*)(const Context&, std::size_t);

}  // namespace decima_bench

#endif
