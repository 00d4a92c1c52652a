// Multiplication: mulcore and bcdmul.
#include "core.h"
#include "kernels.h"
#include "result.h"

namespace decima {

// mulcore: a * b, schoolbook over the multiples of a.
// The high digits of b are summed first, the accumulator's leading 70 digits
// are multiplied by ten, then the low digits are summed at the same places;
// the product is rounded half up on its 59th digit. Because the first-pass
// digits beyond position 69 are not scaled, about one product in a thousand
// ends one unit below correct rounding (never above). Zero operands give
// canonical zero; the flag byte is built from the two signs alone.
bcdnum mulcore(const bcdnum& a, const bcdnum& b) {
    if (is_zero(a) || is_zero(b)) return zero_record();
    const KernelDigits p = mul_kernel(load_digits(a), load_digits(b));
    const unsigned char flags = static_cast<unsigned char>((a.flags ^ b.flags) & BCD_NEG);
    return make_result(flags, exponent(a) + exponent(b) + p.adjust, p.digits);
}

// Over decoded operands, through the record routine above.
Operand mulcore(const Operand& a, const Operand& b) { return decode(mulcore(encode(a), encode(b))); }

}  // namespace decima

using namespace decima;

extern "C" void bcdmul(const bcdnum* a, const bcdnum* b, bcdnum* r) { *r = mulcore(*a, *b); }
