// decima_round: the record's 58 digits rounded to n significant digits in
// the mode. Only a carry past 9.99...9E+9999 can leave the range.
#include "arith/frame.h"

using namespace decima::internal::cr;

extern "C" DECIMA_CR_API int decima_round(const bcdnum* a, bcdnum* r, int n, decima_rounding mode) {
    const Operand x = read_operand(*a);
    if (refused(mode, x) || n < 1) return invalid_result(r);
    if (x.is_zero()) {
        write_zero(r);
        return 0;
    }
    const int digits = n < kDigits ? n : kDigits;
    return round_exact(x.negative, x.digits, x.unit_exponent(), false, mode, carried_markers(x), r, digits);
}
