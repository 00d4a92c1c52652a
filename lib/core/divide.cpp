// Division: divcore and bcddiv.
#include "constants.h"
#include "core.h"
#include "kernels.h"
#include "result.h"

namespace decima {

// divcore: dividend / divisor by exact decimal long division.
// Each of the 59 quotient digits is the largest multiple of the divisor
// whose leading eight digits do not exceed the remainder's, corrected once
// when the full subtraction borrows. When the first quotient digit is
// non-zero the quotient is rounded half up on its 59th digit, otherwise its
// 58 digits stand truncated. Every non-zero divisor takes the same path,
// whatever its exponent; a quotient beyond the exponent range saturates.
// Special values:
//   divisor zero                              kpmax | BCD_ERR
//   dividend zero                             canonical zero
//   quotient of magnitude 1E+10000 or more    kpmax / kmmax (BCD_OVF) by sign
//   quotient below 1E-9999                    canonical zero
bcdnum divcore(const bcdnum& divisor, const bcdnum& dividend) {
    if (is_zero(divisor)) return marked(kpmax, BCD_ERR);
    if (is_zero(dividend)) return zero_record();
    const KernelDigits q = div_kernel(load_digits(divisor), load_digits(dividend));
    const unsigned char flags = static_cast<unsigned char>((divisor.flags ^ dividend.flags) & BCD_NEG);
    return make_result(flags, exponent(dividend) - exponent(divisor) - q.adjust, q.digits);
}

// Over decoded operands, through the record routine above.
Operand divcore(const Operand& divisor, const Operand& dividend) { return decode(divcore(encode(divisor), encode(dividend))); }

}  // namespace decima

using namespace decima;

extern "C" void bcddiv(const bcdnum* a, const bcdnum* b, bcdnum* r) { *r = divcore(*b, *a); }
