// decima_round: the record's 58 digits rounded to n significant digits in
// the mode. Only a carry past 9.99...9E+9999 can leave the range.
//
// The fast path reads the digit after the first n and whether any follows
// straight from the packed mantissa and adds the unit at position n - 1;
// it declines zero, marked and malformed records and a carry past the top
// of the range. The general path rounds the coefficient as a wide integer.
#include "algebraic/frame.h"
#include "algebraic/paths.h"
#include "fast/round_kept.h"

namespace decima::internal::cr {

int general_round(const bcdnum* a, bcdnum* r, int n, decima_rounding mode) {
    const Operand x = read_operand(*a);
    if (refused(mode, x) || n < 1) return invalid_result(r);
    if (x.is_zero()) {
        write_zero(r);
        return 0;
    }
    const int digits = n < kDigits ? n : kDigits;
    return round_exact(x.negative, x.digits, x.unit_exponent(), false, mode, carried_markers(x), r, digits);
}

namespace {

// The first n digits kept (positions n..57 cleared), the unit added at
// position n - 1 where the mode says; 99...9 carries out of position 0 into
// a 1 one place up.
template <bool Fallback>
int fast_path(const bcdnum* a, bcdnum* r, int n, decima_rounding mode) {
    const auto general = [=] { return general_round(a, r, n, mode); };
    fast::Unpacked x;
    if (!valid_mode(mode) || n < 1 || !fast::unpack(*a, x)) return settled<Fallback>(fast::kDeclined, general);
    if (n >= kDigits) {
        fast::pack(r, x.negative, x.exponent, x.digits);
        return 0;
    }
    const int next = limb::digit_at(x.digits, n);
    const limb::PackedDigits after = limb::digits_from(x.digits, n + 1);
    const bool sticky = (after.w[0] | after.w[1] | after.w[2] | after.w[3]) != 0;
    limb::PackedDigits kept = limb::first_digits(x.digits, n);
    int lead = x.exponent;
    int bits = 0;
    if (next != 0 || sticky) {
        const bool up = fast::rounds_up(mode, x.negative, next, sticky, (limb::digit_at(kept, n - 1) & 1) != 0);
        if (up && limb::increment_at(kept, n - 1) != 0) {
            kept = limb::PackedDigits{{uint64_t{1} << 60, 0, 0, 0}};
            if (++lead > kMaxExponent) return settled<Fallback>(fast::kDeclined, general);
        }
        bits = up != x.negative ? DECIMA_ABOVE : DECIMA_BELOW;
    }
    fast::pack(r, x.negative, lead, kept);
    return bits;
}

}  // namespace

int fast_round(const bcdnum* a, bcdnum* r, int n, decima_rounding mode) { return fast_path<false>(a, r, n, mode); }

}  // namespace decima::internal::cr

using namespace decima::internal::cr;

extern "C" DECIMA_CR_API int decima_round(const bcdnum* a, bcdnum* r, int n, decima_rounding mode) {
    return fast_path<true>(a, r, n, mode);
}
