// Core routines.
// Addition and subtraction: addcore, the only adder of the library, and the
// exports bcdadd and bcdsub.
#include "core/core.h"

DECIMA_INTERNAL_BEGIN

namespace {

// The working window holds 58 mantissa positions and 4 guard positions,
// 0..61, in the 64 positions of packed words.

// S's digits moved d positions down (0 <= d < 58) and cut after position 61.
PackedDigits aligned(const Operand& s, int d) {
    PackedDigits w = shifted_right(s.digits, d);
    w.w[3] &= ~uint64_t{0xFF};  // positions 62 and 63
    return w;
}

// The mantissa: positions 0..57 of the window.
PackedDigits mantissa_of(PackedDigits w) {
    w.w[3] &= ~uint64_t{0xFFFFFF};
    return w;
}

// The body of addcore, inlined into the exports so that their operands stay
// in registers.
DECIMA_ALWAYS_INLINE Operand sum(const Operand& a, const Operand& b) {
    if (is_zero(a)) return b;
    if (is_zero(b)) return a;

    const bool a_first = a.exponent > b.exponent || (a.exponent == b.exponent && a.exponent >= 0);
    // F and S as values, not pointers, so that they can stay in registers.
    Operand f = a_first ? a : b;
    Operand s = a_first ? b : a;
    const int d = f.exponent - s.exponent;  // 0 <= d <= 19998
    if (d >= kDigits) return f;

    PackedDigits w = f.digits;
    int e = f.exponent;
    if (is_negative(f) == is_negative(s)) {
        if (add_digits(w, aligned(s, d)) != 0) {
            // The carry becomes the leading digit; position 61 is lost.
            w = shifted_right_one(w);
            w.w[0] |= uint64_t{1} << 60;
            ++e;
        }
    } else {
        if (sub_digits(w, aligned(s, d)) != 0) {
            // S was the larger (only possible for d = 0 with normalised
            // operands): subtract the other way.
            const Operand t = f;
            f = s;
            s = t;
            w = f.digits;
            sub_digits(w, aligned(s, d));
        }
        // Positions 62 and 63 are zero on both sides, so the shift that
        // normalises moves zeros into position 61 as the window's does.
        const int k = leading_zero_digits(w);
        if (k >= kDigits) return zero_operand();
        w = shifted_left(w, k);
        e -= k;
    }
    return finished(f.flags, e, mantissa_of(w));
}

}  // namespace

// addcore: a + b.
// Zero operands return the other operand unchanged. Otherwise the operand F
// with the larger exponent (a on a tie of non-negative exponents, b on a tie
// of negative ones) is taken first; S is aligned below it in a 62-digit
// window and dropped entirely when the exponents differ by 58 or more. The
// sum is truncated to 58 digits, never rounded. The result has F's flag byte
// (after the exchange of an oversized subtrahend) with BCD_EXPNEG
// recomputed; an exact cancellation gives canonical zero.
// Literal form: reference/core/add.cpp, addcore.
Operand addcore(const Operand& a, const Operand& b) { return sum(a, b); }

DECIMA_INTERNAL_END

using namespace decima::internal;

extern "C" {

void bcdadd(const bcdnum* a, const bcdnum* b, bcdnum* r) { encode_to(r, sum(decode(*a), decode(*b))); }

// A zero b is used exactly as passed; a non-zero one with its sign inverted.
void bcdsub(const bcdnum* a, const bcdnum* b, bcdnum* r) {
    Operand nb = decode(*b);
    if (!is_zero(nb)) nb.flags = static_cast<unsigned char>(nb.flags ^ BCD_NEG);
    encode_to(r, sum(decode(*a), nb));
}
}
