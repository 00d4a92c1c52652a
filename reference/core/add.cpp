// Addition and subtraction: addcore, the only adder of the library, and the
// exports ref_bcdadd and ref_bcdsub.
#include "core.h"
#include "digit_window.h"
#include "result.h"

DECIMA_REFERENCE_BEGIN_NAMESPACE

namespace {

// Width of the working window: 58 mantissa positions and 4 guard positions.
constexpr int kLast = 61;

// F's digits at 0..57, S's digits at d..d+57 cut after position 61.
void align(const bcdnum& f, const bcdnum& s, int d, DigitWindow& wf, DigitWindow& ws) {
    wf.clear();
    ws.clear();
    wf.load_mantissa(f, 0);
    ws.load_mantissa(s, d);
    ws.clear(kLast + 1, DigitWindow::kSize - 1);
}

}  // namespace

// addcore: a + b.
// Zero operands return the other operand's record unchanged. Otherwise the
// operand F with the larger exponent (a on a tie of non-negative exponents,
// b on a tie of negative ones) is taken first; S is aligned below it in a
// 62-digit window and dropped entirely when the exponents differ by 58 or
// more. The sum is truncated to 58 digits, never rounded. The result has F's
// flag byte (after the exchange of an oversized subtrahend) with BCD_EXPNEG
// recomputed; an exact cancellation gives canonical zero.
bcdnum addcore(const bcdnum& a, const bcdnum& b) {
    if (is_zero(a)) return b;
    if (is_zero(b)) return a;

    const int ea = exponent(a);
    const int eb = exponent(b);
    const bool a_first = ea > eb || (ea == eb && ea >= 0);
    const bcdnum* f = a_first ? &a : &b;
    const bcdnum* s = a_first ? &b : &a;
    const int d = exponent(*f) - exponent(*s);  // 0 <= d <= 19998
    if (d >= kDigits) return *f;

    DigitWindow wf;
    DigitWindow ws;
    align(*f, *s, d, wf, ws);

    int e = exponent(*f);
    if (is_negative(*f) == is_negative(*s)) {
        if (wf.add(ws, 0, kLast) != 0) {
            // The carry becomes the leading digit; position 61 is lost.
            wf.shift_right(0, kLast);
            wf.set_digit(0, 1);
            ++e;
        }
    } else {
        if (wf.sub(ws, 0, kLast) != 0) {
            // S was the larger (only possible for d = 0): subtract the other way.
            const bcdnum* t = f;
            f = s;
            s = t;
            align(*f, *s, d, wf, ws);
            wf.sub(ws, 0, kLast);
        }
        int k = 0;
        while (k < kDigits && wf.digit(0) == 0) {
            wf.shift_left(0, kLast);
            ++k;
        }
        if (k == kDigits) return zero_record();
        e -= k;
    }
    return make_result(f->flags, e, wf, 0);
}

DECIMA_REFERENCE_END_NAMESPACE

using namespace decima_reference;

extern "C" {

void ref_bcdadd(const bcdnum* a, const bcdnum* b, bcdnum* r) { *r = addcore(*a, *b); }

// A zero b is used exactly as passed; a non-zero one with its sign inverted.
void ref_bcdsub(const bcdnum* a, const bcdnum* b, bcdnum* r) {
    const bcdnum nb = is_zero(*b) ? *b : negated(*b);
    *r = addcore(*a, nb);
}
}
