// Square root: sqrtcore and ref_bcdsqrt.
#include "core.h"
#include "digit_window.h"
#include "result.h"

DECIMA_REFERENCE_BEGIN_NAMESPACE

namespace {

constexpr int kRootDigits = 59;  // developed; the 59th is dropped
constexpr int kRemainderLast = 65;

// Halves the number at positions first..last exactly; the half of an odd
// digit carries a 5 into the next position.
void halve(DigitWindow& w, int first, int last) {
    int carry = 0;
    for (int p = first; p <= last; ++p) {
        const int v = carry * 10 + w.digit(p);
        w.set_digit(p, v / 2);
        carry = v % 2;
    }
}

}  // namespace

// sqrtcore: sqrt(a), 58 digits truncated.
// The odd-number method applied to half the radicand: each term is the root
// so far followed by the trial digit and a 5. Even-numbered digits subtract
// terms until the remainder goes negative; odd-numbered digits add them back
// until it turns non-negative, so no remainder is ever restored. The
// exponent is floor(e / 2), the radicand taken as 10 m for odd e.
// Zero (of either sign) gives canonical zero; a negative a gives zero with
// BCD_ERR.
bcdnum sqrtcore(const bcdnum& a) {
    if (is_zero(a)) return zero_record();
    if (is_negative(a)) return marked(zero_record(), BCD_ERR);

    DigitWindow rem;
    DigitWindow root;
    rem.load_mantissa(a, 4);
    halve(rem, 4, 63);
    const int e = exponent(a);
    if (e % 2 != 0) rem.shift_left(0, kRemainderLast);
    // rem = m/2 (even e) or 10 m/2 (odd e), units digit at position 4.

    for (int i = 0; i < kRootDigits; ++i) {
        const int count = 4 + i;  // root positions 2 .. 5 + i
        if (i % 2 == 0) {
            int t = 0;
            root.set_digit(4 + i, t);
            root.set_digit(5 + i, 5);
            while (rem.sub(root, 2, 2, count) == 0 && t < 9) {
                root.set_digit(4 + i, ++t);
            }
            // rem < 0 by exactly the ten terms of the next digit's trial.
        } else {
            int t = 9;
            root.set_digit(4 + i, t);
            root.set_digit(5 + i, 5);
            while (rem.add(root, 2, 2, count) == 0 && t > 0) {
                root.set_digit(4 + i, --t);
            }
            // rem >= 0 again.
        }
        rem.shift_left(0, kRemainderLast);
    }

    const int half = e >= 0 ? e / 2 : -((-e + 1) / 2);  // floor(e / 2)
    return make_result(0, half, root, 4);
}

DECIMA_REFERENCE_END_NAMESPACE

using namespace decima_reference;

extern "C" void ref_bcdsqrt(const bcdnum* a, bcdnum* r) { *r = sqrtcore(*a); }
