// The one rounding of the correctly rounded library: an exact value, or an
// exact value with a sticky digit, to a record and its bits in the caller's
// mode, with the range rule of <decima/cr.h>.
#ifndef DECIMA_CR_ROUND_ROUND_EXACT_H
#define DECIMA_CR_ROUND_ROUND_EXACT_H

#include <stdint.h>

#include "decima/cr.h"
#include "record/record.h"
#include "wide/wide_int.h"

namespace decima::internal::cr {

// The mode is one of the five.
constexpr bool valid_mode(int mode) { return mode >= DECIMA_NEAREST_EVEN && mode <= DECIMA_DOWNWARD; }

// The kept digits of a value and what lies beyond them:
// (-1)^negative (kept + tail) 10^(lead_exponent - kept_digits + 1), where
// kept has exactly kept_digits digits (1 <= kept_digits <= 58) and the tail,
// in units of kept's last digit, is zero, below, at or above one half.
struct Truncated {
    bool negative = false;
    Coefficient kept;
    int kept_digits = 0;
    int64_t lead_exponent = 0;  // decimal exponent of the leading digit
    Dropped tail = Dropped::zero;
};

// Rounds a truncated value in the mode to `digits` significant digits
// (kept_digits <= digits; fewer kept digits mean an exact value padded with
// zeros), writes the record with the marker bits (given for a non-zero
// result) and returns the bits: exact, DECIMA_BELOW or DECIMA_ABOVE, and the
// range rule's DECIMA_OVERFLOW or DECIMA_UNDERFLOW with its records.
int round_truncated(const Truncated& t, decima_rounding mode, unsigned char markers, bcdnum* r, int digits = kDigits);

// The exact value (-1)^negative (c + s) 10^exponent, where c is an integer
// and s is 0 when sticky is false and lies strictly between 0 and 1
// otherwise, rounded as round_truncated rounds it. A sticky value must have
// more than `digits` digits in c, so that the sticky part lies below half a
// unit of the last kept digit. A zero value (c = 0, no sticky part) gives
// canonical zero, exact.
template <int N>
int round_exact(bool negative, const WideInt<N>& c, int64_t exponent, bool sticky, decima_rounding mode,
                unsigned char markers, bcdnum* r, int digits = kDigits) {
    const int count = wide::digit_count(c);
    if (count == 0) {
        assert(!sticky);
        write_zero(r);
        return 0;
    }
    Truncated t;
    t.negative = negative;
    t.lead_exponent = exponent + count - 1;
    if (count <= digits) {
        assert(!sticky);
        t.kept = wide::resized<4>(c);
        t.kept_digits = count;
    } else {
        WideInt<N> kept;
        Dropped tail = wide::shift_down(kept, c, count - digits);
        // The sticky part lies below one unit of c's last digit, so it only
        // breaks a tie or shows that a zero tail is not exact.
        if (sticky) {
            if (tail == Dropped::zero) tail = Dropped::below_half;
            if (tail == Dropped::half) tail = Dropped::above_half;
        }
        t.kept = wide::resized<4>(kept);
        t.kept_digits = digits;
        t.tail = tail;
    }
    return round_truncated(t, mode, markers, r, digits);
}

}  // namespace decima::internal::cr

#endif
