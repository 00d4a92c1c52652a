// decima_sqrt: the root of the 58-digit coefficient carried to 60 digits
// with its exact remainder (square_root.h).
#include "arith/frame.h"
#include "arith/square_root.h"

using namespace decima::internal::cr;

extern "C" DECIMA_CR_API int decima_sqrt(const bcdnum* a, bcdnum* r, decima_rounding mode) {
    const Operand x = read_operand(*a);
    if (refused(mode, x)) return invalid_result(r);
    if (x.is_zero()) {
        write_zero(r);
        return 0;
    }
    if (x.negative) return invalid_result(r);
    const RootDigits root = sqrt_digits(x.digits, x.unit_exponent());
    return round_exact(false, root.root, root.exponent, root.sticky, mode, carried_markers(x), r);
}
