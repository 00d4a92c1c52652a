// What one measured call sees: the operands of one function in the forms of
// the three libraries, and the places its results go.
#ifndef DECIMA_BENCH_CONTEXT_H
#define DECIMA_BENCH_CONTEXT_H

#include <mpfr.h>

#include <cstddef>

#include "decima.h"
#include "decima/cr.h"

namespace decima_bench {

// The MPFR precision the library is compared with: 193 bits hold 58 decimal
// digits.
constexpr mpfr_prec_t kMpfrPrecision = 193;

// Room for any text that decima_to_chars writes (72 characters suffice) and
// for mpfr_get_str's 58 digits with a sign and the terminating NUL.
constexpr std::size_t kTextRoom = 80;

// A value of Boost.Multiprecision's cpp_dec_float<58>; complete only in the
// file of the Boost side (boost_side.cpp), so that Boost's headers are read
// there alone.
struct BoostValue;

// Call i of a function reads operand i of its pools (a + i, b + i, z + i;
// ma + i, mb + i, mz + i; ba + i, bb + i) and writes r (decima), mr (MPFR) or
// br (Boost). The conversions read operand i of the first pool as a double
// (doubles[i]) or as its decimal text (texts[i], NUL-terminated, of
// text_sizes[i] characters) and write text_out, double_out and order_out.
struct Context {
    const bcdnum* a;
    const bcdnum* b;
    const bcdnum* z;     // the third operand (fma's addend)
    const int* digits;   // bcdround's and decima_round's n, one per operand
    bcdnum* r;
    decima_rounding mode;  // of decima_cr's calls: DECIMA_NEAREST_EVEN on the pools

    const double* doubles;
    const char* const* texts;
    const std::size_t* text_sizes;
    char* text_out;      // kTextRoom characters, decima's text
    char* mpfr_text;     // kTextRoom characters, MPFR's digits
    double* double_out;  // [0] decima's, [1] MPFR's
    int* order_out;      // [0] decima's comparison, [1] MPFR's

    mpfr_srcptr ma;
    mpfr_srcptr mb;
    mpfr_srcptr mz;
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
