// Trigonometric functions.
// rotation_quotient: Y / X from the registers' limbs.
#include "trig/rotation_quotient.h"

#include "core/core.h"
#include "core/kernels.h"

DECIMA_INTERNAL_BEGIN

namespace rotation {

namespace {

using limb_arith::power_of_ten;

// The mantissa M = floor(v / 10^(Top - 57)) mod 10^58 (the 58 digits from
// weight 10^Top down) times 10^Zeros, as eight limbs of eight digits, most
// significant first, as the division kernel loads a packed mantissa: group
// g >= 1 of M 10^Zeros is v's digits from weight 10^(8g + Top - 57 - Zeros),
// group 0 M's low 8 - Zeros digits moved up.
template <int Top, int Zeros, int N, int G = 7>
DECIMA_ALWAYS_INLINE void eight_digit_limbs(const DecimalLimbs<N>& v, uint32_t* out) {
    if constexpr (G == 0) {
        out[7] = static_cast<uint32_t>(v.digits(Top - 57, 8 - Zeros) * power_of_ten(Zeros));
    } else {
        out[7 - G] = static_cast<uint32_t>(v.digits(8 * G + Top - 57 - Zeros, 8));
        eight_digit_limbs<Top, Zeros, N, G - 1>(v, out);
    }
}

// The dividend's limbs (M 10^6) for a first digit of Y at weight 10^top,
// top one of First .. 75.
template <int First>
void dividend_limbs(const DecimalLimbs<5>& y, int top, uint32_t* out) {
    if constexpr (First < 75) {
        if (top != First) return dividend_limbs<First + 1>(y, top, out);
    }
    eight_digit_limbs<First, 6>(y, out);
}

// The divisor's limbs (M 10^4) for a first digit of X's window at weight
// 10^lead, lead one of First .. 61.
template <int First>
void divisor_limbs(const Vector& x, int lead, uint32_t* out) {
    if constexpr (First < 61) {
        if (lead != First) return divisor_limbs<First + 1>(x, lead, out);
    }
    eight_digit_limbs<First, 4>(x, out);
}

}  // namespace

// X's window (its 62 low digits, as leading_digits reads it) has its first
// digit at weight 10^lead, 57 <= lead <= 61, when X >= 10^-5 (then 58 of
// its digits are there to read); X's operand then has exponent lead - 62
// and Y's y_top - 75, and divcore's quotient of the two is finished(0, e_y
// - e_x - adjust, digits) from the kernel.
// Literal form: reference/trig/rotate.cpp, rottan (its final divcore).
Operand rotation_quotient(const Vector& x, int rotations, const DecimalLimbs<5>& y, int y_top) {
    Vector v = x;
    v.keep_low_digits(62);
    const int lead = v.limb(3) < 1000u ? 0 : v.digit_count() - 1;  // limb 3: weights 10^54 .. 10^61
    if (rotations <= 1 || lead == 0) {
        const Operand yo = finished(0, y_top - 75, digits_from(y, y_top));
        return divcore(x_operand(x, rotations), yo);
    }
    uint32_t a[8], b[8];
    divisor_limbs<57>(v, lead, a);
    dividend_limbs<71>(y, y_top, b);
    const KernelDigits q = div_kernel_limbs(a, b);
    return finished(0, (y_top - 75) - (lead - 62) - q.adjust, q.digits);
}

}  // namespace rotation

DECIMA_INTERNAL_END
