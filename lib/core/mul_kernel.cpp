// The multiplication kernel.
#include "bcd_format.h"
#include "kernels.h"
#include "multiples.h"

namespace decima {

namespace {

// Positions of the accumulator that the decimal shifts of the product cover;
// digits from position 70 on are never scaled.
constexpr int kShiftLast = 69;

void add_multiple(DigitWindow& acc, const DigitWindow& slot, int at) {
    const int carry = acc.add(slot, 0, at, 64);
    if (carry != 0) acc.add_digit(at - 1, carry);
}

bcdnum as_record(const PackedDigits& d) {
    bcdnum x{};
    store_digits(x, d);
    return x;
}

}  // namespace

KernelDigits mul_kernel(const PackedDigits& a_digits, const PackedDigits& b_digits, KernelPath) {
    const bcdnum a = as_record(a_digits);
    const bcdnum b = as_record(b_digits);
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
    int adjust = 1;
    if (acc.digit(8) == 0) {
        acc.shift_left(0, kShiftLast);
        adjust = 0;
    }
    acc.add_digit(66, 5);
    if (acc.digit(7) != 0) {
        acc.shift_right(0, kShiftLast);
        ++adjust;
    }
    bcdnum r{};
    acc.store_mantissa(r, 8);
    return {load_digits(r), adjust};
}

}  // namespace decima
