// The square-root kernel.
#include "bcd_format.h"
#include "digit_window.h"
#include "kernels.h"

namespace decima {

namespace {

void halve(DigitWindow& w, int first, int last) {
    int carry = 0;
    for (int p = first; p <= last; ++p) {
        const int v = carry * 10 + w.digit(p);
        w.set_digit(p, v / 2);
        carry = v % 2;
    }
}

}  // namespace

PackedDigits sqrt_kernel(const PackedDigits& m, bool odd_exponent, KernelPath) {
    bcdnum a{};
    store_digits(a, m);
    DigitWindow rem;
    DigitWindow root;
    rem.load_mantissa(a, 4);
    halve(rem, 4, 63);
    if (odd_exponent) rem.shift_left(0, 65);
    for (int i = 0; i < 59; ++i) {
        const int count = 4 + i;
        if (i % 2 == 0) {
            int t = 0;
            root.set_digit(4 + i, t);
            root.set_digit(5 + i, 5);
            while (rem.sub(root, 2, 2, count) == 0 && t < 9) root.set_digit(4 + i, ++t);
        } else {
            int t = 9;
            root.set_digit(4 + i, t);
            root.set_digit(5 + i, 5);
            while (rem.add(root, 2, 2, count) == 0 && t > 0) root.set_digit(4 + i, --t);
        }
        rem.shift_left(0, 65);
    }
    bcdnum r{};
    root.store_mantissa(r, 4);
    return load_digits(r);
}

}  // namespace decima
