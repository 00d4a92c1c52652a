// Exponential and logarithm.
// The exponential's pseudo-multiplication in binary words, for the fast
// form of pseudo_multiply.
#ifndef DECIMA_EXPLOG_EXP_BINARY_PRODUCT_H
#define DECIMA_EXPLOG_EXP_BINARY_PRODUCT_H

#include "arith/decimal_limbs.h"
#include "core/operand.h"

DECIMA_INTERNAL_BEGIN

// The result of pseudo_multiply for the remainder R = floor(r 10^64) (below
// 10^65) and the exponent n, into out. Returns false, out holding nothing of
// use, where the binary form cannot decide the rounding for certain (or R is
// above ln 10); the decimal loop then computes it.
bool exp_binary_product(const DecimalLimbs<4>& rest, int n, Operand& out);

DECIMA_INTERNAL_END

#endif
