// Core routines.
// Exact comparison with 1 and the exact 1 - |x|, on the packed words of the
// decoded operand.
#include "core/unit_distance.h"

#include "arith/packed_digits.h"

DECIMA_INTERNAL_BEGIN

// The first non-zero digit d_p has weight 10^(e - p); |x| = 1 exactly when
// that weight is 1, d_p is 1 and no digit follows it.
// Literal form: reference/core/unit_distance.cpp, compare_magnitude_with_one.
int compare_magnitude_with_one(const Operand& x) {
    const int p = leading_zero_digits(x.digits);  // positions 58..63 are zero
    if (p >= kDigits) return -1;
    const int weight = x.exponent - p;
    if (weight != 0) return weight > 0 ? 1 : -1;
    if (digit_at(x.digits, p) > 1) return 1;
    const PackedDigits rest = digits_from(x.digits, p + 1);
    return (rest.w[0] | rest.w[1] | rest.w[2] | rest.w[3]) != 0 ? 1 : 0;
}

namespace {

// 10^58 - q for 0 < q < 10^58, q's 58 digits at positions 0..57: the nines'
// complement of q (no digit borrows) plus one unit at position 57.
PackedDigits complement_from_ten_power(const PackedDigits& q) {
    constexpr uint64_t kLastNines = 0x9999999999000000u;  // positions 48..57
    PackedDigits d{{packed::kNines - q.w[0], packed::kNines - q.w[1], packed::kNines - q.w[2], kLastNines - q.w[3]}};
    increment_at(d, kDigits - 1);
    return d;
}

}  // namespace

// With |x| = m 10^(-k-57), m the 58-digit integer of the mantissa and
// k = -e >= 1, the digits of 1 - |x| after the point, cut after 1E-58, are
// floor(10^58 (1 - |x|)) = 10^58 - ceil(m / 10^(k-1)):
//   k = 1: 10^58 - m exactly, its first non-zero digit at position z + 1
//          after the point (z leading zeros), so 1 - |x| has exponent
//          -1 - z;
//   k > 1: 1 - |x| > 0.99, exponent -1; ceil(m / 10^(k-1)) is m moved k - 1
//          places down, plus one when a non-zero digit was moved out (1 for
//          every k > 58).
// Literal form: reference/core/unit_distance.cpp, one_minus_magnitude.
Operand one_minus_magnitude(const Operand& x) {
    const int k = -x.exponent;
    const PackedDigits m = decimal_digits(x.digits);
    if (k <= 1) {
        const PackedDigits d = complement_from_ten_power(m);
        // 0 < 10^58 - m: m < 10^58.
        const int z = leading_zero_digits(d);
        if (z >= kDigits) return zero_operand();
        return with_exponent(Operand{0, 0, shifted_left(d, z)}, -1 - z);
    }
    PackedDigits q{{0, 0, 0, 0}};
    bool moved_out;
    if (k - 1 >= kDigits) {
        moved_out = true;
    } else {
        q = first_digits(shifted_right(m, k - 1), kDigits);
        const PackedDigits out = digits_from(m, kDigits - (k - 1));
        moved_out = (out.w[0] | out.w[1] | out.w[2] | out.w[3]) != 0;
    }
    if (moved_out) increment_at(q, kDigits - 1);
    return with_exponent(Operand{0, 0, complement_from_ten_power(q)}, -1);
}

DECIMA_INTERNAL_END
