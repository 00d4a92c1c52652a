// Integer part and fractional part: intcore, fraccore, ref_bcdint, ref_bcdfrac.
#include "core.h"
#include "digit_window.h"
#include "result.h"

DECIMA_REFERENCE_BEGIN_NAMESPACE

// intcore: the integer part of a, truncated toward zero.
// |a| < 1 gives canonical zero; otherwise a's record with its fraction
// digits cleared (unchanged when the exponent is 57 or more).
bcdnum intcore(const bcdnum& a) {
    const int e = exponent(a);
    if (e < 0) return zero_record();
    bcdnum r = a;
    for (int i = e + 1; i < kDigits; ++i) set_digit(r, i, 0);
    return r;
}

// fraccore: the fractional part of a, with a's sign.
// |a| < 1 returns a itself; no fraction digits (exponent 57 or more) gives
// canonical zero. Otherwise the fraction digits are moved to the front and
// normalised; the flag byte keeps only the sign of a.
bcdnum fraccore(const bcdnum& a) {
    const int e = exponent(a);
    if (e < 0) return a;
    if (e >= kDigits - 1) return zero_record();

    DigitWindow w;
    w.load_mantissa(a, 0);
    const int lead = w.first_nonzero(e + 1, kDigits - 1);
    if (lead < 0) return zero_record();
    // The fraction's first non-zero digit, at position lead, has weight
    // 10^(e - lead).
    DigitWindow frac;
    frac.copy(w, lead, 0, kDigits - lead);
    return make_result(static_cast<unsigned char>(a.flags & BCD_NEG), e - lead, frac, 0);
}

DECIMA_REFERENCE_END_NAMESPACE

using namespace decima_reference;

extern "C" {

void ref_bcdint(const bcdnum* a, bcdnum* r) { *r = intcore(*a); }

void ref_bcdfrac(const bcdnum* a, bcdnum* r) { *r = fraccore(*a); }
}
