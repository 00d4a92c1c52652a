#include "circular/reduction.h"

#include "circular/circular_tables.h"

namespace decima::internal::cr::circular {

namespace {

// The product m (slice) of the widest reduction: 4 + kReducedLimbs + 2 limbs.
constexpr int kProductLimbs = 4 + kReducedLimbs + 2;

static_assert((9999 - 57) + kMaxFractionDigits <= limb::kDigits * kTwoOverPiLimbs,
              "the table of 2/pi must reach the largest exponent's slice");

// One reduction with at least min_fraction fraction digits; false when f
// comes out with fewer than 59 + digits digits (so that its error of under
// 10^58 units could reach the digits asked for).
bool reduce_with(const Operand& x, int min_fraction, int digits, Reduced& out) {
    const int64_t u = x.unit_exponent();
    // N = u + W rounded up to a whole limb of the table; u >= -58 and
    // min_fraction > 60 make it positive.
    const int64_t low_end = u + min_fraction;
    const int n = static_cast<int>((low_end + limb::kDigits - 1) / limb::kDigits);
    const int64_t fraction = static_cast<int64_t>(n) * limb::kDigits - u;  // W
    // The slice starts at digit u - 1 (digit 1 at the latest): limb j0.
    const int64_t first_digit = u - 1 > 1 ? u - 1 : 1;
    const int j0 = static_cast<int>((first_digit - 1) / limb::kDigits);
    WideInt<kProductLimbs - 4> slice;
    slice.size = n - j0;
    for (int i = 0; i < slice.size; ++i) slice.limb[i] = kTwoOverPi[n - 1 - i];
    wide::trim(slice);
    WideInt<kProductLimbs> product;
    wide::mul(product, x.digits, slice);

    // The integer part modulo 4 from its last two digits; the fraction is
    // the product's low W digits.
    const int w = static_cast<int>(fraction);
    int k = (wide::digit(product, w) + 10 * wide::digit(product, w + 1)) % 4;
    WideInt<kReducedLimbs> f;
    {
        // product mod 10^W: the whole limbs below W and the low part of the
        // limb that W cuts.
        const int whole = w / limb::kDigits;
        const int part = w % limb::kDigits;
        f.size = whole + (part != 0 ? 1 : 0);
        for (int i = 0; i < whole; ++i) f.limb[i] = product.at(i);
        if (part != 0) f.limb[whole] = limb::split(product.at(whole), part).low;
        wide::trim(f);
    }
    out.negative = wide::digit(f, w - 1) >= 5;
    if (out.negative) {
        // f - 1: its magnitude 10^W - f.
        WideInt<kReducedLimbs> one;
        one = wide::from_u64<kReducedLimbs>(1);
        wide::shift_up(one, one, w);
        wide::sub(f, one, f);
        k = (k + 1) % 4;
    }
    out.quadrant = k;
    out.f.negative = false;
    out.f.coefficient = f;
    out.f.exponent = -fraction;
    out.error_exponent = 58 - fraction;
    return wide::digit_count(f) >= 59 + digits;
}

}  // namespace

Reduced reduce(const Operand& x, int digits) {
    assert(digits >= 1 && digits <= kMaxReducedDigits);
    Reduced out;
    if (reduce_with(x, 58 + digits + 3, digits, out)) return out;
    const bool enough = reduce_with(x, 58 + digits + kClosestApproach + 3, digits, out);
    assert(enough);
    (void)enough;
    return out;
}

}  // namespace decima::internal::cr::circular
