// Core routines.
// Comparison: cmpcore, bcdcmp and bcdmax.
#include "core/core.h"

DECIMA_INTERNAL_BEGIN

namespace {

constexpr int kUndecided = 2;

constexpr int sign_of(unsigned char flags) { return (flags & BCD_NEG) ? -1 : 1; }

// What the signs and exponents alone say of the difference a - b that
// addcore forms, or kUndecided. A zero operand leaves the other's sign
// (negated for b). Of two non-zero values with different signs the sum of a
// and -b carries a's sign and is never zero (a carry only raises it; past
// the range it saturates, sign kept). With equal signs and exponents two or
// more apart, the operand with the larger exponent is more than ten times
// the other's window and the difference keeps its sign: F - S >= 0.9 * 10^eF,
// so at most one place cancels and the exponent stays in range. Only
// normalised operands are assumed; exponents one apart or equal need the
// mantissas.
constexpr int decided_by_signs(bool a_zero, unsigned char a_flags, bool b_zero, unsigned char b_flags) {
    if (a_zero) return b_zero ? 0 : -sign_of(b_flags);
    if (b_zero) return sign_of(a_flags);
    if (((a_flags ^ b_flags) & BCD_NEG) != 0) return sign_of(a_flags);
    return kUndecided;
}
constexpr int decided_by_exponents(unsigned char a_flags, int ea, int eb) {
    if (ea - eb >= 2) return sign_of(a_flags);
    if (eb - ea >= 2) return -sign_of(a_flags);
    return kUndecided;
}

// Equal signs and equal exponents e: the difference of the two mantissas,
// exact in the window, is zero only for equal mantissas, or when its
// normalisation would take the exponent below -9999, which needs e - 57 <
// -9999. Above that the larger mantissa decides.
constexpr int kLowestWordCompare = -kMaxExponent + kDigits - 1;
int compare_mantissas(const Operand& a, const Operand& b) {
    for (int i = 0; i < 4; ++i) {
        if (a.digits.w[i] != b.digits.w[i]) return a.digits.w[i] > b.digits.w[i] ? sign_of(a.flags) : -sign_of(a.flags);
    }
    return 0;
}

// The sign of the difference itself.
int sign_of_difference(const Operand& a, const Operand& b) {
    const Operand d = addcore(a, negated(b));
    if (is_zero(d)) return 0;
    return is_negative(d) ? -1 : 1;
}

// After the signs and exponents: the mantissas.
int decided_by_mantissas(const Operand& a, const Operand& b) {
    if (a.exponent == b.exponent && a.exponent >= kLowestWordCompare) return compare_mantissas(a, b);
    return sign_of_difference(a, b);
}

// bcdcmp's value, reading the exponents and mantissas only as far as needed.
int compare_records(const bcdnum& a, const bcdnum& b) {
    int known = decided_by_signs(is_zero(a), a.flags, is_zero(b), b.flags);
    if (known != kUndecided) return known;
    known = decided_by_exponents(a.flags, exponent(a), exponent(b));
    return known != kUndecided ? known : decided_by_mantissas(decode(a), decode(b));
}

}  // namespace

// cmpcore: the sign of a - b as formed by addcore (truncated 58-digit
// subtraction): 0 when the difference is zero, else -1 or +1. Values that
// differ only beyond what the subtraction sees compare equal. The signs and
// exponents decide most comparisons, equal exponents a comparison of the
// mantissa words (see decided_by_signs and on); KernelPath::exact forms
// the difference every time.
// Literal form: reference/core/compare.cpp, cmpcore.
int cmpcore(const Operand& a, const Operand& b, KernelPath path) {
    if (path == KernelPath::exact) return sign_of_difference(a, b);
    int known = decided_by_signs(is_zero(a), a.flags, is_zero(b), b.flags);
    if (known == kUndecided) known = decided_by_exponents(a.flags, a.exponent, b.exponent);
    return known != kUndecided ? known : decided_by_mantissas(a, b);
}

DECIMA_INTERNAL_END

using namespace decima::internal;

extern "C" {

int bcdcmp(const bcdnum* a, const bcdnum* b) { return compare_records(*a, *b); }

// b when a < b, otherwise a (equal operands give a's bytes).
void bcdmax(const bcdnum* a, const bcdnum* b, bcdnum* r) {
    const bcdnum larger = compare_records(*a, *b) == -1 ? *b : *a;
    *r = larger;
}
}
