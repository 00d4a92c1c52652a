// Power: powcore and ref_bcdpow.
#include "explog.h"
#include "reference/core/core.h"

DECIMA_REFERENCE_BEGIN_NAMESPACE

namespace {

// True when y (non-zero) has a non-zero digit after its units digit.
bool has_fraction(const bcdnum& y) {
    const int e = exponent(y);
    if (e < 0) return true;
    for (int i = e + 1; i < kDigits; ++i) {
        if (digit(y, i) != 0) return true;
    }
    return false;
}

// True when the integer y is odd: its units digit (mantissa digit e) is
// odd. From exponent 58 on y is a multiple of ten.
bool is_odd_integer(const bcdnum& y) {
    const int e = exponent(y);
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
bcdnum powcore(const bcdnum& x, const bcdnum& y) {
    if (is_zero(x)) {
        if (is_zero(y)) return ref_kp1;
        return is_negative(y) ? ref_kpmax : zero_record();
    }
    if (is_zero(y)) return ref_kp1;

    unsigned char sign = 0;
    bcdnum base = x;
    if (is_negative(x)) {
        if (has_fraction(y)) {
            bcdnum err{};
            err.flags = BCD_ERR;
            return err;
        }
        if (is_odd_integer(y)) sign = BCD_NEG;
        base = magnitude(x);
    }

    bcdnum r = expcore(mulcore(lncore(base), y));
    r.flags = static_cast<unsigned char>(r.flags | sign);
    return r;
}

DECIMA_REFERENCE_END_NAMESPACE

using namespace decima_reference;

extern "C" void ref_bcdpow(const bcdnum* a, const bcdnum* b, bcdnum* r) { *r = powcore(*a, *b); }
