// Core routines.
// Division: divcore and bcddiv.
#include "core/core.h"
#include "core/div_kernel.h"
#include "core/kernels.h"

DECIMA_INTERNAL_BEGIN

namespace {

// The body of divcore, inlined into the export so that its operands stay in
// registers.
DECIMA_ALWAYS_INLINE Operand quotient(const Operand& divisor, const Operand& dividend) {
    if (is_zero(divisor)) {
        Operand r = saturated_operand(false);
        r.flags = static_cast<unsigned char>(r.flags | BCD_ERR);
        return r;
    }
    if (is_zero(dividend)) return zero_operand();
    const KernelDigits q = div_detail::packed_quotient(divisor.digits, dividend.digits, KernelPath::shortcut);
    const unsigned char flags = static_cast<unsigned char>((divisor.flags ^ dividend.flags) & BCD_NEG);
    return finished(flags, dividend.exponent - divisor.exponent - q.adjust, q.digits);
}

}  // namespace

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
// Literal form: reference/core/divide.cpp, divcore.
Operand divcore(const Operand& divisor, const Operand& dividend) { return quotient(divisor, dividend); }

DECIMA_INTERNAL_END

using namespace decima::internal;

// The kernel's digits are decimal whatever the operands' nibbles.
extern "C" void bcddiv(const bcdnum* a, const bcdnum* b, bcdnum* r) {
    encode_decimal_to(r, quotient(decode(*b), decode(*a)));
}
