// Trigonometric functions.
// The registers of the rotation behind rottan, and the rotation's steps
// taken one at a time: what every form of it shares.
//
// The rotation turns the vector (X, Y) = (1, 0) by atan(10^-k) as often as
// count k says, for k = 0..58: each turn is Y' = Y + 10^-k X, X' = X -
// 10^-k Y, the product with 1 + i 10^-k, with X's new digits cut after its
// last place. S keeps Y 10^k, so that every addition into S has the same
// alignment and X is updated from S moved 2k places; between the levels S
// is multiplied by ten.
#ifndef DECIMA_TRIG_ROTATION_REGISTERS_H
#define DECIMA_TRIG_ROTATION_REGISTERS_H

#include "arith/decimal_limbs.h"
#include "core/operand.h"

DECIMA_INTERNAL_BEGIN

namespace rotation {

// Rotations by atan(10^-k) for k = 0..58.
constexpr int kSteps = 59;

// X in units of 10^-62, 66 digits in the window the digit loop keeps,
// which wraps at 10^66 (X itself stays below 1.5).
using Vector = DecimalLimbs<4>;
constexpr int kXUnitsWeight = 62;
constexpr int kXWindowDigits = 66;
// Only X's digits below 10^63 (its units and fraction digits) go into S; the
// three above them are zero unless X went below zero and wrapped.
constexpr int kXAddedDigits = 63;
// S = Y 10^k in the same unit: 126 digits in the window (limb count 7),
// which wraps at 10^126 like the digit loop's. Y < 1.5 for an angle up to
// pi/2, and below 100 for any the loop takes (up to 12 turns by pi/4 with
// the stretch 2^6 1.05), so at level k S has at most 64 + k digits, and
// W = 10^-2k S, in X's unit, 64 - k.
using Scaled = DecimalLimbs<7>;
constexpr int kSDigits = 64;

// The 58 digits of v of weights 10^top .. 10^(top - 57) as mantissa words,
// for top >= 57 (digits above 10^top dropped), as v.mantissa_from(top)
// gives them: four chunks of v's digits, each read from the one or two
// limbs it lies in and packed.
template <int N>
DECIMA_ALWAYS_INLINE PackedDigits digits_from_inline(const DecimalLimbs<N>& v, int top) {
    using limb_arith::kPowers;
    PackedDigits out;
    out.w[0] = bcd16_digits(v.digits(top - 15, 16));
    out.w[1] = bcd16_digits(v.digits(top - 31, 16));
    out.w[2] = bcd16_digits(v.digits(top - 47, 16));
    out.w[3] = bcd16_digits(v.digits(top - 57, 10) * kPowers.of[6]);
    return out;
}

template <int N>
PackedDigits digits_from(const DecimalLimbs<N>& v, int top) {
    return digits_from_inline(v, top);
}

// The same for a top that is most often one of First .. Last: each of those
// read with its places known to the compiler.
template <int First, int Last, int N>
PackedDigits digits_from_near(const DecimalLimbs<N>& v, int top) {
    if constexpr (First > Last) {
        return digits_from(v, top);
    } else {
        if (top == First) return digits_from_inline(v, First);
        return digits_from_near<First + 1, Last>(v, top);
    }
}

// The pair at the start of a level: S = Y 10^(62 + k) and X 10^62.
struct Pair {
    Scaled s;
    Vector x;
};

// The rotations of levels `first` .. 58, a turn at a time, from the pair at
// the start of level `first`; the pair after the last level's move of S.
void turn_levels_one_by_one(Pair& p, const int* counts, int first);

// The quotient operands read from the pair after the last level (S = Y
// 10^121): Y's first non-zero digit from weight 10^0 down, and 58 digits
// from there (zeros past the window's end); X's first non-zero fraction
// digit and 58 from there, or 1 when a single rotation was made in all.
Operand y_operand(const Scaled& s);
Operand x_operand(const Vector& x, int rotations);

}  // namespace rotation

DECIMA_INTERNAL_END

#endif
