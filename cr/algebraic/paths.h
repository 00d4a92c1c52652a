// The two paths of the algebraic functions. Each exported function tries its
// fast path, which works on the records' packed digits and machine words and
// declines (returning fast::kDeclined, having written nothing) what it does
// not take: zero, marked and malformed operands, an invalid mode, results at
// the edges of the range and the other cases each states; the general path,
// on the exact wide integers, takes every call. Both give the same record and
// bits wherever the fast one answers; the suite compares them
// (tests/cr/fast_paths_test.cpp).
#ifndef DECIMA_CR_ARITH_PATHS_H
#define DECIMA_CR_ARITH_PATHS_H

#include "decima/cr.h"
#include "fast/record_words.h"

namespace decima::internal::cr {

// The end of a fast path that gave `bits`: those; or, for a call it
// declined, the general path's answer when Fallback (the exported function,
// whose fast path so hands over in a tail call) and kDeclined otherwise
// (the fast_ functions below).
template <bool Fallback, class General>
inline int settled(int bits, General general) {
    if constexpr (Fallback) {
        if (bits == fast::kDeclined) return general();
    }
    return bits;
}

int fast_add(const bcdnum* a, const bcdnum* b, bcdnum* r, decima_rounding mode);
int fast_sub(const bcdnum* a, const bcdnum* b, bcdnum* r, decima_rounding mode);
int general_add(const bcdnum* a, const bcdnum* b, bcdnum* r, decima_rounding mode);
int general_sub(const bcdnum* a, const bcdnum* b, bcdnum* r, decima_rounding mode);

int fast_mul(const bcdnum* a, const bcdnum* b, bcdnum* r, decima_rounding mode);
int general_mul(const bcdnum* a, const bcdnum* b, bcdnum* r, decima_rounding mode);

int fast_div(const bcdnum* a, const bcdnum* b, bcdnum* r, decima_rounding mode);
int general_div(const bcdnum* a, const bcdnum* b, bcdnum* r, decima_rounding mode);

int fast_fma(const bcdnum* a, const bcdnum* b, const bcdnum* c, bcdnum* r, decima_rounding mode);
int general_fma(const bcdnum* a, const bcdnum* b, const bcdnum* c, bcdnum* r, decima_rounding mode);

int fast_sqrt(const bcdnum* a, bcdnum* r, decima_rounding mode);
int general_sqrt(const bcdnum* a, bcdnum* r, decima_rounding mode);

int fast_hypot(const bcdnum* a, const bcdnum* b, bcdnum* r, decima_rounding mode);
int general_hypot(const bcdnum* a, const bcdnum* b, bcdnum* r, decima_rounding mode);

int fast_round(const bcdnum* a, bcdnum* r, int n, decima_rounding mode);
int general_round(const bcdnum* a, bcdnum* r, int n, decima_rounding mode);

// decima_cmp's order (-1, 0, +1; DECIMA_INVALID) by both paths; the fast
// one returns kOrderDeclined (not kDeclined, which is an order) for what it
// leaves to the general one.
inline constexpr int kOrderDeclined = 2;
int fast_cmp(const bcdnum* a, const bcdnum* b);
int general_cmp(const bcdnum* a, const bcdnum* b);

}  // namespace decima::internal::cr

#endif
