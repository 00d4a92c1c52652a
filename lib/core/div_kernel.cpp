// The division kernel.
#include "bcd_format.h"
#include "kernels.h"
#include "multiples.h"

namespace decima {

KernelDigits div_kernel(const PackedDigits& divisor_digits, const PackedDigits& dividend_digits, KernelPath) {
    bcdnum divisor{}, dividend{};
    store_digits(divisor, divisor_digits);
    store_digits(dividend, dividend_digits);
    const Multiples mult = mkmultab(divisor);
    DigitWindow rem;
    DigitWindow quot;
    rem.load_mantissa(dividend, 4);
    uint32_t slot_lead[10];
    for (int d = 1; d <= 9; ++d) slot_lead[d] = mult.slot[d].value(0, 8);
    for (int step = 0; step < 59; ++step) {
        const uint32_t lead = rem.value(0, 8);
        int q = 9;
        while (q > 0 && slot_lead[q] > lead) --q;
        if (q > 0 && rem.sub(mult.slot[q], 0, 63) != 0) {
            rem.add(mult.slot[1], 0, 63);
            --q;
        }
        rem.shift_left(0, 65);
        quot.set_digit(6 + step, q);
    }
    int adjust = 0;
    if (quot.digit(6) == 0) {
        quot.shift_left(0, 65);
        adjust = 1;
    }
    quot.add_digit(64, 5);
    bcdnum r{};
    quot.store_mantissa(r, 6);
    return {load_digits(r), adjust};
}

}  // namespace decima
