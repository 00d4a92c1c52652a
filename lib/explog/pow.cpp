// Exponential and logarithm.
// Power: powcore and bcdpow.
#include "core/core.h"
#include "core/decoded_constants.h"
#include "core/operand_values.h"
#include "explog/explog.h"

DECIMA_INTERNAL_BEGIN

namespace {

// True when y (non-zero) has a non-zero digit after its units digit.
bool has_fraction(const Operand& y) {
    const int e = y.exponent;
    if (e < 0) return true;
    if (e >= kDigits - 1) return false;
    const PackedDigits fraction = digits_from(y.digits, e + 1);  // positions 58..63 are zero
    return (fraction.w[0] | fraction.w[1] | fraction.w[2] | fraction.w[3]) != 0;
}

// True when the integer y is odd: its units digit (mantissa digit e) is
// odd. From exponent 58 on y is a multiple of ten.
bool is_odd_integer(const Operand& y) {
    const int e = y.exponent;
    return e < kDigits && digit(y, e) % 2 != 0;
}

}  // namespace

// powcore: x^y = e^(y ln |x|), with no integer fast path (2^3 gives
// 8.000...007). lncore, mulcore (ln |x| first) and expcore round as they
// do; a negative x with an odd integer y sets BCD_NEG on whatever expcore
// returns (a saturation value or zero included).
// Special values:
//   x zero: y zero kp1, y negative kpmax, y positive canonical zero
//   y zero, x non-zero                       kp1
//   x negative, y not an integer             zero with flag byte BCD_ERR
// Literal form: reference/explog/pow.cpp, powcore.
Operand powcore(const Operand& x, const Operand& y) {
    if (is_zero(x)) {
        if (is_zero(y)) return decoded::kp1;
        return is_negative(y) ? decoded::kpmax : zero_operand();
    }
    if (is_zero(y)) return decoded::kp1;

    unsigned char sign = 0;
    Operand base = x;
    if (is_negative(x)) {
        if (has_fraction(y)) return marked(zero_operand(), BCD_ERR);
        if (is_odd_integer(y)) sign = BCD_NEG;
        base = magnitude(x);
    }
    return marked(expcore(mulcore(lncore(base), y)), sign);
}

DECIMA_INTERNAL_END

using namespace decima::internal;

extern "C" void bcdpow(const bcdnum* a, const bcdnum* b, bcdnum* r) { encode_to(r, powcore(decode(*a), decode(*b))); }
