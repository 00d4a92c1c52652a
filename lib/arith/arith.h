// Arithmetic substrate: the whole layer, and its interface for the code
// built on it (the library's routines, and libraries beside it that link the
// CMake target decima_arith).
//
// The layer is header-only and lies under everything else: it includes only
// its own headers and the standard ones (no record, no public header; the
// test library_layers checks it). Its names live in decima::internal, which
// a file opens with DECIMA_INTERNAL_BEGIN and closes with DECIMA_INTERNAL_END
// (config.h), so that code built with the portable arithmetic gets names of
// its own. Every routine is a pure function of its arguments: no state, no
// allocation, no exceptions, and the same bits from the fast and the
// portable form of each primitive on every machine.
//
//   config.h            the choices of the build: DECIMA_HAVE_INT128,
//                       DECIMA_HAVE_CARRY_INTRINSICS, DECIMA_HAVE_SSE2,
//                       DECIMA_HAVE_WORD_BUILTINS (all off with
//                       DECIMA_PORTABLE_ARITHMETIC); DECIMA_ALWAYS_INLINE.
//   words.h             64-bit words: Wide product(a, b) (64 x 64 -> 128,
//                       the portable form product_portable), mul_high,
//                       add_carry / sub_borrow, Column (the column sums of
//                       a long product); uint128_t where there is one.
//   byte_order.h        load_be64 / store_be64: eight bytes as a word, the
//                       first most significant, on any machine.
//   limb_arith.h        limbs of 18 decimal digits (namespace limb_arith):
//                       kLimbBase, power_of_ten and the table kPowers,
//                       reciprocals of the powers (kReciprocals, div_pow10,
//                       split), add_limb / sub_limb with the carry in base
//                       10^18, digit_group (the digits of a window in one
//                       or two limbs).
//   decimal_limbs.h     DecimalLimbs<N>: N limbs of 18 digits, least
//                       significant first; sums, differences, moves by any
//                       number of places (DecimalShift), small multiples,
//                       digit windows, mantissas in and out.
//   nine_digit_limbs.h  numbers in limbs of 9 digits (namespace
//                       nine_digits): exact products with 32 x 32 -> 64-bit
//                       multiplications on every machine.
//   packed_digits.h     PackedDigits: 64 packed decimal digits in four words,
//                       most significant first, and their decimal arithmetic
//                       a word at a time (a mantissa is positions 0..57).
//   digit_words.h       packed digits <-> binary values, a word (or, with
//                       SSE2, two) at a time.
//   kernel_limbs.h      Limbs8 / Limbs16: a 64-digit number in binary limbs
//                       of 8 or 16 digits, most significant first, for the
//                       multiplication, division and square-root kernels;
//                       LimbProduct, their full product and its top half.
//   binary_words.h      BinaryWords: a 256-bit binary number (a fraction of
//                       2^256, or an integer) and its truncated products.
#ifndef DECIMA_ARITH_ARITH_H
#define DECIMA_ARITH_ARITH_H

#include "arith/binary_words.h"
#include "arith/byte_order.h"
#include "arith/config.h"
#include "arith/decimal_limbs.h"
#include "arith/digit_words.h"
#include "arith/kernel_limbs.h"
#include "arith/limb_arith.h"
#include "arith/nine_digit_limbs.h"
#include "arith/packed_digits.h"
#include "arith/words.h"

#endif
