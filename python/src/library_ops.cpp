#include "library_ops.h"

#include "decima/cr.h"
#include "decima/detail/library_compositions.hpp"
#include "decima/detail/library_gamma.hpp"
#include "record.h"

namespace decima_python {
namespace {

int library_bits(const bcdnum& r, bool operands_overflow, bool pole) {
    if (pole) return DECIMA_POLE;
    if (has_flag(r, BCD_ERR)) return DECIMA_INVALID;
    if (has_flag(r, BCD_OVF) && !operands_overflow) return DECIMA_OVERFLOW;
    return 0;
}

bool is_unit(const bcdnum& x) {
    const Decoded d = decode(x);
    return !d.zero && d.exponent == 0 && d.count == 1 && d.digits[0] == 1;
}

// The nearest double of the record's digits (flags other than the signs
// ignored): what picks the gamma function's branch.
double branch_value(const bcdnum& v) {
    bcdnum digits = v;
    digits.flags = static_cast<unsigned char>(digits.flags & (BCD_NEG | BCD_EXPNEG));
    double d = 0;
    decima_to_double(&digits, &d);
    return d;
}

}  // namespace

int no_pole(const bcdnum& x, const bcdnum& r) { return library_bits(r, has_flag(x, BCD_OVF), false); }
int pole_at_zero(const bcdnum& x, const bcdnum& r) {
    return library_bits(r, has_flag(x, BCD_OVF), is_zero_record(x));
}
int pole_at_unit(const bcdnum& x, const bcdnum& r) { return library_bits(r, has_flag(x, BCD_OVF), is_unit(x)); }
int pole_at_gamma(const bcdnum& x, const bcdnum& r) {
    const Decoded d = decode(x);
    return library_bits(r, has_flag(x, BCD_OVF), is_integral(d) && (d.zero || d.negative));
}
int no_pole2(const bcdnum& a, const bcdnum& b, const bcdnum& r) {
    return library_bits(r, has_flag(a, BCD_OVF) || has_flag(b, BCD_OVF), false);
}
int pole_of_quotient(const bcdnum& a, const bcdnum& b, const bcdnum& r) {
    return library_bits(r, has_flag(a, BCD_OVF) || has_flag(b, BCD_OVF), is_zero_record(b) && !is_zero_record(a));
}
int pole_of_power(const bcdnum& a, const bcdnum& b, const bcdnum& r) {
    const bool negative_exponent = !is_zero_record(b) && has_flag(b, BCD_NEG);
    return library_bits(r, has_flag(a, BCD_OVF) || has_flag(b, BCD_OVF), is_zero_record(a) && negative_exponent);
}
int integer_power_conditions(const bcdnum& a, const bcdnum& n, const bcdnum& r) {
    const int bits = pole_of_power(a, n, r);
    if (bits == 0 && is_zero_record(r) && !is_zero_record(a)) return DECIMA_UNDERFLOW;
    return bits;
}

void library_atan2(const bcdnum* y, const bcdnum* x, bcdnum* r) { decima::detail::library_atan2(y, x, r); }

void library_integer_power(const bcdnum* base, const bcdnum* n, bcdnum* r) {
    decima::detail::library_integer_power(base, n, r);
}

void library_gamma(const bcdnum* x, bcdnum* r) {
    decima::detail::library_gamma(x, r, branch_value, [](const bcdnum* from, bcdnum* to) { *to = *from; });
}

}  // namespace decima_python
