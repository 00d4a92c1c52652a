// Core routines.
// Multiplication: mulcore and bcdmul.
#include "core/core.h"
#include "core/kernels.h"
#include "core/mul_kernel.h"

DECIMA_INTERNAL_BEGIN

namespace {

// The body of mulcore, inlined into the export so that its operands stay in
// registers.
DECIMA_ALWAYS_INLINE Operand product(const Operand& a, const Operand& b) {
    if (is_zero(a) || is_zero(b)) return zero_operand();
    const KernelDigits p = mul_detail::MulKernel<WideLimbs>::run(a.digits, b.digits, KernelPath::shortcut);
    const unsigned char flags = static_cast<unsigned char>((a.flags ^ b.flags) & BCD_NEG);
    return finished(flags, a.exponent + b.exponent + p.adjust, p.digits);
}

}  // namespace

// mulcore: a * b, schoolbook over the multiples of a.
// The high digits of b are summed first, the accumulator's leading 70 digits
// are multiplied by ten, then the low digits are summed at the same places;
// the product is rounded half up on its 59th digit. Because the first-pass
// digits beyond position 69 are not scaled, about one product in a thousand
// ends one unit below correct rounding (never above). Zero operands give
// canonical zero; the flag byte is built from the two signs alone.
// Literal form: reference/core/multiply.cpp, mulcore.
Operand mulcore(const Operand& a, const Operand& b) { return product(a, b); }

DECIMA_INTERNAL_END

using namespace decima::internal;

// The kernel's digits are decimal whatever the operands' nibbles.
extern "C" void bcdmul(const bcdnum* a, const bcdnum* b, bcdnum* r) {
    encode_decimal_to(r, product(decode(*a), decode(*b)));
}
