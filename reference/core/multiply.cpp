// Multiplication: mulcore and ref_bcdmul.
#include "core.h"
#include "multiples.h"
#include "result.h"

DECIMA_REFERENCE_BEGIN_NAMESPACE

namespace {

// Positions of the accumulator that the decimal shifts of the product cover;
// digits from position 70 on are never scaled.
constexpr int kShiftLast = 69;

// Adds slot d (64 digits) with its position 0 at accumulator position at,
// carrying upward until the carry is absorbed.
void add_multiple(DigitWindow& acc, const DigitWindow& slot, int at) {
    const int carry = acc.add(slot, 0, at, 64);
    if (carry != 0) acc.add_digit(at - 1, carry);
}

}  // namespace

// mulcore: a * b, schoolbook over the multiples of a.
// The high digits of b are summed first, the accumulator's leading 70 digits
// are multiplied by ten, then the low digits are summed at the same places;
// the product is rounded half up on its 59th digit. Because the first-pass
// digits beyond position 69 are not scaled, about one product in a thousand
// ends one unit below correct rounding (never above). Zero operands give
// canonical zero; the flag byte is built from the two signs alone.
bcdnum mulcore(const bcdnum& a, const bcdnum& b) {
    if (is_zero(a) || is_zero(b)) return zero_record();

    const Multiples mult = mkmultab(a);
    DigitWindow acc;

    for (int j = 0; j < 29; ++j) {
        const int d = digit(b, 2 * j);
        if (d != 0) add_multiple(acc, mult.slot[d], 6 + 2 * j);
    }
    acc.shift_left(0, kShiftLast);
    for (int j = 0; j < 29; ++j) {
        const int d = digit(b, 2 * j + 1);
        if (d != 0) add_multiple(acc, mult.slot[d], 6 + 2 * j);
    }
    // The product's tens digit is at position 8, its units digit at 9.

    int adjust = 1;
    if (acc.digit(8) == 0) {
        acc.shift_left(0, kShiftLast);
        adjust = 0;
    }
    // Leading digit at position 8, 59th digit at 66.
    acc.add_digit(66, 5);
    if (acc.digit(7) != 0) {
        // Rounded up to ten: divide by ten.
        acc.shift_right(0, kShiftLast);
        ++adjust;
    }

    const unsigned char flags = static_cast<unsigned char>((a.flags ^ b.flags) & BCD_NEG);
    return make_result(flags, exponent(a) + exponent(b) + adjust, acc, 8);
}

DECIMA_REFERENCE_END_NAMESPACE

using namespace decima_reference;

extern "C" void ref_bcdmul(const bcdnum* a, const bcdnum* b, bcdnum* r) { *r = mulcore(*a, *b); }
